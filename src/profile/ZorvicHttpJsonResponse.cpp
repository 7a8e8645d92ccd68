#include "profile/ZorvicHttpJsonResponse.h"

#include <nlohmann/json.hpp>

#include "data/FJSON.h"

void ZorvicHttpJsonResponse::Success(int64_t httpCode, const std::string& responseBody) {
    ZorvicHttpResponse::Success(httpCode, responseBody);
    // Only well-formed JSON goes to the lenient reader, which would log what it cannot read.
    jsonResp = nlohmann::json::accept(responseBody) ? FJSON::Deserialize(responseBody, true) : nullptr;
}
