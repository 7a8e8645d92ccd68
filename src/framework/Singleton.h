#pragma once

#include <mutex>
#include <string>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"

// Base of every manager: one instance per class, created on first use on its own node that
// survives scene loads. A restart re-runs the managers' Init; the instances stay. The handle is
// forgotten when the runtime ends, so the next runtime makes a fresh instance.
template <class T>
class Singleton : public platform::Component {
public:
    // Check and create under one lock: the handle is not atomic, so even a read needs it.
    static T* Instance() {
        std::lock_guard lock(_lock);
        if (T* existing = _instance.get()) return existing;
        static const bool resetRegistered = platform::Runtime::AddReset(&Reset);
        (void)resetRegistered;
        platform::Node* node = platform::Node::New("(singleton)");
        T* created = node->AddComponent<T>();
        node->SetName("(singleton) " + std::string(created->TypeName()));
        node->DontDestroyOnLoad();
        _instance = created;
        return created;
    }

    static bool IsInstantiated() {
        std::lock_guard lock(_lock);
        return _instance.get() != nullptr;
    }

    // Set when the instance's node is destroyed (the runtime shutting down).
    static inline bool applicationIsQuitting{false};

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static void Reset() {
        std::lock_guard lock(_lock);
        _instance = nullptr;
        applicationIsQuitting = false;
    }

    static inline platform::Ref<T> _instance{};
    static inline std::mutex _lock{};
};
