#pragma once

namespace eng {

// Implemented by components that want to know when their object is handed out by a pool or
// given back to it. OnSpawned runs after the object is active under its new parent;
// OnDespawned runs while it is still active, before it is deactivated.
class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

}  // namespace eng
