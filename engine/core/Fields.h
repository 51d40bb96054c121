#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

// While a template is being copied: the copy's root, and the references to resolve once the whole
// copy exists. In a scene the root is null and a path starts with a root object's name.
class TemplateContext {
  public:
    explicit TemplateContext(GameObject* root) : root_(root) {}
    void SetRoot(GameObject* root) { root_ = root; }
    GameObject* Resolve(std::string_view path) const;
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
    void RunDeferred();

  private:
    GameObject* root_;
    std::vector<std::function<void()>> deferred_;
};

// The fields of one component (or transform) in a template. Get leaves `out` untouched when the
// key is absent; a value of the wrong kind is logged and also leaves it untouched.
class Fields {
  public:
    Fields(const nlohmann::json& json, TemplateContext* context, std::string owner)
        : json_(json), context_(context), owner_(std::move(owner)) {}

    const nlohmann::json& json() const { return json_; }
    // The copy being built (null outside a template), for fields that resolve nested references.
    TemplateContext* context() const { return context_; }
    bool Has(std::string_view key) const { return json_.is_object() && json_.contains(key); }

    bool Get(std::string_view key, bool& out) const;
    bool Get(std::string_view key, int& out) const;
    bool Get(std::string_view key, float& out) const;
    bool Get(std::string_view key, std::string& out) const;
    bool Get(std::string_view key, Vec2& out) const;
    bool Get(std::string_view key, Vec3& out) const;
    bool Get(std::string_view key, Color& out) const;
    bool Get(std::string_view key, std::vector<int>& out) const;
    bool Get(std::string_view key, std::vector<float>& out) const;
    bool Get(std::string_view key, std::vector<std::string>& out) const;
    template <class E>
    requires std::is_enum_v<E>
    bool Get(std::string_view key, E& out) const {
        int v = 0;
        if (!Get(key, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // A reference to another object of the same template by path ("" is the root), resolved to
    // the object, its transform or its component T after the copy is built.
    template <class T>
    void Ref(std::string_view key, T*& out) const {
        DeferRef<T>(key, out);
    }
    template <class T>
    void Ref(std::string_view key, Weak<T>& out) const {
        DeferRef<T>(key, out);
    }
    template <class T>
    void Refs(std::string_view key, std::vector<T*>& out) const {
        std::vector<std::string> paths;
        if (!Get(key, paths) || !context_) return;
        TemplateContext* ctx = context_;
        std::string owner = owner_;
        ctx->Defer([ctx, paths, owner, &out] {
            out.clear();
            for (const auto& p : paths) {
                if (T* t = Pick<T>(ctx->Resolve(p), p, owner)) out.push_back(t);
            }
        });
    }

  private:
    // Out is T* or Weak<T>: both take the found pointer.
    template <class T, class Out>
    void DeferRef(std::string_view key, Out& out) const {
        std::string path;
        if (!Get(key, path) || !context_) return;
        TemplateContext* ctx = context_;
        std::string owner = owner_;
        ctx->Defer([ctx, path, owner, &out] { out = Pick<T>(ctx->Resolve(path), path, owner); });
    }
    template <class T>
    static T* Pick(GameObject* object, const std::string& path, const std::string& owner) {
        T* found = nullptr;
        if (object) {
            if constexpr (std::is_same_v<T, GameObject>) {
                found = object;
            } else if constexpr (std::is_base_of_v<Transform, T>) {
                found = dynamic_cast<T*>(&object->transform());
            } else {
                found = object->GetComponent<T>();
            }
        }
        if (!found) ReportMissingRef(path, owner);
        return found;
    }
    static void ReportMissingRef(const std::string& path, const std::string& owner);
    void ReportWrongKind(std::string_view key, const char* expected) const;
    const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& json_;
    TemplateContext* context_;
    std::string owner_;
};

}  // namespace eng
