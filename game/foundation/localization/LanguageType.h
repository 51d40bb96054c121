#pragma once

#include <string_view>

#include "engine/system/Device.h"

// The language the game shows its texts in; chosen at every start from the system language.
enum class LanguageType : int { English = 1, ChineseSimplified = 2, ChineseTraditional = 3 };

// Any Chinese that is not marked traditional reads as simplified; everything else is English.
LanguageType LanguageFor(eng::SystemLanguage systemLanguage);

// The font resource for the language's glyphs. Both Chinese languages share the one font that
// covers simplified and traditional characters.
std::string_view FontPathFor(LanguageType language);
