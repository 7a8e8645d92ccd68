/*
 * Plays a button's sound when the pointer goes up, at the reduced VOLUME, with soundType choosing
 * the path. Pointer down and pointer exit have empty handlers.
 */
#include "framework/ButtonSound.h"

#include "framework/SoundManager.h"
#include "platform/assets/FieldVisitor.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ButtonSound);

void ButtonSound::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("soundType", soundType);
}

std::string ButtonSound::SoundPath(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::Click:
            return SoundManager::SFXPath::UIClick();
        case ButtonSoundType::Back:
            return SoundManager::SFXPath::UIClickBack();
        case ButtonSoundType::KeyBoard:
            return SoundManager::SFXPath::UIClick2();
        case ButtonSoundType::Unlock:
            return SoundManager::SFXPath::UIUnlock();
    }
    // Reached when soundType holds a number outside the four kinds, such as 4; the plain click is
    // used then.
    return SoundManager::SFXPath::UIClick();
}

void ButtonSound::OnPointerDown(const PointerEventData&) {}

void ButtonSound::OnPointerUp(const PointerEventData&) {
    SoundManager::Play(SoundPath(soundType), 0, VOLUME);
}

void ButtonSound::OnPointerExit(const PointerEventData&) {}
