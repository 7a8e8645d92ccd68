/*
 * Strokes are drawn with simulated pointer input on an open editor page, and the resulting records
 * and views are compared. An element is armed first; a press and its moves then add points to it,
 * and the release, or leaving the page, turns it into a record on the page. After a commit the
 * editor arms a fresh element, so a pointer to the armed one has to be fetched again for the next
 * stroke. Records are in page units while input is in screen pixels, and the page's scale converts
 * between them. Lines, pens and tapes share this path but differ in how they gather points and
 * which settings they pass on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/StoreJson.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadPenData.h"
#include "journal/NotepadTapeData.h"
#include "journal/TemplateBrushStroke.h"
#include "journal/TemplateLine.h"
#include "journal/TemplatePen.h"
#include "journal/TemplateTape.h"
#include "journal/ToolsFixture.h"
#include "platform/lines/VectorLine.h"

namespace {

using platform::Vec2;

class StrokeDrawingTest : public journal_test::ToolsFixture {
protected:
    // A brush line armed with the first style at `size`.
    TemplateLine* ArmLine(float size) {
        // The size has to be on the record before arming, because the armed element takes its
        // settings from it. The pointer returned is good for one stroke.
        auto record = notes->CreateLine(ConfigManager::dataLineItems.Get(11).get());
        record->size = size;
        editor->ArmLine(record);
        return editor->currentLine.get();
    }
    static std::vector<Vec2> Points(const platform::VectorLine& line) { return line.points(); }
};

TEST_F(StrokeDrawingTest, SamplesLieOneStepApartAlongTheDominantAxis) {
    const float w = 10;
    // The longer axis decides the number of whole steps, and the other axis is divided evenly
    // among them. For (25, 10) with a step of 10 that is two steps, with y rising 10 / 2 = 5 each
    // time: (10, 5) and (20, 10). The remaining 5 on x adds no point. If neither axis holds a full
    // step, the pointer itself is the one sample.
    struct Case {
        const char* what;
        Vec2 pointer;
        std::vector<Vec2> added;
    } cases[] = {
        {"2.5 steps right, 1 up", {25, 10}, {{10, 5}, {20, 10}}},
        {"diagonal, one step each way", {12, 11}, {{10, 11}}},
        {"mostly down", {-4, -31}, {{-4.0f / 3, -10}, {-8.0f / 3, -20}, {-4, -30}}},
        {"left", {-20, 0}, {{-10, 0}, {-20, 0}}},
        {"less than a step both ways", {6, 8}, {{6, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto added = TemplateBrushStroke::Sample({0, 0}, c.pointer, w);
        ASSERT_EQ(added.size(), c.added.size());
        for (size_t i = 0; i < added.size(); ++i) {
            EXPECT_NEAR(added[i].x, c.added[i].x, 1e-4);
            EXPECT_NEAR(added[i].y, c.added[i].y, 1e-4);
        }
    }
}

TEST_F(StrokeDrawingTest, StrokesOfThreePointsOrMoreAreCommittedAndAFullOneStopsAtFiveHundred) {
    // The press gives the first point, so two moves make the minimum of three and one move falls
    // short. 499 moves fill the stroke to 500, and the 500th move adds nothing.
    struct Case {
        int moves;  // each adds one point after the press's
        size_t kept;
    } cases[] = {{0, 0}, {1, 0}, {2, 3}, {499, 500}, {500, 500}};
    size_t onPage = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        TemplateLine* armed = ArmLine(1);
        // A thousandth more than one step of one unit a frame: one point each frame, for 500 frames.
        float pixels = 1.001f * editor->content->rectTransform().lossyScale().x;
        // Kept strokes each push the next one 40 lower. The step is turned from page units into
        // pixels, since Draw moves the pointer on the screen.
        Draw(OnPage(-400, 100.0f - onPage * 40), {pixels, 0}, c.moves);
        if (c.kept == 0) {
            EXPECT_EQ(Page()->lineDatas.size(), onPage) << "too short: nothing joins the page";
            EXPECT_TRUE(armed->canCreate) << "and the element stays armed";
            EXPECT_TRUE(Points(*armed->line).empty());
            continue;
        }
        ++onPage;
        ASSERT_EQ(Page()->lineDatas.size(), onPage);
        EXPECT_EQ(Page()->lineDatas.back()->points.size(), c.kept);
        EXPECT_FALSE(armed->canCreate);
        EXPECT_NE(editor->currentLine.get(), armed) << "a fresh element is armed for the next stroke";
    }
}

TEST_F(StrokeDrawingTest, ACommittedStrokeSitsWhereItWasDrawnAndReloadsAsIt) {
    ArmLine(40);
    // Counted after arming, so the one extra snapshot can come only from the commit.
    size_t snapshots = notes->undoStack.size();
    Vec2 from = OnPage(-200, 50);
    Draw(from, {30, -12}, 10);
    ASSERT_EQ(Page()->lineDatas.size(), 1u);
    auto record = Page()->lineDatas[0];
    EXPECT_EQ(notes->undoStack.size(), snapshots + 1) << "line_create";
    TemplateLine* view = nullptr;
    for (auto& v : editor->LineList)
        if (v && v->lineData == record) view = v.get();
    ASSERT_NE(view, nullptr);
    // The element spans the stroke plus one size each way, and its canvas undoes its offset.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& p : record->points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The span counts as at least one size, so a stroke of size 40 with no extent would still be
    // 40 + 40 = 80 wide.
    EXPECT_FLOAT_EQ(record->width, 40 + std::max(maxX - minX, 40.0f));
    EXPECT_FLOAT_EQ(record->height, 40 + std::max(maxY - minY, 40.0f));
    // The offset is minus the middle of the points' range, which centres the stroke in its
    // element. Points from 100 to 300 would give -200.
    EXPECT_FLOAT_EQ(record->initialPoint.x, -(maxX + minX) / 2);
    // Goes through the view's real transform, so a mismatch between the element's position and its
    // canvas offset would show as a shift from the press point.
    Vec2 firstOnScreen = view->line->rectTransform().TransformPoint(view->line->points().front());
    EXPECT_NEAR(firstOnScreen.x, from.x, 0.5);
    EXPECT_NEAR(firstOnScreen.y, from.y, 0.5);

    // Saved, read back from the file and shown again: the same stroke in the same place.
    ASSERT_TRUE(notes->SaveNote(Page(), "drawn", nullptr));
    editor->ClosePanel();
    notes->LoadData();
    auto stored = NotepadManager::currentBook->userNotepadDatas.back();
    notes->SelectNote(stored);
    // The old panel pointer is replaced, and the note loaded is the one read from the file, so
    // nothing shown below can come from the records drawn earlier.
    editor = UIManager::ShowPanel<TemplateEditorPanel>();
    editor->LoadData(stored, false, "", "");
    Step();
    ASSERT_EQ(stored->lineDatas.size(), 1u);
    const auto& back = *stored->lineDatas[0];
    // Comparing the written text covers the stored fields in one go, including points and
    // position.
    EXPECT_EQ(StoreJson::Write(back), StoreJson::Write(*record));
    TemplateLine* shown = nullptr;
    for (auto& v : editor->LineList)
        if (v && v->lineData == stored->lineDatas[0]) shown = v.get();
    ASSERT_TRUE(shown && shown->line && shown->node()->activeSelf());
    EXPECT_EQ(shown->line->points().size(), record->points.size());
    Vec2 again = shown->line->rectTransform().TransformPoint(shown->line->points().front());
    EXPECT_NEAR(again.x, firstOnScreen.x, 0.5);
    EXPECT_NEAR(again.y, firstOnScreen.y, 0.5);
    EXPECT_FLOAT_EQ(shown->line->width(), 40);
}

TEST_F(StrokeDrawingTest, LeavingThePageCommitsAtOnceAndAPressOffThePageStartsNothing) {
    TemplateLine* armed = ArmLine(30);
    // The bottom bar stops page input.
    Vec2 bar = editor->node()->Find("BottomBar")->rectTransform().WorldRect().center();
    Press(bar);
    MoveTo(bar + Vec2{0, 100});
    Release();
    EXPECT_TRUE(Points(*armed->line).empty());
    EXPECT_TRUE(Page()->lineDatas.empty());

    Press(OnPage(0, 0));
    MoveTo(bar);
    // The minimum of three points applies on release but not here: the same single point would be
    // discarded if the button were lifted on the page.
    ASSERT_EQ(Page()->lineDatas.size(), 1u) << "a single point is committed when the pointer leaves";
    // One point has no extent, so the span counts as one size: 30 + 30 = 60.
    EXPECT_FLOAT_EQ(Page()->lineDatas[0]->width, 60);
    EXPECT_FLOAT_EQ(Page()->lineDatas[0]->height, 60);
    Release();
}

TEST_F(StrokeDrawingTest, CopiesSitBesideTheirSourceAndDeletesTakeTheRecordOff) {
    ArmLine(30);
    Draw(OnPage(-100, 0), {40, 0}, 5);
    auto source = Page()->lineDatas.at(0);
    // The last entry is just a starting value; the loop finds the view that shows the drawn
    // record, since the list also holds the newly armed element.
    TemplateLine* view = editor->LineList.back().get();
    for (auto& v : editor->LineList)
        if (v && v->lineData == source) view = v.get();
    view->SetSelect();
    // Taken after the drawing, so its own snapshot is left out and the copy and the delete account
    // for the two.
    size_t snapshots = notes->undoStack.size();
    view->Copy();
    ASSERT_EQ(Page()->lineDatas.size(), 2u);
    auto copy = Page()->lineDatas[1];
    EXPECT_NE(copy->id, source->id);
    // The copy is shifted 50 right and 50 down, so it does not hide its source.
    EXPECT_FLOAT_EQ(copy->position.x, source->position.x + 50);
    EXPECT_FLOAT_EQ(copy->position.y, source->position.y - 50);
    EXPECT_EQ(copy->points.size(), source->points.size());
    EXPECT_EQ(editor->currentLine.get(), nullptr) << "the armed stroke is cancelled";
    TemplateLine* copied = nullptr;
    for (auto& v : editor->LineList)
        if (v && v->lineData == copy) copied = v.get();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->select);
    copied->Delete();
    EXPECT_EQ(Page()->lineDatas.size(), 1u);
    EXPECT_EQ(Page()->lineDatas[0], source);
    EXPECT_FALSE(copied->node()->activeSelf());
    EXPECT_EQ(notes->undoStack.size(), snapshots + 2) << "line_copy and line_delete";
}

TEST_F(StrokeDrawingTest, PensKeepTheirSizeAndTheNextPenIsWhiteAtTheLastPensOpacity) {
    auto pen = notes->CreatePen(ConfigManager::dataPenItems.Get(31).get());
    editor->ArmPen(pen);
    // The size is set on the record and on the editor, and both are needed before drawing for the
    // stroke and the next pen to agree. Opacity is set on the record alone.
    notes->SetPenSize(*pen, 40);
    editor->SetPenSize(40);
    notes->SetPenAlpha(*pen, 0.5f);
    Draw(OnPage(-100, 0), {60, 10}, 4);
    ASSERT_EQ(Page()->penDatas.size(), 1u);
    EXPECT_FLOAT_EQ(Page()->penDatas[0]->size, 40);
    TemplatePen* next = editor->currentPen.get();
    ASSERT_NE(next, nullptr);
    // Three colour channels joined by underscores, all at full, which is white. Opacity is carried
    // over from the last pen, but colour is not.
    EXPECT_EQ(next->penData->color, std::optional<std::string>("255_255_255"));
    EXPECT_FLOAT_EQ(next->penData->alpha, 0.5f);
    EXPECT_FLOAT_EQ(next->penWidth, 40);
    // The pen's stroke width and the element's margin are separate values, so a size of 40 changes
    // the first and leaves the second.
    EXPECT_FLOAT_EQ(next->lineWidth, 80) << "the element's margin stays 80";
}

TEST_F(StrokeDrawingTest, ATapeFollowsThePointerFromItsPressAndATapIsASquare) {
    auto tape = notes->CreateTape(ConfigManager::dataTapeItems.Get(21).get());
    editor->ArmTape(tape);
    Press(OnPage(0, 0));
    Release();
    ASSERT_EQ(Page()->tapeDatas.size(), 1u);
    auto tapped = Page()->tapeDatas[0];
    // A tape is two points, the press and the latest pointer position, rather than a trail of
    // samples. On a tap both are the same, so the sides are the bare 60 margin.
    ASSERT_EQ(tapped->points.size(), 2u);
    EXPECT_FLOAT_EQ(tapped->points[0].x, tapped->points[1].x);
    EXPECT_FLOAT_EQ(tapped->width, 60);
    EXPECT_FLOAT_EQ(tapped->height, 60);

    TemplateTape* armed = editor->currentTape.get();
    ASSERT_NE(armed, nullptr);
    // Six moves of (50, -20) put the pointer 300 right and 120 down from its press. The path
    // between does not matter, as just the two ends are stored.
    Draw(OnPage(-300, 100), {50, -20}, 6);
    ASSERT_EQ(Page()->tapeDatas.size(), 2u);
    auto drawn = Page()->tapeDatas[1];
    // The page is drawn a little smaller than the screen: units are pixels over its scale.
    float scale = editor->content->rectTransform().lossyScale().x;
    EXPECT_NEAR(drawn->points[1].x - drawn->points[0].x, 300 / scale, 1e-3);
    EXPECT_NEAR(drawn->points[1].y - drawn->points[0].y, -120 / scale, 1e-3);
    EXPECT_NEAR(drawn->width, 300 / scale + 60, 1e-3);
    EXPECT_FLOAT_EQ(armed->background->width(), tape->size + 20) << "the backing is 20 wider";
}

}  // namespace
