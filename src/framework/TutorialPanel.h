#pragma once

#include <vector>

#include "framework/TutorialManager.h"
#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

class TutorialItem;

// Base of the seven tour panels (under the Tutorial root): pages through the steps set in the
// template, shows the current one with a guide bubble that points at the step's target, and marks
// its tour complete whenever it closes.
class TutorialPanel : public UIPanelBase {
    PLATFORM_COMPONENT(TutorialPanel)
public:
    // How close to the bubble's side its arrow may come.
    static constexpr float ARROW_MARGIN{70};

    // --- set in the panel template ---------------------------------------------------------------
    std::vector<platform::Ref<TutorialItem>> steps{};
    platform::Ref<platform::Node> guide{};
    platform::Ref<platform::Text> guideText{};
    // The bubble's pointer, shown while the step points at a target it found.
    platform::Ref<platform::Node> guideArrow{};
    platform::Ref<platform::Button> nextStepButton{};
    platform::Ref<platform::Button> preStepButton{};
    platform::Ref<platform::Button> closePanelButton{};

    // --- state -----------------------------------------------------------------------------------
    int currentStep{0};

    bool IsFinish() const { return currentStep >= StepCount(); }
    bool IsFirstStep() const { return currentStep == 0; }
    bool IsLastStep() const { return StepCount() == currentStep + 1; }
    int StepCount() const { return static_cast<int>(steps.size()); }

    // --- operations ------------------------------------------------------------------------------
    void Init() override;
    virtual void NextStep();
    virtual void PreStep();
    virtual void UpdateSteps();
    // The panel base's close, then the tour is complete, however it was closed.
    void ClosePanel() override;
    virtual TutorialManager::TutorialType Type() const = 0;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
    // Keeps the current step on its target while the screen below moves (an opening animation).
    void LateUpdate() override;

    // One step on; past the last step the tour closes.
    void Advance();
    // The current step's text, and the bubble under its guide node pointing at the step.
    void ShowGuide();
    // The analytics event of the step now shown (or of the finish).
    void SendStep();
    TutorialItem* CurrentItem() const;

private:
    void PointArrow(bool pointed);
};
