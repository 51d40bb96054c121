/*
 * Keeps a renderer's sprite, colour, flips and sorting values, and passes changes on to
 * SpriteDrawOrder, which holds its own copy for the frame. OnEnable joins that order, and
 * OnDisable or the destructor leaves it; in between, Restyled hands over the looks and Reordered
 * marks the place as out of date. Outside the order, changes wait in the fields until Add picks
 * them up.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteDrawOrder.h"

namespace eng {
namespace {

std::uint64_t NextEnableSequence() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

// The order holds a bare pointer to this object, so it must be cleared before the object goes.
// Remove does nothing when OnDisable has already run.
SpriteRenderer::~SpriteRenderer() {
    SpriteDrawOrder::Instance().Remove(*this);
}

// The draw order's copy already holds what a setter is given again (an animation sets the same
// flip and colour at every frame it shows): only a change is handed over.
void SpriteRenderer::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (sprite == sprite_) return;
    sprite_ = sprite;
    // The order borrows the sprite by raw pointer, and the assignment may have freed the old one,
    // so the new pointer goes over at once.
    Restyled();
}

void SpriteRenderer::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Restyled();
}

void SpriteRenderer::SetFlipX(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    Restyled();
}

void SpriteRenderer::SetFlipY(bool flip) {
    if (flip == flipY_) return;
    flipY_ = flip;
    Restyled();
}

void SpriteRenderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerIndex_ = -1;
    Reordered();
}

void SpriteRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Reordered();
}

void SpriteRenderer::Restyled() {
    // Without a slot there is no entry to write: -1 would index far outside the order's lists.
    if (drawSlot_ >= 0) SpriteDrawOrder::Instance().Restyle(*this);
}

void SpriteRenderer::Reordered() {
    if (drawSlot_ >= 0) SpriteDrawOrder::Instance().Reorder(*this);
}

int SpriteRenderer::sortingLayerIndex() const {
    // Looked up lazily: the game may set its layer list after templates were read.
    if (layerIndex_ < 0 || layerGeneration_ != SortingLayers::generation()) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerGeneration_ = SortingLayers::generation();
    }
    return layerIndex_;
}

void SpriteRenderer::ReadFields(const Fields& fields) {
    std::string reference;
    if (fields.Get("sprite", reference)) sprite_ = reference.empty() ? nullptr : FindSprite(reference);
    fields.Get("color", color_);
    fields.Get("flipX", flipX_);
    fields.Get("flipY", flipY_);
    std::string layer;
    if (fields.Get("sortingLayer", layer)) SetSortingLayerName(std::move(layer));
    fields.Get("order", sortingOrder_);
    Restyled();
    Reordered();
    bool enabled = true;
    if (fields.Get("enabled", enabled)) SetEnabled(enabled);
}

void SpriteRenderer::OnEnable() {
    // A fresh number per enabling: among renderers equal in layer, order and depth, the latest
    // enabled is drawn last.
    enableSequence_ = NextEnableSequence();
    SpriteDrawOrder::Instance().Add(*this);
}

void SpriteRenderer::OnDisable() {
    SpriteDrawOrder::Instance().Remove(*this);
}

}  // namespace eng
