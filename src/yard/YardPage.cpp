/*
 * Turns a list of scenes into what one carousel page shows. Init hides both pictures, then shows
 * up to two of them along with the mask; UIDisplay reads the result back from the nodes, which is
 * how YardPanel tells a page with pictures from a bare one.
 */
#include "yard/YardPage.h"

#include "framework/ResourcesManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardPage);

namespace {

void ShowScene(const Ref<Image>& icon, const DataYardScene& scene) {
    if (!icon) return;
    icon->SetSprite(ResourcesManager::GetYardSprite(scene.image));
    icon->node()->SetActive(true);
}

}  // namespace

void YardPage::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon1", icon1);
    v.Field("icon2", icon2);
    v.Field("mask", mask);
}

void YardPage::Init(const std::vector<std::shared_ptr<DataYardScene>>& list) {
    scenes = list;
    if (icon1) icon1->node()->SetActive(false);
    if (icon2) icon2->node()->SetActive(false);
    if (list.size() >= 2) {
        ShowScene(icon1, *list[0]);
        ShowScene(icon2, *list[1]);
        if (mask) mask->SetActive(true);
    } else if (list.size() == 1 && YardManager::Instance()->SceneIsUnlock(list[0]->id)) {
        // An unlocked scene leaves both icons hidden, so UIDisplay returns false for this page.
        if (mask) mask->SetActive(false);
    } else if (list.size() == 1) {
        ShowScene(icon1, *list[0]);
        if (mask) mask->SetActive(true);
    }
}

bool YardPage::UIDisplay() const {
    return (icon1 && icon1->node()->activeSelf()) || (icon2 && icon2->node()->activeSelf());
}
