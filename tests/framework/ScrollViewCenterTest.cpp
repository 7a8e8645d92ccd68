/*
 * Tests a carousel that brings one cell to the middle of its view, whether by index, by page step
 * or by drag. Build lays out the cells and calls Init, which works out one content position for
 * each active cell. SettleAt and Drag then move the content, and the tests compare where it rests,
 * which cell is enlarged, which page buttons show and which indexes were reported to the callback
 * in told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ScrollViewCenter.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

// A carousel 1080 units wide (400 high) over a content of cells laid out by a layout group.
class ScrollViewCenterTest : public app::test::AppFixture {
protected:
    // Can be called several times in one test. The members content, next, prev and cells then
    // refer to the newest carousel only.
    template <class Layout>
    ScrollViewCenter* Build(ScrollDir dir, int cells, Vec2 cellSize, float spacing) {
        // The parameter cells hides the member of the same name, hence the explicit this.
        this->cells.clear();
        Node* canvas = Node::New("Canvas");
        canvas->AddComponent<Canvas>();
        Node* view = Node::New("View", canvas);
        view->rectTransform().SetPivot({0, 0});
        view->rectTransform().SetSizeDelta({1080, 400});
        content = Node::New("Content", view);
        content->rectTransform().SetAnchors({0, 0}, {0, 0});
        content->rectTransform().SetPivot({0, 0});
        auto* layout = content->AddComponent<Layout>();
        if constexpr (std::is_same_v<Layout, GridLayoutGroup>) {
            layout->SetCellSize(cellSize);
            layout->SetSpacing({spacing, spacing});
        } else {
            layout->SetSpacing(spacing);
        }
        for (int i = 0; i < cells; ++i) {
            Node* cell = Node::New("Cell" + std::to_string(i), content);
            cell->rectTransform().SetSizeDelta(cellSize);
            this->cells.push_back(cell);
        }
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        // Resting places may leave a gap at the view's edge: three cells of 200 have the first one
        // centred with the content at 440. The scroll view must therefore not hold the content to
        // its bounds.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        next = Node::New("Next", canvas);
        prev = Node::New("Prev", canvas);
        auto* carousel = view->AddComponent<ScrollViewCenter>();
        carousel->Dir = dir;
        carousel->nextPage = next;
        carousel->prevPage = prev;
        // Comes last, since Init needs the direction, the layout and the cells to work out the
        // places.
        carousel->Init([this](int index) { told.push_back(index); });
        return carousel;
    }
    float X() const { return content->rectTransform().localPosition().x; }
    // Completing the tween puts the content at its resting place at once, so a test starts from an
    // exact position without stepping frames.
    void SettleAt(ScrollViewCenter* carousel, int index) {
        carousel->SetChildIndex(index);
        Tweens::Complete(content);
    }
    // A drag that moves the content by `dx` over `seconds`.
    void Drag(ScrollViewCenter* carousel, float dx, double seconds) {
        PointerEventData data;
        carousel->OnBeginDrag(data);
        Vec3 p = content->rectTransform().localPosition();
        // Counts 64 frames to the second and drops the fraction: 0.2 seconds gives 12 frames, 0.1
        // gives 6.
        int frames = static_cast<int>(seconds * 64);
        for (int i = 1; i <= frames; ++i) {
            // Measured from the start position, not from the previous frame, so the last frame
            // lands on exactly p.x + dx without summed rounding.
            content->rectTransform().SetLocalPosition({p.x + dx * i / frames, p.y, p.z});
            carousel->OnDrag(data);
            Step();
        }
        carousel->OnEndDrag(data);
        // Gives the move to the resting place time to finish before the caller compares positions.
        Step(64);
    }

    Node* content{nullptr};
    Node* next{nullptr};
    Node* prev{nullptr};
    std::vector<Node*> cells;
    std::vector<int> told;
};

TEST_F(ScrollViewCenterTest, RestingPlacesComeFromTheCellsAndTheLayout) {
    auto* row = Build<HorizontalLayoutGroup>(ScrollDir::Horizontal, 3, {200, 200}, 20);
    // A cell is centred when the content stands at (1080 − 200) / 2 = 440; the next one needs the
    // content 200 + 20 further left, at 220, then 0.
    EXPECT_EQ(row->childrenPos(), (std::vector<float>{440, 220, 0}));
    cells[1]->SetActive(false);  // hidden cells get no place, the next still counts the one before
    row->Init();
    EXPECT_EQ(row->childrenPos(), (std::vector<float>{440, 220}));

    auto* grid = Build<GridLayoutGroup>(ScrollDir::Horizontal, 3, {300, 300}, 10);
    EXPECT_EQ(grid->childrenPos(), (std::vector<float>{390, 80, -230}));
    auto* column = Build<VerticalLayoutGroup>(ScrollDir::Vertical, 2, {100, 300}, 50);
    // Vertical places grow instead of shrinking: the first is −(400 − 300) / 2 = −50, and the
    // second lies 300 + 50 higher, at 300.
    EXPECT_EQ(column->childrenPos(), (std::vector<float>{-50, 300}));
    column->SetChildIndex(1);
    Step(64);
    EXPECT_FLOAT_EQ(content->rectTransform().localPosition().y, 300);

    // A layout group that does not fit the direction gives no places at all, only an error line.
    auto* wrong = Build<VerticalLayoutGroup>(ScrollDir::Horizontal, 2, {100, 100}, 0);
    EXPECT_TRUE(wrong->childrenPos().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Horizontal ScrollView is using VerticalLayoutGroup"));
}

TEST_F(ScrollViewCenterTest, ADragRestsOnTheNearestCellAndAQuickFlickOnTheNextOne) {
    // For the first case the content goes from 340 to 40, which is 120 from −80 but 300 from 340,
    // so cell 1 wins. In the first 200 wide case it goes from 440 to 290, nearest to 220, and the
    // flick then counts on from cell 1 to cell 2.
    struct Case {
        float width;  // of each of three cells, 20 apart
        int from;
        float dx;
        double seconds;
        int rests;
    } cases[] = {
        // 400 wide: resting places 340, -80, -500.
        {400, 0, -300, 0.5, 1},  // slow, nearer the second cell
        {400, 0, -150, 0.5, 0},  // slow, still nearer the first
        {400, 0, -150, 0.2, 1},  // quick: the next cell although the first is nearer
        {400, 1, 150, 0.2, 0},   // quick the other way
        {400, 1, -150, 0.4, 1},  // too slow to be a flick
        {400, 0, -90, 0.1, 0},   // too short to be a flick
        {400, 2, -150, 0.2, 2},  // past the last cell
        // 200 wide: resting places 440, 220, 0. The flick counts on from the cell nearest while
        // dragging, which the drag has already passed on to.
        {200, 0, -150, 0.2, 2},
        {200, 0, -150, 0.4, 1},
        {200, 2, 150, 0.2, 0},
        {200, 1, -60, 0.2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << " wide, " << c.from << " by " << c.dx << " in " << c.seconds);
        auto* carousel = Build<HorizontalLayoutGroup>(ScrollDir::Horizontal, 3, {c.width, 200}, 20);
        SettleAt(carousel, c.from);
        told.clear();
        Drag(carousel, c.dx, c.seconds);
        EXPECT_EQ(carousel->curCenterChildIndex(), c.rests);
        EXPECT_FLOAT_EQ(X(), carousel->childrenPos()[static_cast<size_t>(c.rests)]);
        // One report per drag, sent even when the content falls back to the cell it came from.
        EXPECT_EQ(told, (std::vector<int>{c.rests}));  // only the end of a drag tells
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_FLOAT_EQ(cells[i]->rectTransform().localScale().x,
                            static_cast<int>(i) == c.rests ? 1.0f : 0.9f);
    }
}

TEST_F(ScrollViewCenterTest, HiddenCellsHaveNoPlaceButTheScalesStillCountEveryChild) {
    auto* carousel = Build<HorizontalLayoutGroup>(ScrollDir::Horizontal, 4, {200, 200}, 20);
    cells[1]->SetActive(false);
    // Init without a callback works out the places again and keeps the callback given in Build, as
    // the check of told below shows.
    carousel->Init();
    ASSERT_EQ(carousel->childrenPos(), (std::vector<float>{440, 220, 0}));
    SettleAt(carousel, 0);
    told.clear();
    // The content ends at 140, which is 80 from place 1 and 140 from place 2.
    Drag(carousel, -300, 0.5);
    EXPECT_EQ(carousel->curCenterChildIndex(), 1);
    EXPECT_FLOAT_EQ(X(), 220);
    EXPECT_EQ(told, (std::vector<int>{1}));
    // Place 1 shows cell 2, but the centre scale goes to child 1, the hidden one.
    EXPECT_FLOAT_EQ(cells[1]->rectTransform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(cells[2]->rectTransform().localScale().x, 0.9f);
    EXPECT_EQ(carousel->CurCenterChildItem(), cells[1]);
}

TEST_F(ScrollViewCenterTest, IndexesOutsideTheCellsAreIgnoredAndThePageButtonsFollow) {
    auto* carousel = Build<HorizontalLayoutGroup>(ScrollDir::Horizontal, 3, {200, 200}, 20);
    SettleAt(carousel, 0);
    EXPECT_FALSE(prev->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    carousel->SetChildIndex(-1);
    carousel->SetChildIndex(3);
    EXPECT_EQ(carousel->curCenterChildIndex(), 0);
    carousel->MoveToNext();
    carousel->MoveToNext();
    // The index changes at once and not when the movement ends, so three calls in one frame go 1,
    // 2 and then stop at the last cell.
    carousel->MoveToNext();
    Step(64);
    EXPECT_EQ(carousel->curCenterChildIndex(), 2);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_TRUE(prev->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(carousel->CurCenterChildItem(), cells[2]);
    carousel->MoveToPrev();
    EXPECT_EQ(carousel->curCenterChildIndex(), 1);
    EXPECT_TRUE(told.empty());  // moves by index tell nobody
}

}  // namespace
