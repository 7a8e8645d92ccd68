#pragma once

namespace platform {

class Component;

// Something above core that keeps work on behalf of components (routines, delayed calls): the
// runtime tells it when an owner stops, so that the work ends with its owner.
class ComponentWatcher {
public:
    virtual ~ComponentWatcher() = default;

    virtual void OnComponentDisabled(const Component& component) = 0;
    virtual void OnComponentDestroyed(const Component& component) = 0;
};

}  // namespace platform
