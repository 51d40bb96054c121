#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "game/foundation/ui/Cell.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace eng
class GameLevelItemData;

// A level card of the carousels: the level's icon, greyed while locked, and its three reward
// boxes (surviving 5 minutes, 10 minutes, passing the level). A box earned at a run's
// settlement glows and is claimed by a press; any other box shows what it holds. As the carousel
// moves, the card's "scroll" animation follows its place in the view.
class GameLevelCell : public Cell {
  public:
    static constexpr std::string_view kScrollState = "scroll";

    // Runs at speed 0: the carousel, not the clock, moves it.
    eng::Animator* animator = nullptr;
    eng::Image* image = nullptr;
    eng::Image* lockImage = nullptr;
    eng::Button* button = nullptr;
    eng::Button* boxButton1 = nullptr;
    eng::Button* boxButton2 = nullptr;
    eng::Button* boxButton3 = nullptr;
    eng::Image* image1 = nullptr;
    eng::Image* image2 = nullptr;
    eng::Image* image3 = nullptr;
    eng::GameObject* imagelight1 = nullptr;
    eng::GameObject* imagelight2 = nullptr;
    eng::GameObject* imagelight3 = nullptr;
    // The box sprites: closed, opened.
    std::shared_ptr<eng::Sprite> Sprites[2];
    eng::Color lockColor{0.556f, 0.556f, 0.556f, 1};
    std::shared_ptr<GameLevelItemData> Data;
    float currentPosition = 0;

    void Initialize() override;
    void UpdateContent(const ItemData& item) override;
    void UpdatePosition(float normalizedPosition, float localPosition) override;
    // A card shown again takes the place it was last given.
    void OnEnable() override;
    void UpdateBoxUI();
    void OnBoxButton1Click();
    void OnBoxButton2Click();
    void OnBoxButton3Click();
    // Grants every item of the "|" list of item ids with its row's amount and shows them.
    void GetAward(std::string_view itemIds);
    // Shows what the list holds next to the box, granting nothing.
    void ShowBoxTip(std::string_view itemIds, eng::Button* box);

    void ReadFields(const eng::Fields& fields) override;

  private:
    void ShowPosition();
    // Claims the box when it is claimable, else shows what it holds.
    void PressBox(int& state, std::string_view itemIds, eng::Button* box);
};
