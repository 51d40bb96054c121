/*
 * Reads typed values out of a template's JSON and turns the paths written there into game objects.
 * Every Get looks its key up through Find, checks the kind of the value and writes `out` only when
 * it returns true, so a default set beforehand survives a failure. A missing key fails silently,
 * while a value of the wrong kind also logs a warning.
 */
#include "engine/core/Fields.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/system/Log.h"

namespace eng {

// With a root, the path is relative to it, and an empty path or "." means the root itself. Without
// one, "Canvas/Panel/Title" looks for a scene root named "Canvas" and then for "Panel/Title" below
// it.
GameObject* TemplateContext::Resolve(std::string_view path) const {
    if (root_) {
        if (path.empty() || path == ".") return root_;
        Transform* t = root_->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // A scene: the first segment names one of the root objects.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* r : Application::Current().world().roots()) {
        if (r->gameObject().name() != first || r->gameObject().isDestroying()) continue;
        if (slash == std::string_view::npos) return &r->gameObject();
        Transform* t = r->Find(path.substr(slash + 1));
        // Several roots may share a name, so one that lacks the rest of the path does not end the
        // search.
        if (t) return &t->gameObject();
    }
    return nullptr;
}

void TemplateContext::RunDeferred() {
    // Resolution steps may not add more, but walk by index to be safe.
    for (std::size_t i = 0; i < deferred_.size(); ++i)
        deferred_[i]();
    // Emptied only after the last step has returned, so a second call does not repeat them.
    deferred_.clear();
}

void Fields::ReportMissingRef(const std::string& path, const std::string& owner) {
    Log::Warning("template reference \"" + path + "\" of \"" + owner + "\" not found");
}

void Fields::ReportWrongKind(std::string_view key, const char* expected) const {
    Log::Warning("template field \"" + std::string(key) + "\" of \"" + owner_ + "\" is not " + expected);
}

// JSON that is not an object counts as having no keys. A key whose value is null is still found,
// and the getters then report its kind as wrong.
const nlohmann::json* Fields::Find(std::string_view key) const {
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

bool Fields::Get(std::string_view key, bool& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
    } else if (v->is_number()) {
        // Numbers pass for bools: 0 is false, anything else, such as 0.5, is true.
        out = v->get<double>() != 0;
    } else {
        ReportWrongKind(key, "a bool");
        return false;
    }
    return true;
}

bool Fields::Get(std::string_view key, int& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (!v->is_number()) {
        ReportWrongKind(key, "a number");
        return false;
    }
    // A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    out = v->is_number_integer() ? v->get<int>() : static_cast<int>(v->get<double>());
    return true;
}

bool Fields::Get(std::string_view key, float& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (!v->is_number()) {
        ReportWrongKind(key, "a number");
        return false;
    }
    out = v->get<float>();
    return true;
}

bool Fields::Get(std::string_view key, std::string& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (!v->is_string()) {
        ReportWrongKind(key, "a text");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

namespace {

// Slots past the end of a short array keep what the caller put there, which is how optional parts
// get their defaults. A failure midway leaves earlier slots overwritten, so callers pass a local
// buffer and not their result.
bool NumbersOf(const nlohmann::json& v, float* out, std::size_t min, std::size_t max) {
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Takes "#RRGGBB" or "#RRGGBBAA". "#FF8000" parses to 0xFF8000 and becomes 0xFF8000FF once an
// opaque alpha is appended, which gives red 1, green 128/255 (about 0.5), blue 0 and alpha 1.
bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    char* end = nullptr;
    unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is not a hex digit, so ending before the
    // terminator means the text is malformed.
    if (*end != '\0') return false;
    if (text.size() == 7) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
           (value & 0xFF) / 255.0f};
    return true;
}

}  // namespace

bool Fields::Get(std::string_view key, Vec2& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    float n[2];
    if (!NumbersOf(*v, n, 2, 2)) {
        ReportWrongKind(key, "[x, y]");
        return false;
    }
    out = {n[0], n[1]};
    return true;
}

bool Fields::Get(std::string_view key, Vec3& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    // z stays 0 when only two numbers are given: [3, 4] reads as (3, 4, 0).
    float n[3] = {0, 0, 0};
    if (!NumbersOf(*v, n, 2, 3)) {
        ReportWrongKind(key, "[x, y] or [x, y, z]");
        return false;
    }
    out = {n[0], n[1], n[2]};
    return true;
}

bool Fields::Get(std::string_view key, Color& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    // Three numbers leave the alpha at 1, so the colour is opaque.
    float n[4] = {1, 1, 1, 1};
    // A text that fails to parse falls through to NumbersOf, which refuses anything but an array,
    // and so ends at the warning.
    if (v->is_string() && ParseHexColor(v->get<std::string>(), out)) return true;
    if (NumbersOf(*v, n, 3, 4)) {
        out = {n[0], n[1], n[2], n[3]};
        return true;
    }
    ReportWrongKind(key, "a colour ([r, g, b, a] or \"#RRGGBBAA\")");
    return false;
}

// Collects into a separate list and moves it over only once every item is accepted, so [1, 2, "x"]
// leaves `out` as it was. An empty array is valid and empties `out`. `v` must not be null.
template <class T>
static bool GetList(const nlohmann::json* v, std::vector<T>& out, bool (*accept)(const nlohmann::json&)) {
    if (!v->is_array()) return false;
    std::vector<T> items;
    for (const auto& item : *v) {
        if (!accept(item)) return false;
        items.push_back(item.get<T>());
    }
    out = std::move(items);
    return true;
}

// Fractions are accepted here too and cut toward zero, as for a single int.
bool Fields::Get(std::string_view key, std::vector<int>& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (GetList(v, out, [](const nlohmann::json& j) { return j.is_number(); })) return true;
    ReportWrongKind(key, "a list of numbers");
    return false;
}

bool Fields::Get(std::string_view key, std::vector<float>& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (GetList(v, out, [](const nlohmann::json& j) { return j.is_number(); })) return true;
    ReportWrongKind(key, "a list of numbers");
    return false;
}

bool Fields::Get(std::string_view key, std::vector<std::string>& out) const {
    const auto* v = Find(key);
    if (!v) return false;
    if (GetList(v, out, [](const nlohmann::json& j) { return j.is_string(); })) return true;
    ReportWrongKind(key, "a list of texts");
    return false;
}

}  // namespace eng
