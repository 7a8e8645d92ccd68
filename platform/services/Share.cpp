/*
 * Turns each successful share into a ShareRecord: the three public share calls end in Record,
 * which logs and then appends. A picture first goes through PNG encoding and a file write, and a
 * failure in either returns before anything is recorded.
 */
#include "platform/services/Share.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/FileStamp.h"

namespace platform {

Share& Share::Get() {
    return Runtime::Current().Service<Share>();
}

std::optional<std::string> Share::SharePicture(const Texture2D& picture, std::string_view message) {
    auto png = ImageCodec::EncodePng(picture);
    // Stops before the counter advances or a file is touched.
    if (png.empty()) {
        Log::Error("Share: the picture is empty");
        return std::nullopt;
    }
    // The counter keeps two shares within one second apart.
    std::string path = Application::persistentDataPath() + "/" + std::string(kFolderName) + "/share-" +
                       FileStamp::Now() + "-" + std::to_string(++m_count) + ".png";
    // The number is already used up here, so a failed write leaves a gap in the names.
    if (!AtomicFile::Write(path, png)) return std::nullopt;
    Record(message, path, "image/*");
    return path;
}

void Share::ShareText(std::string_view message) {
    Record(message, "", "text/plain");
}

void Share::ShareFile(std::string_view message, std::string path, std::string type) {
    Record(message, std::move(path), std::move(type));
}

void Share::Record(std::string_view message, std::string path, std::string type) {
    // Logged first, because the next step moves path and type away.
    Log::Info("Share: \"" + std::string(message) + "\"" + (path.empty() ? "" : " with " + path) + " as " +
              type);
    m_records.push_back({std::string(message), std::move(path), std::move(type)});
}

}  // namespace platform
