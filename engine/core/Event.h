#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Object.h"

namespace eng {

// Identifies a lambda subscription so it can be removed again.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast callback. Handlers run synchronously in subscription order over a snapshot, so a
// handler may subscribe, unsubscribe or raise other events. A handler on an engine object whose
// object was destroyed is skipped. An exception in one handler is logged and the others still run.
template <class... Args>
class Event {
  public:
    template <class T, class... P>
    void Add(T* obj, void (T::*method)(P...)) {
        auto h = std::make_shared<Handler>();
        h->obj = obj;
        h->key = MethodKey::Of(method);
        h->fn = [obj, method](Args... args) { (obj->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>) {
            h->life = static_cast<const Object*>(obj)->LifeToken();
            h->watchesLife = true;
        }
        handlers_.push_back(std::move(h));
    }

    // Removes the last subscription of (obj, method); removing what is not there does nothing.
    template <class T, class... P>
    void Remove(T* obj, void (T::*method)(P...)) {
        MethodKey key = MethodKey::Of(method);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if ((*it)->obj == obj && (*it)->key == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    EventToken Add(std::function<void(Args...)> fn) {
        auto h = std::make_shared<Handler>();
        h->token = ++nextToken_;
        h->fn = std::move(fn);
        handlers_.push_back(std::move(h));
        return EventToken{nextToken_};
    }

    void Remove(EventToken token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (token.id != 0 && (*it)->token == token.id) {
                handlers_.erase(it);
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (h->watchesLife && h->life.expired()) continue;
            Guarded("event handler", "", [&] { h->fn(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

  private:
    struct Handler {
        const void* obj = nullptr;
        MethodKey key;
        std::uint64_t token = 0;
        std::function<void(Args...)> fn;
        std::weak_ptr<const void> life;
        bool watchesLife = false;
    };

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::uint64_t nextToken_ = 0;
};

}  // namespace eng
