#pragma once

#include <string>
#include <string_view>

namespace platform {

class Runtime;

// An anonymous, stable identifier of this installation: 32 hex digits from the system random
// source, made on first use and kept in the data folder.
class DeviceId {
public:
    static constexpr std::string_view kFileName{"device_id"};

    static DeviceId& Get();

    explicit DeviceId(Runtime&);
    explicit DeviceId(std::string filePath);

    // Empty only when no id could be made at all.
    const std::string& value();

private:
    std::string m_path;
    std::string m_value;
};

}  // namespace platform
