/*
 * Draws a sprite or plain colour as one quad, as nine border-preserving pieces or as a partial
 * fill, and answers hit tests and layout queries for it. Draw picks the path by type and falls
 * back to a single quad when there are no borders to keep or the fill is complete. Radial fills
 * are cut as polygons in a unit square and only then mapped to the rectangle and the texture.
 * Drawing and alpha hit tests both start from drawingRect, so hits follow what is on screen.
 */
#include "platform/ui/Image.h"

#include <cmath>
#include <vector>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/render/Painter.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Image);

namespace {

// Positive when b lies counter-clockwise from a, which is how the clipping tells the two sides of
// a line apart.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

// Keeps the part of `poly` where `inside` holds (Sutherland–Hodgman against one half-plane).
template <class Inside>
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 pivot, Vec2 dir, Inside inside) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float da = Cross(dir, a - pivot), db = Cross(dir, b - pivot);
        bool ina = inside(da), inb = inside(db);
        if (ina) out.push_back(a);
        // The signed distances give the crossing point: 1 and -3 put it a quarter of the way from
        // a to b. The divisor can't be zero, since equal distances would get the same answer from
        // the threshold test.
        if (ina != inb) out.push_back(Vec2::Lerp(a, b, da / (da - db)));
    }
    return out;
}

// The unit square cut to the wedge from `from` to `to` degrees (counter-clockwise, at most 180)
// around `pivot`.
std::vector<Vec2> WedgeOfUnitSquare(Vec2 pivot, float from, float to) {
    std::vector<Vec2> poly{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Keeps what is left of the start ray, then what is right of the end ray. Two half-planes can
    // only describe a wedge up to 180 degrees, and the small tolerance keeps corners that lie on a
    // ray.
    poly = ClipHalfPlane(poly, pivot, Direction(from), [](float d) { return d >= -1e-6f; });
    poly = ClipHalfPlane(poly, pivot, Direction(to), [](float d) { return d <= 1e-6f; });
    return poly;
}

// Angles are in degrees, counter-clockwise from the x axis, and the pivot is in unit-square
// coordinates.
struct RadialFill {
    Vec2 pivot;
    float clockwiseStart;  // the angle a clockwise fill starts from
    float counterStart;    // the angle a counter-clockwise fill starts from
    float range;
};

RadialFill RadialSetup(Image::FillMethod method, int origin) {
    // Wraps any origin into 0 to 3, negative ones included (-1 becomes 3), so the table lookups
    // stay in range.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case Image::FillMethod::Radial90: {
            static constexpr Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Each entry is the lower end of the quarter turn facing into the square. Bottom-left
            // spans 0 to 90, so a clockwise fill starts at 90 and a counter-clockwise one at 0.
            static constexpr float lows[] = {0, -90, 180, 90};
            return {corners[origin], lows[origin] + 90, lows[origin], 90};
        }
        case Image::FillMethod::Radial180: {
            static constexpr Vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // Directions pointing inwards from each edge; the half turn reaches 90 degrees to
            // either side.
            static constexpr float normals[] = {90, 0, -90, 180};
            return {edges[origin], normals[origin] + 90, normals[origin] - 90, 180};
        }
        default: {
            static constexpr float dirs[] = {-90, 0, 90, 180};
            return {{0.5f, 0.5f}, dirs[origin], dirs[origin], 360};
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (!m_sprite || !node()) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the size no longer depends on the parent, so the size delta
    // alone sets it.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(m_sprite->rect.size());
}

Rect Image::drawingRect() const {
    Rect r = rectTransform().rect();
    bool aspectType = m_type == Type::Simple || m_type == Type::Filled || m_type == Type::Tiled;
    if (!m_preserveAspect || !aspectType || !m_sprite || m_sprite->rect.height <= 0 || r.height <= 0)
        return r;
    float spriteRatio = m_sprite->rect.width / m_sprite->rect.height;
    float rectRatio = r.width / r.height;
    Vec2 pivot = rectTransform().pivot();
    // Shrinks the side that is too long and splits the freed space by the pivot: a square sprite
    // in 200 by 100 becomes 100 wide, and pivot 0.5 moves it 50 to the right.
    if (spriteRatio > rectRatio) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

float Image::AlphaAt(Vec2 p) const {
    if (!m_sprite || !m_sprite->texture) return 1;
    Rect d = drawingRect();
    if (!d.Contains(p) || d.width <= 0 || d.height <= 0) return 0;
    const Rect& s = m_sprite->rect;
    float tx = s.x + (p.x - d.x) / d.width * s.width;
    float ty = s.y + (p.y - d.y) / d.height * s.height;
    // A point on the far edge would map one texel too far: for a sprite spanning 0 to 64, 64 is
    // brought back to 63.
    int x = std::min(static_cast<int>(std::floor(tx)), static_cast<int>(std::ceil(s.xMax())) - 1);
    int y = std::min(static_cast<int>(std::floor(ty)), static_cast<int>(std::ceil(s.yMax())) - 1);
    return m_sprite->texture->GetPixel(x, y).a;
}

bool Image::HitTest(Vec2 localPoint) const {
    if (!Graphic::HitTest(localPoint)) return false;
    // With a threshold set, the margins left by a preserved aspect count as alpha 0 and don't hit;
    // at 0 they do.
    return m_alphaHitThreshold <= 0 || AlphaAt(localPoint) >= m_alphaHitThreshold;
}

void Image::Draw(Painter& painter) {
    Rect dst = drawingRect();
    if (dst.width == 0 || dst.height == 0) return;
    switch (m_type) {
        case Type::Sliced:
            if (m_sprite && m_sprite->border.any()) {
                DrawSliced(painter, dst);
                return;
            }
            break;
        case Type::Filled:
            if (m_fillAmount < 1) {
                DrawFilled(painter, dst);
                return;
            }
            break;
        default:
            break;
    }
    DrawQuad(painter, m_sprite ? m_sprite->rect : Rect{}, dst);
}

void Image::DrawQuad(Painter& painter, Rect src, Rect dst) const {
    // Without a texture there is no image to filter, so the material is applied to the colour
    // itself.
    if (m_sprite && m_sprite->texture)
        painter.DrawImage(*m_sprite->texture, src, dst, m_color, m_material.get());
    else
        painter.FillRect(dst, m_material ? m_material->Apply(m_color) : m_color);
}

void Image::DrawSliced(Painter& painter, Rect dst) const {
    const Rect& s = m_sprite->rect;
    const Borders& b = m_sprite->border;
    // Borders keep their texel size in canvas units and shrink together when the rectangle is
    // smaller than both of them.
    float shrinkX = b.left + b.right > dst.width ? dst.width / (b.left + b.right) : 1.0f;
    float shrinkY = b.bottom + b.top > dst.height ? dst.height / (b.bottom + b.top) : 1.0f;
    // Four cut lines per axis bound three columns and three rows, with row 0 at the bottom. The
    // source cuts stay at full border size even when the drawn borders shrink.
    float sx[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
    float sy[4] = {s.y, s.y + b.bottom, s.yMax() - b.top, s.yMax()};
    float dx[4] = {dst.x, dst.x + b.left * shrinkX, dst.xMax() - b.right * shrinkX, dst.xMax()};
    float dy[4] = {dst.y, dst.y + b.bottom * shrinkY, dst.yMax() - b.top * shrinkY, dst.yMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !m_fillCenter) continue;
            Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // Skips pieces with no area: borders of 30 and 30 in a width of 40 shrink to 20 each
            // and leave no middle column.
            if (d.width <= 0 || d.height <= 0) continue;
            Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            DrawQuad(painter, src, d);
        }
    }
}

void Image::DrawFilled(Painter& painter, Rect dst) const {
    float f = m_fillAmount;
    if (f <= 0) return;
    Rect src = m_sprite ? m_sprite->rect : Rect{};
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        bool horizontal = m_fillMethod == FillMethod::Horizontal;
        bool fromFar = m_fillOrigin == 1;
        // The same share is cut from sprite and rectangle, so the picture is uncovered and not
        // squeezed: 0.25 of a width of 200 from the right keeps the last 50.
        auto cut = [&](Rect r) {
            if (horizontal) {
                float w = r.width * f;
                return Rect{fromFar ? r.xMax() - w : r.x, r.y, w, r.height};
            }
            float h = r.height * f;
            return Rect{r.x, fromFar ? r.yMax() - h : r.y, r.width, h};
        };
        DrawQuad(painter, cut(src), cut(dst));
        return;
    }

    RadialFill radial = RadialSetup(m_fillMethod, m_fillOrigin);
    float sweep = radial.range * f;
    // Wedges run counter-clockwise, so a clockwise fill begins at its far end: a quarter of
    // Radial360 from the bottom spans -180 to -90, the lower left.
    float from = m_fillClockwise ? radial.clockwiseStart - sweep : radial.counterStart;

    const Texture2D* texture = m_sprite ? m_sprite->texture.get() : nullptr;
    // Untextured triangles are drawn without a material below, so its effect goes into the vertex
    // colour here.
    Color color = texture || !m_material ? m_color : m_material->Apply(m_color);
    std::vector<Vertex> vertices;
    auto vertex = [&](Vec2 n) {
        Vertex v;
        // Angles were measured in the unit square, so they stretch with the rectangle: a 45 degree
        // ray from a corner meets the opposite corner at any aspect.
        v.position = {dst.x + n.x * dst.width, dst.y + n.y * dst.height};
        if (texture && texture->width() > 0 && texture->height() > 0)
            v.uv = {(src.x + n.x * src.width) / texture->width(),
                    (src.y + n.y * src.height) / texture->height()};
        v.color = color;
        return v;
    };
    // A wedge wider than 180 degrees is not convex: cut it in two.
    int pieces = sweep > 180 ? 2 : 1;
    float step = sweep / pieces;
    for (int i = 0; i < pieces; ++i) {
        std::vector<Vec2> poly = WedgeOfUnitSquare(radial.pivot, from + step * i, from + step * (i + 1));
        // Fans out from the first corner, which works because each piece is convex; a polygon of
        // fewer than three corners adds nothing.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            vertices.push_back(vertex(poly[0]));
            vertices.push_back(vertex(poly[k]));
            vertices.push_back(vertex(poly[k + 1]));
        }
    }
    if (!vertices.empty()) painter.DrawTriangles(texture, vertices, texture ? m_material.get() : nullptr);
}

// Lets a layout shrink the image to nothing.
float Image::minSize(int) const {
    return 0;
}

float Image::preferredSize(int axis) const {
    if (!m_sprite) return 0;
    // Only the borders of a sliced sprite have a fixed size, as its middle stretches, so they
    // alone set the preferred size.
    if (m_type == Type::Sliced) {
        const Borders& b = m_sprite->border;
        return axis == 0 ? b.left + b.right : b.bottom + b.top;
    }
    return axis == 0 ? m_sprite->rect.width : m_sprite->rect.height;
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("sprite", m_sprite);
    v.Field("type", m_type);
    v.Field("fillMethod", m_fillMethod);
    v.Field("fillOrigin", m_fillOrigin);
    v.Field("fillClockwise", m_fillClockwise);
    v.Field("fillAmount", m_fillAmount);
    v.Field("fillCenter", m_fillCenter);
    v.Field("preserveAspect", m_preserveAspect);
    v.Field("alphaHitTestMinimumThreshold", m_alphaHitThreshold);
}

}  // namespace platform
