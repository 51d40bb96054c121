/*
 * Gathers the registration functions of the game's modules behind one call, so the executable and
 * the benches set up the same components. Callers run it before they load a scene, since scenes
 * and templates find components by their registered names. A new module's function has to be added
 * here too, or its components stay unknown to them.
 */
#include "app/GameComponents.h"

#include "game/battle/BattleComponents.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/combat/CombatComponents.h"
#include "game/combat/skills/SkillComponents.h"
#include "game/foundation/audio/AudioComponents.h"
#include "game/foundation/input/InputComponents.h"
#include "game/foundation/loading/LoadingComponents.h"
#include "game/foundation/localization/LocalizationComponents.h"
#include "game/foundation/ui/UiComponents.h"
#include "game/foundation/util/PoolGeneretor.h"
#include "game/home/HomeComponents.h"
#include "game/meta/AwardComponents.h"
#include "game/meta/MetaComponents.h"
#include "game/platform/sdk/VelorinSdkController.h"

void RegisterGameComponents() {
    RegisterUtilComponents();
    RegisterSdkComponents();
    RegisterLocalizationComponents();
    RegisterGameAudioComponents();
    RegisterUiComponents();
    RegisterAwardComponents();
    RegisterLoadingComponents();
    RegisterInputComponents();
    RegisterCombatComponents();
    RegisterBattleComponents();
    RegisterBattleScreenComponents();
    RegisterSkillComponents();
    RegisterMetaComponents();
    RegisterHomeComponents();
}
