/*
 * Runs a journal manager against a fake page editor and a small set of configuration rows. SetUp
 * loads the rows before it calls Init on the manager and reads no notebook store, so a test
 * decides when LoadData runs. OpenEditor binds a component that notes down what the manager asks
 * of it and answers with a chosen scroll offset. The store helpers go to the file itself, which
 * lets a test tell a change in memory from one that was written.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "journal/NotepadEditor.h"
#include "journal/NotepadManager.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "support/AppFixture.h"

namespace journal_test {

// Stands in for the page editor: scrolled by `scroll`, and it records what the manager asks of it.
class FakeEditor : public platform::Component, public NotepadEditor {
    PLATFORM_COMPONENT(FakeEditor)
public:
    float scroll{0};
    std::vector<bool> scrollCalls;
    std::vector<std::string> updatedTexts;
    std::vector<std::shared_ptr<UserNotepadData>> reloads;
    int undoButtonChecks{0};

    float CenterPosition() const override { return scroll; }
    void SetScroll(bool enabled) override { scrollCalls.push_back(enabled); }
    void UpdateText(const std::shared_ptr<NotepadTextData>& text) override {
        // Keeps the id alone, so a list of updates shows which text was refreshed and how often,
        // not what it said.
        updatedTexts.push_back(text->id);
    }
    void UpdateStep(const std::shared_ptr<UserNotepadData>& page) override { reloads.push_back(page); }
    void CheckUndoOrRedo() override { ++undoButtonChecks; }
};

// A journal manager over a temporary data folder, with a few configuration rows and nothing of
// the store loaded yet.
class NotepadFixture : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataNoteBg", R"([{"id": 3, "name": "bg_dots", "image": "Bg_Dots", "lable": "", "unlock": 0}])"},
            {"DataLineItem",
             R"([{"id": 11, "name": "l", "kind": "1", "image": "Line_N_1", "ui": "", "mix": 0}])"},
            {"DataTapeItem", R"([{"id": 21, "name": "t", "kind": "1", "image": "Tape_1", "atlas": "Tape"}])"},
            {"DataPenItem",
             R"([{"id": 31, "name": "p", "kind": "1", "image": "Pen_N_1", "ui": "", "mix": 1}])"},
        })));
        manager = NotepadManager::Instance();
        manager->Init();
    }
    // An open editor scrolled by `scroll`.
    FakeEditor* OpenEditor(float scroll = 0) {
        auto* editor = platform::Node::New("TemplateEditorPanel")->AddComponent<FakeEditor>();
        editor->scroll = scroll;
        manager->BindEditor(editor);
        return editor;
    }

    static std::string StorePath() { return GameConfig::BookDataPath(); }
    // Empty when the file is absent, which is how a test that removed the store proves that
    // nothing wrote it again.
    static std::optional<std::string> StoreText() { return platform::AtomicFile::Read(StorePath()); }
    static void PutStore(const std::string& text) {
        // A failed assertion here returns from this helper alone; the calling test runs on and is
        // reported as failed.
        ASSERT_TRUE(platform::AtomicFile::Write(StorePath(), text));
    }
    static bool PictureExists(const std::string& name) {
        return std::filesystem::exists(GameConfig::ImageFilePath(name));
    }

    // A loaded default store with its notebook current.
    std::shared_ptr<BookData> LoadedBook() {
        manager->LoadData();
        // Needs the load to yield at least one notebook, since front() on an empty list is
        // undefined.
        NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
        return NotepadManager::currentBook;
    }

    NotepadManager* manager{nullptr};
};

}  // namespace journal_test
