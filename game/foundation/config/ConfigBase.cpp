/*
 * Turns a table name into checked JSON text and that text into rows. JsonStr builds the resource
 * path, reads the text and opens its envelope with the salt, and ParseRows accepts the resulting
 * body only as an array. Problems on that path end in Fail, which throws, whereas CheckAndReturn
 * reports a bad envelope as nullopt.
 */
#include "game/foundation/config/ConfigBase.h"

#include "engine/resources/Resources.h"
#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/IntegritySettings.h"
#include "game/foundation/config/TableEnvelope.h"

std::string ConfigBase::ResourcePath(std::string_view jsonName) {
    std::string path(kPathPattern);
    // The 3 is the length of "{0}", so "ConfigMap" gives "Configs/ConfigMap". A pattern without
    // the placeholder would make replace throw std::out_of_range.
    path.replace(path.find("{0}"), 3, jsonName);
    return path;
}

std::string ConfigBase::JsonStr(std::string_view jsonName) {
    const std::string path = ResourcePath(jsonName);
    const std::optional<std::string> text = eng::Resources::ReadText(path);
    if (!text) Fail(jsonName, "resource " + path + " is missing");
    const TableEnvelope::Opened opened = TableEnvelope::Open(*text, IntegritySettings::Salt());
    switch (opened.status) {
        case TableEnvelope::Status::Ok:
            break;
        case TableEnvelope::Status::NoSeparator:
            // Fail never returns, so this case needs no break and cannot run on into the next one.
            Fail(jsonName, "no \":::\" separator after the checksum");
        case TableEnvelope::Status::ChecksumMismatch:
            Fail(jsonName, "checksum mismatch");
    }
    return std::string(opened.body);
}

std::optional<std::string> ConfigBase::CheckAndReturn(std::string_view text) {
    const TableEnvelope::Opened opened = TableEnvelope::Open(text, IntegritySettings::Salt());
    if (opened.status != TableEnvelope::Status::Ok) return std::nullopt;
    return std::string(opened.body);
}

nlohmann::json ConfigBase::ParseRows(std::string_view jsonName, std::string_view body) {
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(body);
    } catch (const nlohmann::json::parse_error& error) {
        // An empty body also lands here, since the parser rejects empty input, while "[]" passes
        // as a table with no rows.
        Fail(jsonName, std::string("malformed JSON: ") + error.what());
    }
    if (!rows.is_array()) Fail(jsonName, "the body is not a JSON array");
    return rows;
}

void ConfigBase::Fail(std::string_view jsonName, std::string_view cause) {
    throw ConfigLoadError(std::string(jsonName) + ": " + std::string(cause));
}
