/*
 * Turns a list of points into textured triangles, keeps them, and paints them in the graphic's
 * colour. Draw() and Draw(fromIndex) run Rebuild, which lays out the segments first, then works
 * out their corners and appends vertices; the segment, vertex and offset arrays advance together
 * so that a later call can cut all three back to the same segment. Painting uses a tinted copy of
 * those vertices, refreshed after a rebuild or a colour change. Hit testing reads the points
 * themselves, so it needs no earlier build.
 */
#include "platform/lines/VectorLine.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldVisitor.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(VectorLine);

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// A zero vector stays zero instead of dividing by zero; callers compare with Vec2{} to catch that
// case.
Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    return len > 0 ? v / len : Vec2{};
}

}  // namespace

// Vertices hold only texture coordinates and the texture is passed at paint time, so a swap needs
// a repaint but no rebuild.
void VectorLine::SetTexture(TexturePtr texture) {
    if (m_texture == texture) return;
    m_texture = std::move(texture);
    SetDirty();
}

void VectorLine::Awake() {
    if (!m_built && m_points.size() >= 2) Draw();
}

void VectorLine::Draw() {
    Draw(0);
}

// For example, Draw(5) restarts at segment 3: it ends at point 4, where the join turns towards
// point 5. Earlier segments keep their vertices, so a changed width or join style needs Draw().
void VectorLine::Draw(size_t fromIndex) {
    // Segment k joins points k and k + 1, and its corners depend on points k - 1 and k + 2.
    size_t first = m_built && fromIndex >= 2 ? fromIndex - 2 : 0;
    Rebuild(first);
    m_built = true;
    m_paintedStale = true;
    SetDirty();
}

VectorLine::Segment VectorLine::MakeSegment(size_t s) const {
    Segment seg;
    seg.start = m_points[s];
    seg.end = m_points[s + 1];
    // Reads the previous segment, so segments must be appended in order.
    seg.startLength =
        s == 0 ? 0 : m_segments[s - 1].startLength + Vec2::Distance(m_segments[s - 1].start, seg.start);
    seg.direction = Normalized(seg.end - seg.start);
    if (seg.direction == Vec2{}) seg.direction = s > 0 ? m_segments[s - 1].direction : Vec2{1, 0};
    seg.normal = {-seg.direction.y, seg.direction.x};
    return seg;
}

void VectorLine::Rebuild(size_t first) {
    size_t count = m_points.size() >= 2 ? m_points.size() - 1 : 0;
    // Points may have been removed since the last build, so the restart is held within both the
    // old and the new segments.
    first = std::min(first, std::min(count, m_segments.size()));
    m_segments.resize(first);
    for (size_t s = first; s < count; ++s) m_segments.push_back(MakeSegment(s));
    // The offset must be read before the next line cuts it away.
    m_vertices.resize(first < m_segmentStart.size() ? m_segmentStart[first] : m_vertices.size());
    m_segmentStart.resize(first);
    std::vector<Vec2> bevel;
    for (size_t s = first; s < count; ++s) {
        // Recorded before the bevel is added, so that a restart at this segment drops its bevel
        // too.
        m_segmentStart.push_back(m_vertices.size());
        Vec2 sl, sr, el, er;
        bevel.clear();
        StartCorners(s, sl, sr, bevel);
        EndCorners(s, el, er);
        if (bevel.size() == 3) {
            // The bevel takes the colour of this segment's texture where it starts.
            Rect q = QuadrantUv(s);
            Vec2 uv{q.x, q.y + q.height / 2};
            AddTriangle(bevel[0], bevel[1], bevel[2], uv, uv, uv);
        }
        AddQuad(s, sl, sr, el, er);
    }
}

void VectorLine::StartCorners(size_t s, Vec2& left, Vec2& right, std::vector<Vec2>& bevel) const {
    const Segment& seg = m_segments[s];
    float h = m_width / 2;
    left = seg.start + seg.normal * h;
    right = seg.start - seg.normal * h;
    if (m_joins != LineJoin::Weld || s == 0) return;
    const Segment& prev = m_segments[s - 1];
    // The mitre halves the angle between the normals. At a right-angle turn cosHalf is about 0.71
    // and the reach 1.41 half widths, inside the default limit of 2, which is reached at a 120
    // degree turn.
    Vec2 miter = Normalized(prev.normal + seg.normal);
    float cosHalf = Dot(miter, seg.normal);
    if (miter == Vec2{} || cosHalf <= 0) return;  // the line turns straight back
    float reach = h / cosHalf;
    if (reach <= m_miterLimit * h) {
        left = seg.start + miter * reach;
        right = seg.start - miter * reach;
        return;
    }
    // Too sharp for a mitre: fill the outer notch between the two segments' own corners.
    bool leftOuter = Cross(prev.direction, seg.direction) < 0;
    // A negative cross product is a right turn, which opens the gap on the left: from (1, 0) to
    // (0, -1) it is -1.
    Vec2 prevOuter = leftOuter ? prev.end + prev.normal * h : prev.end - prev.normal * h;
    Vec2 outer = leftOuter ? left : right;
    bevel = {seg.start, prevOuter, outer};
}

// Applies the same mitre test as StartCorners does for the next segment; the two must agree for
// the edges to meet.
void VectorLine::EndCorners(size_t s, Vec2& left, Vec2& right) const {
    const Segment& seg = m_segments[s];
    float h = m_width / 2;
    left = seg.end + seg.normal * h;
    right = seg.end - seg.normal * h;
    if (m_joins != LineJoin::Weld || s + 1 >= m_segments.size()) return;
    const Segment& next = m_segments[s + 1];
    Vec2 miter = Normalized(seg.normal + next.normal);
    float cosHalf = Dot(miter, seg.normal);
    if (miter == Vec2{} || cosHalf <= 0) return;
    float reach = h / cosHalf;
    if (reach <= m_miterLimit * h) {
        left = seg.end + miter * reach;
        right = seg.end - miter * reach;
    }
}

// Counted from the start of the line, so a partial rebuild gives each segment the same stamp
// again.
Rect VectorLine::QuadrantUv(size_t s) const {
    if (!m_fourStamp) return {0, 0, 1, 1};
    switch (s % 4) {
        case 0:
            return {0, 0, 0.5f, 0.5f};
        case 1:
            return {0.5f, 0, 0.5f, 0.5f};
        case 2:
            return {0, 0.5f, 0.5f, 0.5f};
        default:
            return {0.5f, 0.5f, 0.5f, 0.5f};
    }
}

void VectorLine::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC) {
    m_vertices.push_back({a, uvA, Color::White()});
    m_vertices.push_back({b, uvB, Color::White()});
    m_vertices.push_back({c, uvC, Color::White()});
}

void VectorLine::AddQuad(size_t s, Vec2 sl, Vec2 sr, Vec2 el, Vec2 er) {
    const Segment& seg = m_segments[s];
    Rect q = QuadrantUv(s);
    float length = Vec2::Distance(seg.start, seg.end);
    // With scale 2 and width 4 the texture repeats every 8 units. A segment from length 6 to 16
    // has u from 0.75 to 2 and is cut at t = 0.2, giving pieces with u 0.75 to 1 and 0 to 1.
    float repeat = m_textureScale > 0 && !m_fourStamp && m_width > 0 ? m_textureScale * m_width : 0;
    if (repeat <= 0) {
        AddTriangle(sr, er, el, {q.x, q.y}, {q.xMax(), q.y}, {q.xMax(), q.yMax()});
        AddTriangle(sr, el, sl, {q.x, q.y}, {q.xMax(), q.yMax()}, {q.x, q.yMax()});
        return;
    }
    // Repeating: cut the segment where the texture starts over, so every piece samples inside it.
    float u0 = seg.startLength / repeat, u1 = (seg.startLength + length) / repeat;
    float t = 0;
    while (t < 1) {
        float u = u0 + (u1 - u0) * t;
        float next = std::floor(u) + 1;
        // A segment of no length has u1 equal to u0 and becomes one piece, avoiding a division by
        // zero.
        float tn = u1 > u0 ? std::min(1.0f, (next - u0) / (u1 - u0)) : 1.0f;
        // The piece's end is measured from the same whole number as its start, so it reaches 1
        // rather than wrapping to 0.
        float ua = u - std::floor(u), ub = tn >= 1 ? u1 - std::floor(u) : 1.0f;
        Vec2 al = Vec2::Lerp(sl, el, t), ar = Vec2::Lerp(sr, er, t);
        Vec2 bl = Vec2::Lerp(sl, el, tn), br = Vec2::Lerp(sr, er, tn);
        AddTriangle(ar, br, bl, {ua, 0}, {ub, 0}, {ub, 1});
        AddTriangle(ar, bl, al, {ua, 0}, {ub, 1}, {ua, 1});
        t = tn;
    }
}

void VectorLine::Draw(Painter& painter) {
    if (m_vertices.empty()) return;
    Color c = color();
    if (m_paintedStale || !(m_paintedColor == c)) {
        m_painted = m_vertices;
        for (Vertex& v : m_painted) v.color = c;
        m_paintedColor = c;
        m_paintedStale = false;
    }
    painter.DrawTriangles(m_texture.get(), m_painted, m_material.get());
}

// Measures to the nearest point of each segment, so the ends count as round although they are
// drawn flat: with width 4, (11, 1) hits a line from (0, 0) to (10, 0). Fewer than two points hit
// nothing.
bool VectorLine::HitTest(Vec2 p) const {
    float h = m_width / 2;
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        Vec2 a = m_points[i], d = m_points[i + 1] - a;
        float len2 = Dot(d, d);
        float t = len2 > 0 ? std::clamp(Dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
        if (Vec2::Distance(p, a + d * t) <= h) return true;
    }
    return false;
}

void VectorLine::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    std::vector<float> flat;
    // Points come as a flat x, y list, and an odd last number is dropped. Without the field the
    // current points stay.
    if (v.Has("points")) {
        v.Field("points", flat);
        m_points.clear();
        for (size_t i = 0; i + 1 < flat.size(); i += 2) m_points.push_back({flat[i], flat[i + 1]});
    }
    v.Field("width", m_width);
    v.Field("texture", m_texture);
    v.Field("textureScale", m_textureScale);
    v.Field("joins", m_joins);
    v.Field("fourStamp", m_fourStamp);
    v.Field("miterLimit", m_miterLimit);
}

}  // namespace platform
