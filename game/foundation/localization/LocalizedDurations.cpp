// The duration texts of the shared helpers in the player's language. They live here because the
// helpers sit below the localization.
#include "game/foundation/localization/Localization.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/foundation/util/Utils.h"

std::string TimeUtil::GetHMTime(float seconds) {
    return GetHMTime(seconds, Localization::GetString("hour"), Localization::GetString("minute"));
}

std::string Utils::GetMSTime2(float seconds) {
    return GetMSTime2(seconds, Localization::GetString("minute"), Localization::GetString("second"));
}
