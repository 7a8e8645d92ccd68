#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/UIPanelBase.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

namespace platform {
class Button;
class InputField;
class Node;
class RawImage;
class ScrollRect;
class Text;
}  // namespace platform

// Shows the picture to share with an editable message, lets the user look at it full size, and on
// send reads its scrolled content strip by strip into one tall picture for the share agent.
class SharePanel : public UIPanelBase {
    PLATFORM_COMPONENT(SharePanel)
public:
    static constexpr float THUMBNAIL_WIDTH{860};
    static constexpr float FULLSIZE_WIDTH{1080};
    // Around the thumbnail inside the captured content.
    static constexpr float CONTENT_PADDING{40};

    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::ScrollRect> scrollRect{};
    // Anchored at the top of the scroll view with its pivot on its top edge.
    platform::Ref<platform::Node> content{};
    platform::Ref<platform::Button> btnCancel{};
    platform::Ref<platform::Button> btnShare{};
    platform::Ref<platform::InputField> inputBox{};
    platform::Ref<platform::RawImage> imageThumbnail{};
    platform::Ref<platform::Node> rootNode{};
    platform::Ref<platform::Node> reviewNode{};
    platform::Ref<platform::RawImage> imageFullsize{};
    platform::Ref<platform::Button> btnCloseReview{};
    platform::Ref<platform::Text> labelCharNumber{};
    platform::Ref<platform::Node> contentNode{};

    // --- set by code -----------------------------------------------------------------------------
    platform::TexturePtr sharedTexture{};
    // The click catcher added to the thumbnail.
    platform::Ref<platform::Button> btnThumb{};
    float reviewAnimTime{0.2f};

    std::string SharedMessage() const;
    void SetSharedMessage(const std::string& message);

    // --- opening ---------------------------------------------------------------------------------
    void Init() override;
    void OpenWithImage(const platform::TexturePtr& texture, const std::string& message);
    // The whole screen with an empty message.
    void InitWithScreenShot();
    void SetupFullImage();

    // --- the full-size review --------------------------------------------------------------------
    void ShowReview();
    void CloseReview();

    // --- sending ---------------------------------------------------------------------------------
    void Share();
    // Ends with nullptr (and a log) when there is nothing to read or the picture would be taller
    // than a texture may be.
    platform::Routine CreateFullScreenshot(std::function<void(platform::TexturePtr)> callback);
    // "{0}/{1}" with the message's length in characters and the limit.
    static std::string CharNumberText(const std::string& message);

    void OnClosePanel() override;
    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;

private:
    platform::Routine CR_Share();
    void OnInputChanged(const std::string& message);
    // Puts the content back where it was and lets it scroll again; nothing when no capture runs.
    void EndCapture();

    bool m_sharing{false};
    // What the running send's capture handed back.
    platform::TexturePtr m_captured{};
    // The content's place and scrolling while a capture moves it.
    std::optional<platform::Vec2> m_captureRest{};
    bool m_captureScrolling{true};
    // Where the review pop-up opened from, in its parent's space: it closes back into it.
    platform::Vec3 m_reviewFrom{};
};
