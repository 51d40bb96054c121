/*
 * Each call looks up the manager afresh and has its own fallback, so callers need no null check
 * and nothing here holds a pointer to a manager that is gone. When the fallback answers a lookup
 * with values, those values are dropped and only the bare key comes back.
 */
#include "game/foundation/localization/Localization.h"

#include "game/foundation/localization/LocalizationManager.h"

std::string Localization::GetString(std::string_view key) {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetString(key) : std::string(key);
}

std::string Localization::GetString(std::string_view key, const FormatArg& value) {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetString(key, value) : std::string(key);
}

std::string Localization::GetString(std::string_view key, const FormatArg& value1, const FormatArg& value2) {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetString(key, value1, value2) : std::string(key);
}

LanguageType Localization::GetLanguageType() {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->languageType : LanguageType::English;
}

// The manager answers with the value it stored in Awake; without one the device is asked directly,
// so this fallback is not fixed to English.
eng::SystemLanguage Localization::SystemLanguage() {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->systemLanguage : eng::Device::Language();
}

std::shared_ptr<eng::Font> Localization::CurrentFont() {
    LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->currentFont : nullptr;
}
