// Script commands about the user's profile, notebooks and their cloud copy, for the scripted
// checks of the Online mode.

#include <chrono>

#include "journal/NotepadManager.h"
#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptContext.h"
#include "platform/host/ScriptLine.h"
#include "profile/CloudSaveMark.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicServer.h"

using namespace platform;

namespace {

bool ProfileLoaded(ScriptContext& ctx) {
    if (UserInfoManager::IsInstantiated() && NotepadManager::userBookDatas) return true;
    return ctx.Fail("the user data is not loaded yet");
}

// add-coins N: grants coins as the award road does (the profile is saved, Online to the cloud too).
const ScriptCommands::Registrar kAddCoins{ScriptCommand{"add-coins",
                                                        {ScriptParam::Required("N", ScriptArgKind::Count)},
                                                        [](ScriptContext& ctx, const ScriptLine& line) {
                                                            if (!ProfileLoaded(ctx)) return false;
                                                            UserInfoManager::Instance()->AddCoin(
                                                                static_cast<int>(line.Count(0)));
                                                            return ctx.Frame();
                                                        }}};

// expect-coins N: the coin balance of the profile in use.
const ScriptCommands::Registrar kExpectCoins{
    ScriptCommand{"expect-coins",
                  {ScriptParam::Required("N", ScriptArgKind::Count)},
                  [](ScriptContext& ctx, const ScriptLine& line) {
                      if (!ProfileLoaded(ctx)) return false;
                      int coins = UserInfoManager::Instance()->UserCoin();
                      if (coins != line.Count(0)) return ctx.Fail("the balance is " + std::to_string(coins));
                      return true;
                  }}};

// expect-page NAME: some notebook of the store in use holds a page of that name.
const ScriptCommands::Registrar kExpectPage{
    ScriptCommand{"expect-page",
                  {ScriptParam::Required("NAME", ScriptArgKind::Text)},
                  [](ScriptContext& ctx, const ScriptLine& line) {
                      if (!ProfileLoaded(ctx)) return false;
                      for (const auto& book : NotepadManager::userBookDatas->BookDatas())
                          for (const auto& page : book->userNotepadDatas)
                              if (page->noteName == line.Text(0)) return true;
                      return ctx.Fail("no page named \"" + line.Text(0) + "\"");
                  }}};

// cloud-wait [SECONDS]: frames until the backend confirmed every cloud save, for at most that many
// seconds of real time (the backend answers in real time, however fast the frames run).
const ScriptCommands::Registrar kCloudWait{ScriptCommand{
    "cloud-wait",
    {ScriptParam::Optional("SECONDS", ScriptArgKind::Duration)},
    [](ScriptContext& ctx, const ScriptLine& line) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(line.Number(0, 15));
        auto idle = [] {
            auto* client = ZorvicServer::IsInstantiated() ? ZorvicServer::Instance()->client() : nullptr;
            return client && client->Idle() && !CloudSaveMark::IsSet(CloudSyncServer::USER_INFO) &&
                   !CloudSaveMark::IsSet(CloudSyncServer::USER_BOOKS);
        };
        while (!idle()) {
            if (std::chrono::steady_clock::now() > deadline)
                return ctx.Fail("the cloud has not confirmed every save");
            if (!ctx.Frame()) return false;
        }
        return true;
    }}};

}  // namespace
