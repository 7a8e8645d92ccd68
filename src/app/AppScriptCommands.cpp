// Script commands of the application itself.

#include <charconv>

#include "app/DebugOptions.h"
#include "app/GameManager.h"
#include "data/Lang.h"
#include "framework/UIManager.h"
#include "platform/core/Random.h"
#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptLine.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Preferences.h"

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

// seed N: the random source starts again from N, as --seed starts it, so that the draws after it
// (an outing's length, a gift box) are the same in every run.
const ScriptCommands::Registrar kSeed{ScriptCommand{
    "seed", {ScriptParam::Required("N", ScriptArgKind::Count)}, [](ScriptContext&, const ScriptLine& line) {
        Random::InitState(static_cast<uint64_t>(line.Count(0)));
        return true;
    }}};

// restart: the start-up again on the kept managers, as a language change makes it (without one).
const ScriptCommands::Registrar kRestart{
    ScriptCommand{"restart", {}, [](ScriptContext& ctx, const ScriptLine&) {
                      GameManager::ReloadGame();
                      return ctx.Frame();
                  }}};

// preference KEY N: an integer preference as the application stores it (a tutorial seen, a feature
// unlocked on an earlier day).
const ScriptCommands::Registrar kPreference{
    ScriptCommand{"preference",
                  {ScriptParam::Required("KEY"), ScriptParam::Required("N", ScriptArgKind::Count)},
                  [](ScriptContext&, const ScriptLine& line) {
                      Preferences::Get().SetInt(line.Text(0), static_cast<int>(line.Count(1)));
                      return true;
                  }}};

// debug NAME [VALUE]: runs a debug option, or sets a field's number or a switch (on, off). Only a
// debug build in debug mode has options.
const ScriptCommands::Registrar kDebug{ScriptCommand{
    "debug",
    {ScriptParam::Required("NAME"), ScriptParam::Optional("VALUE")},
    [](ScriptContext& ctx, const ScriptLine& line) {
        DebugConsole& console = DebugConsole::Get();
        if (!DebugOptions::Available(console)) return ctx.Fail("debug: this build has no debug options");
        const std::string& name = line.Text(0);
        bool done = false;
        if (!line.Has(1)) {
            done = console.Run(name);
        } else if (const std::string& value = line.Text(1); value == "on" || value == "off") {
            done = console.SetToggle(name, value == "on");
        } else {
            float number = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            if (error != std::errc() || end != value.data() + value.size())
                return ctx.Fail("debug: " + value + " is neither a number nor on or off");
            done = console.SetNumber(name, number);
        }
        if (!done)
            return ctx.Fail("debug: no debug option " + name + (line.Has(1) ? " taking that value" : ""));
        return ctx.Frame();
    }}};

}  // namespace
