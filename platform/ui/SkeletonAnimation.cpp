/*
 * Plays skeleton animations and draws the result as one sprite. Update advances the track state,
 * then compares the sprite and pose now due with those last shown and marks the graphic dirty only
 * on a difference. Draw works out both again from the same state, so the state is the single
 * source of what appears. Sprite and pose are searched separately and may come from different
 * tracks.
 */
#include "platform/ui/SkeletonAnimation.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::SetSkeletonData(SkeletonDataPtr data) {
    m_state.SetData(std::move(data));
    SetDirty();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return skeletonData() && skeletonData()->FindAnimation(name) != nullptr;
}

SpritePtr SkeletonAnimation::currentSprite() const {
    auto tracks = m_state.ActiveTracks();
    // Walks the tracks from the back, so the last listed one that has frames wins; tracks without
    // frames are passed over.
    for (auto it = tracks.rbegin(); it != tracks.rend(); ++it) {
        auto entry = m_state.GetCurrent(*it);
        if (entry->animation().frames.empty()) continue;
        const SkeletonData::Frame* frame = entry->animation().FrameAt(entry->AnimationTime());
        // When no frame is found for the current time, the first one stands in; the list is known
        // to be non-empty here.
        return frame ? frame->sprite : entry->animation().frames.front().sprite;
    }
    return nullptr;
}

SkeletonData::Pose SkeletonAnimation::currentPose() const {
    auto tracks = m_state.ActiveTracks();
    for (auto it = tracks.rbegin(); it != tracks.rend(); ++it) {
        auto entry = m_state.GetCurrent(*it);
        if (!entry->animation().transform.empty()) return entry->animation().PoseAt(entry->AnimationTime());
    }
    return {};
}

void SkeletonAnimation::Draw(Painter& painter) {
    SpritePtr sprite = currentSprite();
    if (!sprite || !sprite->texture) return;
    SkeletonData::Pose pose = currentPose();
    Affine2D local = Affine2D::Translation(pose.position) * Affine2D::Rotation(pose.rotation) *
                     Affine2D::Scaling(pose.scale);
    Affine2D world = rectTransform().WorldMatrix();
    // The pose is applied first, in the rectangle's own space, and the rectangle's world matrix
    // after it. The plain world matrix is set again once the image is drawn.
    painter.SetTransform(world * local);
    painter.DrawImage(*sprite->texture, sprite->rect, rectTransform().rect(), m_color, m_material.get());
    painter.SetTransform(world);
}

void SkeletonAnimation::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    SkeletonDataPtr data = skeletonData();
    v.Field("skeletonData", data);
    // Setting data clears the tracks, so a visitor that leaves the field as it was must not reach
    // SetSkeletonData.
    if (data != skeletonData()) SetSkeletonData(std::move(data));
    v.Field("animationName", m_startAnimation);
    v.Field("loop", m_startLoop);
    v.Field("timeScale", m_timeScale);
}

void SkeletonAnimation::Awake() {
    // An animation already put on track 0 before Awake is kept.
    if (!m_startAnimation.empty() && !m_state.GetCurrent(0))
        m_state.SetAnimation(0, m_startAnimation, m_startLoop);
}

void SkeletonAnimation::Update() {
    m_state.Update(static_cast<double>(Time::deltaTime()) * m_timeScale);
    SpritePtr sprite = currentSprite();
    SkeletonData::Pose pose = currentPose();
    if (sprite != m_shownSprite || !(pose == m_shownPose)) {
        m_shownSprite = std::move(sprite);
        m_shownPose = pose;
        SetDirty();
    }
}

}  // namespace platform
