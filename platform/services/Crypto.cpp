/*
 * Puts OpenSSL's key derivation, digests and AES, the kernel's getrandom call, and hand-written
 * Base64 and hex behind the static functions of Crypto. The public hash, derivation and AES
 * functions only choose an algorithm or a direction; the helpers in the unnamed namespace do the
 * work and check the library's answer. Nothing is kept between calls, so they need no order.
 * Failure shows in the return value alone: empty bytes from derivation, digests and random data,
 * std::nullopt from AES and Base64 decoding.
 */
#include "platform/services/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <memory>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Bytes = Crypto::Bytes;

// Fewer than one iteration or a zero length fails before OpenSSL is called. The caller gets an
// empty vector on failure, never a partly filled key, so it has to check for empty before using
// the result.
Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length, const EVP_MD* digest) {
    Bytes out(length);
    if (iterations < 1 || length == 0 ||
        PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data), static_cast<int>(password.size),
                          salt.data, static_cast<int>(salt.size), iterations, digest,
                          static_cast<int>(length), out.data()) != 1) {
        Log::Error("Crypto: key derivation failed");
        return {};
    }
    return out;
}

Bytes Digest(ByteView data, const EVP_MD* digest) {
    // The buffer starts at the largest size OpenSSL's digests need and is then cut to the size
    // reported: 16 bytes for MD5, 32 for SHA-256.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (EVP_Digest(data.data, data.size, out.data(), &size, digest, nullptr) != 1) {
        Log::Error("Crypto: digest failed");
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<Bytes> AesCbc(ByteView input, ByteView key, ByteView iv, bool encrypt) {
    if (key.size != Crypto::kAesKeySize || iv.size != Crypto::kAesBlockSize) {
        Log::Error("Crypto: AES-256-CBC needs a 32-byte key and a 16-byte iv");
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // PKCS#7 padding adds 1 to 16 bytes, so one spare block is enough: 16 plain bytes become 32.
    Bytes out(input.size + Crypto::kAesBlockSize);
    int written = 0;
    int last = 0;
    // The chain stops at the first step that fails, so a null context never reaches OpenSSL. The
    // final step writes directly behind what the update wrote.
    bool ok =
        ctx &&
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data, iv.data, encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data, static_cast<int>(input.size)) == 1 &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    if (!ok) {
        // Wrong keys and damaged texts land here; the reason stays out of the log.
        Log::Warning(encrypt ? "Crypto: encryption failed" : "Crypto: decryption failed");
        return std::nullopt;
    }
    // Encrypting 20 bytes gives 16 from the update and 16 from the final step; decrypting those 32
    // gives 16 and then 4, with the padding gone.
    out.resize(static_cast<size_t>(written + last));
    return out;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kBase64. '=' gives -1 like any foreign character, which is how the decoder
// refuses padding in the wrong place.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Bytes Crypto::Pbkdf2Sha1(ByteView password, ByteView salt, int iterations, size_t length) {
    return Pbkdf2(password, salt, iterations, length, EVP_sha1());
}

Bytes Crypto::Pbkdf2Sha256(ByteView password, ByteView salt, int iterations, size_t length) {
    return Pbkdf2(password, salt, iterations, length, EVP_sha256());
}

std::optional<Bytes> Crypto::AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return AesCbc(plain, key, iv, true);
}

std::optional<Bytes> Crypto::AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return AesCbc(cipher, key, iv, false);
}

// A failed digest comes out as an empty string, since the hex of no bytes is empty.
std::string Crypto::Md5Hex(ByteView data) {
    return Hex(Digest(data, EVP_md5()));
}

Bytes Crypto::Sha256(ByteView data) {
    return Digest(data, EVP_sha256());
}

Bytes Crypto::RandomBytes(size_t count) {
    Bytes out(count);
    size_t done = 0;
    // getrandom may be interrupted by a signal or deliver fewer bytes than asked, so the loop goes
    // on from what is already filled. A count of 0 also returns an empty vector, which looks the
    // same as a failure.
    while (done < count) {
        ssize_t n = ::getrandom(out.data() + done, count - done, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Error("Crypto: the system random source failed");
            return {};
        }
        done += static_cast<size_t>(n);
    }
    return out;
}

std::string Crypto::Base64Encode(ByteView data) {
    std::string out;
    out.reserve((data.size + 2) / 3 * 4);
    for (size_t i = 0; i < data.size; i += 3) {
        size_t n = std::min<size_t>(3, data.size - i);
        uint32_t group = static_cast<uint32_t>(data.data[i]) << 16;
        if (n > 1) group |= static_cast<uint32_t>(data.data[i + 1]) << 8;
        if (n > 2) group |= data.data[i + 2];
        // A group of n bytes yields n + 1 characters and is filled up with '='. "Ma" has n = 2 and
        // group 0x4D6100, which gives "TWE=".
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    // An empty text passes this check and decodes to an empty vector, not to std::nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool lastGroup = i + 4 == text.size();
        size_t padding = 0;
        // Only the last group may be padded, and a '=' in third place counts only when the fourth
        // is one too.
        if (lastGroup) padding = (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=');
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Padded places count as zero bits, so the group is 24 bits wide in every case. "TWE="
            // gives 0x4D6100 and two bytes; "TWF=" gives 0x4D6140, whose low byte is not zero, and
            // is refused.
            int v = k < 4 - padding ? Base64Value(text[i + k]) : 0;
            if (v < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(v);
        }
        // Bits below the last byte must be zero, or two texts would decode alike.
        if ((padding == 1 && (group & 0xff)) || (padding == 2 && (group & 0xffff))) return std::nullopt;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

std::string Crypto::Hex(ByteView data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size * 2);
    for (size_t i = 0; i < data.size; ++i) {
        out += kDigits[data.data[i] >> 4];
        out += kDigits[data.data[i] & 15];
    }
    return out;
}

bool Crypto::ConstantTimeEquals(ByteView a, ByteView b) {
    // Only the contents are compared in constant time; a difference in length returns at once.
    if (a.size != b.size) return false;
    if (a.size == 0) return true;
    return CRYPTO_memcmp(a.data, b.data, a.size) == 0;
}

}  // namespace platform
