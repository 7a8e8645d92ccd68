#pragma once

#include <string>

#include "data/EncAlgorithm.h"

// AES-256-CBC with PKCS#7 padding. The key and the initialisation vector both come from the key
// text (PBKDF2-HMAC-SHA1, 1000 rounds, a fixed salt), so equal texts under equal keys give equal
// cipher texts, and nothing checks integrity: this is not for stores or PINs, and nothing uses it.
class AesEncAlgorithm : public EncAlgorithm {
public:
    static inline const std::string _salt{"Qx7!mPa2"};
    static constexpr int ITERATIONS{1000};
    static constexpr size_t READ_SIZE{4096};

    std::optional<Bytes> Encrypt(const Bytes& source, const std::string& key) override;
    std::optional<Bytes> Decrypt(const Bytes& source, const std::string& key) override;
    std::optional<Bytes> Encrypt(std::istream& stream, const std::string& key) override;
    std::optional<Bytes> Decrypt(std::istream& stream, const std::string& key) override;
    bool Encrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key) override;
    bool Decrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key) override;

    // The cipher itself over whole arrays, with a 32-byte key and a 16-byte vector.
    static std::optional<Bytes> Encrypt(const Bytes& clearData, const Bytes& Key, const Bytes& IV);
    static std::optional<Bytes> Decrypt(const Bytes& cipherData, const Bytes& Key, const Bytes& IV);

private:
    struct KeyAndVector {
        Bytes key;
        Bytes iv;
    };
    static KeyAndVector Derive(const std::string& key);
    static std::optional<Bytes> ReadAll(std::istream& stream);
    // Reads `srcFile`, runs `cipher` over it and writes the result over `dstFile` by a rename.
    template <class Cipher>
    static bool TransformFile(const std::string& srcFile, const std::string& dstFile, Cipher cipher);
};
