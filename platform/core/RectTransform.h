#pragma once

#include "platform/core/Math.h"

namespace platform {

class Node;

// Every node's placement. Anchors are fractions of the parent's rectangle; the anchored position is
// the pivot's offset from the anchor reference point; the local position is derived from both.
// y points up. Rotation is in degrees about the axis facing the viewer.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : m_node(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    Vec3 localEulerAngles() const { return m_euler; }
    Vec3 localScale() const { return m_scale; }

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Angles are stored normalised to [0, 360).
    void SetLocalEulerAngles(Vec3 v);
    void SetLocalRotationZ(float degrees) { SetLocalEulerAngles({m_euler.x, m_euler.y, degrees}); }
    void SetLocalScale(Vec3 v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretch over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    // The pivot's position in the parent's local space (z kept separately).
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);

    // Parent-space map of this node (translation, rotation about z, scale).
    Affine2D LocalMatrix() const;
    // Map from this node's local space to world space (screen pixels, y up).
    Affine2D WorldMatrix() const;
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    // The four corners of rect() in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec2 out[4]) const;
    // The world-space bounding rectangle of the corners.
    Rect WorldRect() const;

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Sets local placement so that the world matrix becomes `world` (used when re-parenting).
    void SetFromWorld(const Affine2D& world, float worldZ);

private:
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void Changed();

    Node& m_node;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition{};
    float m_z{0};
    Vec2 m_sizeDelta{100, 100};
    Vec3 m_euler{};
    Vec3 m_scale{1, 1, 1};
};

}  // namespace platform
