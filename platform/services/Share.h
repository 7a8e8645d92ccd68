#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ShareRecord.h"

namespace platform {

class Runtime;
class Texture2D;

// Hands pictures and texts to other applications. Desktops have no system share sheet: each share
// is written, logged and recorded.
class Share {
public:
    static constexpr std::string_view kFolderName{"share"};

    static Share& Get();

    explicit Share(Runtime&) {}

    // Writes the picture as a PNG under the data folder's share folder; the file, or std::nullopt
    // when it could not be written.
    std::optional<std::string> SharePicture(const Texture2D& picture, std::string_view message);
    void ShareText(std::string_view message);
    // A share of a file the caller wrote itself (an empty path for text alone).
    void ShareFile(std::string_view message, std::string path, std::string type);

    const std::vector<ShareRecord>& records() const { return m_records; }

private:
    void Record(std::string_view message, std::string path, std::string type);

    std::vector<ShareRecord> m_records;
    int m_count{0};
};

}  // namespace platform
