#pragma once

#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Whether the press held now is a press on the page: the page background under the pointer and
// no control that stops page input ("NotepadStopUI"), in front of the background or behind it.
class NotepadRaycast : public platform::Component {
    PLATFORM_COMPONENT(NotepadRaycast)
public:
    static constexpr std::string_view TAG_BACKGROUND{"NotepadBackground"};
    static constexpr std::string_view TAG_STOP{"NotepadStopUI"};

    enum class OpsType { Empty = 0, Ops = 1, Stop = 2 };

    OpsType opsType{OpsType::Empty};

    // Every hit under the screen point, front-most first: the background makes it Ops, a stop
    // tag makes it Stop and ends the walk.
    static OpsType Classify(platform::Vec2 screen);
    // The point of the press held now; false when nothing is held (the last result stands).
    static bool HeldPoint(platform::Vec2& screen);

protected:
    void Update() override;
};
