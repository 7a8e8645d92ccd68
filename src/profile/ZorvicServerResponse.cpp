/*
 * Adds the server's own result code to a JSON answer and gives access to its "data" member. The
 * base class must run first, because it fills the `jsonResp` that is read here.
 */
#include "profile/ZorvicServerResponse.h"

void ZorvicServerResponse::Error(int64_t httpCode, const std::string& error) {
    ZorvicHttpJsonResponse::Error(httpCode, error);
    ec = -1;
}

void ZorvicServerResponse::Success(int64_t httpCode, const std::string& responseBody) {
    ZorvicHttpJsonResponse::Success(httpCode, responseBody);
    if (!jsonResp) {
        ec = -1;
        return;
    }
    // A readable body counts as 0 unless its "code" says otherwise: {"code":3} gives 3, while a
    // missing, null or non-numeric code leaves 0. A body that is not JSON gives -1.
    ec = 0;
    if (const auto* members = jsonResp->dict())
        if (const auto* code = members->Find("code"); code && *code)
            if (auto value = (*code)->ToLong()) ec = *value;
}

// Null when the body was not JSON, has no members or lacks "data", so callers must test the
// result.
FJSONObject::Ptr ZorvicServerResponse::Data() const {
    if (!jsonResp) return nullptr;
    const auto* members = jsonResp->dict();
    const auto* data = members ? members->Find("data") : nullptr;
    return data ? *data : nullptr;
}
