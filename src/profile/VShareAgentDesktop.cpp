/*
 * Carries out a share on the desktop by recording it, putting the message on the clipboard and
 * opening the file's folder. A picture takes one step more: it is encoded and written to a fixed
 * path, then goes the same way as any file. Since that path is fixed, the next picture replaces
 * the last one.
 */
#include "profile/VShareAgentDesktop.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Share.h"
#include "platform/services/UrlOpener.h"

using platform::Log;

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    // The length test must come first, or the unsigned subtraction would wrap for a text shorter
    // than the ending. "a.png" with ".png" compares from offset 5 - 4 = 1. Case counts, so "A.PNG"
    // does not match.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

VShareAgentDesktop& VShareAgentDesktop::Instance() {
    // Holds no state of its own: what it shares is recorded by the runtime's services.
    static VShareAgentDesktop agent;
    return agent;
}

std::string VShareAgentDesktop::ShareImagePath() {
    return platform::Application::persistentDataPath() + "/" + std::string(SHARE_IMAGE_NAME);
}

std::string VShareAgentDesktop::ContentType(const std::string& filePath) {
    std::error_code error;
    // Passing `error` makes a failed look-up answer false instead of throwing.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, error)) return "text/plain";
    for (std::string_view picture : {".png", ".jpg", ".jpeg"})
        if (EndsWith(filePath, picture)) return "image/*";
    return "text/plain";
}

void VShareAgentDesktop::ShareImage(const std::string& message, const platform::TexturePtr& texture) {
    if (!texture) {
        Log::Warning("--- Share texture is null....");
        return;
    }
    auto png = platform::ImageCodec::EncodePng(*texture);
    std::string path = ShareImagePath();
    // An empty encoding skips the write, and either failure ends the share before anything is
    // recorded or the clipboard is touched.
    if (png.empty() || !platform::AtomicFile::Write(path, png)) {
        Log::Error("VShareAgentDesktop: the picture could not be written to " + path);
        return;
    }
    ShareContent(message, path);
}

void VShareAgentDesktop::ShareContent(const std::string& message, const std::string& filePath) {
    std::error_code error;
    bool hasFile = !filePath.empty() && std::filesystem::is_regular_file(filePath, error);
    // A path that names no regular file is recorded as an empty one. ContentType makes the same
    // check on the original path, so the kind is then "text/plain" and agrees with it.
    platform::Share::Get().ShareFile(message, hasFile ? filePath : std::string{}, ContentType(filePath));
    platform::Clipboard::Get().SetText(message);
    // The desktop has no chooser: the user picks the picture up from its folder.
    if (hasFile)
        platform::UrlOpener::Get().OpenFolder(std::filesystem::path(filePath).parent_path().string());
}
