/*
 * Stores the outcome of a request; the fallback text matters because IsHttpSuccess would take code
 * 0 with an empty error for a success.
 */
#include "profile/ZorvicHttpResponse.h"

void ZorvicHttpResponse::Error(int64_t httpCode, const std::string& error) {
    responseCode = httpCode;
    errorMsg = error.empty() ? "connection error" : error;
}

void ZorvicHttpResponse::Success(int64_t httpCode, const std::string& responseBody) {
    responseCode = httpCode;
    body = responseBody;
}
