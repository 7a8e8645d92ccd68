#pragma once

#include "data/FJSONObject.h"
#include "profile/ZorvicHttpResponse.h"

// An answer whose body is read as JSON. A body that is not JSON leaves `jsonResp` empty; nothing
// about it reaches the log.
class ZorvicHttpJsonResponse : public ZorvicHttpResponse {
public:
    FJSONObject::Ptr jsonResp;

    void Success(int64_t httpCode, const std::string& responseBody) override;
};
