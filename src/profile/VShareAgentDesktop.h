#pragma once

#include <string>
#include <string_view>

#include "profile/IShareAgent.h"

// The desktop's share agent: everything the phone's does up to the chooser. The picture is written
// as "shareImage.png" in the data folder, the share is recorded with the kind of its file, and the
// message goes to the clipboard; a window run also opens the picture's folder.
class VShareAgentDesktop : public IShareAgent {
public:
    static constexpr std::string_view SHARE_IMAGE_NAME{"shareImage.png"};

    // The one instance.
    static VShareAgentDesktop& Instance();
    // Where the shared picture goes: the data folder's root, which clearing the data empties.
    static std::string ShareImagePath();
    // "image/*" for a picture file, "text/plain" for any other file and for none.
    static std::string ContentType(const std::string& filePath);

    void ShareContent(const std::string& message, const std::string& filePath) override;
    void ShareImage(const std::string& message, const platform::TexturePtr& texture) override;
};
