#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Bind.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SignalToken.h"

namespace platform {

// An event and its listeners: a widget's click, a message of the bus, a manager's callback.
//
//     m_token = button->onClick.Connect(this, &Panel::Close);  // ends with the panel
//     button->onClick.Disconnect(m_token);                     // or sooner, by its token
//
// A listener connected with a receiver or an owner component ends when that component is
// destroyed; a free callable lives until it is disconnected. Every connect returns its own token,
// so one listener connected twice runs twice.
//
// The raise rule: a raise calls the listeners that were connected when it began, in connection
// order. A listener disconnected before its turn, or whose owner was destroyed before its turn,
// is not called; a listener connected during a raise is first called by the next raise. A raise
// from inside a listener (nested) follows the same rule from its own beginning. A listener may
// destroy the signal itself (a button destroyed by its own click): the raise ends there.
//
// An empty signal holds no memory and raises at once. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    ~Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // `receiver`'s method, taking the signal's arguments or none; it ends with the receiver.
    template <class T, bind_detail::ReceiverMethod<T, Args...> Method>
    SignalToken Connect(T* receiver, Method method);
    // A callable that ends with `owner`.
    SignalToken Connect(Component* owner, Listener listener);
    // A callable with no owner: it lives until disconnected.
    SignalToken Connect(Listener listener);
    // A null or destroyed receiver or owner connects nothing and gives an empty token.

    // Ends the connection (nothing when it has ended already) and empties the token.
    void Disconnect(SignalToken& token);
    void DisconnectAll();

    void Raise(Args... args);

    // Connections that have not ended (not disconnected, owner not destroyed).
    int ConnectionCount() const;

private:
    struct Entry {
        SignalToken token{};
        Listener listener{};
        Ref<Component> owner{};
        bool owned{false};
        bool connected{true};

        bool Live() const { return connected && (!owned || owner); }
    };

    // One raise in progress; raises nest through `outer`.
    struct Raising {
        explicit Raising(Signal& s) : signal(&s), outer(s.m_raising) { s.m_raising = this; }
        ~Raising();
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;

        Signal* signal{nullptr};
        Raising* outer{nullptr};
        bool signalGone{false};
    };

    SignalToken Add(Listener listener, Component* owner, bool owned);
    void DropEnded();

    // Entries are shared so that a listener stays alive through its own call, whatever it ends.
    std::vector<std::shared_ptr<Entry>> m_entries{};
    Raising* m_raising{nullptr};
};

// --- implementation ------------------------------------------------------------------------------

template <class... Args>
Signal<Args...>::~Signal() {
    for (Raising* r = m_raising; r; r = r->outer) r->signalGone = true;
}

template <class... Args>
Signal<Args...>::Raising::~Raising() {
    if (signalGone) return;
    signal->m_raising = outer;
    // Entries ended during the raise are dropped once no raise walks the list.
    if (!outer) signal->DropEnded();
}

template <class... Args>
template <class T, bind_detail::ReceiverMethod<T, Args...> Method>
SignalToken Signal<Args...>::Connect(T* receiver, Method method) {
    // The raw pointer is only followed while the entry's owner reference reads it alive.
    auto call = [receiver, method](Args... args) {
        bind_detail::CallMethod(method, receiver, std::forward<Args>(args)...);
    };
    return Add(std::move(call), receiver, true);
}

template <class... Args>
SignalToken Signal<Args...>::Connect(Component* owner, Listener listener) {
    return Add(std::move(listener), owner, true);
}

template <class... Args>
SignalToken Signal<Args...>::Connect(Listener listener) {
    return Add(std::move(listener), nullptr, false);
}

template <class... Args>
SignalToken Signal<Args...>::Add(Listener listener, Component* owner, bool owned) {
    if (!listener) return {};
    Ref<Component> ownerRef(owner);
    if (owned && !ownerRef) return {};
    if (!m_raising) DropEnded();
    auto entry = std::make_shared<Entry>();
    entry->token = SignalToken::Next();
    entry->listener = std::move(listener);
    entry->owner = ownerRef;
    entry->owned = owned;
    m_entries.push_back(entry);
    return entry->token;
}

template <class... Args>
void Signal<Args...>::Disconnect(SignalToken& token) {
    if (!token) return;
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const std::shared_ptr<Entry>& e) { return e->token.id == token.id; });
    if (it != m_entries.end()) {
        (*it)->connected = false;
        // A raise walks the list by position: it is compacted when the raise ends.
        if (!m_raising) m_entries.erase(it);
    }
    token = {};
}

template <class... Args>
void Signal<Args...>::DisconnectAll() {
    for (auto& e : m_entries) e->connected = false;
    if (!m_raising) m_entries.clear();
}

template <class... Args>
void Signal<Args...>::Raise(Args... args) {
    if (m_entries.empty()) return;
    Raising raising(*this);
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Entry> entry = m_entries[i];
        if (!entry->Live()) continue;
        entry->listener(args...);
        if (raising.signalGone) return;
    }
}

template <class... Args>
int Signal<Args...>::ConnectionCount() const {
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->Live(); }));
}

template <class... Args>
void Signal<Args...>::DropEnded() {
    std::erase_if(m_entries, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
}

}  // namespace platform
