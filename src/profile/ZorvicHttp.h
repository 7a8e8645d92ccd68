#pragma once

#include <memory>
#include <string>

#include "profile/ZorvicHttpMethod.h"

class ZorvicHttpState;
class ZorvicHttpStateRunner;

// The server client's factory. No flow of the application builds a request; the client is here
// for the day one does.
class ZorvicHttp {
public:
    static ZorvicHttp& Instance();
    void Init() {}

    // A new request with the default time-out.
    static std::shared_ptr<ZorvicHttpState> Create(std::string url, ZorvicHttpMethod method);
    // A runner for the request on a scene object of its own, already sending.
    static ZorvicHttpStateRunner* Add(std::shared_ptr<ZorvicHttpState> state);
};
