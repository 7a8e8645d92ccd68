#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// A symmetric cipher keyed by a text. Failures (a wrong key, damaged data, files that cannot be
// read or written) are logged and yield nothing.
class EncAlgorithm {
public:
    using Bytes = std::vector<uint8_t>;

    virtual ~EncAlgorithm() = default;

    virtual std::optional<Bytes> Encrypt(const Bytes& source, const std::string& key) = 0;
    virtual std::optional<Bytes> Decrypt(const Bytes& source, const std::string& key) = 0;
    virtual std::optional<Bytes> Encrypt(std::istream& stream, const std::string& key) = 0;
    virtual std::optional<Bytes> Decrypt(std::istream& stream, const std::string& key) = 0;
    // `dstFile` is created or replaced, and only once the whole result is there.
    virtual bool Encrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key) = 0;
    virtual bool Decrypt(const std::string& srcFile, const std::string& dstFile, const std::string& key) = 0;
};
