/*
 * Keeps one process-wide map from component names to factories; Register fills it and Create calls
 * the matching factory, or gives null for an unknown name.
 */
#include "platform/assets/ComponentRegistry.h"

#include <map>
#include <mutex>

#include "platform/core/Component.h"

namespace platform {
namespace {

// Built on first use, so registrars in other source files can run during static initialisation in
// whatever order.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) {
    // Registering a name again replaces its factory.
    Factories()[std::move(name)] = std::move(factory);
}

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& f = Factories();
    auto it = f.find(name);
    if (it == f.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(std::string_view name) {
    return Factories().find(name) != Factories().end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace platform
