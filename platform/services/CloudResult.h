#pragma once

namespace platform {

// The result codes cloud callbacks receive: 0 is success, a code the backend answered is passed on
// as it is (these are the hosted backend's own numbers), and a failure to reach it is negative.
struct CloudResult {
    static constexpr int Ok = 0;
    // No answer: refused, unknown host, broken transfer.
    static constexpr int ConnectionFailed = -1;
    static constexpr int TimedOut = -2;
    // Something answered, but not the backend's protocol (a proxy's page, a cut-off text).
    static constexpr int BadAnswer = -3;
    // No account is signed in for an operation that needs one.
    static constexpr int NotSignedIn = -4;

    static constexpr int InternalError = 1;
    // Also the answer to a log-in with an unknown user name or a wrong password.
    static constexpr int ObjectNotFound = 101;
    static constexpr int InvalidArgument = 107;
    static constexpr int UsernameTaken = 202;
    static constexpr int InvalidSessionToken = 209;
};

}  // namespace platform
