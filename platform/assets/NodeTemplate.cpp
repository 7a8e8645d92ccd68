/*
 * Parses a template document into its list of root nodes, wrapping a lone object as a list of one,
 * and checks no deeper than that outer shape.
 */
#include "platform/assets/NodeTemplate.h"

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace platform {

NodeTemplate::NodeTemplate(std::string name, std::vector<nlohmann::json> roots)
    : m_name(std::move(name)), m_roots(std::move(roots)) {}

std::shared_ptr<NodeTemplate> NodeTemplate::Parse(std::string name, std::string_view document) {
    auto doc = JsonValues::Parse(document, "template " + name);
    if (!doc) return nullptr;
    std::vector<nlohmann::json> roots;
    if (doc->is_object()) {
        roots.push_back(std::move(*doc));
    } else if (doc->is_array()) {
        for (auto& node : *doc) roots.push_back(std::move(node));
    }
    // An empty list, a bare value or a single item that is not an object refuses the whole
    // template: [{}, 3] gives null.
    bool ok = !roots.empty();
    for (const auto& node : roots) ok = ok && node.is_object();
    if (!ok) {
        Log::Error("template " + name + ": expected a node object or a list of node objects");
        return nullptr;
    }
    return std::make_shared<NodeTemplate>(std::move(name), std::move(roots));
}

}  // namespace platform
