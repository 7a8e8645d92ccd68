#include "economy/MonthlyBonusPanel.h"

#include <array>
#include <string>
#include <utility>

#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "economy/DailyBonusItemBase.h"
#include "economy/LoginManager.h"
#include "economy/MonthlyBonusItem.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/UserInfoManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MonthlyBonusPanel);

void MonthlyBonusPanel::VisitFields(FieldVisitor& v) {
    DailyBonusPanel::VisitFields(v);
    v.Field("content", content);
    v.Field("btnSignGreen", btnSignGreen);
    v.Field("btnSignGrey", btnSignGrey);
    v.Field("txtSignCount", txtSignCount);
    v.Field("txtSignCost", txtSignCost);
}

void MonthlyBonusPanel::OnCreated() {
    DailyBonusPanel::OnCreated();
    if (btnSignGreen) btnSignGreen->onClick.Connect(this, &MonthlyBonusPanel::AdditionalSign);
}

void MonthlyBonusPanel::OpenWithData(int days, std::function<void()> callback) {
    Active(true);
    onOver = std::move(callback);
    loginDays = days;
    InitData(loginDays, false);
    SoundManager::Play(SoundManager::SFXPath::UILoginBonus(), 0, SOUND_VOLUME);
}

void MonthlyBonusPanel::OpenWithoutReward(int days, std::function<void()> callback) {
    Active(true);
    onOver = std::move(callback);
    loginDays = days;
    InitData(loginDays, true);
}

std::string MonthlyBonusPanel::MonthTitle() {
    int month = Clock::Now().Month();
    if (Lang::CurLangCode().find("zh") != std::string::npos) return Lang::Tran("monthly_bonus_title", month);
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return Lang::Tran("monthly_bonus_title", std::string(kMonths[static_cast<size_t>(month - 1)]));
}

void MonthlyBonusPanel::InitScrollList() {
    DateTime now = Clock::Now();
    size_t days = static_cast<size_t>(DateTime::DaysInMonth(now.Year(), now.Month()));
    std::erase_if(_dailyItems, [](const Ref<DailyBonusItemBase>& tile) { return !tile; });
    // Further tiles are copies of the tile template, made once and kept for longer months.
    while (_dailyItems.size() < days) {
        auto* tile = ResourcesManager::Instantiate<MonthlyBonusItem>(content.get());
        if (!tile) break;
        tile->node()->rectTransform().SetLocalScale({1, 1, 1});
        _dailyItems.emplace_back(tile);
    }
    for (size_t i = days; i < _dailyItems.size(); ++i) _dailyItems[i]->node()->SetActive(false);
}

void MonthlyBonusPanel::InitData(int days, bool skipFlow) {
    InitScrollList();
    if (txtSignCost) txtSignCost->SetText(std::to_string(LoginManager::ADDITIONAL_SIGN_COST));
    if (btnSignGreen) btnSignGreen->node()->SetActive(false);
    if (btnSignGrey) btnSignGrey->SetActive(false);
    if (_txtTitle) _txtTitle->SetText(MonthTitle());
    DateTime now = Clock::Now();
    std::vector<Ref<DailyBonusItemBase>> tiles(
        _dailyItems.begin(),
        _dailyItems.begin() +
            static_cast<std::ptrdiff_t>(std::min<size_t>(
                _dailyItems.size(), static_cast<size_t>(DateTime::DaysInMonth(now.Year(), now.Month())))));
    DailyBonusItemBase* today = FillTiles(tiles, ConfigManager::dataLogins.GetDailyLogin30Days(), days);
    ShowOpenFlow(today, skipFlow, [this] { InitAddtionalSign(); });
    node()->SetAsFirstSibling();
}

void MonthlyBonusPanel::InitAddtionalSign() {
    int count = LoginManager::AdditionalSignCount();
    if (txtSignCount) txtSignCount->SetText(Lang::Tran("monthly_bonus_sign_count", count));
    if (btnSignGreen) btnSignGreen->node()->SetActive(count > 0);
    if (btnSignGrey) btnSignGrey->SetActive(count <= 0);
}

void MonthlyBonusPanel::AdditionalSign() {
    if (!LoginManager::CanAdditionalSign()) return;
    if (UserInfoManager::Instance()->UserCoin() < LoginManager::ADDITIONAL_SIGN_COST) {
        UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_not_enough_coin"));
        return;
    }
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_notice"),
                           Lang::Tran("monthly_bonus_sign_info", LoginManager::ADDITIONAL_SIGN_COST),
                           Bind(this, &MonthlyBonusPanel::ConfirmAdditionalSign));
}

void MonthlyBonusPanel::ConfirmAdditionalSign() {
    // The coins first: nothing is signed unless they were taken.
    if (!UserInfoManager::Instance()->ConsumeCoin(LoginManager::ADDITIONAL_SIGN_COST)) {
        UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_not_enough_coin"));
        return;
    }
    UpdateAdditionalSign();
    int overrideCount = 0;
    auto awards = LoginManager::AdditionalSign(overrideCount);
    ShowAwardsLater(awards, overrideCount);
}

void MonthlyBonusPanel::UpdateAdditionalSign() {
    loginDays += 1;
    if (btnSignGreen) btnSignGreen->node()->SetActive(false);
    if (btnSignGrey) btnSignGrey->SetActive(false);
    InitData(loginDays, false);
    SoundManager::Play(SoundManager::SFXPath::UILoginBonus(), 0, SOUND_VOLUME);
}
