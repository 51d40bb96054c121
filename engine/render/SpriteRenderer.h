#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Sprite;

// Draws a sprite at its object's transform in the world, under the main camera.
// Template fields: see engine/render/README.md.
class SpriteRenderer : public Behaviour {
  public:
    ~SpriteRenderer() override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // By reference: an animation hands the same frame's sprite over and over, and one that is
    // already shown costs no copy.
    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    Color color() const { return color_; }
    void SetColor(Color color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    void ReadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Grows each time a renderer is enabled: the last tie-break of the draw order.
    std::uint64_t enableSequence() const { return enableSequence_; }

  private:
    friend class SpriteDrawOrder;
    // The draw order keeps its own copy of what is drawn and where it is sorted: every change
    // reaches it through these.
    void Restyled();
    void Reordered();

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    int drawSlot_ = -1;  // SpriteDrawOrder's slot, while enabled on an active object
    std::uint64_t enableSequence_ = 0;
    mutable int layerIndex_ = -1;
    mutable unsigned layerGeneration_ = 0;
};

}  // namespace eng
