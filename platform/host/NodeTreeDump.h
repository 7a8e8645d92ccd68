#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class Node;
class SceneManager;

// The whole node tree as JSON, for scripts and bug reports: per scene its roots; per node its
// path, name, whether it is active in the hierarchy, its rectangle in canvas units
// ([x, y, width, height] from the canvas's lower-left), its text when it shows one, and children.
class NodeTreeDump {
public:
    static nlohmann::json ToJson(SceneManager& scenes);
    static nlohmann::json ToJson(const Node& node);
    // False (and a logged error) when the file could not be written.
    static bool Write(SceneManager& scenes, const std::string& path);
    // What the node shows as text: its input field's text, else its Text's; nothing without either.
    static std::optional<std::string> ShownText(const Node& node);
};

}  // namespace platform
