/*
 * Offers MD5 digests, and encryption by algorithm name for bytes, text, streams and files. Each
 * cipher call gets its own object from GetAlgorithm and drops it afterwards, so no state passes
 * between calls. The text forms are built on the byte forms and carry the encrypted bytes as
 * Base64. Failures come back as std::nullopt, or as false for files.
 */
#include "data/SecurityUtil.h"

#include <cctype>

#include "data/AesEncAlgorithm.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Crypto.h"

using platform::Crypto;
using platform::Log;

std::unique_ptr<EncAlgorithm> SecurityUtil::GetAlgorithm(std::string_view algorithm) {
    std::string lower(algorithm);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "aes") return std::make_unique<AesEncAlgorithm>();
    Log::Error("Specified algorithm is not supported yet:" + std::string(algorithm));
    return nullptr;
}

std::string SecurityUtil::MD5String(std::string_view content) {
    return Crypto::Md5Hex(content);
}

// The content is held in memory while it is hashed, so the cost grows with the file. An unreadable
// file gives std::nullopt rather than a digest.
std::optional<std::string> SecurityUtil::MD5File(const std::string& path) {
    auto bytes = platform::AtomicFile::Read(path);
    if (!bytes) {
        Log::Error("SecurityUtil: cannot read " + path);
        return std::nullopt;
    }
    return Crypto::Md5Hex(*bytes);
}

std::optional<SecurityUtil::Bytes> SecurityUtil::Encrypt(const Bytes& source, const std::string& key,
                                                         std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    // An unknown name leaves `cipher` null, and this test turns that into std::nullopt instead of
    // a call through a null pointer.
    return cipher ? cipher->Encrypt(source, key) : std::nullopt;
}

std::optional<SecurityUtil::Bytes> SecurityUtil::Decrypt(const Bytes& source, const std::string& key,
                                                         std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    return cipher ? cipher->Decrypt(source, key) : std::nullopt;
}

std::optional<std::string> SecurityUtil::Encrypt(const std::string& source, const std::string& key,
                                                 std::string_view algorithm) {
    // Building Bytes selects the byte overload; passing the string itself on would call this
    // function again.
    auto cipher = Encrypt(Bytes(source.begin(), source.end()), key, algorithm);
    if (!cipher) return std::nullopt;
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> SecurityUtil::Decrypt(const std::string& source, const std::string& key,
                                                 std::string_view algorithm) {
    // Decoded before the algorithm is looked up, so text that is not Base64 fails whatever name
    // was given.
    auto cipher = Crypto::Base64Decode(source);
    if (!cipher) {
        Log::Error("SecurityUtil: the text is not Base64");
        return std::nullopt;
    }
    auto clear = Decrypt(*cipher, key, algorithm);
    if (!clear) return std::nullopt;
    return std::string(clear->begin(), clear->end());
}

std::optional<SecurityUtil::Bytes> SecurityUtil::Encrypt(std::istream& stream, const std::string& key,
                                                         std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    return cipher ? cipher->Encrypt(stream, key) : std::nullopt;
}

std::optional<SecurityUtil::Bytes> SecurityUtil::Decrypt(std::istream& stream, const std::string& key,
                                                         std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    return cipher ? cipher->Decrypt(stream, key) : std::nullopt;
}

// Source, destination and key are all strings, so the compiler will not notice a call that swaps
// them.
bool SecurityUtil::Encrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key,
                           std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    return cipher && cipher->Encrypt(srcFile, dstFile, key);
}

bool SecurityUtil::Decrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key,
                           std::string_view algorithm) {
    auto cipher = GetAlgorithm(algorithm);
    return cipher && cipher->Decrypt(srcFile, dstFile, key);
}
