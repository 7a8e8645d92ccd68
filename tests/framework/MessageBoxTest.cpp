/*
 * Checks the shared message box: which buttons and texts each style shows, when callbacks run, how
 * long a tip lives and how pictures are sized. Successive calls to ShowMessage reuse an open box,
 * so each call must set up everything again and stop what the previous message left running.
 * Timing is counted in frames of 1/64 s.
 */
#include <gtest/gtest.h>

#include "framework/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/PanelFixture.h"

using namespace platform;

namespace {

class MessageBoxTest : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        AddShippedPrefab("MessageBox");
    }
    // A node is tested directly, while components go through the template below to reach their
    // node. A null reference counts as not shown.
    static bool Shown(const Ref<Node>& n) { return n && n->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& c) {
        return c && c->node()->activeInHierarchy();
    }
    MessageBox* Box() { return UIManager::GetUIPanel<MessageBox>(true); }
};

TEST_F(MessageBoxTest, StylesAndPricesChooseTheButtons) {
    struct Case {
        MessageBoxStyle style;
        int price;
        bool confirm, buy, cancel;
    } cases[] = {
        {MessageBoxStyle::OneButton, 0, true, false, false},
        {MessageBoxStyle::Confirm, 0, true, false, true},
        {MessageBoxStyle::Confirm, 30, false, true, true},
        {MessageBoxStyle::Confirm, -5, true, false, true},  // never a box without a button
    };
    for (auto& c : cases) {
        MessageBox* box = UIManager::ShowMessage(c.style, "T", "C", {}, {}, {}, {}, nullptr, c.price);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(Shown(box->tipStyle));
        EXPECT_TRUE(Shown(box->buttonStyle));
        EXPECT_EQ(Shown(box->confirmButton), c.confirm) << c.price;
        EXPECT_EQ(Shown(box->confirmBuyButton), c.buy) << c.price;
        EXPECT_EQ(Shown(box->cancelButton), c.cancel) << static_cast<int>(c.style);
        if (c.buy) {
            EXPECT_EQ(box->confirmBuyText->text(), "30");
        }
        EXPECT_EQ(box->titleText->text(), "T");
        EXPECT_EQ(box->contextText->text(), "C");
    }
}

TEST_F(MessageBoxTest, ButtonsCloseTheBoxThenRunTheirAction) {
    std::vector<std::string> calls;
    MessageBox* box = nullptr;
    // The box is out of its list (closing) by the time the action runs.
    auto confirm = [&] {
        // The lambda captures the variable box by reference. It is still null here and gets its
        // value from ShowMessage before any tap can run the action.
        calls.push_back(UIManager::PanelIsShow(box) ? "confirm while open" : "confirm after close");
    };
    box = UIManager::ShowMessage(
        MessageBoxStyle::Confirm, "T", "C", confirm, [&] { calls.push_back("cancel"); }, {}, {}, nullptr, 30);
    Step(30);
    Tap(box->confirmBuyButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm after close"}));

    // A new message re-arms the box: the old callbacks never run.
    box = UIManager::ShowMessage(MessageBoxStyle::Confirm, "T", "C", confirm);
    box = UIManager::ShowMessage(MessageBoxStyle::OneButton, "T", "C");
    Step(30);
    Tap(box->confirmButton);
    // The count stays at 1 from the first tap: neither the replaced confirm nor the second box's
    // empty callback adds an entry.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageBoxTest, LabelsDefaultToTheTranslations) {
    MessageBox* box = UIManager::ShowMessage(MessageBoxStyle::Confirm, "", "");
    EXPECT_EQ(box->confirmText->text(), "确定");
    EXPECT_EQ(box->cancelText->text(), "取消");
    // Only the button labels have defaults; an empty title stays empty.
    EXPECT_EQ(box->titleText->text(), "");
    box = UIManager::ShowMessage(MessageBoxStyle::Confirm, "", "", {}, {}, "Buy", "Later");
    EXPECT_EQ(box->confirmText->text(), "Buy");
    EXPECT_EQ(box->cancelText->text(), "Later");
}

TEST_F(MessageBoxTest, TipFlashesAndClosesAfterOneAndAHalfSeconds) {
    MessageBox* box = UIManager::ShowMessage(MessageBoxStyle::Tip, "", "");
    EXPECT_TRUE(Shown(box->tipStyle));
    EXPECT_FALSE(Shown(box->buttonStyle));
    EXPECT_EQ(box->tipText->text(), "");
    Step(95);  // 1.48 s
    EXPECT_TRUE(Box());
    // A second tip stops the first fade without closing: it closes 1.5 s after the second.
    UIManager::ShowMessage(MessageBoxStyle::Tip, "", "second");
    Step(10);
    EXPECT_TRUE(Box());
    EXPECT_EQ(box->tipText->text(), "second");
    // 10 + 87 = 97 frames are about 1.52 s after the second tip, just past its limit, so the box
    // is sliding out but still exists.
    Step(87);
    EXPECT_TRUE(box->uIAniState == UIAniState::inside);
    Step(40);  // the close slide
    EXPECT_FALSE(Box());
}

TEST_F(MessageBoxTest, AConfirmShownWhileATipFadesStays) {
    UIManager::ShowMessage(MessageBoxStyle::Tip, "", "tip");
    Step(20);
    MessageBox* box = UIManager::ShowMessage(MessageBoxStyle::Confirm, "T", "stay");
    // 200 frames are over 3 s, well past the tip's 1.5 s, so a fade left running would have closed
    // the box by now.
    Step(200);
    EXPECT_TRUE(Box());
    EXPECT_TRUE(Shown(box->buttonStyle));
}

TEST_F(MessageBoxTest, PicturesAreFittedToTwoHundredHigh) {
    struct Case {
        int w, h;
        Vec2 expected;
    } cases[] = {{50, 100, {50, 100}}, {400, 800, {100, 200}}, {300, 200, {300, 200}}};
    // Only the height is limited, and pictures are never enlarged: 400 × 800 shrinks by 200 / 800
    // to 100 × 200, 50 × 100 keeps its size, and 300 × 200 sits exactly on the limit.
    for (auto& c : cases) {
        auto sprite = Sprite::Whole(Texture2D::Create(c.w, c.h));
        MessageBox* box =
            UIManager::ShowMessage(MessageBoxStyle::OneButton, "T", "C", {}, {}, {}, {}, sprite);
        EXPECT_EQ(box->iconImage->rectTransform().sizeDelta(), c.expected) << c.w << "x" << c.h;
        EXPECT_TRUE(Shown(box->imagContext));
        // The picture takes the place of the title and the top icon, even though a title was
        // given.
        EXPECT_FALSE(Shown(box->titleText));
        EXPECT_FALSE(Shown(box->topIcon));
    }
}

}  // namespace
