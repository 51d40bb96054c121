/*
 * Binds the bar's two scene references and switches its root object on or off, doing nothing while
 * the manager or root is missing.
 */
#include "game/battle/CharacterHpManager.h"

#include "engine/ui/Image.h"

void CharacterHpManager::ReadFields(const eng::Fields& fields) {
    fields.Ref("HPRoot", HPRoot);
    fields.Ref("HPImage", HPImage);
}

void CharacterHpManager::ShowLifeBar(bool visible) {
    CharacterHpManager* manager = Instance();
    if (manager && manager->HPRoot) manager->HPRoot->SetActive(visible);
}
