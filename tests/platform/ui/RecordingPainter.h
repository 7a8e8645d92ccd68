/*
 * Stands in for a real painter in drawing tests: instead of drawing, the overrides for images,
 * fills, text, triangles, clips and opacity append one entry per call to a public list, so the
 * list's order is the call order. SetTransform adds no entry and only changes the state that later
 * entries copy. Tests pass the painter to a widget's Draw, then read the list directly or through
 * the two summaries of it.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace platform::testing {

// Keeps every painter call, with the transform in force, for drawing tests.
class RecordingPainter : public Painter {
public:
    enum class Kind {
        Image,
        Fill,
        Text,
        Triangles,
        ClipRect,
        ClipPolygon,
        ClipAlpha,
        ClipOutside,
        PopClip,
        Opacity,
        PopOpacity
    };
    // One flat record serves all kinds: a call fills only the fields that suit it and the rest
    // keep their defaults, so check the kind before reading the others. The texture pointer is
    // borrowed and stays valid only as long as the caller's texture.
    struct Op {
        Kind kind{};
        Affine2D transform{};
        const Texture2D* texture{nullptr};
        Rect src{};
        Rect dst{};
        Color color{};
        std::string text;
        std::vector<Vertex> vertices;
        float opacity{1};
        bool inverted{false};
    };

    std::vector<Op> ops;

    void SetTransform(const Affine2D& m) override { m_transform = m; }
    void DrawImage(const Texture2D& t, Rect src, Rect dst, Color tint, const Material*) override {
        Op op = Make(Kind::Image);
        op.texture = &t;
        op.src = src;
        op.dst = dst;
        op.color = tint;
        ops.push_back(op);
    }
    void FillRect(Rect dst, Color color) override {
        Op op = Make(Kind::Fill);
        op.dst = dst;
        op.color = color;
        ops.push_back(op);
    }
    void DrawText(std::string_view text, const TextStyle&, Rect box, Color color,
                  std::shared_ptr<void>&) override {
        Op op = Make(Kind::Text);
        op.text = std::string(text);
        op.dst = box;
        op.color = color;
        ops.push_back(op);
    }
    void DrawTriangles(const Texture2D* t, std::span<const Vertex> v, const Material*) override {
        Op op = Make(Kind::Triangles);
        op.texture = t;
        // Copied, because a span does not own its vertices and the caller may reuse them after the
        // call.
        op.vertices.assign(v.begin(), v.end());
        ops.push_back(op);
    }
    void PushClipRect(Rect local) override {
        Op op = Make(Kind::ClipRect);
        op.dst = local;
        ops.push_back(op);
    }
    // The points are not kept; a test sees only that a polygon clip was pushed, and under which
    // transform.
    void PushClipPolygon(std::span<const Vec2>) override { ops.push_back(Make(Kind::ClipPolygon)); }
    void PushClipAlpha(const Texture2D& t, Rect src, Rect dst, bool inverted) override {
        Op op = Make(Kind::ClipAlpha);
        op.texture = &t;
        op.src = src;
        op.dst = dst;
        op.inverted = inverted;
        ops.push_back(op);
    }
    void PushClipOutside(Rect local) override {
        Op op = Make(Kind::ClipOutside);
        op.dst = local;
        op.inverted = true;
        ops.push_back(op);
    }
    void PopClip() override { ops.push_back(Make(Kind::PopClip)); }
    void PushOpacity(float alpha) override {
        Op op = Make(Kind::Opacity);
        op.opacity = alpha;
        ops.push_back(op);
    }
    void PopOpacity() override { ops.push_back(Make(Kind::PopOpacity)); }

    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (auto& op : ops) k.push_back(op.kind);
        return k;
    }
    // Colours of the fills, in drawing order (tests tell graphics apart by colour).
    std::vector<Color> fills() const {
        std::vector<Color> c;
        for (auto& op : ops)
            if (op.kind == Kind::Fill) c.push_back(op.color);
        return c;
    }

private:
    // Starts a record with its kind and a copy of the current transform, so a later SetTransform
    // does not alter entries already made.
    Op Make(Kind k) const {
        Op op;
        op.kind = k;
        op.transform = m_transform;
        return op;
    }
    Affine2D m_transform{};
};

}  // namespace platform::testing
