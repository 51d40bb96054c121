#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/foundation/util/SceneSingleton.h"

// Stand-in until the character lands: it only holds the life bar's root and shows or hides it.
// It will hold the on-screen life bar (its root and its filled image) that the character takes
// and fills with its life.
class CharacterHpManager : public SceneSingleton<CharacterHpManager> {
  public:
    eng::GameObject* HPRoot = nullptr;

    void ReadFields(const eng::Fields& fields) override { fields.Ref("HPRoot", HPRoot); }
    // Shows or hides the bar's root object.
    static void ShowLifeBar(bool visible);
};
