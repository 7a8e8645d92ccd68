/*
 * Builds requests and puts each one that is sent on a new node with its own runner, so several can
 * be under way at once. The requests hold their own state; the instance keeps none.
 */
#include "profile/ZorvicHttp.h"

#include "platform/core/Node.h"
#include "profile/ZorvicHttpState.h"
#include "profile/ZorvicHttpStateRunner.h"

ZorvicHttp& ZorvicHttp::Instance() {
    static ZorvicHttp instance;
    return instance;
}

std::shared_ptr<ZorvicHttpState> ZorvicHttp::Create(std::string url, ZorvicHttpMethod method) {
    auto state = std::make_shared<ZorvicHttpState>();
    state->Url(std::move(url)).Method(method);
    return state;
}

ZorvicHttpStateRunner* ZorvicHttp::Add(std::shared_ptr<ZorvicHttpState> state) {
    platform::Node* node = platform::Node::New(state->ToString());
    // Keeps the node through a scene change, which would otherwise end the request before its
    // callback.
    node->DontDestroyOnLoad();
    auto* runner = node->AddComponent<ZorvicHttpStateRunner>();
    runner->Run(std::move(state));
    return runner;
}
