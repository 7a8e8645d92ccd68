#pragma once

#include <string>

namespace platform {

// Where a hosted backend is and how the application names itself to it. The application reads
// these from its settings; none of them is ever logged.
struct CloudEndpoint {
    // The REST root, for example "https://backend.example/parse".
    std::string serverUrl;
    std::string applicationId;
    std::string restKey;
    // Each request, connecting included.
    double timeoutSeconds{10};

    bool complete() const { return !serverUrl.empty() && !applicationId.empty() && !restKey.empty(); }
};

}  // namespace platform
