#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CellPool.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

// A snapping carousel over `count` items: a continuous position in items (0 = the first item
// centred) moved by dragging and swipes, coming to rest on the nearest item. Cells are copies of
// the cell template for the items near the position, laid out along the axis by their normalized
// place in the view (0 one end, 1 the other, scrollOffset for the item at the position).
class Carousel : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    // The cells: how new ones are made (a copy of the "cellTemplate" template by default).
    CellPool cells;
    // Fills a cell when it takes an item.
    std::function<void(GameObject& cell, int index)> onCellUpdate;
    // Each visible cell's normalized place, whenever the position changes.
    std::function<void(GameObject& cell, int index, float normalizedPosition)> onCellPosition;
    // The item it came to rest on, when that differs from the last one reported.
    Event<int> onSelectionChanged;
    // The position whenever it changes.
    Event<float> onPositionChanged;

    void SetCount(int count);
    int count() const { return count_; }
    float position() const { return position_; }
    // The item nearest the position.
    int currentIndex() const;
    bool isDragging() const { return dragging_; }
    bool horizontal() const { return horizontal_; }

    TweenHandle ScrollTo(float position, float duration, Ease ease);
    void JumpTo(int index);
    void RefreshVisibleCells();

    // Place in the view of an item at `index` for the current position.
    float NormalizedPositionOf(int index) const;
    GameObject* CellAt(int index) const { return cells.At(index); }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void Update(float dt) override;
    void OnDisable() override;
    void ReadFields(const Fields& fields) override;

  private:
    void SetPosition(float position);
    void UpdateCells(bool refreshAll);
    // Drag distance in the carousel's space along its axis.
    bool AxisPointer(Vec2 screenPoint, float& along) const;
    float ItemLength() const;
    void Settle();
    void ReportSelection();

    bool horizontal_ = true;
    float cellInterval_ = 0.2f;
    float scrollOffset_ = 0.5f;
    float snapDuration_ = 0.35f;
    Ease snapEase_ = Ease::OutCubic;
    float decelerationRate_ = 0.03f;
    float swipeVelocity_ = 4;    // items per second at the release that make a swipe
    float snapVelocity_ = 0.5f;  // items per second below which the glide turns into a snap
    int count_ = 0;
    float position_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    bool gliding_ = false;
    int dragPointer_ = -1;
    float dragStartAlong_ = 0;
    float dragStartPosition_ = 0;
    float previousPosition_ = 0;
    int reported_ = -1;
    TweenHandle snap_;
};

}  // namespace eng
