#pragma once

#include <array>
#include <cstring>
#include <typeinfo>

namespace eng {

// Identity of a member function pointer with its type erased, so delayed calls and event handlers
// can be found again by (object, method).
class MethodKey {
  public:
    MethodKey() = default;

    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer too large");
        MethodKey key;
        std::memcpy(key.bytes_.data(), &method, sizeof(M));
        key.type_ = &typeid(M);
        return key;
    }

    // The member function pointer the key was made of; M is the type it was made of.
    template <class M>
    M As() const {
        M method;
        std::memcpy(&method, bytes_.data(), sizeof(M));
        return method;
    }

    bool operator==(const MethodKey& o) const {
        return bytes_ == o.bytes_ && (type_ == o.type_ || (type_ && o.type_ && *type_ == *o.type_));
    }

  private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    Bytes bytes_{};
    const std::type_info* type_ = nullptr;
};

}  // namespace eng
