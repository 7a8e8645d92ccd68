#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class LineJoin {
    Plain,  // every segment a rectangle of its own
    Weld,   // neighbours meet at the mitre point; turns sharper than the mitre limit get a bevel
};

// A continuous 2D stroke through points in this node's local space, drawn as triangles.
//
// Texturing: by default each segment stretches the whole texture along its length; a texture
// scale s > 0 repeats it every s × width along the line instead. With four-stamp texturing the
// texture is a 2 × 2 sheet and segment k takes quadrant k mod 4, in the order 0 lower-left,
// 1 lower-right, 2 upper-left, 3 upper-right (v up); u runs along the segment, v across it (v up
// on the line's left).
//
// Geometry is rebuilt by Draw(), not by changing the settings; Draw(fromIndex) rebuilds only what
// the points from `fromIndex` on touch, for a line that grows as it is drawn.
class VectorLine : public Graphic {
    PLATFORM_COMPONENT(VectorLine)
public:
    const std::vector<Vec2>& points() const { return m_points; }
    std::vector<Vec2>& points() { return m_points; }
    void SetPoints(std::vector<Vec2> points) { m_points = std::move(points); }

    float width() const { return m_width; }
    void SetWidth(float width) { m_width = width; }
    const TexturePtr& texture() const { return m_texture; }
    void SetTexture(TexturePtr texture);
    float textureScale() const { return m_textureScale; }
    void SetTextureScale(float scale) { m_textureScale = scale; }
    LineJoin joins() const { return m_joins; }
    void SetJoins(LineJoin joins) { m_joins = joins; }
    bool fourStamp() const { return m_fourStamp; }
    void SetFourStamp(bool on) { m_fourStamp = on; }
    // How far a welded corner may reach from its point, in half widths, before it is bevelled.
    float miterLimit() const { return m_miterLimit; }
    void SetMiterLimit(float limit) { m_miterLimit = limit; }

    using Graphic::Draw;
    // Rebuilds the whole line.
    void Draw();
    // Rebuilds what points `fromIndex` and later change (their segments and the joins before them).
    void Draw(size_t fromIndex);

    // The triangles last built (three vertices each), in local space, white: the colour is applied
    // when painting.
    const std::vector<Vertex>& vertices() const { return m_vertices; }

    void Draw(Painter& painter) override;
    // Within half the width of the line.
    bool HitTest(Vec2 localPoint) const override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    struct Segment {
        Vec2 start{};
        Vec2 end{};
        Vec2 direction{};      // unit; a segment of no length takes its neighbour's
        Vec2 normal{};         // unit, to the left
        float startLength{0};  // along the line to `start`
    };

    void Rebuild(size_t firstSegment);
    Segment MakeSegment(size_t s) const;
    // The two corners where segment `s` begins (left, right), and the bevel before it if any.
    void StartCorners(size_t s, Vec2& left, Vec2& right, std::vector<Vec2>& bevel) const;
    void EndCorners(size_t s, Vec2& left, Vec2& right) const;
    void AddQuad(size_t s, Vec2 startLeft, Vec2 startRight, Vec2 endLeft, Vec2 endRight);
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC);
    Rect QuadrantUv(size_t s) const;

    std::vector<Vec2> m_points;
    float m_width{4};
    TexturePtr m_texture;
    float m_textureScale{0};
    LineJoin m_joins{LineJoin::Plain};
    bool m_fourStamp{false};
    float m_miterLimit{2};

    std::vector<Segment> m_segments;
    std::vector<Vertex> m_vertices;
    std::vector<size_t> m_segmentStart;  // where each segment's vertices begin in m_vertices
    bool m_built{false};
    std::vector<Vertex> m_painted;  // m_vertices in the colour last painted with
    Color m_paintedColor{Color::Clear()};
    bool m_paintedStale{true};
};

}  // namespace platform
