#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Node;

// A loaded scene: its root nodes in order.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    const std::vector<std::shared_ptr<Node>>& roots() const { return m_roots; }
    Node* FindRoot(std::string_view name) const;

    // Takes a detached node as the last root and brings it to life.
    Node* AddRoot(std::shared_ptr<Node> node);
    std::shared_ptr<Node> RemoveRoot(Node* node);
    // Destroys every root now.
    void Clear();

private:
    friend class Node;

    std::string m_name;
    std::vector<std::shared_ptr<Node>> m_roots;
};

}  // namespace platform
