#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A scene component that registers itself as the static Instance when it is created, only if no
// live instance is registered yet. Instance() is null once the registered one is destroyed.
template <class T, class Base = eng::Behaviour>
class SceneSingleton : public Base {
  public:
    static T* Instance() { return static_cast<T*>(instance_.Get()); }

  protected:
    SceneSingleton() {
        if (!instance_.Get()) instance_ = this;
    }

  private:
    static inline eng::Weak<SceneSingleton> instance_;
};
