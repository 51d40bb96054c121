#include "game/battle/CharacterHpManager.h"

void CharacterHpManager::ShowLifeBar(bool visible) {
    CharacterHpManager* manager = Instance();
    if (manager && manager->HPRoot) manager->HPRoot->SetActive(visible);
}
