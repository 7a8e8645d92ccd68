#pragma once

#include <exception>
#include <functional>
#include <utility>

// An awaitable that code completes by hand (cloud calls hand their result through it).
template <class T>
class CustomAwaiter {
public:
    CustomAwaiter& GetAwaiter() { return *this; }
    bool IsCompleted() const { return _isDone; }
    // A stored exception is not rethrown.
    const T& GetResult() const { return _result; }
    std::exception_ptr GetException() const { return _exception; }
    void OnCompleted(std::function<void()> continuation) { _continuation = std::move(continuation); }
    void Complete(T result, std::exception_ptr exception = nullptr) {
        _isDone = true;
        _exception = exception;
        _result = std::move(result);
        if (_continuation) _continuation();
    }

private:
    bool _isDone{false};
    std::exception_ptr _exception{};
    std::function<void()> _continuation{};
    T _result{};
};
