/*
 * Drives a paged tour in which the base's currentStep picks the carousel page, the lit dot and the
 * visible buttons. UpdateSteps redraws all of these, so it has to run after the step changes. Init
 * does this for step 0, then sets up the carousel.
 */
#include "framework/TutorialYardPanel.h"

#include "framework/ScrollViewCenter.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TutorialYardPanel);

void TutorialYardPanel::VisitFields(FieldVisitor& v) {
    TutorialPanel::VisitFields(v);
    v.Field("preButton", preButton);
    v.Field("nextButton", nextButton);
    v.Field("closeButton", closeButton);
    v.Field("normalSprite", normalSprite);
    v.Field("enableSprite", enableSprite);
    v.Field("footerPoints", footerPoints);
    v.Field("scrollCenter", scrollCenter);
}

void TutorialYardPanel::Init() {
    currentStep = 0;
    UpdateSteps();
    // Paging is the buttons' alone: a drag of the pages tells nobody.
    if (ScrollViewCenter* carousel = scrollCenter.get()) {
        // UpdateSteps has already picked a page, but the carousel is initialised only here, so
        // page 0 is selected again afterwards.
        carousel->Init();
        carousel->SetChildIndex(0);
    }
    SendStep();
}

void TutorialYardPanel::NextStep() {
    Advance();
    if (IsFinish()) SendStep();
}

void TutorialYardPanel::UpdateSteps() {
    ShowGuide();
    // Once finished, currentStep is no longer a page index, so the carousel stays where it is.
    if (!IsFinish())
        if (ScrollViewCenter* carousel = scrollCenter.get()) carousel->SetChildIndex(currentStep);
    UpdateButtons();
    UpdatePoints();
}

void TutorialYardPanel::UpdateButtons() {
    if (Node* pre = preButton.get()) pre->SetActive(currentStep != 0);
    // With 4 steps, next shows at steps 0 to 2 and close only at 3; at 4 both are hidden.
    if (Node* next = nextButton.get()) next->SetActive(!IsFinish() && !IsLastStep());
    if (Node* close = closeButton.get()) close->SetActive(IsLastStep());
}

void TutorialYardPanel::UpdatePoints() {
    for (size_t i = 0; i < footerPoints.size(); ++i)
        if (Image* dot = footerPoints[i].get())
            dot->SetSprite(static_cast<int>(i) == currentStep ? enableSprite : normalSprite);
}
