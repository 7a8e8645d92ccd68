#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

// The share texts of the current language and the ways into sharing: a page or a card-draw result
// with its picture, one of the shipped promotion pictures, or the whole screen.
class ShareManager : public Singleton<ShareManager> {
    PLATFORM_COMPONENT(ShareManager)
public:
    static constexpr std::string_view ScreenshotFileName{"Screenshot.png"};
    static constexpr int MaxCharacterLimit{200};
    static constexpr int PROMOTION_COUNT{3};

    std::vector<std::string> shareDefaultMessages{};
    std::string shareLotteryMessage{};

    // Reads the texts again in the current language (each start, each restart).
    void Init();
    // 0 to 2, or -1 for one of them at random; any other index counts as -1.
    std::string GetShareMessage(int index) const;
    const std::string& GetLotteryMessage() const { return shareLotteryMessage; }

    // The share panel with the picture and the message; nothing opens for a picture without pixels.
    void ShareWithScreenShot(const platform::TexturePtr& tex2d, const std::string& msg);
    // One of the shipped promotion pictures with its own message; nothing when it is missing.
    void ShareWithPromotionContent();
    // The whole screen as drawn at the end of this frame, written as "Screenshot.png" first.
    void GetScreenshot(std::function<void(platform::TexturePtr)> onComplete);
    void ShareWithScreenshot();
    static std::string ScreenshotPath();

    void ShareImage(const std::string& message, const platform::TexturePtr& texture);
    void ShareContent(const std::string& message);

private:
    platform::Routine OnScreenshot(std::function<void(platform::TexturePtr)> callback);
};
