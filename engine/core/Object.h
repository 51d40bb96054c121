#pragma once

#include <memory>

namespace eng {

// Base of everything the engine owns and game code may point at (game objects, components).
// Its life token expires the moment the object is destroyed, which is what eng::Weak watches.
class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LifeToken() const { return life_; }

  private:
    friend class World;
    // Called by the world right before deletion so watchers see null even from destructors.
    void ExpireLifeToken() { life_.reset(); }

    std::shared_ptr<char> life_;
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

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace eng
