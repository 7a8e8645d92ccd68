#pragma once

#include <mutex>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

// Base of every manager: one instance per class, created on first use on its own node that
// survives scene loads. A restart re-runs the managers' Init; the instances stay.
template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() {
        if (T* existing = _instance.get()) return existing;
        std::lock_guard lock(_lock);
        if (T* existing = _instance.get()) return existing;
        platform::Node* node = platform::Node::New("(singleton)");
        T* created = node->AddComponent<T>();
        node->SetName("(singleton) " + std::string(created->TypeName()));
        node->DontDestroyOnLoad();
        _instance = created;
        return created;
    }

    static bool IsInstantiated() { return _instance.get() != nullptr; }

    // Set when the instance's node is destroyed (the runtime shutting down).
    static inline bool applicationIsQuitting{false};

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline platform::Ref<T> _instance{};
    static inline std::mutex _lock{};
};
