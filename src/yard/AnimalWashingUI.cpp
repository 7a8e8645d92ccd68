/*
 * Plays the bath as a chain of timed steps: Init starts it, Wash and Done follow through Invoke,
 * and ClosePanel ends it and calls the finish callback. Run undisturbed it takes 0.5 + 3 + 1.5 = 5
 * seconds. The steps share animalAnimationClone, a copy of the animal that moves from the tub to
 * the clean view. Each step schedules only the next one, so calling off the pending step stops the
 * rest.
 */
#include "yard/AnimalWashingUI.h"

#include <utility>

#include "data/ConfigManager.h"
#include "framework/SoundManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/SkeletonAnimation.h"
#include "yard/YardAnimal.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AnimalWashingUI);

namespace {

const char* const kWashCall = "Wash";
const char* const kDoneCall = "Done";
const char* const kCloseCall = "ClosePanel";

void MoveUnder(SkeletonAnimation* copy, Node* parent, float scale) {
    if (!copy || !parent) return;
    // Position and scale are set after the move because they are relative to the new parent.
    copy->node()->SetParent(parent, false);
    copy->node()->rectTransform().SetLocalPosition({0, 0, 0});
    copy->node()->rectTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void AnimalWashingUI::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("idleAnimationName", idleAnimationName);
    v.Field("washAnimationName", washAnimationName);
    v.Field("doneAnimationName", doneAnimationName);
    v.Field("bathtubAnimation", bathtubAnimation);
    v.Field("animalAnimation", animalAnimation);
    v.Field("bathAnimal", bathAnimal);
    v.Field("doneAnimal", doneAnimal);
    v.Field("washProgress", washProgress);
    v.Field("progress", progress);
}

void AnimalWashingUI::Loop(SkeletonAnimation* animation, const std::string& name) {
    // A name the skeleton lacks is skipped, so the animation already running goes on.
    if (animation && animation->HasAnimation(name)) animation->SetAnimation(0, name, true);
}

void AnimalWashingUI::Init(int id, std::function<void(int)> onFinish) {
    UIPanelBase::Init();
    // A screen shown again before its last bath ended starts over.
    CancelInvoke();
    m_fill.Kill();
    // The old copy has to go before a new one is made, or two animals would sit in the tub.
    if (animalAnimationClone) animalAnimationClone->node()->DestroyImmediate();
    onAnimalWashOver = std::move(onFinish);
    animalId = id;
    if (bathAnimal) bathAnimal->SetActive(true);
    if (doneAnimal) doneAnimal->SetActive(false);
    Loop(bathtubAnimation.get(), idleAnimationName);
    YardAnimal* sceneAnimal = YardManager::Instance()->GetYardAnimal(id);
    // Without the animal in the scene no copy is made; the later steps still run, as Loop and
    // MoveUnder accept null.
    if (sceneAnimal && sceneAnimal->skeleton && animalAnimation) {
        animalAnimation->SetSkeletonData(sceneAnimal->skeleton);
        Node* source = animalAnimation->node();
        Node* copy = Node::New(source->name() + "(Clone)", source->parent());
        copy->rectTransform().SetSizeDelta(source->rectTransform().sizeDelta());
        copy->rectTransform().SetLocalPosition(source->rectTransform().localPosition());
        copy->rectTransform().SetLocalScale(source->rectTransform().localScale());
        auto* clone = copy->AddComponent<SkeletonAnimation>();
        clone->SetSkeletonData(sceneAnimal->skeleton);
        animalAnimationClone = clone;
        Loop(clone, "wash");
        auto row = ConfigManager::dataYardAnimals.Get(id);
        MoveUnder(clone, bathAnimal.get(), row ? row->washScale : 1);
    }
    if (washProgress) washProgress->SetActive(false);
    node()->SetAsLastSibling();
    SoundManager::PlayBGMShower();
    Invoke(kWashCall, IDLE_SECONDS, [this] { Wash(); });
}

void AnimalWashingUI::Wash() {
    Loop(bathtubAnimation.get(), washAnimationName);
    Loop(animalAnimationClone.get(), "wash");
    if (washProgress) washProgress->SetActive(true);
    if (progress) {
        progress->SetFillAmount(0);
        // The tween holds a Ref, so a bar destroyed during the fill is simply no longer written.
        Ref<Image> bar(progress.get());
        // At 2.5 seconds the fill ends half a second before Done follows.
        m_fill = Tweens::To(node(), 0, 1, FILL_SECONDS, [bar](float value) {
            if (bar) bar->SetFillAmount(value);
        });
    }
    Invoke(kDoneCall, WASH_SECONDS, [this] { Done(); });
}

void AnimalWashingUI::Done() {
    if (bathAnimal) bathAnimal->SetActive(false);
    if (doneAnimal) doneAnimal->SetActive(true);
    Loop(bathtubAnimation.get(), doneAnimationName);
    Loop(animalAnimationClone.get(), "done");
    MoveUnder(animalAnimationClone.get(), doneAnimal.get(), DONE_SCALE);
    if (washProgress) washProgress->SetActive(false);
    Invoke(kCloseCall, DONE_SECONDS, [this] { ClosePanel(); });
}

void AnimalWashingUI::ClosePanel() {
    // Also reached early by a close during the bath: the pending step must not fire on a closed
    // screen.
    CancelInvoke();
    m_fill.Kill();
    UIPanelBase::ClosePanel();
    if (animalAnimationClone) animalAnimationClone->node()->Destroy();
    animalAnimationClone = nullptr;
    // The callback is taken out of the member before it runs, so a second close finds it empty and
    // cannot apply the wash again.
    if (auto done = std::exchange(onAnimalWashOver, {})) done(animalId);
    SoundManager::PlayBGMYard();
}
