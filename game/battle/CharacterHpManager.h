#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/foundation/util/SceneSingleton.h"

namespace eng {
class Image;
}

// The on-screen life bar that follows the character: its root object and its filled image.
class CharacterHpManager : public SceneSingleton<CharacterHpManager> {
  public:
    eng::GameObject* HPRoot = nullptr;
    eng::Image* HPImage = nullptr;

    void ReadFields(const eng::Fields& fields) override;
    // Shows or hides the bar's root object.
    static void ShowLifeBar(bool visible);
};
