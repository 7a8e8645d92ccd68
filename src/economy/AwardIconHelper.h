#pragma once

#include "platform/render/Sprite.h"

struct DataAward;

// The small icon of a configured award, for lists that show awards as tiles.
class AwardIconHelper {
public:
    // By the award's kind; nothing (logged) for the kinds without an icon (animal, thing, yard,
    // pen, none) and for a sticker or tape whose row is missing.
    static platform::SpritePtr GetAwardSprite(const DataAward& award);

    // The pictures the award popup shows the same way.
    static platform::SpritePtr CoinSprite();
    static platform::SpritePtr TicketSprite();
    // Null when the award's sticker or tape row is missing.
    static platform::SpritePtr TagSprite(const DataAward& award);
    static platform::SpritePtr TapeSprite(const DataAward& award);
    // A new sprite over the texture the award's icon names.
    static platform::SpritePtr TemplateSprite(const DataAward& award);
};
