#pragma once

#include <memory>

namespace platform {

// A weak handle to a node or component: reads as null once its target is destroyed, so cached
// panels, tween owners and subscribers never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A target that no shared pointer owns yet gives a null reference.
    Ref(T* target) {
        if (target) m_ptr = std::static_pointer_cast<T>(target->weak_from_this().lock());
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        auto locked = m_ptr.lock();
        if (!locked || locked->IsDestroyed()) return nullptr;
        return locked.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { m_ptr.reset(); }

private:
    std::weak_ptr<T> m_ptr;
};

}  // namespace platform
