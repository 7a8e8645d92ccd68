#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

namespace bind_detail {
template <class Method, class T>
concept ComponentMethod = std::is_base_of_v<Component, T> && std::is_member_function_pointer_v<Method>;
template <class Method, class T, class... A>
concept TakesArgsOrNone = std::is_invocable_v<Method, T*, A...> || std::is_invocable_v<Method, T*>;
template <class Method, class T, class... A>
concept ReceiverMethod = ComponentMethod<Method, T> && TakesArgsOrNone<Method, T, A...>;
template <class F>
concept Action = !std::is_member_pointer_v<F>;
}  // namespace bind_detail

// A callable that runs while its receiver (or owner) lives and does nothing once it is destroyed:
// for a one-shot answer (a picked image, a passed PIN prompt, a tab's click) that may arrive after
// the component that asked is gone. Signals take the same pair directly (`Signal::Connect`).
// The method takes the call's arguments, or none.
template <class T, bind_detail::ComponentMethod<T> Method>
auto Bind(T* receiver, Method method);
template <bind_detail::Action F>
auto Bind(Component* owner, F action);

// --- implementation ------------------------------------------------------------------------------

namespace bind_detail {

template <class Method, class T, class... A>
void CallMethod(Method method, T* target, A&&... args) {
    if constexpr (std::is_invocable_v<Method, T*, A...>)
        std::invoke(method, target, std::forward<A>(args)...);
    else
        std::invoke(method, target);
}

}  // namespace bind_detail

template <class T, bind_detail::ComponentMethod<T> Method>
auto Bind(T* receiver, Method method) {
    return [receiver = Ref<T>(receiver), method](auto&&... args) {
        if (T* target = receiver.get())
            bind_detail::CallMethod(method, target, std::forward<decltype(args)>(args)...);
    };
}

template <bind_detail::Action F>
auto Bind(Component* owner, F action) {
    return [owner = Ref<Component>(owner), action = std::move(action)](auto&&... args) mutable {
        if (owner) action(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
