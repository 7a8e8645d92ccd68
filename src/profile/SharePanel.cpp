/*
 * Shows a picture with its message and hands both to the share agent. OpenWithImage keeps the
 * picture in sharedTexture and fits it to the thumbnail, the scrolled content and the full-size
 * review. Share starts CR_Share, which waits while CreateFullScreenshot moves the content through
 * the visible window, then takes the result from m_captured. During a capture m_captureRest holds
 * the content's resting place; EndCapture restores it, both at the normal end and when
 * OnClosePanel stops the routines halfway.
 */
#include "profile/SharePanel.h"

#include "data/Utf8.h"
#include "framework/CanvasAdapter.h"
#include "framework/FLog.h"
#include "framework/PageCapture.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenRenderer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/AchievementProgress.h"
#include "profile/ShareManager.h"
#include "profile/VShare.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SharePanel);

void SharePanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("scrollRect", scrollRect);
    v.Field("content", content);
    v.Field("btnCancel", btnCancel);
    v.Field("btnShare", btnShare);
    v.Field("inputBox", inputBox);
    v.Field("imageThumbnail", imageThumbnail);
    v.Field("rootNode", rootNode);
    v.Field("reviewNode", reviewNode);
    v.Field("imageFullsize", imageFullsize);
    v.Field("btnCloseReview", btnCloseReview);
    v.Field("labelCharNumber", labelCharNumber);
    v.Field("contentNode", contentNode);
}

void SharePanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (btnCancel) btnCancel->onClick.Connect(this, &SharePanel::ClosePanel);
    if (btnShare) btnShare->onClick.Connect(this, &SharePanel::Share);
    if (btnCloseReview) btnCloseReview->onClick.Connect(this, &SharePanel::CloseReview);
    if (RawImage* thumbnail = imageThumbnail.get()) {
        thumbnail->SetRaycastTarget(true);
        // A Button already on the thumbnail's node is reused, so one is added only where it is
        // missing.
        Button* catcher = thumbnail->node()->GetComponent<Button>();
        btnThumb = catcher ? catcher : thumbnail->node()->AddComponent<Button>();
        btnThumb->onClick.Connect(this, &SharePanel::ShowReview);
    }
    if (inputBox) inputBox->onValueChanged.Connect(this, &SharePanel::OnInputChanged);
}

std::string SharePanel::SharedMessage() const {
    return inputBox ? inputBox->text() : std::string{};
}

void SharePanel::SetSharedMessage(const std::string& message) {
    if (!inputBox) return;
    inputBox->SetText(message);
    // Set without a change (the same text again) the counter still follows.
    OnInputChanged(inputBox->text());
}

std::string SharePanel::CharNumberText(const std::string& message) {
    // Counts code points, not bytes: a Chinese character takes three bytes in UTF-8 but counts as
    // one. A message of 12 characters gives "12/200".
    return std::to_string(Utf8::CountCodePoints(message)) + "/" +
           std::to_string(ShareManager::MaxCharacterLimit);
}

void SharePanel::OnInputChanged(const std::string& message) {
    if (labelCharNumber) labelCharNumber->SetText(CharNumberText(message));
}

// --- opening -------------------------------------------------------------------------------------

void SharePanel::Init() {
    auto& rect = node()->rectTransform();
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    if (inputBox) inputBox->SetCharacterLimit(ShareManager::MaxCharacterLimit);
    // Starts the counter at "0/200" without touching the text in the input box.
    OnInputChanged({});
    if (Node* review = reviewNode.get()) review->SetActive(false);
}

void SharePanel::OpenWithImage(const TexturePtr& texture, const std::string& message) {
    sharedTexture = texture;
    // The message is set even when the picture is then refused for having no width; thumbnail and
    // sizes stay as they were in that case.
    SetSharedMessage(message);
    if (!texture || texture->width() <= 0) return;
    // Keeps the picture's proportions at a fixed width: 1080 x 1920 pixels give a thumbnail 860
    // wide and about 1529 high. With the padding above and below, the content becomes about 1609
    // high.
    float height =
        THUMBNAIL_WIDTH * static_cast<float>(texture->height()) / static_cast<float>(texture->width());
    if (RawImage* thumbnail = imageThumbnail.get()) {
        thumbnail->SetTexture(texture);
        thumbnail->node()->rectTransform().SetSizeDelta({THUMBNAIL_WIDTH, height});
    }
    if (Node* c = content.get()) {
        auto& rect = c->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, height + 2 * CONTENT_PADDING});
        // Back to the top, in case the content was left scrolled down; the horizontal place is
        // kept.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
    }
    if (ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
    SetupFullImage();
}

void SharePanel::InitWithScreenShot() {
    if (!ShareManager::IsInstantiated()) return;
    ShareManager::Instance()->GetScreenshot(
        Bind(this, [this](TexturePtr picture) { OpenWithImage(picture, {}); }));
}

void SharePanel::SetupFullImage() {
    TexturePtr texture = sharedTexture;
    if (!texture || texture->width() <= 0) return;
    // The thumbnail's calculation with the review's width: 540 x 960 pixels become 1080 x 1920
    // units.
    float height =
        FULLSIZE_WIDTH * static_cast<float>(texture->height()) / static_cast<float>(texture->width());
    if (Node* holder = contentNode.get()) {
        auto& rect = holder->rectTransform();
        rect.SetSizeDelta({rect.sizeDelta().x, height});
        rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
    }
    if (RawImage* full = imageFullsize.get()) full->SetTexture(texture);
}

// --- the full-size review ------------------------------------------------------------------------

void SharePanel::ShowReview() {
    Node* review = reviewNode.get();
    if (!review || !sharedTexture) return;
    // Ends tweens still running on the node. A close in progress would otherwise finish later and
    // hide the review that is being opened here.
    Tweens::Kill(review);
    review->SetActive(true);
    auto& rect = review->rectTransform();
    // It grows out of the thumbnail's frame.
    RawImage* thumbnail = imageThumbnail.get();
    if (Node* frame = thumbnail ? thumbnail->node()->parent() : nullptr)
        rect.SetPosition(frame->rectTransform().position());
    // Read after the move to the thumbnail's frame and before the tween starts, so it is the
    // starting point of the flight, which CloseReview uses as its target. Without a frame it is
    // the place where the review already stood.
    m_reviewFrom = rect.localPosition();
    rect.SetLocalScale({0, 0, 0});
    Tweens::Scale(review, 1.0f, reviewAnimTime).SetEase(Ease::OutSine);
    Tweens::LocalMove(review, {0, 0, 0}, reviewAnimTime).OnComplete(Bind(this, [this] {
        Vec2 size = imageThumbnail ? imageThumbnail->node()->rectTransform().sizeDelta() : Vec2{};
        FLog::I("--- imageThumbnail opend: {0} x {1} ", size.x, size.y);
        if (sharedTexture)
            FLog::I("--- imageThumbnail  {0} : {1} x {2}", sharedTexture->name, sharedTexture->width(),
                    sharedTexture->height());
    }));
}

void SharePanel::CloseReview() {
    Node* review = reviewNode.get();
    // A review that is still shrinking is active and passes this check, so a second call starts
    // the closing tweens again from the current state.
    if (!review || !review->activeSelf()) return;
    Tweens::Kill(review);
    Tweens::Scale(review, 0.0f, reviewAnimTime).SetEase(Ease::OutSine);
    Tweens::LocalMove(review, m_reviewFrom, reviewAnimTime).OnComplete(Bind(this, [this] {
        // Fetched again instead of captured, because the tween ends later and the node may be gone
        // by then.
        Node* popup = reviewNode.get();
        if (!popup) return;
        popup->SetActive(false);
        FLog::I("---- On Thumb Image closed: {0}", popup->rectTransform().localScale().x);
    }));
}

// --- sending -------------------------------------------------------------------------------------

void SharePanel::Share() {
    // One send at a time: a second capture would save the place to which the first has already
    // moved the content as its resting place.
    if (m_sharing) return;
    StartRoutine(CR_Share(), "CR_Share");
}

Routine SharePanel::CR_Share() {
    // The routine runs at once up to its first wait, so the flag is set before Share returns and a
    // second click finds it.
    m_sharing = true;
    m_captured = nullptr;
    // Made before the wait: temporaries of a co_await's own expression are destroyed twice by g++ 12.
    Routine capture =
        CreateFullScreenshot(Bind(this, [this](TexturePtr captured) { m_captured = std::move(captured); }));
    co_await std::move(capture);
    // Cleared before the result is checked, so that after a failed capture the panel stays open
    // and the user can send again.
    m_sharing = false;
    TexturePtr picture = std::move(m_captured);
    if (!picture) co_return;
    // The message is read only now, so text edited during the capture is sent as it stands at the
    // end.
    VShare::ShareImage(SharedMessage(), std::move(picture));
    // Counted at the hand-over: whether the other application sends it is not known here.
    AchievementProgress::UpdateAchievement(AchievementType::share, 1);
    ZorvicStatisticsManager::Instance().GameAnalytics("share");
    // Comes last because closing stops all routines of the panel, this one included.
    ClosePanel();
}

Routine SharePanel::CreateFullScreenshot(std::function<void(TexturePtr)> callback) {
    ScrollRect* scroll = scrollRect.get();
    Node* scrolled = content.get();
    Vec2 screen = Runtime::Current().screenSize();
    // Pixels per canvas unit: the screen's width over the canvas' width as fitted.
    float canvasWidth = CanvasAdapter::Instance ? CanvasAdapter::Instance->currentWidth : 1080.0f;
    // Example: a screen 2160 pixels wide over a canvas of 1080 units gives 2, so content 1800
    // units high needs 3600 rows. A canvas width of 0 gives a ratio of 0 and so a height of 0,
    // which is refused below before anything is divided by the ratio.
    float ratio = canvasWidth > 0 ? screen.x / canvasWidth : 0.0f;
    std::optional<RectInt> window;
    if (scroll) window = PageCapture::ScreenRect(scroll->node()->rectTransform().WorldRect(), screen);
    int fullHeight = scrolled ? static_cast<int>(scrolled->rectTransform().rect().height * ratio) : 0;
    // The window stays empty without a scroll view, and the height is 0 without content, so both
    // pointers are set from here on.
    if (!window || fullHeight <= 0) {
        Log::Error("SharePanel: nothing on the screen to capture");
        if (callback) callback(nullptr);
        co_return;
    }
    // Checked before the content is moved or scrolling is switched off, so there is nothing to
    // restore on this way out.
    if (fullHeight > PageCapture::MAX_TEXTURE_SIZE) {
        Log::Error("SharePanel: the picture would be " + std::to_string(fullHeight) +
                   " rows high, more than " + std::to_string(PageCapture::MAX_TEXTURE_SIZE));
        if (callback) callback(nullptr);
        co_return;
    }
    auto& rect = scrolled->rectTransform();
    // A value in m_captureRest marks a capture as under way. Place and scroll state are saved
    // before either is changed, so EndCapture can restore them from any of the waits below.
    m_captureRest = rect.anchoredPosition();
    m_captureScrolling = scroll->enabled();
    scroll->StopMovement();
    // With scrolling off, a drag by the user cannot shift the content between two strips.
    scroll->SetEnabled(false);
    TexturePtr picture = Texture2D::Create(window->width, fullHeight);
    // Strips are measured in pixel rows but the content is placed in canvas units, hence the
    // division by the ratio: at a ratio of 2, a strip with 1200 rows scrolled moves the content to
    // 600.
    for (const auto& strip : PageCapture::Segments(*window, fullHeight)) {
        // The strip's rows come into the window: the content's top moves up by what was read.
        rect.SetAnchoredPosition({m_captureRest->x, static_cast<float>(strip.scrolled) / ratio});
        if (TexturePtr read = ScreenRenderer::current().ReadPixels(strip.source))
            PageCapture::Paste(*picture, *read, strip.destinationRow);
        // Each strip takes a frame, and the panel may be closed during the wait; the rest of this
        // routine then does not run, and OnClosePanel does the restoring.
        co_await EndOfFrame{};
    }
    picture->Apply();
    // Restored before the callback, so the receiver finds the panel at rest. This also empties
    // m_captureRest, and the EndCapture of a later close does nothing.
    EndCapture();
    co_await EndOfFrame{};
    if (callback) callback(picture);
}

void SharePanel::EndCapture() {
    if (!m_captureRest) return;
    if (Node* scrolled = content.get()) scrolled->rectTransform().SetAnchoredPosition(*m_captureRest);
    if (ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(m_captureScrolling);
    m_captureRest.reset();
}

void SharePanel::OnClosePanel() {
    // A send cut short by the closing shares nothing and leaves the content as it was.
    StopAllRoutines();
    // Follows the stopping of the routines, so no further strip can move the content once it is
    // back in place.
    EndCapture();
    // A stopped CR_Share cannot clear the flag itself; left set, it would block every later send
    // from this panel.
    m_sharing = false;
    sharedTexture = nullptr;
    if (imageThumbnail) imageThumbnail->SetTexture(nullptr);
    if (imageFullsize) imageFullsize->SetTexture(nullptr);
}
