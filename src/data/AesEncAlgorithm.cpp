/*
 * Enciphers and deciphers byte arrays, streams and files with a key text. The overloads form a
 * chain: a file is opened as a stream, a stream is read whole into memory, and the bytes go to the
 * cipher with a key and vector from Derive. A failure travels back up as an empty optional or
 * false.
 */
#include "data/AesEncAlgorithm.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Crypto.h"

using platform::Crypto;
using platform::Log;
namespace fs = std::filesystem;

namespace {

// The same file under two names (a link, "." parts) would be read and overwritten at once.
bool SameFile(const std::string& a, const std::string& b) {
    // equivalent compares the files themselves and so sees through links, but it needs both to
    // exist, hence the exists test. For a target not yet written the resolved paths are compared:
    // "a/./x" and "a/x" match. If neither path can be resolved, both come back empty, compare
    // equal and count as the same file.
    std::error_code ec;
    if (fs::exists(b, ec) && fs::equivalent(a, b, ec)) return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}  // namespace

AesEncAlgorithm::KeyAndVector AesEncAlgorithm::Derive(const std::string& key) {
    // One derivation yields 48 bytes: the first 32 become the key, the last 16 the vector.
    // Changing the salt, the rounds or this split makes earlier cipher texts unreadable.
    Bytes material = Crypto::Pbkdf2Sha1(key, _salt, ITERATIONS, Crypto::kAesKeySize + Crypto::kAesBlockSize);
    // Must precede the slices below, which would run past the end of a shorter array.
    if (material.size() != Crypto::kAesKeySize + Crypto::kAesBlockSize) return {};
    return {Bytes(material.begin(), material.begin() + Crypto::kAesKeySize),
            Bytes(material.begin() + Crypto::kAesKeySize, material.end())};
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Encrypt(const Bytes& clearData, const Bytes& Key,
                                                            const Bytes& IV) {
    auto result = Crypto::AesEncrypt(clearData, Key, IV);
    if (!result) Log::Error("AesEncAlgorithm: enciphering failed");
    return result;
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Decrypt(const Bytes& cipherData, const Bytes& Key,
                                                            const Bytes& IV) {
    auto result = Crypto::AesDecrypt(cipherData, Key, IV);
    if (!result) Log::Error("AesEncAlgorithm: deciphering failed (a wrong key or damaged data)");
    return result;
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Encrypt(const Bytes& source, const std::string& key) {
    auto derived = Derive(key);
    return Encrypt(source, derived.key, derived.iv);
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Decrypt(const Bytes& source, const std::string& key) {
    auto derived = Derive(key);
    return Decrypt(source, derived.key, derived.iv);
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::ReadAll(std::istream& stream) {
    Bytes all;
    char piece[READ_SIZE];
    // The last read usually fails for want of a full piece yet still delivers bytes, so gcount
    // decides. With 5000 bytes, the first read gives 4096, the second fails with 904, and the
    // third gives 0 and ends the loop.
    while (stream.read(piece, sizeof piece) || stream.gcount() > 0)
        all.insert(all.end(), piece, piece + stream.gcount());
    // Reaching the end sets eof and fail but not bad, so this catches real read errors. An empty
    // stream gives an empty array, not nullopt.
    if (stream.bad()) {
        Log::Error("AesEncAlgorithm: the stream could not be read");
        return std::nullopt;
    }
    return all;
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Encrypt(std::istream& stream, const std::string& key) {
    auto all = ReadAll(stream);
    if (!all) return std::nullopt;
    return Encrypt(*all, key);
}

std::optional<EncAlgorithm::Bytes> AesEncAlgorithm::Decrypt(std::istream& stream, const std::string& key) {
    auto all = ReadAll(stream);
    if (!all) return std::nullopt;
    return Decrypt(*all, key);
}

template <class Cipher>
bool AesEncAlgorithm::TransformFile(const std::string& srcFile, const std::string& dstFile, Cipher cipher) {
    if (SameFile(srcFile, dstFile)) {
        Log::Error("AesEncAlgorithm: " + dstFile + " is the source itself");
        return false;
    }
    std::ifstream in(srcFile, std::ios::binary);
    if (!in) {
        Log::Error("AesEncAlgorithm: cannot open " + srcFile);
        return false;
    }
    // The cipher finishes before the target is touched, so a failure here leaves an existing
    // dstFile as it was.
    auto result = cipher(in);
    if (!result) return false;
    return platform::AtomicFile::Write(dstFile, *result);
}

bool AesEncAlgorithm::Encrypt(const std::string& srcFile, const std::string& dstFile,
                              const std::string& key) {
    // `in` is a stream, which selects the stream overload and not this one again.
    return TransformFile(srcFile, dstFile, [&](std::istream& in) { return Encrypt(in, key); });
}

bool AesEncAlgorithm::Decrypt(const std::string& srcFile, const std::string& dstFile,
                              const std::string& key) {
    return TransformFile(srcFile, dstFile, [&](std::istream& in) { return Decrypt(in, key); });
}
