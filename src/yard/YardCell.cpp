/*
 * Stateless helpers for cells laid over yard objects: they place nodes, restart a badge's shake
 * through the caller's own tween handle, and pass store offers and refreshes on to the UI manager.
 */
#include "yard/YardCell.h"

#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "yard/YardManager.h"
#include "yard/YardPanel.h"

using namespace platform;

void YardCell::PlaceOver(Node& cell, Vec3 world) {
    Vec3 at = cell.rectTransform().position();
    // The cell keeps its own depth; only x and y follow the object.
    cell.rectTransform().SetPosition({world.x, world.y, at.z});
}

void YardCell::Anchor(Node* node, Vec2 position) {
    if (node) node->rectTransform().SetAnchoredPosition(position);
}

void YardCell::Shake(Tween& tweener, Node* badge, bool shake) {
    tweener.Kill();
    if (!shake || !badge) return;
    // A killed shake can leave the badge tilted, so the new one starts from upright.
    badge->rectTransform().SetLocalEulerAngles({0, 0, 0});
    tweener = Tweens::ShakeRotation(badge, 0.5f, Vec3{0, 0, 30}, 15, 90, true).SetLoops(-1);
}

void YardCell::OfferStore(const std::string& title, const std::string& text, SpritePtr picture, int tab,
                          int targetId) {
    // The callback copies both numbers because it can run after this call has returned.
    UIManager::ShowMessage(
        MessageBoxStyle::Confirm, Lang::Tran(title), text,
        [tab, targetId] { UIManager::StoreShow(tab, targetId); }, {}, Lang::Tran("btn_go_store"),
        Lang::Tran("btn_cancel"), std::move(picture));
}

void YardCell::RefreshPanel() {
    if (auto* panel = UIManager::GetUIPanel<YardPanel>()) panel->UpdateYard();
}
