/*
 * Builds scene objects and keeps, for each one, the small tables that let contact delivery find
 * its handlers without walking every component. Attaching a component fills those tables, and
 * NextOverriding later reads them, so the two must agree on what a component's index means.
 * Active-state changes and new components are passed on to the owning World, which also carries
 * out creation and destruction.
 */
#include "engine/core/GameObject.h"

#include <bit>

#include "engine/core/Application.h"
#include "engine/core/World.h"

namespace eng {

namespace {
TransformFactory& RectFactory() {
    static TransformFactory factory = nullptr;
    return factory;
}

// One count for every world: all objects live on the main thread.
std::uint64_t layerChangeCount = 0;
}  // namespace

void SetRectTransformFactory(TransformFactory factory) {
    RectFactory() = factory;
}

GameObject::GameObject(World& world, std::string name, TransformKind kind)
    : world_(&world), name_(std::move(name)) {
    // With no factory registered yet, a Rect request quietly gets a plain Transform.
    if (kind == TransformKind::Rect && RectFactory()) {
        transform_ = RectFactory()(*this);
    } else {
        transform_ = std::make_unique<Transform>(*this);
    }
}

GameObject::~GameObject() {
    // Components go first, while the object they point at is still whole.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, TransformKind kind) {
    return Application::Current().world().CreateObject(std::move(name), parent, kind);
}

void GameObject::SetLayer(int layer) {
    // Setting the same layer again leaves the shared count alone, so a rise in it means some
    // object's layer really changed.
    if (layer == layer_) return;
    layer_ = layer;
    ++layerChangeCount;
}

std::uint64_t GameObject::layerChanges() {
    return layerChangeCount;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, because the world is told the earlier hierarchy state along
    // with the object.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    world_->OnHierarchyChanged(*this, was);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    component->transform_ = transform_.get();
    contactHooks_ |= component->contactHooks_;
    Component& c = *component;
    // The size before the push is the index this component will have. The back pointers and tables
    // are filled before the world hears of it.
    const std::size_t index = components_.size();
    if (index < kInlinedComponents) firstComponents_[index] = &c;
    if (index < kMaskedComponents) {
        for (std::size_t hook = 0; hook < kContactHookCount; ++hook) {
            if (c.Overrides(static_cast<ContactHook>(hook))) overriding_[hook] |= std::uint32_t{1} << index;
        }
    }
    components_.push_back(std::move(component));
    world_->OnComponentAdded(c);
}

Component* GameObject::NextOverriding(ContactHook hook, std::size_t& index) const {
    if (!AnyOverrides(hook)) return nullptr;
    if (index < kMaskedComponents) {
        // Clears the bits below index. With mask 10010 in binary and index 2, bit 4 is left, so
        // index becomes 4 and the pointer comes from components_. The check above keeps the shift
        // under 32, beyond which it would be undefined.
        const std::uint32_t ahead =
            overriding_[static_cast<std::size_t>(hook)] & (~std::uint32_t{0} << index);
        if (ahead != 0) {
            index = static_cast<std::size_t>(std::countr_zero(ahead));
            return index < kInlinedComponents ? firstComponents_[index] : components_[index].get();
        }
        // Components from here on have no mask bit, so each is asked directly.
        index = kMaskedComponents;
    }
    for (; index < components_.size(); ++index) {
        if (components_[index]->Overrides(hook)) return components_[index].get();
    }
    return nullptr;
}

void GameObject::FetchOverriding() const {
    // The masks and the first components lie side by side, across one cache line or two.
    __builtin_prefetch(&firstComponents_);
    __builtin_prefetch(&contactHooks_);
}

void GameObject::FetchComponents() const {
    for (const Component* component : firstComponents_) {
        if (component) __builtin_prefetch(component);
    }
}

void Destroy(GameObject* object) {
    if (object) object->world().Destroy(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) object->transform().SetParent(nullptr, true);
    object->dontDestroyOnLoad_ = true;
}

}  // namespace eng
