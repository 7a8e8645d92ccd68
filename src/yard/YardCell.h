#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace platform {
class Node;
}

// What the yard panel's cells share: where a cell sits over its object, the badges' endless shake,
// the store's confirmation and the panel's refresh.
class YardCell {
public:
    // Puts `cell` over the world point, as the yard camera draws it.
    static void PlaceOver(platform::Node& cell, platform::Vec3 world);
    static void Anchor(platform::Node* node, platform::Vec2 position);
    // Stops `tweener`; when `shake`, starts the badge's endless shake on `badge`.
    static void Shake(platform::Tween& tweener, platform::Node* badge, bool shake);
    // The Confirm box that offers the store at `tab` and `targetId`.
    static void OfferStore(const std::string& title, const std::string& text, platform::SpritePtr picture,
                           int tab, int targetId);
    // YardPanel::UpdateYard when the yard screen is shown.
    static void RefreshPanel();
};
