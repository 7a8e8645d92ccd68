/*
 * Turns a PIN into a salted hash text and checks typed PINs against stored ones. Hash joins four
 * fields with "$"; Match takes them apart through Parse and repeats the derivation with the stored
 * salt, count and length, so a text written with other settings than today's still matches. Clear
 * values are told from hashes by IsLegacy, on length alone, before any parsing is tried.
 */
#include "data/PinHash.h"

#include <charconv>
#include <vector>

#include "data/Utf8.h"
#include "platform/core/Log.h"
#include "platform/services/Crypto.h"

using platform::Crypto;
using platform::Log;

namespace {

constexpr std::string_view kScheme{"pbkdf2-sha256"};
// A stored count above this is not ours: refusing it keeps a tampered file from stalling a match.
constexpr int kMaxIterations{10000000};

struct StoredHash {
    int iterations{0};
    Crypto::Bytes salt;
    Crypto::Bytes hash;
};

// Empty fields are kept, so "a$$b" gives three parts and the field count in Parse is reliable. The
// parts are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<StoredHash> Parse(std::string_view stored) {
    auto parts = Split(stored, '$');
    if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
    StoredHash parsed;
    auto [end, error] =
        std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), parsed.iterations);
    // from_chars stops at the first character that is not a digit, so the end is compared too:
    // "100000x" is refused.
    if (error != std::errc{} || end != parts[1].data() + parts[1].size() || parsed.iterations < 1 ||
        parsed.iterations > kMaxIterations)
        return std::nullopt;
    auto salt = Crypto::Base64Decode(parts[2]);
    auto hash = Crypto::Base64Decode(parts[3]);
    if (!salt || !hash || salt->empty() || hash->empty()) return std::nullopt;
    parsed.salt = std::move(*salt);
    parsed.hash = std::move(*hash);
    return parsed;
}

}  // namespace

bool PinHash::IsValidPin(std::string_view pin) {
    // Counting bytes would be wrong here: six Chinese characters of three bytes each are 18 bytes
    // but a valid PIN.
    return Utf8::CountCodePoints(pin) == static_cast<size_t>(PIN_LENGTH);
}

bool PinHash::IsLegacy(std::string_view stored) {
    return IsValidPin(stored);
}

std::optional<std::string> PinHash::Hash(std::string_view pin) {
    if (!IsValidPin(pin)) {
        Log::Error("PinHash: a PIN has exactly 6 characters");
        return std::nullopt;
    }
    auto salt = Crypto::RandomBytes(SALT_SIZE);
    if (salt.size() != SALT_SIZE) {
        Log::Error("PinHash: no random salt, the PIN is not kept");
        return std::nullopt;
    }
    auto hash = Crypto::Pbkdf2Sha256(pin, salt, ITERATIONS, HASH_SIZE);
    if (hash.size() != HASH_SIZE) return std::nullopt;
    return std::string(kScheme) + "$" + std::to_string(ITERATIONS) + "$" + Crypto::Base64Encode(salt) + "$" +
           Crypto::Base64Encode(hash);
}

bool PinHash::Match(std::string_view typed, std::string_view stored) {
    if (stored.empty()) return false;
    if (IsLegacy(stored)) return Crypto::ConstantTimeEquals(typed, stored);
    auto parsed = Parse(stored);
    if (!parsed) {
        Log::Warning("PinHash: the stored PIN is in no known form");
        return false;
    }
    // Asking for as many bytes as the stored hash has keeps the two sides comparable in length.
    auto hash = Crypto::Pbkdf2Sha256(typed, parsed->salt, parsed->iterations, parsed->hash.size());
    return !hash.empty() && Crypto::ConstantTimeEquals(hash, parsed->hash);
}

std::string PinHash::ForWrite(std::string_view stored) {
    // A hash passes through unchanged, so writing a store repeatedly does not hash a PIN twice.
    if (!IsLegacy(stored)) return std::string(stored);
    auto hashed = Hash(stored);
    return hashed ? *hashed : std::string(stored);
}
