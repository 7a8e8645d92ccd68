/*
 * Supplies the share texts and turns a picture into an open share panel or a direct call to
 * VShare. Init has to run before a text is asked for, since the message list starts empty.
 * Promotion pictures and screenshots both end in ShareWithScreenShot, which refuses a picture
 * without pixels; a screenshot gets there through a routine that waits for the end of the frame
 * and then calls back.
 */
#include "profile/ShareManager.h"

#include "data/Lang.h"
#include "data/TextureUtil.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/ui/ScreenRenderer.h"
#include "profile/SharePanel.h"
#include "profile/VShare.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ShareManager);

void ShareManager::Init() {
    shareDefaultMessages = {Lang::Tran("notepad_share_info0"), Lang::Tran("notepad_share_info1"),
                            Lang::Tran("notepad_share_info2")};
    shareLotteryMessage = Lang::Tran("notepad_share_lottery");
}

std::string ShareManager::GetShareMessage(int index) const {
    // Until Init has filled the list there is nothing to pick from, not even at random.
    if (shareDefaultMessages.empty()) return {};
    int count = static_cast<int>(shareDefaultMessages.size());
    if (index < -1 || index >= count) {
        Log::Warning("ShareManager: no share message " + std::to_string(index) + ", one is picked at random");
        index = -1;
    }
    // The upper bound counts as exclusive: with three texts the index is 0, 1 or 2.
    if (index == -1) index = Random::Range(0, count);
    return shareDefaultMessages[static_cast<size_t>(index)];
}

void ShareManager::ShareWithScreenShot(const TexturePtr& tex2d, const std::string& msg) {
    if (!tex2d || tex2d->width() <= 0 || tex2d->height() <= 0) {
        Log::Error("ShareManager: a picture without pixels is not shared");
        return;
    }
    if (auto* panel = UIManager::ShowPanel<SharePanel>()) panel->OpenWithImage(tex2d, msg);
}

void ShareManager::ShareWithPromotionContent() {
    int n = Random::Range(1, PROMOTION_COUNT + 1);
    // The promotion pictures are the sprites "1" to "3" of the shipped atlas "Share".
    SpritePtr sprite = ResourcesManager::GetSprite("Share", std::to_string(n));
    if (!sprite || !sprite->texture) return;
    // The sprite is a rectangle within its texture, so only that region is copied into a picture
    // of its own.
    TexturePtr picture = TextureUtil::CaptureTexture(
        *sprite->texture, static_cast<int>(sprite->rect.x), static_cast<int>(sprite->rect.y),
        static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height));
    if (!picture) return;
    // Sprite n goes with text n - 1: a draw of 3 shows sprite "3" with the text at index 2.
    ShareWithScreenShot(picture, GetShareMessage(n - 1));
}

std::string ShareManager::ScreenshotPath() {
    return Application::persistentDataPath() + "/" + std::string(ScreenshotFileName);
}

void ShareManager::GetScreenshot(std::function<void(TexturePtr)> onComplete) {
    StartRoutine(OnScreenshot(std::move(onComplete)));
}

void ShareManager::ShareWithScreenshot() {
    GetScreenshot([](TexturePtr picture) {
        // This runs at the end of a frame, after the call that asked for it has returned, so the
        // manager is looked up again.
        if (IsInstantiated()) Instance()->ShareWithScreenShot(picture, Instance()->GetShareMessage(-1));
    });
}

Routine ShareManager::OnScreenshot(std::function<void(TexturePtr)> callback) {
    co_await EndOfFrame{};
    // Written whole before it is read: the screen renderer saves synchronously.
    std::string path = ScreenshotPath();
    Vec2 screen = Runtime::Current().screenSize();
    // Made up front, so that the callback still gets a picture of the screen's size when saving or
    // reading fails.
    TexturePtr picture = Texture2D::Create(static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (ScreenRenderer::current().SaveScreenshot(path)) {
        if (auto read = ImageCodec::LoadFile(path))
            picture = read;
        else
            Log::Error("ShareManager: the screenshot " + path + " could not be read");
    }
    if (callback) callback(picture);
}

void ShareManager::ShareImage(const std::string& message, const TexturePtr& texture) {
    VShare::ShareImage(message, texture);
}

void ShareManager::ShareContent(const std::string& message) {
    VShare::ShareContent(message, {});
}
