/*
 * Checks that state kept in static members ends with the runtime that filled it. The test puts a
 * value into several managers, a signal, the language and a singleton, calls StartRuntime, then
 * expects them empty or at their defaults; only the language code survives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "accountbook/ChargeManager.h"
#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "framework/UIMessage.h"
#include "journal/NotepadManager.h"
#include "support/AppFixture.h"

namespace {

// A minimal singleton whose value shows whether Instance gives the old object, with 5, or a new
// one, with 0.
struct Counter : Singleton<Counter> {
    PLATFORM_COMPONENT(Counter)
public:
    int value{0};
};

// What one runtime leaves behind, the next one does not see: it starts as a fresh process would.
class ProcessStateTest : public app::test::AppFixture {};

TEST_F(ProcessStateTest, TheApplicationsStateEndsWithItsRuntime) {
    NotepadManager::userBookDatas = NotepadManager::DefaultBooks();
    NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
    ChargeManager::userChargeData = std::make_shared<UserChargeData>();
    ChargeManager::PasswordInputted = true;
    ResourcesManager::spriteDictionary["Atlas/Sprite"] =
        platform::Sprite::Whole(platform::Texture2D::Create(2, 2), "Sprite");
    UIMessage::OnSaveNote.Connect([](std::shared_ptr<BookData>) {});
    // The load has to succeed, otherwise the later check for an empty currency table would prove
    // nothing.
    ASSERT_TRUE(ConfigManager::Instance().InitFromText(
        config_test::Document({{"DataCurrency", R"([{"id": 3, "abbr": "JPY"}])"}})));
    Lang::SetLangCode("ja");
    Counter::Instance()->value = 5;

    StartRuntime();
    EXPECT_EQ(NotepadManager::userBookDatas, nullptr);
    EXPECT_EQ(NotepadManager::currentBook, nullptr);
    EXPECT_EQ(ChargeManager::userChargeData, nullptr);
    EXPECT_FALSE(ChargeManager::PasswordInputted);
    EXPECT_TRUE(ResourcesManager::spriteDictionary.empty());
    EXPECT_EQ(UIMessage::OnSaveNote.ConnectionCount(), 0);
    EXPECT_TRUE(ConfigManager::dataCurrencys.datas.empty());
    EXPECT_EQ(Lang::CurLangCode(), "ja") << "the language is read again from its store";
    EXPECT_FALSE(Counter::applicationIsQuitting);
    // Must come before the next line, since calling Instance creates the object.
    EXPECT_FALSE(Counter::IsInstantiated());
    EXPECT_EQ(Counter::Instance()->value, 0);
}

}  // namespace
