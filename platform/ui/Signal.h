#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Listeners of a widget event (a button's onClick, a toggle's onValueChanged). Listeners added or
// removed while the event is being invoked take effect from the next invocation.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener.
    int AddListener(Listener listener) {
        int token = ++m_nextToken;
        m_listeners.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    void RemoveListener(int token) {
        std::erase_if(m_listeners, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        auto snapshot = m_listeners;
        for (auto& e : snapshot) (*e.fn)(args...);
    }

private:
    struct Entry {
        int token{0};
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextToken{0};
};

}  // namespace platform
