/*
 * Sets up the page editor with a new page open and offers mouse helpers for drawing on it. SetUp
 * goes from templates and configuration through the profile and the notebook to the editor, and
 * each stage uses what the earlier ones loaded. The helpers queue input and step one frame at a
 * time, so the editor handles a press, a move and a release in separate frames, as in a real
 * gesture.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "framework/ResourcesManager.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/ScrollRect.h"
#include "profile/UserInfoManager.h"
#include "support/PanelFixture.h"

namespace journal_test {

// Owned in this order (acquisition, not the configuration's): lines 12, 11; tapes 23, 21, 22;
// pens 31; frames 2, 1; shapes 1.
inline const char* const kToolsProfile = R"({
    "userNoteLine": [12, 11], "userNoteTape": [23, 21, 22], "userNotePen": [31],
    "userPhotoFrames": [2, 1], "userPhotoShapes": [1]})";

// The page editor and the journal's tool panels from their shipped templates over a small
// configuration, a default notebook store with a new page open, and the owned styles above.
class ToolsFixture : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        for (const char* name : {"MessageBox",       "TemplateEditorPanel", "TemplateImage",
                                 "TemplateText",     "TemplateTags",        "TemplateLine",
                                 "TemplatePen",      "TemplateTape",        "TemplateLineSelectPanel",
                                 "LineSelectItem",   "TapeSelectItem",      "PenSelectItem",
                                 "LineEditorPanel",  "SizeAndAlphaPanel",   "TextColorItem",
                                 "ColorPickPanel",   "TemplateInputPanel",  "TextEditorPanel",
                                 "ImageEditorPanel", "PhotoDisplayItem",    "PhotoFramePanel",
                                 "PhotoShapePanel",  "PhotoFilterPanel",    "PhotoFrameItem",
                                 "PhotoShapeItem",   "PhotoFilterItem"})
            AddShippedPrefab(name);
        // The rows are listed by rising id, while the profile owns several kinds in another order.
        // A test can therefore tell whether a panel follows the order of acquisition or that of
        // the configuration.
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataLineItem", R"([{"id": 11, "image": "BrushN_1", "ui": "BrushN_1_UI", "mix": 0},
                                 {"id": 12, "image": "BrushN_2", "ui": "BrushN_2_UI", "mix": 1}])"},
            {"DataTapeItem", R"([{"id": 21, "image": "TapeN_1", "atlas": "Notepad_Tape"},
                                 {"id": 22, "image": "TapeSR_4", "atlas": "Notepad_Tape"},
                                 {"id": 23, "image": "TapeSSR_5", "atlas": "Notepad_Tape"}])"},
            {"DataPenItem", R"([{"id": 31, "image": "ColorBrushN_1", "ui": "ColorBrushN_1_UI", "mix": 0}])"},
            {"DataTextColor", R"([{"id": 1, "rgb": "51_51_51"}, {"id": 2, "rgb": "231_76_60"},
                                  {"id": 3, "rgb": "52_152_219"}])"},
            {"DataPhotoFrame",
             R"([{"id": 1, "ui": "PhotoFrameN_1", "texture": "Frame1", "alphaTex": "FrameMask1"},
                                   {"id": 2, "ui": "PhotoFrameN_2", "texture": "Frame2", "alphaTex": "FrameMask2"}])"},
            {"DataPhotoShape", R"([{"id": 1, "ui": "Shape_Circle", "texture": "ShapeMask1"}])"},
            {"DataPhotoFilter", R"([{"id": 1, "material": "Warm", "ui": "Filter_Warm"},
                                    {"id": 2, "material": "Gray", "ui": "Filter_Gray"}])"},
        })));
        // Fixes the language, so texts looked up by a test do not depend on what was set before.
        Lang::SetLangCode("en");
        // The file has to exist before LoadData, which reads the owned styles from it. A failed
        // write stops the setup, since the tools would otherwise lack the styles the tests expect.
        ASSERT_TRUE(platform::AtomicFile::Write(GameConfig::UserInfoPath(), kToolsProfile));
        UserInfoManager::Instance()->LoadData();
        notes = NotepadManager::Instance();
        notes->Init();
        notes->LoadData();
        NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
        editor = UIManager::ShowPanel<TemplateEditorPanel>();
        ASSERT_NE(editor, nullptr);
        // The new page becomes the current one and is what Page() returns. It is not stored in the
        // notebook yet.
        editor->Create(notes->CreateNote());
        Step();
    }

    // A screen point at (dx, dy) pixels from the centre of the visible page.
    platform::Vec2 OnPage(float dx, float dy) const {
        // Measured from the visible area and not from the page content, so the same offset hits
        // the same screen point however far the page is scrolled.
        return editor->scrollRect->rectTransform().WorldRect().center() + platform::Vec2{dx, dy};
    }
    void Press(platform::Vec2 at) {
        // The move is queued before the button, so the press lands at the given point and not
        // where the pointer was last.
        runtime->input().QueueMouseMove(at);
        runtime->input().QueueMouseButton(true);
        Step();
    }
    // With the button held this is a drag, otherwise only a pointer move.
    void MoveTo(platform::Vec2 at) {
        runtime->input().QueueMouseMove(at);
        Step();
    }
    // Releases wherever the last move left the pointer.
    void Release() {
        runtime->input().QueueMouseButton(false);
        Step();
    }
    // A stroke pressed at `from` and moved by `step` pixels `moves` times, then released.
    void Draw(platform::Vec2 from, platform::Vec2 step, int moves) {
        Press(from);
        // Starts at 1 because the press already covers the starting point. From (0, 0) with a step
        // of (10, 0) and 3 moves, the pointer visits 10, 20 and 30 and is released at 30. With 0
        // moves it is a plain click.
        for (int i = 1; i <= moves; ++i) MoveTo(from + step * static_cast<float>(i));
        Release();
    }
    // Looked up at each call, so it follows the manager when another page becomes current.
    std::shared_ptr<UserNotepadData> Page() const { return NotepadManager::currentNote; }

    NotepadManager* notes{nullptr};
    // Null until SetUp has shown the panel. The fixture does not delete it.
    TemplateEditorPanel* editor{nullptr};
};

}  // namespace journal_test
