#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/AssetResolvers.h"
#include "platform/assets/FieldVisitor.h"

namespace platform {

// Gives one component the settings a template holds for it. Values of the wrong shape, unknown
// assets and paths that name no node are logged with the template, the node and the field, and
// leave the field as it was (references and assets: empty).
class JsonFieldReader final : public FieldVisitor {
public:
    struct Scope {
        std::string_view templateName;
        // The trees being built: "/Name/..." paths start at the one called Name.
        std::span<Node* const> roots;
        const AssetResolvers* resolvers{nullptr};
    };

    JsonFieldReader(const nlohmann::json& fields, Node& node, std::string_view componentName,
                    const Scope& scope);

    // The node `path` names from `from`: "" is `from`, "A/B" below it, ".." its parent,
    // "/Root/A" from the root called Root. Null when there is none.
    static Node* ResolvePath(Node& from, std::string_view path, std::span<Node* const> roots);

    // Logs the settings no Field call read (misspelt names, settings of another component).
    void ReportUnread() const;

    bool Has(std::string_view name) const override;
    void Field(std::string_view name, bool& v) override;
    void Field(std::string_view name, int& v) override;
    void Field(std::string_view name, float& v) override;
    void Field(std::string_view name, double& v) override;
    void Field(std::string_view name, std::string& v) override;
    void Field(std::string_view name, Vec2& v) override;
    void Field(std::string_view name, Vec3& v) override;
    void Field(std::string_view name, Color& v) override;
    void Field(std::string_view name, std::vector<std::string>& v) override;
    void Field(std::string_view name, std::vector<float>& v) override;
    void Field(std::string_view name, std::vector<int>& v) override;
    void Field(std::string_view name, SpritePtr& v) override;
    void Field(std::string_view name, std::vector<SpritePtr>& v) override;
    void Field(std::string_view name, TexturePtr& v) override;
    void Field(std::string_view name, MaterialPtr& v) override;
    using FieldVisitor::Field;

protected:
    bool ResolveNode(std::string_view name, Node*& out) override;
    bool ResolveNodes(std::string_view name, std::vector<Node*>& out) override;
    bool ResolveAsset(std::string_view name, std::type_index type, std::shared_ptr<void>& out) override;
    void MissingComponent(std::string_view name, const Node& node) override;

private:
    // The setting, marked as read; null when absent.
    const nlohmann::json* Find(std::string_view name);
    void Report(std::string_view name, std::string_view problem) const;
    template <class T, class Read>
    void Setting(std::string_view name, T& v, std::string_view expected, const Read& read);
    template <class T, class Resolve>
    void AssetField(std::string_view name, std::shared_ptr<T>& v, const Resolve& resolve,
                    std::string_view what);
    Node* PathTarget(std::string_view name, const nlohmann::json& value);

    const nlohmann::json& m_fields;
    Node& m_node;
    std::string_view m_component;
    Scope m_scope;
    mutable std::set<std::string, std::less<>> m_read;
};

}  // namespace platform
