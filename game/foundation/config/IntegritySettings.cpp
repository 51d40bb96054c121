/*
 * Keeps one salt for the whole process, read from the resource on first need or set by SetSalt,
 * and computes checksums with it.
 */
#include "game/foundation/config/IntegritySettings.h"

#include <optional>

#include "engine/resources/Resources.h"
#include "game/foundation/config/ConfigLoadError.h"
#include "game/foundation/config/IntegritySalt.h"
#include "game/foundation/config/TableEnvelope.h"

namespace {

std::optional<std::string>& LoadedSalt() {
    static std::optional<std::string> salt;
    return salt;
}

}  // namespace

const std::string& IntegritySettings::Salt() {
    std::optional<std::string>& salt = LoadedSalt();
    // When reading or parsing throws, the optional stays empty, so the next call tries again.
    if (!salt) salt = IntegritySalt::Parse(eng::Resources::ReadText(IntegritySalt::kSettingPath));
    return *salt;
}

void IntegritySettings::SetSalt(std::string_view salt) {
    if (!IntegritySalt::IsValid(salt)) {
        throw ConfigLoadError("integrity salt must be 44 ASCII letters and digits");
    }
    // References handed out earlier by Salt() see the new text.
    LoadedSalt() = std::string(salt);
}

std::string IntegritySettings::Checksum(std::string_view text) {
    return TableEnvelope::Checksum(text, Salt());
}
