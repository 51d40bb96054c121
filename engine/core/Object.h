#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/LifeTable.h"

namespace eng {

// Base of everything the engine owns and game code may point at (game objects, components).
// Its life token expires the moment the object is destroyed, which is what eng::Weak watches. An
// object the world never destroys (made on the stack, a module's own) expires when deleted.
class Object {
  public:
    Object() : life_(LifeTable::Take()) {}
    virtual ~Object() { LifeTable::Release(life_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectLife LifeToken() const { return life_; }

  private:
    friend class World;
    // Called by the world right before deletion so watchers see null even from destructors.
    void ExpireLifeToken() { LifeTable::Expire(life_); }

    ObjectLife life_;
};

// A reference that may outlive its object: Get() gives null once the object is destroyed.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}     // NOLINT: allows `weak = nullptr`
    Weak(T* ptr) : ptr_(ptr) {  // NOLINT: implicit on purpose, like a pointer
        if (ptr) life_ = static_cast<const Object*>(ptr)->LifeToken();
    }
    Weak(const Weak&) = default;
    Weak& operator=(const Weak&) = default;
    // Moving hands the reference on: what is left reads null.
    Weak(Weak&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)), life_(std::exchange(o.life_, {})) {}
    Weak& operator=(Weak&& o) noexcept {
        ptr_ = std::exchange(o.ptr_, nullptr);
        life_ = std::exchange(o.life_, {});
        return *this;
    }

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    // Starts bringing in what Get() reads, for a walk that calls it a little later.
    void Fetch() const { LifeTable::Fetch(life_); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* ptr_ = nullptr;
    ObjectLife life_;
};

}  // namespace eng
