#include "platform/services/DebugConsole.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"

namespace platform {
namespace {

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

void DebugConsole::Add(DebugOption option) {
    if (!m_enabled) return;
    Remove(option.name);
    m_options.push_back(std::move(option));
}

void DebugConsole::AddAction(std::string name, std::function<void()> run) {
    DebugOption o;
    o.name = std::move(name);
    o.kind = DebugOptionKind::Action;
    o.run = std::move(run);
    Add(std::move(o));
}

void DebugConsole::AddToggle(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    DebugOption o;
    o.name = std::move(name);
    o.kind = DebugOptionKind::Toggle;
    o.getToggle = std::move(get);
    o.setToggle = std::move(set);
    Add(std::move(o));
}

void DebugConsole::AddNumber(std::string name, std::function<float()> get, std::function<void(float)> set,
                             float minimum, float maximum) {
    DebugOption o;
    o.name = std::move(name);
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
    auto set = o->setToggle;
    set(on);
    return true;
}

bool DebugConsole::SetNumber(std::string_view name, float value) {
    DebugOption* o = Find(name, DebugOptionKind::Number);
    if (!o || !o->setNumber) return false;
    if (o->minimum < o->maximum) value = std::clamp(value, o->minimum, o->maximum);
    auto set = o->setNumber;
    set(value);
    return true;
}

void DebugConsole::Open() {
    if (!m_enabled) return;
    Log::Info("Debug console:");
    for (auto& line : Lines()) Log::Info("  " + line);
    SetOpen(true);
}

void DebugConsole::Close() {
    SetOpen(false);
}

void DebugConsole::SetOpen(bool open) {
    if (m_open == open) return;
    m_open = open;
    if (onOpenChanged) onOpenChanged(open);
}

std::vector<std::string> DebugConsole::Lines() const {
    std::vector<std::string> lines;
    for (auto& o : m_options) {
        switch (o.kind) {
            case DebugOptionKind::Action:
                lines.push_back(o.name);
                break;
            case DebugOptionKind::Toggle:
                lines.push_back(o.name + ": " + (o.getToggle && o.getToggle() ? "on" : "off"));
                break;
            case DebugOptionKind::Number: {
                std::string line = o.name + ": " + (o.getNumber ? Number(o.getNumber()) : "?");
                if (o.minimum < o.maximum) line += " (" + Number(o.minimum) + ".." + Number(o.maximum) + ")";
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

}  // namespace platform
