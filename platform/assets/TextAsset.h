#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file's bytes under its address: JSON documents, localisation tables, ".bytes" pictures.
struct TextAsset {
    std::string name;
    std::vector<uint8_t> bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace platform
