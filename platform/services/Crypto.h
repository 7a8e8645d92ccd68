#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ByteView.h"

namespace platform {

// Hashes, key derivation, AES and encodings. Every failure logs and yields nothing.
class Crypto {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr size_t kAesKeySize = 32;
    static constexpr size_t kAesBlockSize = 16;

    static Bytes Pbkdf2Sha1(ByteView password, ByteView salt, int iterations, size_t length);
    static Bytes Pbkdf2Sha256(ByteView password, ByteView salt, int iterations, size_t length);

    // AES-256-CBC with PKCS#7 padding; the key is 32 bytes, the iv 16.
    static std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key, ByteView iv);
    // std::nullopt for a wrong key, a damaged text or bad padding.
    static std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

    static std::string Md5Hex(ByteView data);
    static Bytes Sha256(ByteView data);

    // From the operating system's random source; empty when it failed.
    static Bytes RandomBytes(size_t count);

    static std::string Base64Encode(ByteView data);
    // Standard alphabet with padding; std::nullopt for anything else.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    // Lower-case hex.
    static std::string Hex(ByteView data);

    // Takes as long for every pair of the same length, so a secret is not found byte by byte.
    static bool ConstantTimeEquals(ByteView a, ByteView b);
};

}  // namespace platform
