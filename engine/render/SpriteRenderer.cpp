#include "engine/render/SpriteRenderer.h"

#include <algorithm>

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

SpriteRenderer::~SpriteRenderer() {
    SpriteDrawOrder::Instance().Remove(*this);
}

void SpriteRenderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerIndex_ = -1;
}

int SpriteRenderer::sortingLayerIndex() const {
    // Looked up lazily: the game may set its layer list after templates were read.
    if (layerIndex_ < 0 || layerGeneration_ != SortingLayers::generation()) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
        layerGeneration_ = SortingLayers::generation();
    }
    return layerIndex_;
}

Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    const Rect local = sprite_->localBounds();
    const Affine2D& m = transform().LocalToWorld();
    const Vec2 corners[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                             m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMin(), local.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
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
    bool enabled = true;
    if (fields.Get("enabled", enabled)) SetEnabled(enabled);
}

void SpriteRenderer::OnEnable() {
    enableSequence_ = NextEnableSequence();
    SpriteDrawOrder::Instance().Add(*this);
}

void SpriteRenderer::OnDisable() {
    SpriteDrawOrder::Instance().Remove(*this);
}

}  // namespace eng
