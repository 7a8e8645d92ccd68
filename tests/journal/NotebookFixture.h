#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PickerFixture.h"
#include "data/ConfigFixture.h"
#include "data/FileUtil.h"
#include "framework/PasswordPanel.h"
#include "framework/TimeUtil.h"
#include "journal/BookMainPanel.h"
#include "journal/NotepadManager.h"
#include "platform/ui/InputField.h"

namespace journal_test {

// The notebook screens from their shipped templates over a store of one default notebook. Covers
// 1, 2, 5 and 9 exist; the user owns 9, 2 and 5 (in that order) and cover 1, the new notebooks'.
class NotebookFixture : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        for (const char* name :
             {"PasswordPanel", "BookMainPanel", "BookMainItem", "BookSettingPanel", "BookCoverSelectPanel",
              "BookCoverItem", "BookMoveItem", "NoteCatalogPanel", "NotepadItem", "NoteEditItem",
              "NoteEditPanel", "NoteSearchItem", "SharePanel"})
            AddShippedPrefab(name);
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataBookCover", R"([
                {"id": 1, "name": "notepad_cover_1", "icon": "BookCoverN_1", "unlock": 1},
                {"id": 2, "name": "notepad_cover_2", "icon": "BookCoverN_2", "unlock": 1},
                {"id": 5, "name": "notepad_cover_5", "icon": "BookCoverSSR_5", "unlock": 0},
                {"id": 9, "name": "notepad_cover_4", "icon": "BookCoverSR_9", "unlock": 0}])"},
        })));
        ASSERT_TRUE(
            platform::AtomicFile::Write(GameConfig::UserInfoPath(), R"({"userNoteCovers": [9, 2, 5, 1]})"));
        UserInfoManager::Instance()->LoadData();
        for (const char* cover : {"BookCoverN_1", "BookCoverN_2", "BookCoverSSR_5", "BookCoverSR_9"}) {
            for (const char* size : {"", "_Medium", "_Small"}) AddSprite(cover, std::string(cover) + size);
        }
        for (const char* rarity : {"N", "R", "SR", "SSR"})
            AddSprite("Notepad_LevelFrame", std::string("Pic_CoverLevel_") + rarity);
        notes->CreateDefaultBook();
        NotepadManager::currentBook = nullptr;
    }

    // A notebook added to the store (written), private when asked, under the notebook PIN "246810".
    std::shared_ptr<BookData> AddBook(const std::string& name, bool isPrivate = false) {
        auto book = notes->CreateBook(name, isPrivate ? 1 : 0);
        if (isPrivate && !notes->BookPassword()) {
            EXPECT_TRUE(notes->SetBookPassword("246810"));
        }
        notes->AddBook(book);
        return book;
    }
    // A page of `book` saved at the given hour (a draft for tag 1), without a thumbnail.
    std::shared_ptr<UserNotepadData> AddPage(const std::shared_ptr<BookData>& book, const std::string& name,
                                             int hour, int tag = UserNotepadData::TYPE_NOTE) {
        auto page = std::make_shared<UserNotepadData>();
        page->id = static_cast<int>(book->userNotepadDatas.size());
        page->noteName = name;
        page->typeTag = tag;
        page->createTime = TimeUtil::ConvertDateTimeToInt(platform::DateTime::Make(2026, 12, 27, hour, 0, 0));
        book->AddNotepad(page);
        notes->SaveBook();
        return page;
    }
    std::shared_ptr<BookData> DefaultBook() const {
        return NotepadManager::userBookDatas->BookDatas().front();
    }

    BookMainPanel* ShowShelf() {
        auto* shelf = UIManager::ShowPanel<BookMainPanel>();
        Step(2);
        return shelf;
    }

    // --- the PIN prompt ------------------------------------------------------------------------------
    static PasswordPanel* Prompt() { return UIManager::GetUIPanel<PasswordPanel>(true); }
    // Types the PIN into the open prompt and confirms it; false when no prompt is open.
    bool EnterPin(const std::string& pin) {
        PasswordPanel* prompt = Prompt();
        if (!prompt || prompt->uIAniState == UIAniState::outside) return false;
        prompt->inputField->SetText(pin);
        prompt->Enter();
        Step(40);
        return true;
    }
    // The tip shown last, then gone, so the next one can be read.
    std::string TakeTip() {
        std::string tip = Tip();
        UIManager::ClosePanel<MessageBox>();
        Step(40);
        return tip;
    }

    // The store as written to BookData.json.
    static std::unique_ptr<UserBookDatas> StoredBooks() {
        auto read = FileUtil::ReadStore<UserBookDatas>(GameConfig::BookDataPath());
        return read ? std::make_unique<UserBookDatas>(std::move(*read)) : nullptr;
    }
    static std::vector<std::string> StoredPageNames(int bookId) {
        std::vector<std::string> names;
        auto stored = StoredBooks();
        if (!stored) return names;
        if (auto book = stored->FindBook(bookId))
            for (const auto& page : book->userNotepadDatas) names.push_back(page->noteName.value_or(""));
        return names;
    }
};

}  // namespace journal_test
