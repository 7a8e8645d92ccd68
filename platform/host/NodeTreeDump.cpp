/*
 * Builds the JSON by recursion from scenes to roots to children and writes it as indented text.
 * Destroyed nodes are left out together with all below them, while inactive ones stay. The
 * whole-tree form updates the canvases before it measures; the single-node form measures the
 * layout as it stands.
 */
#include "platform/host/NodeTreeDump.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/host/NodeGeometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

nlohmann::json SceneJson(const Scene& scene) {
    nlohmann::json roots = nlohmann::json::array();
    for (auto& root : scene.roots())
        if (!root->IsDestroyed()) roots.push_back(NodeTreeDump::ToJson(*root));
    return {{"scene", scene.name()}, {"roots", std::move(roots)}};
}

}  // namespace

nlohmann::json NodeTreeDump::ToJson(const Node& node) {
    Rect rect = NodeGeometry::CanvasRect(node);
    // The outer braces become an object because each element is a pair led by a string; the four
    // numbers of the rectangle become an array.
    nlohmann::json out = {
        {"path", node.Path()},
        {"name", node.name()},
        {"active", node.activeInHierarchy()},
        {"rect", {rect.x, rect.y, rect.width, rect.height}},
    };
    // Tests for a value, not for non-empty text: an empty input field still gets a "text" entry.
    if (auto text = ShownText(node)) out["text"] = *text;
    nlohmann::json children = nlohmann::json::array();
    for (auto& child : node.children())
        if (!child->IsDestroyed()) children.push_back(ToJson(*child));
    // A leaf has no "children" key at all, so readers must take its absence as an empty list.
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

std::optional<std::string> NodeTreeDump::ShownText(const Node& node) {
    if (auto* field = node.GetComponent<InputField>()) return field->text();
    if (auto* text = node.GetComponent<Text>()) return text->text();
    return std::nullopt;
}

nlohmann::json NodeTreeDump::ToJson(SceneManager& scenes) {
    Canvas::ForceUpdateCanvases();
    nlohmann::json out = nlohmann::json::array();
    for (auto& scene : scenes.loadedScenes()) out.push_back(SceneJson(*scene));
    out.push_back(SceneJson(scenes.persistentScene()));
    return {{"scenes", std::move(out)}};
}

bool NodeTreeDump::Write(SceneManager& scenes, const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson(scenes).dump(2) << '\n';
    // A failed open, write or flush leaves the stream in a failed state, so this one test covers
    // them all, including a folder that could not be created above.
    if (!out.flush()) {
        Log::Error("node tree dump: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace platform
