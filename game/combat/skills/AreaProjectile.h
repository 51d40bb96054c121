#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/skills/BasePlayerProjectile.h"

// A lasting field of the character's skills (the aura, a fire area): a monster that comes in is
// hurt at once and listed; while it stays it is hurt again at each pass, the first step after
// more than HurtPeriod() since the last; it is unlisted when it leaves (a dead monster's collider
// goes off, which counts as leaving). No crate is opened by a field.
class AreaProjectile : public BasePlayerProjectile {
  public:
    // The passes, while the field is in use.
    void Tick(float delta) override;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    // Seconds since the last pass; kept from one use to the next.
    float tempHurtTime = 0;
    // The monsters inside, in the order they came in.
    std::vector<eng::Weak<Monster>> MonsterList;

  protected:
    virtual float HurtPeriod() const = 0;
    // The class name the passes are logged under.
    virtual std::string_view LogName() const = 0;
    // The end of a use: nobody stays listed for the object's next use.
    void ReturnArea(std::string_view what);

  private:
    void HurtAll();
};
