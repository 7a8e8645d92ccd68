#pragma once

#include <cstdint>
#include <string>

// The answer to one request of the server client: the HTTP code and the body, or the error text
// when no answer came. Derived answers read more out of the body.
class ZorvicHttpResponse {
public:
    virtual ~ZorvicHttpResponse() = default;

    bool isEncrypt{false};
    int64_t responseCode{0};
    // Never empty after a failed request.
    std::string errorMsg;
    std::string body;

    virtual void Error(int64_t httpCode, const std::string& error);
    virtual void Success(int64_t httpCode, const std::string& responseBody);

    // An answer below 400 with no error.
    bool IsHttpSuccess() const { return responseCode < 400 && errorMsg.empty(); }
};
