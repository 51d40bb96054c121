#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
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

// A multicast callback. A raise calls the handlers present when it began, in subscription order,
// so a handler may subscribe, unsubscribe or raise events (this one too): what it adds waits for
// the next raise. A handler on an engine object whose object was destroyed is skipped. An
// exception in one handler is logged with its object's name and the others still run.
//
// A raise walks the list itself, not a copy: the list is copied only when a handler is added or
// removed while a raise holds it, and the raise goes on over the one it began with.
template <class... Args>
class Event {
  public:
    template <class T, class... P>
    void Add(T* obj, void (T::*method)(P...)) {
        Handler h;
        h.obj = obj;
        h.key = MethodKey::Of(method);
        h.fn = [obj, method](Args... args) { (obj->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>) {
            h.life = static_cast<const Object*>(obj)->LifeToken();
            h.watchesLife = true;
        }
        if constexpr (requires(const T& t) { std::string_view(t.name()); }) {
            h.nameOf = [](const void* o) { return std::string(static_cast<const T*>(o)->name()); };
        }
        Writable().push_back(std::move(h));
    }

    // Removes the last subscription of (obj, method); removing what is not there does nothing.
    template <class T, class... P>
    void Remove(T* obj, void (T::*method)(P...)) {
        MethodKey key = MethodKey::Of(method);
        RemoveLast([&](const Handler& h) { return h.obj == obj && h.key == key; });
    }

    EventToken Add(std::function<void(Args...)> fn) {
        Handler h;
        h.token = ++nextToken_;
        h.fn = std::move(fn);
        Writable().push_back(std::move(h));
        return EventToken{nextToken_};
    }

    void Remove(EventToken token) {
        if (token.id == 0) return;
        RemoveLast([&](const Handler& h) { return h.token == token.id; });
    }

    void Invoke(Args... args) const {
        if (!list_ || list_->empty()) return;
        // Holding the list marks it as being raised; the raise touches nothing of `this` after,
        // so a handler may even destroy the event.
        std::shared_ptr<const List> held = list_;
        for (const Handler& h : *held) {
            if (h.watchesLife && h.life.expired()) continue;
            try {
                h.fn(args...);
            } catch (...) {
                // Alive: it was just called.
                ReportException("event handler", h.nameOf ? h.nameOf(h.obj) : std::string(),
                                std::current_exception());
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() {
        if (list_) Writable().clear();
    }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

  private:
    struct Handler {
        const void* obj = nullptr;
        MethodKey key;
        std::uint64_t token = 0;
        std::function<void(Args...)> fn;
        ObjectLife life;
        bool watchesLife = false;
        std::string (*nameOf)(const void*) = nullptr;  // for the log line of a failing handler
    };
    using List = std::vector<Handler>;

    // The list to change: copied first when a raise holds it, so that raise keeps its own.
    List& Writable() {
        if (!list_) {
            list_ = std::make_shared<List>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<List>(*list_);
        }
        return *list_;
    }

    template <class Match>
    void RemoveLast(Match match) {
        if (!list_) return;
        auto found = std::find_if(list_->rbegin(), list_->rend(), match);
        if (found == list_->rend()) return;
        auto index = static_cast<std::ptrdiff_t>(std::distance(found, list_->rend()) - 1);
        List& list = Writable();
        list.erase(list.begin() + index);
    }

    std::shared_ptr<List> list_;
    std::uint64_t nextToken_ = 0;
};

}  // namespace eng
