#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/foundation/util/SceneSingleton.h"

// The on-screen life bar that follows the character.
class CharacterHpManager : public SceneSingleton<CharacterHpManager> {
  public:
    eng::GameObject* HPRoot = nullptr;

    void ReadFields(const eng::Fields& fields) override { fields.Ref("HPRoot", HPRoot); }
    // Shows or hides the bar's root object.
    static void ShowLifeBar(bool visible);
};
