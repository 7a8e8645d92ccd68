/*
 * Keeps the registered debug options, runs or changes them by name, and turns them into lines of
 * text. Registration goes through Add, which drops everything while the console is disabled, so
 * the list stays empty and later lookups simply fail. The log and the panel take their order from
 * Listed and their wording from Line. Being open and showing the panel are separate states:
 * ShowOptions also opens the console and Close also hides the panel, but HideOptions leaves the
 * console open.
 */
#include "platform/services/DebugConsole.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/DebugConsolePanel.h"

namespace platform {
namespace {

// %g drops trailing zeros and keeps six significant digits: 3 prints as "3", 1.5 as "1.5", 1234567
// as "1.23457e+06".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

DebugConsole& DebugConsole::Get() {
    return Runtime::Current().Service<DebugConsole>();
}

DebugConsole::DebugConsole(Runtime&) : m_enabled(Application::isDebugBuild()) {}

// Names are unique across all kinds, so a toggle replaces an action of the same name. The
// replacement goes to the end of the list and so loses its old place in registration order.
void DebugConsole::Add(DebugOption option) {
    if (!m_enabled) return;
    Remove(option.name);
    m_options.push_back(std::move(option));
}

void DebugConsole::AddAction(std::string name, std::function<void()> run, DebugOptionPlace place) {
    DebugOption o;
    o.name = std::move(name);
    o.place = std::move(place);
    o.kind = DebugOptionKind::Action;
    o.run = std::move(run);
    Add(std::move(o));
}

void DebugConsole::AddToggle(std::string name, std::function<bool()> get, std::function<void(bool)> set,
                             DebugOptionPlace place) {
    DebugOption o;
    o.name = std::move(name);
    o.place = std::move(place);
    o.kind = DebugOptionKind::Toggle;
    o.getToggle = std::move(get);
    o.setToggle = std::move(set);
    Add(std::move(o));
}

void DebugConsole::AddNumber(std::string name, std::function<float()> get, std::function<void(float)> set,
                             float minimum, float maximum, DebugOptionPlace place) {
    DebugOption o;
    o.name = std::move(name);
    o.place = std::move(place);
    o.kind = DebugOptionKind::Number;
    o.getNumber = std::move(get);
    o.setNumber = std::move(set);
    o.minimum = minimum;
    o.maximum = maximum;
    Add(std::move(o));
}

void DebugConsole::Remove(std::string_view name) {
    std::erase_if(m_options, [&](const DebugOption& o) { return o.name == name; });
}

// The pointer leads into m_options and is valid only until an option is added or removed. A name
// registered under another kind counts as not found.
DebugOption* DebugConsole::Find(std::string_view name, DebugOptionKind kind) {
    for (auto& o : m_options)
        if (o.name == name && o.kind == kind) return &o;
    return nullptr;
}

bool DebugConsole::Run(std::string_view name) {
    DebugOption* o = Find(name, DebugOptionKind::Action);
    if (!o || !o->run) return false;
    auto run = o->run;  // the action may change the options
    run();
    return true;
}

bool DebugConsole::SetToggle(std::string_view name, bool on) {
    DebugOption* o = Find(name, DebugOptionKind::Toggle);
    if (!o || !o->setToggle) return false;
    // Copied for the same reason as in Run: a setter that registers or removes options could
    // destroy the stored function while it runs.
    auto set = o->setToggle;
    set(on);
    return true;
}

bool DebugConsole::SetNumber(std::string_view name, float value) {
    DebugOption* o = Find(name, DebugOptionKind::Number);
    if (!o || !o->setNumber) return false;
    // Equal or reversed bounds, such as the default 0 and 0, mean no limit. With 0..3 a value of 5
    // is set as 3.
    if (o->minimum < o->maximum) value = std::clamp(value, o->minimum, o->maximum);
    auto set = o->setNumber;
    set(value);
    return true;
}

// The options are logged on every call, even when the console is already open; only the callback
// is limited to real changes.
void DebugConsole::Open() {
    if (!m_enabled) return;
    Log::Info("Debug console:");
    for (auto& line : Lines()) Log::Info("  " + line);
    SetOpen(true);
}

void DebugConsole::Close() {
    // The panel goes first, so onOpenChanged already finds optionsShown() false.
    HideOptions();
    SetOpen(false);
}

void DebugConsole::SetOpen(bool open) {
    if (m_open == open) return;
    // Stored before the callback runs, so a callback that asks isOpen() or calls Open or Close
    // again works with the new state and does not recurse.
    m_open = open;
    if (onOpenChanged) onOpenChanged(open);
}

void DebugConsole::ShowOptions() {
    if (!m_enabled) return;
    Open();
    // An existing panel is kept with the rows it was built with; options registered since then
    // appear once it has been hidden and shown again.
    if (!m_panel) m_panel = DebugConsolePanel::Build(*this);
}

void DebugConsole::HideOptions() {
    if (Node* panel = m_panel.get()) panel->Destroy();
    m_panel = nullptr;
}

bool DebugConsole::optionsShown() const {
    return m_panel && m_panel->activeInHierarchy();
}

// An option's rank is the index of its category in order of first appearance. Registering A
// (category x, sort 2), B (y, 0) and C (x, 1) lists C, A, B. The pointers lead into m_options, so
// they must not be kept across a registration or removal.
std::vector<const DebugOption*> DebugConsole::Listed() const {
    std::vector<std::string> categories;
    for (auto& o : m_options)
        if (std::find(categories.begin(), categories.end(), o.place.category) == categories.end())
            categories.push_back(o.place.category);
    auto rank = [&](const DebugOption* o) {
        return std::find(categories.begin(), categories.end(), o->place.category) - categories.begin();
    };
    std::vector<const DebugOption*> listed;
    for (auto& o : m_options) listed.push_back(&o);
    // The sort has to be stable: options with equal category and sort number keep their
    // registration order that way.
    std::stable_sort(listed.begin(), listed.end(), [&](const DebugOption* a, const DebugOption* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->place.sort < b->place.sort;
    });
    return listed;
}

// An option without a getter still gets a line: a toggle reads "off" and a number "?".
std::string DebugConsole::Line(const DebugOption& o) {
    std::string line = o.place.label.empty() ? o.name : o.place.label + " (" + o.name + ")";
    switch (o.kind) {
        case DebugOptionKind::Action:
            break;
        case DebugOptionKind::Toggle:
            line += std::string(": ") + (o.getToggle && o.getToggle() ? "on" : "off");
            break;
        case DebugOptionKind::Number:
            line += ": " + (o.getNumber ? Number(o.getNumber()) : std::string("?"));
            if (o.minimum < o.maximum) line += " (" + Number(o.minimum) + ".." + Number(o.maximum) + ")";
            break;
    }
    return line;
}

std::vector<std::string> DebugConsole::Lines() const {
    std::vector<std::string> lines;
    // Null until the first option, then the category of the group being listed. Options without a
    // category get no heading.
    const std::string* category = nullptr;
    for (const DebugOption* o : Listed()) {
        if (!category || *category != o->place.category) {
            category = &o->place.category;
            if (!category->empty()) lines.push_back("[" + *category + "]");
        }
        lines.push_back(Line(*o));
    }
    return lines;
}

}  // namespace platform
