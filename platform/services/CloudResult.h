#pragma once

namespace platform {

// The result codes cloud callbacks receive; 0 is success.
struct CloudResult {
    static constexpr int Ok = 0;
    static constexpr int NetworkError = 1;
    static constexpr int NotFound = 2;
    static constexpr int UsernameTaken = 3;
    static constexpr int WrongCredentials = 4;
    static constexpr int InvalidArgument = 5;
    static constexpr int StorageError = 6;
};

}  // namespace platform
