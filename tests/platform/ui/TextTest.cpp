/*
 * Measures and draws one text widget: its preferred size with and without wrapping, the single
 * text call it makes, and when a new text counts as a visible change. Sizes are compared with each
 * other rather than with fixed numbers, so the checks do not depend on exact font metrics.
 */
#include <gtest/gtest.h>

#include "RecordingPainter.h"
#include "UiFixture.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

class TextTest : public UiFixture {
protected:
    // Wide enough for the sample sentence to fit on one line.
    TextTest() { text = Box("Label", {}, {2000, 100})->AddComponent<Text>(); }
    Text* text{nullptr};
};

TEST_F(TextTest, PreferredHeightGrowsWhenTheWidthWraps) {
    text->SetText("a few words that will need several lines when narrow");
    float oneLine = text->preferredHeight();
    float width = text->preferredWidth();
    EXPECT_GT(oneLine, 0);
    // Makes sure that the 300-wide box below really forces a wrap.
    EXPECT_GT(width, 300);

    text->rectTransform().SetSizeDelta({300, 100});
    float wrapped = text->preferredHeight();
    EXPECT_GT(wrapped, oneLine * 2);
    EXPECT_EQ(text->preferredWidth(), width);  // the unwrapped width does not depend on the box

    text->SetWrap(false);
    // The box is still 300 wide, so only the wrap setting can bring back the one-line height.
    EXPECT_EQ(text->preferredHeight(), oneLine);
}

TEST_F(TextTest, SizesFollowTheTextAndStyle) {
    text->SetText("abc");
    float small = text->preferredWidth();
    text->SetText("abcabc");
    EXPECT_GT(text->preferredWidth(), small * 1.5f);
    float height = text->preferredHeight();
    text->SetFontSize(72);
    EXPECT_GT(text->preferredHeight(), height * 1.5f);
    text->SetText("");
    EXPECT_EQ(text->preferredWidth(), 0);
}

TEST_F(TextTest, DrawsItsTextInTheRectangleWithOneCacheSlot) {
    text->SetText("<b>literal</b>");
    text->SetColor(Color::Black());
    RecordingPainter p;
    text->Draw(p);
    ASSERT_EQ(p.ops.size(), 1u);
    // Markup is passed on as plain characters.
    EXPECT_EQ(p.ops[0].text, "<b>literal</b>");
    EXPECT_EQ(p.ops[0].dst, (Rect{-1000, -50, 2000, 100}));
    EXPECT_EQ(p.ops[0].color, Color::Black());

    text->SetText("");
    RecordingPainter none;
    text->Draw(none);
    EXPECT_TRUE(none.ops.empty());
}

TEST_F(TextTest, ChangingTheTextCountsAsAVisibleChange) {
    text->SetText("one");
    // Taken after the first change, so setting the same text again must leave it as it is.
    auto before = runtime.visualVersion();
    text->SetText("one");
    EXPECT_EQ(runtime.visualVersion(), before);
    text->SetText("two");
    EXPECT_GT(runtime.visualVersion(), before);
}

}  // namespace
}  // namespace platform::testing
