#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

// Makes components by class name, for templates and scene files.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    static void Register(std::string name, Factory factory);
    static std::shared_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    template <class T>
    struct Registrar {
        explicit Registrar(const char* name) {
            Register(name, [] { return std::make_shared<T>(); });
        }
    };
};

}  // namespace platform

// In a component's class body: its class name for templates and diagnostics.
#define PLATFORM_COMPONENT(Class)                   \
public:                                             \
    static constexpr std::string_view ClassName() { \
        return #Class;                              \
    }                                               \
    std::string_view TypeName() const override {    \
        return #Class;                              \
    }

// In the component's source file, at namespace scope.
#define PLATFORM_REGISTER_COMPONENT(Class) \
    static const ::platform::ComponentRegistry::Registrar<Class> s_componentRegistrar_##Class(#Class)
