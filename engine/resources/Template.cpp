/*
 * Loads JSON templates and builds object trees from them. Instantiate gets the template through
 * the Resources cache, and BuildNode then walks the tree, creating each object inactive, reading
 * its transform and components, and recursing into children and nested templates. Field reading
 * shares a TemplateContext whose deferred work must run after the tree is complete and before the
 * root is activated. BuildNode therefore hands the root's wanted active state back to its caller
 * instead of applying it.
 */
#include "engine/resources/Template.h"

#include "engine/core/Fields.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace eng {

// "Prefabs/UI/Home/HomeUI" gives "HomeUI"; a path without a slash is returned whole.
std::string Template::name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<Template> Template::LoadResource(std::string_view path) {
    auto file = Resources::FindFile(path, {".json"});
    if (!file) return nullptr;
    auto text = Resources::ReadText(std::string(path) + ".json");
    if (!text) return nullptr;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("template \"" + std::string(path) + "\" is not a JSON object");
        return nullptr;
    }
    return std::make_shared<Template>(std::string(path), std::move(json));
}

namespace detail {

namespace {

void ReadComponents(const nlohmann::json& node, GameObject& object, TemplateContext& context,
                    const std::string& source) {
    auto it = node.find("components");
    if (it == node.end()) return;
    if (!it->is_array()) {
        Log::Error("template \"" + source + "\": components of \"" + object.name() + "\" is not a list");
        return;
    }
    for (const auto& entry : *it) {
        // An entry that is not an object gets the empty type name and goes through the same lookup
        // as any other name.
        std::string type = entry.is_object() ? entry.value("type", "") : "";
        const ComponentRegistry::Factory* factory = ComponentRegistry::Find(type);
        if (!factory) {
            Log::Error("template \"" + source + "\": unknown component type \"" + type + "\" on \"" +
                       object.name() + "\"");
            // An unknown type costs only its own entry; the rest of the list is still added.
            continue;
        }
        // The component is attached to its object first, and only then are its fields read.
        Component* component = object.AddComponent((*factory)());
        component->ReadFields(Fields(entry, &context, object.name()));
    }
}

}  // namespace

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, TemplateContext& context,
                      const std::string& source, bool* activeOut) {
    if (!node.is_object()) {
        Log::Error("template \"" + source + "\": an object node is not a JSON object");
        return nullptr;
    }

    // A node may stand for a whole other template, with its own fields laid over the copy.
    if (auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
        // Load caches the parsed template, so repeated uses of one nested template parse its file
        // once while it stays cached.
        auto prototype = Resources::Load<Template>(nested->get<std::string>());
        if (!prototype) {
            Log::Error("template \"" + source + "\": nested template \"" + nested->get<std::string>() +
                       "\" not found");
            return nullptr;
        }
        // The nested copy gets its own context, rooted at its own top object, and its deferred
        // work finishes before this node's fields are laid over it. The overlaid fields are read
        // with the outer context, since they belong to the outer template.
        TemplateContext inner(nullptr);
        bool active = true;
        GameObject* object = BuildNode(prototype->root(), parent, inner, prototype->path(), &active);
        if (!object) return nullptr;
        inner.SetRoot(object);
        inner.RunDeferred();
        if (node.contains("name") && node["name"].is_string())
            object->SetName(node["name"].get<std::string>());
        // Without an "active" of its own the node keeps the nested template's state: a prototype
        // with false stays inactive unless this node says true.
        if (node.contains("active") && node["active"].is_boolean()) active = node["active"].get<bool>();
        if (auto t = node.find("transform"); t != node.end())
            object->transform().ReadFields(Fields(*t, &context, object->name()));
        if (auto r = node.find("rect"); r != node.end())
            object->transform().ReadFields(Fields(*r, &context, object->name()));
        *activeOut = active;
        return object;
    }

    // The presence of "rect" fixes the transform kind at creation, and the same kind later selects
    // which of the two keys is read.
    TransformKind kind = node.contains("rect") ? TransformKind::Rect : TransformKind::Plain;
    GameObject* object = GameObject::Create(node.value("name", "GameObject"), parent, kind);
    bool active = node.value("active", true);
    *activeOut = active;
    // Built inactive so that no hook runs before the whole copy and its references exist.
    object->SetActive(false);
    if (node.contains("layer") && node["layer"].is_number_integer())
        object->SetLayer(node["layer"].get<int>());
    if (node.contains("tag") && node["tag"].is_string()) object->SetTag(node["tag"].get<std::string>());
    if (auto t = node.find(kind == TransformKind::Rect ? "rect" : "transform"); t != node.end()) {
        object->transform().ReadFields(Fields(*t, &context, object->name()));
    }
    ReadComponents(node, *object, context, source);

    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) {
            bool childActive = true;
            // Children share this node's context, so their deferred work waits for the outermost
            // caller too.
            GameObject* built = BuildNode(child, &object->transform(), context, source, &childActive);
            // Setting the child's own state here comes while this parent is still inactive; the
            // parent's state is left to the caller. A child that failed to build is skipped and
            // its siblings go on.
            if (built) built->SetActive(childActive);
        }
    }
    return object;
}

}  // namespace detail

// The order matters: build, set the context's root, run the deferred work, then activate.
// Activating earlier would let hooks run before the deferred work is done. Null means that the
// root node could not be built.
GameObject* Instantiate(const Template& prototype, Transform* parent) {
    TemplateContext context(nullptr);
    bool active = true;
    GameObject* object = detail::BuildNode(prototype.root(), parent, context, prototype.path(), &active);
    if (!object) return nullptr;
    context.SetRoot(object);
    context.RunDeferred();
    object->SetActive(active);
    return object;
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent) {
    auto prototype = Resources::Load<Template>(templatePath);
    if (!prototype) {
        Log::Error("template not found: \"" + std::string(templatePath) + "\"");
        return nullptr;
    }
    // The local shared pointer keeps the template alive during the build, even if the cache is
    // cleared meanwhile.
    return Instantiate(*prototype, parent);
}

}  // namespace eng
