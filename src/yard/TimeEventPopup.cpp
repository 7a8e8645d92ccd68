/*
 * Shows the event announcement at most once each time the manager marks it due, and can lead the
 * user on to the achievement panel. ShowIfDue makes the decision and hands the popup its callback,
 * which GotoEvent runs after closing.
 */
#include "yard/TimeEventPopup.h"

#include <string>
#include <utility>

#include "data/Lang.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "yard/AchievementPanel.h"
#include "yard/TimeEventManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TimeEventPopup);

void TimeEventPopup::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("logo_en", logo_en);
    v.Field("gotoButton", gotoButton);
    v.Field("closeButton", closeButton);
}

void TimeEventPopup::OnCreated() {
    UIPanelBase::OnCreated();
    if (gotoButton) gotoButton->onClick.Connect(this, &TimeEventPopup::GotoEvent);
    if (closeButton) closeButton->onClick.Connect(this, &TimeEventPopup::ClosePanel);
}

void TimeEventPopup::OnFirstFrame() {
    UIPanelBase::OnFirstFrame();
    if (logo_en) logo_en->SetActive(Lang::CurLangCode().find("zh") == std::string::npos);
}

void TimeEventPopup::GotoEvent() {
    if (auto* panel = UIManager::ShowPanel<AchievementPanel>()) panel->SetCategory(1);
    ClosePanel();
    // The member is emptied before the call, so a second tap can't run the callback again.
    if (auto run = std::exchange(callback, {})) run();
}

bool TimeEventPopup::ShowIfDue(std::function<void()> callback) {
    auto* events = TimeEventManager::Instance();
    auto event = events->userEvent ? events->userEvent->Data() : nullptr;
    auto end = event ? event->EndTime() : std::nullopt;
    // A missing event, configuration or end date all leave `end` empty and answer false.
    if (!end || !(Clock::Now() < *end) || !events->firstDisplayToday) return false;
    events->firstDisplayToday = false;
    auto* popup = UIManager::ShowPanel<TimeEventPopup>();
    if (!popup) return false;
    // The callback is kept only once the popup exists; after a false answer it never runs, so the
    // caller has to continue by itself.
    popup->callback = std::move(callback);
    return true;
}
