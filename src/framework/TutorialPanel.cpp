/*
 * Pages through a tour's steps, showing one at a time with a shared bubble and arrow. Init shows
 * the first step; the buttons change currentStep, and UpdateSteps then switches the step nodes and
 * moves the bubble. LateUpdate keeps a pointing step on its target between page changes. Closing
 * the panel marks the tour complete, and Type() decides which tour that is.
 */
#include "framework/TutorialPanel.h"

#include <algorithm>

#include "data/Lang.h"
#include "framework/TutorialItem.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

void TutorialPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("steps", steps);
    v.Field("guide", guide);
    v.Field("guideText", guideText);
    v.Field("guideArrow", guideArrow);
    v.Field("nextStepButton", nextStepButton);
    v.Field("preStepButton", preStepButton);
    v.Field("closePanelButton", closePanelButton);
}

void TutorialPanel::OnCreated() {
    UIPanelBase::OnCreated();
    // Each button is optional; a template without one simply lacks that action.
    if (nextStepButton) nextStepButton->onClick.Connect(this, &TutorialPanel::NextStep);
    if (preStepButton) preStepButton->onClick.Connect(this, &TutorialPanel::PreStep);
    if (closePanelButton) closePanelButton->onClick.Connect(this, &TutorialPanel::ClosePanel);
}

void TutorialPanel::Init() {
    currentStep = 0;
    UpdateSteps();
    SendStep();
}

// Null when currentStep is out of range or the list entry is empty, so callers must check.
TutorialItem* TutorialPanel::CurrentItem() const {
    if (currentStep < 0 || currentStep >= StepCount()) return nullptr;
    return steps[static_cast<size_t>(currentStep)].get();
}

void TutorialPanel::Advance() {
    ++currentStep;
    if (!IsFinish())
        UpdateSteps();
    else
        ClosePanel();
}

// The event goes out after the move, so it reports the step arrived at. On finishing, it follows
// ClosePanel.
void TutorialPanel::NextStep() {
    Advance();
    SendStep();
}

// Stops at the first step, and going back sends no event.
void TutorialPanel::PreStep() {
    if (currentStep > 0) --currentStep;
    UpdateSteps();
}

void TutorialPanel::UpdateSteps() {
    // Empty entries are skipped but keep their number, so paging still passes through them.
    for (int i = 0; i < StepCount(); ++i)
        if (TutorialItem* step = steps[static_cast<size_t>(i)].get())
            step->node()->SetActive(i == currentStep);
    ShowGuide();
}

void TutorialPanel::ShowGuide() {
    TutorialItem* step = CurrentItem();
    if (Text* text = guideText.get()) text->SetText(step ? Lang::Tran(step->guideText) : std::string{});
    Node* bubble = guide.get();
    if (!bubble) return;
    // Nothing to point at: the bubble hides rather than leave the panel.
    bubble->SetActive(step != nullptr);
    if (!step) return;
    // The bubble is shared, so it is moved under each step in turn and then follows that step's
    // position.
    bubble->SetParent(step->GuideNode(), false);
    bubble->rectTransform().SetLocalPosition({0, 0, 0});
    // This may move and resize the step, so the arrow is placed only afterwards.
    bool pointed = step->FollowTarget();
    // A step whose target is missing still pages and completes: it only loses its arrow.
    if (step->HasTarget() && !pointed)
        Log::Warning(std::string(TypeName()) + ": step " + std::to_string(currentStep + 1) + " points at '" +
                     step->target + "', which is missing or inactive");
    PointArrow(pointed);
}

void TutorialPanel::PointArrow(bool pointed) {
    Node* arrow = guideArrow.get();
    if (!arrow) return;
    arrow->SetActive(pointed);
    TutorialItem* step = CurrentItem();
    if (!pointed || !step) return;
    // A bubble below its step points up from its top edge, one above points down from its bottom,
    // each over the step's centre as far as the bubble reaches.
    Node* guideNode = step->GuideNode();
    // If the bubble hangs on the step itself, the offset is zero and the arrow takes the "above"
    // form.
    Vec3 offset = guideNode != step->node() ? guideNode->rectTransform().localPosition() : Vec3{};
    bool below = offset.y < 0;
    RectTransform& rect = arrow->rectTransform();
    float half = rect.sizeDelta().y / 2;
    float reach = guide ? std::max(0.0f, guide->rectTransform().rect().width / 2 - ARROW_MARGIN) : 0.0f;
    rect.SetAnchors({0.5f, below ? 1.0f : 0.0f}, {0.5f, below ? 1.0f : 0.0f});
    // The arrow shifts against the bubble's offset to stay over the step. With offset.x at -300
    // and a reach of 150, it stops at 150. Half its height puts it just outside the bubble's edge.
    rect.SetAnchoredPosition({std::clamp(-offset.x, -reach, reach), below ? half : -half});
    rect.SetLocalRotationZ(below ? 180.0f : 0.0f);
}

// Repeats the fit so a moving target stays covered, and hides the arrow while the target is
// missing or inactive. It logs nothing, as a warning here would repeat every frame.
void TutorialPanel::LateUpdate() {
    TutorialItem* step = CurrentItem();
    if (!step || !step->HasTarget()) return;
    PointArrow(step->FollowTarget());
}

void TutorialPanel::SendStep() {
    TutorialManager::TutorialEvent(TutorialManager::AnalyticsName(Type()), currentStep + 1, IsFinish());
}

// Closing early counts as completion too, so a tour left halfway is not offered again until it is
// reset.
void TutorialPanel::ClosePanel() {
    UIPanelBase::ClosePanel();
    TutorialManager::TutorialComplete(Type());
}
