/*
 * Hands one component its template settings, a Field call at a time. Each call looks its key up,
 * which also marks it as read, then converts the value through Setting or resolves a name to an
 * asset or a node. Problems go to Report, which logs them, and reading goes on with the next
 * field. ReportUnread compares the template's keys with the marked ones, so it belongs after the
 * last Field call. The reader keeps references and views, not copies, of the JSON, the node and
 * the names, so these must outlive it.
 */
#include "platform/assets/JsonFieldReader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

bool ReadBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadInt(const nlohmann::json& value, int& out) {
    if (value.is_number_integer()) {
        out = value.get<int>();
        return true;
    }
    // Hand-written templates say 2.0 as often as 2.
    if (value.is_number_float()) {
        double d = value.get<double>();
        // 2.0 equals its floor and is taken as 2; 2.5 has the floor 2 and is refused.
        if (std::floor(d) != d) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool ReadFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    out = value.get<float>();
    return true;
}

bool ReadDouble(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool ReadString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// Adapts readers that return an optional result to the form Setting calls: a bool, with the output
// written only on success.
template <auto Reader, class T>
bool Into(const nlohmann::json& value, T& out) {
    auto read = Reader(value);
    if (!read) return false;
    out = *read;
    return true;
}

// All or nothing: a list with one bad item leaves the field as it was.
template <class T, bool (*ReadItem)(const nlohmann::json&, T&)>
bool ReadList(const nlohmann::json& value, std::vector<T>& out) {
    if (!value.is_array()) return false;
    // Items gather in a local list, so for [1, "a"] read as numbers the 1 is dropped with it and
    // the field is not touched.
    std::vector<T> list;
    for (const auto& item : value) {
        T v{};
        if (!ReadItem(item, v)) return false;
        list.push_back(std::move(v));
    }
    out = std::move(list);
    return true;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& fields, Node& node, std::string_view componentName,
                                 const Scope& scope)
    : m_fields(fields), m_node(node), m_component(componentName), m_scope(scope) {}

// A leading slash swaps the starting node for a root. "/Menu/Buttons/Ok" picks the root called
// Menu and leaves "Buttons/Ok" to be walked from there; "/Menu" alone leaves nothing and gives the
// root itself.
Node* JsonFieldReader::ResolvePath(Node& from, std::string_view path, std::span<Node* const> roots) {
    Node* current = &from;
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        current = nullptr;
        // The loop runs to the end, so if two roots share a name the later one is used. Without a
        // match the result is null.
        for (Node* root : roots)
            if (root && root->name() == first) current = root;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Stops as soon as a step finds no node. Empty parts and "." stay where they are, so "A//B"
    // equals "A/B".
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..")
            current = current->parent();
        else if (!part.empty() && part != ".")
            current = current->FindChild(part);
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would leave the last
        // part in place to be walked again.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current;
}

void JsonFieldReader::ReportUnread() const {
    if (!m_fields.is_object()) return;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it)
        if (!m_read.contains(it.key())) Report(it.key(), "is not a setting of this component");
}

// The pointer leads into the template's own JSON. Fields that are not an object count as having no
// settings.
const nlohmann::json* JsonFieldReader::Find(std::string_view name) {
    if (!m_fields.is_object()) return nullptr;
    auto it = m_fields.find(name);
    if (it == m_fields.end()) return nullptr;
    m_read.emplace(name);
    return &*it;
}

void JsonFieldReader::Report(std::string_view name, std::string_view problem) const {
    Log::Error("template " + std::string(m_scope.templateName) + ": " + m_node.Path() + " " +
               std::string(m_component) + "." + std::string(name) + " " + std::string(problem));
}

// Asking counts as reading, so a setting that a component only tests for is not reported later.
// This is why the set of read names is mutable.
bool JsonFieldReader::Has(std::string_view name) const {
    if (!m_fields.is_object() || !m_fields.contains(name)) return false;
    m_read.emplace(name);
    return true;
}

// An absent setting is passed over silently. A value of the wrong shape is logged, and v keeps its
// value because the read functions write only on success.
template <class T, class Read>
void JsonFieldReader::Setting(std::string_view name, T& v, std::string_view expected, const Read& read) {
    const nlohmann::json* value = Find(name);
    if (value && !read(*value, v)) Report(name, "should be " + std::string(expected));
}

void JsonFieldReader::Field(std::string_view name, bool& v) {
    Setting(name, v, "true or false", ReadBool);
}
void JsonFieldReader::Field(std::string_view name, int& v) {
    Setting(name, v, "a whole number", ReadInt);
}
void JsonFieldReader::Field(std::string_view name, float& v) {
    Setting(name, v, "a number", ReadFloat);
}
void JsonFieldReader::Field(std::string_view name, double& v) {
    Setting(name, v, "a number", ReadDouble);
}
void JsonFieldReader::Field(std::string_view name, std::string& v) {
    Setting(name, v, "a text", ReadString);
}
void JsonFieldReader::Field(std::string_view name, Vec2& v) {
    Setting(name, v, "[x, y]", Into<JsonValues::ReadVec2, Vec2>);
}
void JsonFieldReader::Field(std::string_view name, Vec3& v) {
    Setting(name, v, "[x, y, z]", Into<JsonValues::ReadVec3, Vec3>);
}
void JsonFieldReader::Field(std::string_view name, Color& v) {
    Setting(name, v, "\"#RRGGBB[AA]\" or [r, g, b, a]", Into<JsonValues::ReadColor, Color>);
}
void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& v) {
    Setting(name, v, "a list of texts", ReadList<std::string, ReadString>);
}
void JsonFieldReader::Field(std::string_view name, std::vector<float>& v) {
    Setting(name, v, "a list of numbers", ReadList<float, ReadFloat>);
}
void JsonFieldReader::Field(std::string_view name, std::vector<int>& v) {
    Setting(name, v, "a list of whole numbers", ReadList<int, ReadInt>);
}

// Three outcomes differ: JSON null clears the member without a log, a value that is not a string
// is logged and leaves it alone, and an unknown name is logged and leaves it null.
template <class T, class Resolve>
void JsonFieldReader::AssetField(std::string_view name, std::shared_ptr<T>& v, const Resolve& resolve,
                                 std::string_view what) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (value->is_null()) {
        v = nullptr;
        return;
    }
    if (!value->is_string()) {
        Report(name, "should name " + std::string(what));
        return;
    }
    const std::string& address = value->get_ref<const std::string&>();
    // An empty resolver function counts as knowing no names, so the setting is reported as
    // unknown.
    v = resolve ? resolve(address) : nullptr;
    if (!v) Report(name, "names an unknown " + std::string(what) + " '" + address + "'");
}

void JsonFieldReader::Field(std::string_view name, SpritePtr& v) {
    // Without resolvers this yields an empty function, which AssetField tests before calling.
    AssetField(name, v, m_scope.resolvers ? m_scope.resolvers->sprite : nullptr, "sprite");
}

void JsonFieldReader::Field(std::string_view name, std::vector<SpritePtr>& v) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (!value->is_array()) {
        Report(name, "should be a list of sprites");
        return;
    }
    // Unlike a single sprite, which an unknown name empties, a list is replaced only when every
    // item resolves. One bad item keeps the old list whole.
    std::vector<SpritePtr> sprites;
    for (const auto& item : *value) {
        if (!item.is_string()) {
            Report(name, "should be a list of sprites");
            return;
        }
        const std::string& address = item.get_ref<const std::string&>();
        SpritePtr sprite =
            m_scope.resolvers && m_scope.resolvers->sprite ? m_scope.resolvers->sprite(address) : nullptr;
        if (!sprite) {
            Report(name, "names an unknown sprite '" + address + "'");
            return;
        }
        sprites.push_back(std::move(sprite));
    }
    v = std::move(sprites);
}

void JsonFieldReader::Field(std::string_view name, TexturePtr& v) {
    AssetField(name, v, m_scope.resolvers ? m_scope.resolvers->texture : nullptr, "texture");
}

void JsonFieldReader::Field(std::string_view name, MaterialPtr& v) {
    AssetField(name, v, m_scope.resolvers ? m_scope.resolvers->material : nullptr, "material");
}

// Presence is checked here because AssetField does not tell its caller whether the setting was
// there. True comes back even for a refused value; out then stays as passed in, which is null from
// FieldVisitor's Field, so the member is emptied.
bool JsonFieldReader::ResolveAsset(std::string_view name, std::type_index type, std::shared_ptr<void>& out) {
    if (!m_fields.is_object() || !m_fields.contains(name)) return false;
    std::function<std::shared_ptr<void>(std::string_view)> resolve;
    if (m_scope.resolvers && m_scope.resolvers->asset)
        resolve = [&](std::string_view address) { return m_scope.resolvers->asset(address, type); };
    AssetField(name, out, resolve, "asset");
    return true;
}

// JSON null is a deliberate empty reference and is not logged. Paths start at the component's own
// node unless they begin with a slash.
Node* JsonFieldReader::PathTarget(std::string_view name, const nlohmann::json& value) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        Report(name, "should be a node path");
        return nullptr;
    }
    const std::string& path = value.get_ref<const std::string&>();
    Node* target = ResolvePath(m_node, path, m_scope.roots);
    if (!target) Report(name, "names no node at path '" + path + "'");
    return target;
}

bool JsonFieldReader::ResolveNode(std::string_view name, Node*& out) {
    const nlohmann::json* value = Find(name);
    if (!value) return false;
    out = PathTarget(name, *value);
    return true;
}

// False for a value that is not a list makes the caller keep its references. Otherwise positions
// match the template: ["A", null, "Missing"] gives three slots, the last two null if no such child
// exists.
bool JsonFieldReader::ResolveNodes(std::string_view name, std::vector<Node*>& out) {
    const nlohmann::json* value = Find(name);
    if (!value) return false;
    if (!value->is_array()) {
        Report(name, "should be a list of node paths");
        return false;
    }
    out.clear();
    // Unresolved entries stay as empty slots: lists in templates are often indexed.
    for (const auto& item : *value) out.push_back(PathTarget(name, item));
    return true;
}

// Reached when the path did find a node; FieldVisitor then stores a null reference.
void JsonFieldReader::MissingComponent(std::string_view name, const Node& node) {
    Report(name, "names node '" + node.Path() + "', which lacks the component the field refers to");
}

}  // namespace platform
