#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {

// Gives a component the settings its template holds (see docs/templates.md). Each Field call
// leaves the member untouched when the template does not set it. References are node paths,
// resolved relative to the component's node ("/A/B" from the template's root, ".." for a parent).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual bool Has(std::string_view name) const = 0;

    virtual void Field(std::string_view name, bool& v) = 0;
    virtual void Field(std::string_view name, int& v) = 0;
    virtual void Field(std::string_view name, float& v) = 0;
    virtual void Field(std::string_view name, double& v) = 0;
    virtual void Field(std::string_view name, std::string& v) = 0;
    virtual void Field(std::string_view name, Vec2& v) = 0;
    virtual void Field(std::string_view name, Vec3& v) = 0;
    virtual void Field(std::string_view name, Color& v) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& v) = 0;
    virtual void Field(std::string_view name, std::vector<float>& v) = 0;
    virtual void Field(std::string_view name, std::vector<int>& v) = 0;
    // Assets by name: a sprite as "atlas/sprite", a texture or material by its name.
    virtual void Field(std::string_view name, SpritePtr& v) = 0;
    virtual void Field(std::string_view name, std::vector<SpritePtr>& v) = 0;
    virtual void Field(std::string_view name, TexturePtr& v) = 0;
    virtual void Field(std::string_view name, MaterialPtr& v) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& e) {
        int i = static_cast<int>(e);
        Field(name, i);
        e = static_cast<E>(i);
    }

    // Any other asset by its address (skeleton data, a template, a text asset).
    template <class T>
    requires(!std::is_same_v<T, Sprite> && !std::is_same_v<T, Texture2D> &&
             !std::is_same_v<T, Material>) void Field(std::string_view name, std::shared_ptr<T>& v) {
        std::shared_ptr<void> found;
        if (ResolveAsset(name, typeid(T), found)) v = std::static_pointer_cast<T>(found);
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        Node* node = nullptr;
        if (ResolveNode(name, node)) ref = Checked<T>(name, node);
    }

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& refs) {
        std::vector<Node*> nodes;
        if (!ResolveNodes(name, nodes)) return;
        refs.clear();
        for (Node* n : nodes) refs.push_back(Checked<T>(name, n));
    }

protected:
    // False when the template does not set `name`; a path that names no node gives null.
    virtual bool ResolveNode(std::string_view name, Node*& out) = 0;
    virtual bool ResolveNodes(std::string_view name, std::vector<Node*>& out) = 0;
    // False when the template does not set `name`; an unknown address gives null.
    virtual bool ResolveAsset(std::string_view, std::type_index, std::shared_ptr<void>&) { return false; }
    // A reference named a node that lacks the field's component.
    virtual void MissingComponent(std::string_view, const Node&) {}

private:
    template <class T>
    T* Checked(std::string_view name, Node* n) {
        T* target = Target<T>(n);
        if (n && !target) MissingComponent(name, *n);
        return target;
    }

    template <class T>
    static T* Target(Node* n) {
        if (!n) return nullptr;
        if constexpr (std::is_same_v<T, Node>)
            return n;
        else
            return n->GetComponent<T>();
    }
};

}  // namespace platform
