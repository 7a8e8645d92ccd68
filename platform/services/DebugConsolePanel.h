#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class DebugConsole;
struct DebugOption;
class Text;

// The debug console's options tab: a canvas of its own over everything, one row per option under
// its category's heading. A tap on an action runs it, on a switch flips it; a number has a step down
// and a step up. Rows read their values again after every tap.
class DebugConsolePanel : public Component {
    PLATFORM_COMPONENT(DebugConsolePanel)
public:
    static constexpr int SORTING_ORDER{10000};
    static constexpr float ROW_HEIGHT{60};

    // The panel's root, made in the active scene.
    static Node* Build(DebugConsole& console);
    void Refresh();

private:
    struct Row {
        std::string name;
        Ref<Text> label;
    };
    const DebugOption* Find(const std::string& name) const;
    Node* AddRow(Node* list, float y, const std::string& text, bool heading);
    void AddButton(Node* row, float x, float width, const std::string& label, std::function<void()> tap);

    DebugConsole* m_console{nullptr};
    std::vector<Row> m_rows;
};

}  // namespace platform
