/*
 * Ties the name "LocalizationManager" to its component class, so scene data can refer to it.
 */
#include "game/foundation/localization/LocalizationComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/localization/LocalizationManager.h"

void RegisterLocalizationComponents() {
    eng::ComponentRegistry::Register<LocalizationManager>("LocalizationManager");
}
