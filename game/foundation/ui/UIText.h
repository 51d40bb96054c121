#pragma once

#include <string>

#include "engine/core/Component.h"

// A template's label in the player's language: when it starts, its Text shows the localized text
// of textID (a written "\n" becomes a line break) in the language's font, unless DoNotSetFont.
class UIText : public eng::Behaviour {
  public:
    std::string textID;
    bool DoNotSetFont = false;

    void ReadFields(const eng::Fields& fields) override;
    void Start() override;
};
