#pragma once

#include "profile/ZorvicHttpJsonResponse.h"

// The game server's envelope {"code": result, "data": payload}. `ec` is -1 when no answer came or
// the body is not JSON.
class ZorvicServerResponse : public ZorvicHttpJsonResponse {
public:
    int64_t ec{0};

    void Error(int64_t httpCode, const std::string& error) override;
    void Success(int64_t httpCode, const std::string& responseBody) override;

    // The "data" member; null when the body did not parse or has none.
    FJSONObject::Ptr Data() const;
};
