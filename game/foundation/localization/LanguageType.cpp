/*
 * Two plain mappings, from system language to game language and from game language to font
 * resource. Both end in a default, so a value without its own case gives English or the DejaVuSans
 * path instead of failing.
 */
#include "game/foundation/localization/LanguageType.h"

LanguageType LanguageFor(eng::SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case eng::SystemLanguage::Chinese:
        case eng::SystemLanguage::ChineseSimplified:
            return LanguageType::ChineseSimplified;
        case eng::SystemLanguage::ChineseTraditional:
            return LanguageType::ChineseTraditional;
        default:
            return LanguageType::English;
    }
}

std::string_view FontPathFor(LanguageType language) {
    switch (language) {
        case LanguageType::ChineseSimplified:
        case LanguageType::ChineseTraditional:
            return "Fonts/wqy-microhei";
        default:
            return "Fonts/DejaVuSans";
    }
}
