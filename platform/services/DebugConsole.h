#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/DebugOption.h"

namespace platform {

class Node;
class Runtime;

// Developer switches the application registers (actions, on/off switches, numbers). Only
// debug builds have them: in a release build every call does nothing and nothing is listed.
class DebugConsole {
public:
    static DebugConsole& Get();

    // Enabled in debug builds.
    explicit DebugConsole(Runtime&);
    explicit DebugConsole(bool enabled) : m_enabled(enabled) {}

    bool enabled() const { return m_enabled; }

    // A name already registered is replaced.
    void AddAction(std::string name, std::function<void()> run, DebugOptionPlace place = {});
    void AddToggle(std::string name, std::function<bool()> get, std::function<void(bool)> set,
                   DebugOptionPlace place = {});
    void AddNumber(std::string name, std::function<float()> get, std::function<void(float)> set,
                   float minimum = 0, float maximum = 0, DebugOptionPlace place = {});
    void Remove(std::string_view name);
    const std::vector<DebugOption>& options() const { return m_options; }
    // The options as they are listed: by category, then by sort number, then in registration order.
    std::vector<const DebugOption*> Listed() const;

    // False when the name is unknown, of another kind, or the console is disabled.
    bool Run(std::string_view name);
    bool SetToggle(std::string_view name, bool on);
    bool SetNumber(std::string_view name, float value);

    // Opening lists the options in the log; the overlay follows onOpenChanged.
    void Open();
    void Close();
    bool isOpen() const { return m_open; }
    std::function<void(bool open)> onOpenChanged;

    // The options tab: the console opens and its panel of options is shown over the screen, where a
    // tap runs an action, flips a switch or steps a number. Nothing in a release build.
    void ShowOptions();
    void HideOptions();
    bool optionsShown() const;

    // One line per option: "Reset", "Show bounds: on", "Speed: 1.5 (0..3)"; a category starts with
    // "[category]", and a labelled option reads "label (name)".
    std::vector<std::string> Lines() const;
    static std::string Line(const DebugOption& option);

private:
    void Add(DebugOption option);
    DebugOption* Find(std::string_view name, DebugOptionKind kind);
    void SetOpen(bool open);

    bool m_enabled{false};
    bool m_open{false};
    std::vector<DebugOption> m_options;
    // The panel's root while it is shown.
    Ref<Node> m_panel;
};

}  // namespace platform
