/*
 * Turns the JSON trees of a NodeTemplate into live nodes in two passes. The first makes nodes and
 * components and queues each component with its settings; the second binds those settings once
 * every root exists, so a field may refer to a node that comes later in the document. The public
 * methods share this build and differ in where the trees go: back to the caller, under a parent,
 * or into a scene.
 */
#include "platform/assets/TemplateBuilder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/JsonFieldReader.h"
#include "platform/assets/NodeTemplate.h"
#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// A component waiting for the second pass. Nothing here is owned: component and node belong to the
// tree being built, and fields points into the template's own JSON, or is null when the document
// gives none.
struct PendingFields {
    Component* component{nullptr};
    Node* node{nullptr};
    const nlohmann::json* fields{nullptr};
};

// Serves a single build. m_pending is filled by BuildNode and not cleared, so each build takes a
// new object. The template and the resolvers are held by reference and must outlive it.
class TreeBuild {
public:
    TreeBuild(const NodeTemplate& source, const AssetResolvers& resolvers)
        : m_source(source), m_resolvers(resolvers) {}

    std::vector<std::shared_ptr<Node>> Run() {
        std::vector<std::shared_ptr<Node>> roots;
        std::vector<Node*> rawRoots;
        for (const auto& json : m_source.roots()) {
            roots.push_back(BuildNode(json, nullptr));
            rawRoots.push_back(roots.back().get());
        }
        // Made only after the loop, because the scope takes the complete list of roots. The raw
        // pointers stay valid while roots holds the nodes.
        JsonFieldReader::Scope scope{m_source.name(), rawRoots, &m_resolvers};
        // A component without settings is still visited, over this empty object, so VisitFields
        // runs for each queued component.
        static const nlohmann::json kNoFields = nlohmann::json::object();
        for (const auto& p : m_pending) {
            JsonFieldReader reader(p.fields ? *p.fields : kNoFields, *p.node, p.component->TypeName(), scope);
            p.component->VisitFields(reader);
            // Follows VisitFields, since only then is it settled which keys the component has
            // read.
            reader.ReportUnread();
        }
        return roots;
    }

private:
    void Warn(const Node& node, std::string_view problem) const {
        Log::Warning("template " + m_source.name() + ": " + node.Path() + " " + std::string(problem));
    }

    // An unknown key is reported and otherwise ignored. The iterator's key() works on objects
    // only, which BuildNode and ApplyRect check before they call this.
    template <size_t N>
    void WarnUnknownKeys(const nlohmann::json& object, const Node& node,
                         const std::array<std::string_view, N>& known, std::string_view where) const {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Warn(node, std::string(where) + " has an unknown key \"" + it.key() + "\"");
    }

    // Attached to `parent` first, so that messages name the node by its path in the template.
    std::shared_ptr<Node> BuildNode(const nlohmann::json& json, Node* parent) {
        auto node = Node::NewDetached(JsonValues::StringOr(json, "name", "Node"));
        if (parent) parent->AddChild(node);
        // A malformed entry still yields a bare node, so its siblings are built as usual and Run
        // returns as many roots as the template lists.
        if (!json.is_object()) {
            Warn(*node, "is not a node object");
            return node;
        }
        static constexpr std::array<std::string_view, 6> kNodeKeys = {"name", "active",     "tag",
                                                                      "rect", "components", "children"};
        WarnUnknownKeys(json, *node, kNodeKeys, "node");
        node->SetTag(JsonValues::StringOr(json, "tag"));
        if (auto rect = json.find("rect"); rect != json.end()) ApplyRect(*rect, *node);
        // A "components" or "children" value that is not a list is skipped without a message. A
        // node's own components are queued before those of its children, so settings are bound in
        // document order, parents first.
        if (auto list = json.find("components"); list != json.end() && list->is_array())
            for (const auto& c : *list) AddComponent(c, *node);
        // The result can be dropped because the call has already added the child to this node.
        if (auto list = json.find("children"); list != json.end() && list->is_array())
            for (const auto& child : *list) BuildNode(child, node.get());
        // Detached: no hooks run yet, whatever the flag.
        node->SetActive(JsonValues::BoolOr(json, "active", true));
        return node;
    }

    void ApplyRect(const nlohmann::json& rect, Node& node) const {
        if (!rect.is_object()) {
            Warn(node, "has a rect that is not an object");
            return;
        }
        static constexpr std::array<std::string_view, 8> kRectKeys = {
            "anchorMin", "anchorMax", "pivot", "anchoredPosition",
            "sizeDelta", "rotation",  "scale", "stretch"};
        WarnUnknownKeys(rect, node, kRectKeys, "rect");
        RectTransform& rt = node.rectTransform();
        // Applies one [x, y] setting through a pointer to its setter. A missing key leaves the
        // current value alone; a value of the wrong shape does too, but with a warning.
        auto vec2 = [&](std::string_view key, auto set) {
            auto it = rect.find(key);
            if (it == rect.end()) return;
            if (auto v = JsonValues::ReadVec2(*it))
                (rt.*set)(*v);
            else
                Warn(node, "rect." + std::string(key) + " should be [x, y]");
        };
        // Goes before the single settings so that they can override it. With "stretch": true and
        // "sizeDelta": [-20, -20], the anchors become (0, 0) and (1, 1), and the size delta ends
        // at (-20, -20) instead of (0, 0).
        if (JsonValues::BoolOr(rect, "stretch", false)) {
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetSizeDelta({0, 0});
        }
        vec2("anchorMin", &RectTransform::SetAnchorMin);
        vec2("anchorMax", &RectTransform::SetAnchorMax);
        vec2("pivot", &RectTransform::SetPivot);
        vec2("sizeDelta", &RectTransform::SetSizeDelta);
        vec2("anchoredPosition", &RectTransform::SetAnchoredPosition);
        // A single number turns the node about z: 90 gives the angles (0, 0, 90). A list sets the
        // three angles itself.
        if (auto it = rect.find("rotation"); it != rect.end()) {
            if (auto z = JsonValues::ReadFloat(*it))
                rt.SetLocalEulerAngles({0, 0, *z});
            else if (auto euler = JsonValues::ReadVec3(*it))
                rt.SetLocalEulerAngles(*euler);
            else
                Warn(node, "rect.rotation should be degrees or [x, y, z]");
        }
        if (auto it = rect.find("scale"); it != rect.end()) {
            // Scale in z stays 1 unless a third number is given: [2, 3] becomes (2, 3, 1), the
            // number 2 becomes (2, 2, 1), and [2, 3, 4] is taken as it stands.
            if (auto s = JsonValues::ReadVec3(*it))
                rt.SetLocalScale({s->x, s->y, it->size() == 2 ? 1.0f : s->z});
            else if (auto f = JsonValues::ReadFloat(*it))
                rt.SetLocalScale({*f, *f, 1});
            else
                Warn(node, "rect.scale should be a number, [x, y] or [x, y, z]");
        }
    }

    void AddComponent(const nlohmann::json& json, Node& node) {
        std::string type = JsonValues::StringOr(json, "type");
        // A missing type never reaches the registry; it gets the same error as an unknown one,
        // with an empty name. The node stays, without this component.
        auto component = type.empty() ? nullptr : ComponentRegistry::Create(type);
        if (!component) {
            Log::Error("template " + m_source.name() + ": " + node.Path() + " names an unknown component \"" +
                       type + "\"");
            return;
        }
        static constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};
        WarnUnknownKeys(json, node, kComponentKeys, "component " + type);
        // Set before the node takes the component, so that it joins with its flag already decided.
        component->SetEnabled(JsonValues::BoolOr(json, "enabled", true));
        // Ownership passes to the node, so the raw pointer it returns is what the second pass
        // works with.
        Component* raw = node.AddComponent(std::move(component));
        auto fields = json.find("fields");
        m_pending.push_back({raw, &node, fields == json.end() ? nullptr : &*fields});
    }

    const NodeTemplate& m_source;
    const AssetResolvers& m_resolvers;
    std::vector<PendingFields> m_pending;
};

}  // namespace

TemplateBuilder::TemplateBuilder(AssetResolvers resolvers) : m_resolvers(std::move(resolvers)) {}

std::vector<std::shared_ptr<Node>> TemplateBuilder::BuildDetached(const NodeTemplate& source) {
    return TreeBuild(source, m_resolvers).Run();
}

// Yields null when the template has no trees. All its trees are built and bound even though only
// the first is used; the others are released on return.
Node* TemplateBuilder::Instantiate(const NodeTemplate& source, Node* parent) {
    auto roots = BuildDetached(source);
    if (roots.empty()) return nullptr;
    if (roots.size() > 1)
        Log::Warning("template " + source.name() + " holds several trees; only the first is instantiated");
    if (parent) return parent->AddChild(std::move(roots.front()));
    SceneManager& scenes = Runtime::Current().scenes();
    // With no active scene, one is created to hold the node.
    Scene* scene = scenes.activeScene() ? scenes.activeScene() : scenes.CreateScene("Untitled");
    return scene->AddRoot(std::move(roots.front()));
}

void TemplateBuilder::BuildScene(const NodeTemplate& source, Scene& scene) {
    // Every root joins the scene before any wakes, so Awake can find the others.
    auto roots = BuildDetached(source);
    // Each root's own flag is saved, and the root switched off, before it joins the scene. With
    // flags on, off, on, all three are added inactive; then the first and third are switched on
    // and the second stays off.
    std::vector<bool> active;
    for (auto& root : roots) {
        active.push_back(root->activeSelf());
        root->SetActive(false);
    }
    // The shared pointers are moved into the scene, so the pointers AddRoot returns are kept for
    // the last step.
    std::vector<Node*> added;
    for (auto& root : roots) added.push_back(scene.AddRoot(std::move(root)));
    // Runs only after the last AddRoot; switching a root on in the loop above would wake it before
    // later roots are in the scene.
    for (size_t i = 0; i < added.size(); ++i) added[i]->SetActive(active[i]);
}

}  // namespace platform
