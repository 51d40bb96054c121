#include "game/foundation/ui/UIID.h"

#include <array>

#include "game/foundation/util/EnumNames.h"

namespace {
constexpr std::array<EnumName<UIID>, 0> kScreens{{}};
}  // namespace

const char* ToString(UIID id) {
    return NameOf(kScreens, id);
}

bool TryParse(std::string_view text, UIID& out) {
    return ValueOf(kScreens, text, out);
}
