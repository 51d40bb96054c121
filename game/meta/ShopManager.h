#pragma once

// The shop's manager. For now it is the one way a reward reaches the profile: every grant of the
// game (shop, boxes, sign-in, tasks, level rewards, results, offline rewards, refunds) goes
// through GetAward, which changes the profile by the item's kind and saves.
class ShopManager {
  public:
    static constexpr int kReviveItemId = 31;

    static ShopManager& Instance();

    // Grants ItemNum of the kind itemType (an ItemType value); id is the equipment or fragment
    // row the kind names. Kinds that grant nothing still save.
    void GetAward(int itemType, int ItemNum, int id);
    // Stand-in until the shop lands: no shop record exists, so no free item waits (the shop
    // button's marker).
    bool HasRedpoint() const;
    // The item shown for a bought currency; 0 for kinds that show nothing.
    static int GetItemId(int itemType, int ItemNum, int id);

  private:
    ShopManager() = default;
};
