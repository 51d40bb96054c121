#include "engine/system/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace eng {
namespace {

constexpr const char* kFileName = "prefs.json";
// A handful of small settings take a few hundred bytes; a file past this is no settings file.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

struct Store {
    nlohmann::json values = nlohmann::json::object();
    std::filesystem::path loadedFrom;  // empty until loaded
};

Store& TheStore() {
    static Store store;
    return store;
}

void SetDamagedFileAside(const std::filesystem::path& file) {
    const std::filesystem::path aside =
        file.string() + ".damaged-" + std::to_string(Clock::Current().UtcNowSeconds());
    if (Files::Rename(file, aside)) Log::Error("Prefs: damaged file kept as '" + aside.string() + "'");
}

void LoadFrom(const std::filesystem::path& file) {
    Store& store = TheStore();
    store.values = nlohmann::json::object();
    store.loadedFrom = file;
    const Files::FileRead read = Files::ReadAtMost(file, kMaxFileBytes);
    // Nothing there, or something that is no file (Files logged it): the settings start empty.
    if (read.status != Files::ReadStatus::Read && read.status != Files::ReadStatus::TooLarge) return;
    const nlohmann::json parsed = nlohmann::json::parse(read.bytes, nullptr, false);
    if (read.status == Files::ReadStatus::TooLarge || parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("Prefs: '" + file.string() + "' is damaged; starting with empty settings");
        SetDamagedFileAside(file);
        return;
    }
    store.values = parsed;
}

// Follows the data folder, so a test that points it elsewhere gets that folder's settings.
nlohmann::json& Values() {
    const std::filesystem::path file = Files::Resolve(kFileName);
    if (TheStore().loadedFrom != file) LoadFrom(file);
    return TheStore().values;
}

void Write() {
    nlohmann::json& values = Values();
    Files::WriteAtomic(TheStore().loadedFrom, values.dump(2));
}

// The file is written as JSON, which holds UTF-8 text only; checking at the setter keeps one bad
// value from making every later write of the file fail.
bool IsStorable(std::string_view key, std::string_view text) {
    try {
        (void)nlohmann::json(std::string(key)).dump();
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        Log::Error("Prefs: key or value of '" + std::string(key) + "' is not UTF-8 text; not stored");
        return false;
    }
}

const nlohmann::json* Find(std::string_view key) {
    const nlohmann::json& values = Values();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_number_integer()) return def;
    const auto wide = v->get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(wide);
}

void Prefs::SetInt(std::string_view key, int v) {
    if (!IsStorable(key, "")) return;
    Values()[std::string(key)] = v;
    Write();
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_string()) return std::string(def);
    return v->get<std::string>();
}

void Prefs::SetString(std::string_view key, std::string_view v) {
    if (!IsStorable(key, v)) return;
    Values()[std::string(key)] = std::string(v);
    Write();
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) Write();
}

void Prefs::Save() {
    Write();
}

void Prefs::Reload() {
    LoadFrom(Files::Resolve(kFileName));
}

}  // namespace eng
