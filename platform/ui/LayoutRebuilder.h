#pragma once

namespace platform {

class Node;

// Runs a layout pass over a subtree: layout sizes are gathered children first and rectangles set
// parents first, the horizontal axis completely before the vertical one.
class LayoutRebuilder {
public:
    // Lays out `root`'s subtree now, every group placing its children whatever changed.
    static void ForceRebuild(Node& root);
    // The pass canvases run: groups whose inputs did not change leave their children alone.
    static void Rebuild(Node& root, bool force);
};

}  // namespace platform
