#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// A parsed template or scene file: one node tree (a template) or a list of them (a scene), kept
// as read so that every instantiation builds fresh nodes. The format is in docs/templates.md.
class NodeTemplate {
public:
    NodeTemplate(std::string name, std::vector<nlohmann::json> roots);

    // Logs and yields null when the document is not a node or a list of nodes.
    static std::shared_ptr<NodeTemplate> Parse(std::string name, std::string_view document);

    const std::string& name() const { return m_name; }
    const std::vector<nlohmann::json>& roots() const { return m_roots; }

private:
    std::string m_name;
    std::vector<nlohmann::json> m_roots;
};

using NodeTemplatePtr = std::shared_ptr<NodeTemplate>;

}  // namespace platform
