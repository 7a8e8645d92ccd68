#pragma once

#include <vector>

#include "framework/TutorialPanel.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
}

class ScrollViewCenter;

// The yard's tour: its steps are the pages of a carousel, all shown, with page dots and previous,
// next and close buttons; only its finish is sent to analytics after the opening.
class TutorialYardPanel : public TutorialPanel {
    PLATFORM_COMPONENT(TutorialYardPanel)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> preButton{};
    platform::Ref<platform::Node> nextButton{};
    platform::Ref<platform::Node> closeButton{};
    platform::SpritePtr normalSprite{};
    platform::SpritePtr enableSprite{};
    std::vector<platform::Ref<platform::Image>> footerPoints{};
    platform::Ref<ScrollViewCenter> scrollCenter{};

    // --- operations ------------------------------------------------------------------------------
    TutorialManager::TutorialType Type() const override { return TutorialManager::TutorialType::Yard; }
    void Init() override;
    void NextStep() override;
    void UpdateSteps() override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    void UpdateButtons();
    void UpdatePoints();
};
