/*
 * Builds and reads the JSON links between stored objects.
 */
#include "platform/services/CloudLink.h"

namespace platform {

nlohmann::json CloudLink::To(std::string_view className, std::string_view id) {
    return {{"__type", "Pointer"}, {"className", className}, {"objectId", id}};
}

std::string CloudLink::IdOf(const nlohmann::json& value, std::string_view className) {
    // The object test comes first because value() throws on other JSON types. A link to another
    // class yields an empty id.
    if (!value.is_object() || value.value("__type", "") != "Pointer" ||
        value.value("className", "") != className)
        return {};
    auto id = value.find("objectId");
    return id != value.end() && id->is_string() ? id->get<std::string>() : std::string{};
}

}  // namespace platform
