#pragma once

#include <memory>
#include <vector>

#include "platform/assets/AssetResolvers.h"

namespace platform {

class Node;
class NodeTemplate;
class Scene;

// Builds nodes from templates and scene files. Every tree is built detached: nodes, then
// components, then every component's settings (so references across the trees resolve), and only
// then attached, so Awake and OnEnable already see their bound fields. Problems are logged with
// the template's name; the build goes on without what failed.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetResolvers resolvers = {});

    // A copy of the template's first tree under `parent` (null: a root of the active scene).
    Node* Instantiate(const NodeTemplate& source, Node* parent);
    // Every tree of `source` as roots of `scene`, in order.
    void BuildScene(const NodeTemplate& source, Scene& scene);
    // Built and bound but attached nowhere: no component has woken yet.
    std::vector<std::shared_ptr<Node>> BuildDetached(const NodeTemplate& source);

private:
    AssetResolvers m_resolvers;
};

}  // namespace platform
