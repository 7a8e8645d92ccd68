#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// One event of the bus (or a manager's callback): subscribers are called in the order they were
// added. Raising walks a snapshot, and a subscription removed meanwhile (its owner destroyed, or
// removed by token) is skipped, so a destroyed panel is never called.
template <class... Args>
class EventSlot {
public:
    using Handler = std::function<void(Args...)>;

    struct Token {
        uint64_t id{0};
        explicit operator bool() const { return id != 0; }
    };

    // `owner` (optional) ends the subscription when it is destroyed.
    Token Add(Handler handler, platform::Component* owner = nullptr) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++m_nextId;
        entry->handler = std::move(handler);
        if (owner) {
            entry->owner = owner;
            entry->hasOwner = true;
        }
        m_entries.push_back(entry);
        return Token{entry->id};
    }

    void Remove(Token& token) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id == token.id) {
                (*it)->removed = true;
                m_entries.erase(it);
                break;
            }
        }
        token = {};
    }

    void Raise(Args... args) const {
        auto snapshot = m_entries;
        for (auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->hasOwner && !entry->owner) continue;
            entry->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return !m_entries.empty(); }
    int SubscriberCount() const { return static_cast<int>(m_entries.size()); }
    void Clear() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }

private:
    struct Entry {
        uint64_t id{0};
        Handler handler;
        platform::Ref<platform::Component> owner;
        bool hasOwner{false};
        bool removed{false};
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
    uint64_t m_nextId{0};
};
