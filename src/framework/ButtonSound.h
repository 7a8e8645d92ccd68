/*
 * Declares a component that gives a button one of four sounds. soundType is a visited field, and
 * SoundPath maps it to a path without needing an instance.
 */
#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

// The click sound of a button, played quietly when the pointer is lifted off it.
class ButtonSound : public platform::Component,
                    public platform::PointerDownHandler,
                    public platform::PointerUpHandler,
                    public platform::PointerExitHandler {
    PLATFORM_COMPONENT(ButtonSound)
public:
    // The explicit numbers keep each kind's value fixed if the entries are reordered or a new one
    // is put between them.
    enum class ButtonSoundType { Click = 0, Back = 1, KeyBoard = 2, Unlock = 3 };
    static constexpr float VOLUME{0.2f};

    ButtonSoundType soundType{ButtonSoundType::Click};

    static std::string SoundPath(ButtonSoundType type);

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
    void OnPointerExit(const platform::PointerEventData& data) override;

    void VisitFields(platform::FieldVisitor& v) override;
};
