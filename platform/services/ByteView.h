/*
 * Lets one parameter type accept text, vectors and spans without copying, through implicit
 * constructors. The view owns nothing, so the source must outlive it and must not reallocate
 * meanwhile.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Read-only bytes from whatever holds them: text, a byte vector or a span.
struct ByteView {
    const uint8_t* data{nullptr};
    size_t size{0};

    ByteView() = default;
    ByteView(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}
    ByteView(std::string_view text)
        : data(reinterpret_cast<const uint8_t*>(text.data())), size(text.size()) {}
    ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
    // Counts up to the first zero byte and must not get null; pass binary data with its length.
    ByteView(const char* text) : ByteView(std::string_view(text)) {}
    ByteView(const std::vector<uint8_t>& bytes) : data(bytes.data()), size(bytes.size()) {}
    ByteView(std::span<const uint8_t> bytes) : data(bytes.data()), size(bytes.size()) {}

    std::vector<uint8_t> ToVector() const { return {data, data + size}; }
    std::string ToString() const { return {reinterpret_cast<const char*>(data), size}; }
};

}  // namespace platform
