#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/system/Device.h"
#include "game/foundation/localization/LanguageType.h"
#include "game/foundation/localization/TextFormat.h"

namespace eng {
class Font;
}

// How the game asks for its texts. Forwards to LocalizationManager::Instance(); before the manager
// exists (or after it is gone) every key answers with itself and the language is English.
class Localization {
  public:
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, const FormatArg& value);
    static std::string GetString(std::string_view key, const FormatArg& value1, const FormatArg& value2);

    static LanguageType GetLanguageType();
    // The system language as the platform reported it.
    static eng::SystemLanguage SystemLanguage();
    // The font for the language's glyphs; null when it is missing (labels then keep their own).
    static std::shared_ptr<eng::Font> CurrentFont();
};
