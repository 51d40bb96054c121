/*
 * Shows a list of rewards by reusing a pool of cells: Show grows the pool if needed, hides all
 * cells, fills the first ones and centres them in rows. The shown cells are thus always the front
 * of the list, which Place and ShownSize rely on. cellsPerRow must not be zero, as the row
 * arithmetic divides by it.
 */
#include "game/meta/AwardCellList.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/log/Log.h"
#include "game/meta/AwardItemCell.h"

void AwardCellList::Show(const std::vector<ItemCellData>& items, const std::string& owner) {
    if (!Grow(items.size(), owner))
        Log::Error(owner + ": no award cell template at \"" + AwardItemCellTemplate + "\"");
    // Hiding everything first clears cells left from a longer list; Init switches the needed ones
    // on again. If the pool could not grow, the items that fit are still shown.
    for (AwardItemCell* cell : AwardItemCellList)
        cell->gameObject().SetActive(false);
    for (std::size_t i = 0; i < items.size() && i < AwardItemCellList.size(); ++i)
        AwardItemCellList[i]->Init(items[i]);
    Place();
}

bool AwardCellList::Grow(std::size_t count, const std::string& owner) {
    if (AwardItemCellList.size() >= count) return true;
    const auto prototype = eng::Resources::Load<eng::Template>(AwardItemCellTemplate);
    if (!prototype || !AwardItemCellRoot) return false;
    while (AwardItemCellList.size() < count) {
        eng::GameObject* copy = eng::Instantiate(*prototype, AwardItemCellRoot);
        copy->transform().SetLocalScale({1, 1, 1});
        copy->transform().SetLocalPosition({0, 0, 0});
        AwardItemCell* cell = copy->GetComponent<AwardItemCell>();
        if (!cell) {
            Log::Error(owner + ": the award cell template has no AwardItemCell");
            // The unusable copy is removed from under the root, while cells added earlier in the
            // loop stay in the pool.
            eng::Destroy(copy);
            return false;
        }
        AwardItemCellList.push_back(cell);
    }
    return true;
}

std::size_t AwardCellList::ShownCount() const {
    std::size_t shown = 0;
    for (const AwardItemCell* cell : AwardItemCellList)
        shown += cell->gameObject().activeSelf() ? 1 : 0;
    return shown;
}

// Takes the first cell's size for all. With 4 per row, 6 cells of 100 by 100 give 400 by 200.
eng::Vec2 AwardCellList::ShownSize() const {
    const std::size_t shown = ShownCount();
    if (shown == 0) return {};
    const auto* rect = eng::AsRect(AwardItemCellList.front()->transform());
    const eng::Vec2 cell = rect ? rect->sizeDelta() : eng::Vec2{};
    const std::size_t rows = (shown + cellsPerRow - 1) / cellsPerRow;
    return {static_cast<float>(std::min(shown, cellsPerRow)) * cell.x, static_cast<float>(rows) * cell.y};
}

void AwardCellList::Place() {
    const std::size_t shown = ShownCount();
    const std::size_t rows = (shown + cellsPerRow - 1) / cellsPerRow;
    for (std::size_t i = 0; i < shown; ++i) {
        eng::Transform& cell = AwardItemCellList[i]->transform();
        const auto* rect = eng::AsRect(cell);
        const eng::Vec2 size = rect ? rect->sizeDelta() : eng::Vec2{};
        const std::size_t row = i / cellsPerRow;
        // The last row may be shorter and is centred by its own count. With 6 cells of 100 by 100,
        // 4 per row, cell 5 is in row 1 with inRow 2, so x is (1 - 0.5) * 100 = 50 and y is (0.5 -
        // 1) * 100 = -50.
        const std::size_t inRow = std::min(cellsPerRow, shown - row * cellsPerRow);
        const float x = (static_cast<float>(i % cellsPerRow) - (static_cast<float>(inRow) - 1) / 2) * size.x;
        const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * size.y;
        cell.SetLocalPosition({x, y, 0});
    }
}

void AwardCellList::ReadFields(const eng::Fields& fields) {
    fields.Get("AwardItemCellTemplate", AwardItemCellTemplate);
    fields.Ref("AwardItemCellRoot", AwardItemCellRoot);
}
