// Script commands of the application itself.

#include "app/GameManager.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/UIManager.h"
#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptLine.h"
#include "profile/UserInfoManager.h"

using namespace platform;

namespace {

// show CLASS: the panel of that class, shown as the application's own code shows it.
const ScriptCommands::Registrar kShow{
    ScriptCommand{"show", {ScriptParam::Required("CLASS")}, [](ScriptContext& ctx, const ScriptLine& line) {
                      if (!UIManager::IsInstantiated() || !UIManager::Instance()->MainRoot)
                          return ctx.Fail("show: the main scene is not running yet");
                      if (!UIManager::Instance()->ShowSubPanel(line.Text(0)))
                          return ctx.Fail("show: no panel " + line.Text(0));
                      return ctx.Frame();
                  }}};

// language CODE: what choosing a language in the settings does: store the code and restart.
const ScriptCommands::Registrar kLanguage{
    ScriptCommand{"language",
                  {ScriptParam::OneOf("CODE", {"zh", "zh-TW", "en", "ja"})},
                  [](ScriptContext& ctx, const ScriptLine& line) {
                      Lang::SetLangCode(line.Text(0));
                      GameManager::ReloadGame();
                      return ctx.Frame();
                  }}};

// reward ID [COUNT]: the configured award granted through the award road, as the debug options'
// award grant does (COUNT replaces the count of a coin or ticket award), so a tour can start a
// screen with the balances it needs.
const ScriptCommands::Registrar kReward{ScriptCommand{
    "reward",
    {ScriptParam::Required("ID", ScriptArgKind::Count), ScriptParam::Optional("COUNT", ScriptArgKind::Count)},
    [](ScriptContext& ctx, const ScriptLine& line) {
        auto award = ConfigManager::dataAwards.Get(static_cast<int>(line.Count(0)));
        if (!award) return ctx.Fail("reward: no award " + line.Text(0));
        UserInfoManager::Instance()->AddReward(*award, static_cast<int>(line.Count(1, 0)));
        UIManager::UpdateCoinAndTicket();
        return ctx.Frame();
    }}};

}  // namespace
