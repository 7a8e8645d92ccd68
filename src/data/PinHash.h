#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How every PIN of the application is kept: a salted PBKDF2-HMAC-SHA256 hash written as
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". That text is never six characters
// long, so a stored value of exactly six characters is still recognised as the older clear form.
// Characters are counted as code points throughout.
class PinHash {
public:
    static constexpr int PIN_LENGTH{6};
    static constexpr int ITERATIONS{100000};
    static constexpr size_t SALT_SIZE{16};
    static constexpr size_t HASH_SIZE{32};

    // Exactly PIN_LENGTH characters.
    static bool IsValidPin(std::string_view pin);

    // The stored form of a new PIN under a fresh salt; std::nullopt (logged) for a PIN that is not
    // valid or when the system's random source fails.
    static std::optional<std::string> Hash(std::string_view pin);

    // Whether `typed` is the PIN that `stored` keeps, compared exactly (no trimming, case counts).
    // "" stores no PIN and matches nothing; an older clear value must equal `typed`; a text of
    // neither form matches nothing.
    static bool Match(std::string_view typed, std::string_view stored);

    // A stored value of the older clear form.
    static bool IsLegacy(std::string_view stored);

    // What a store writes for `stored`: the older clear form hashed, anything else unchanged. Should
    // hashing fail the value is kept, so the PIN still opens what it guards.
    static std::string ForWrite(std::string_view stored);
};
