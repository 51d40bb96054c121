/*
 * Hands out cells by item index and recycles them. Acquire prefers the cell the index already has,
 * then a spare, then a new one from the factory or the template. ReleaseOutside moves cells from
 * the index map to the spare list instead of destroying them, so scrolling creates few objects.
 */
#include "engine/ui/CellPool.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/system/Log.h"

namespace eng {

GameObject* CellPool::At(int index) const {
    auto it = cells_.find(index);
    return it == cells_.end() ? nullptr : it->second;
}

GameObject* CellPool::Acquire(int index, Transform& parent, const std::string& owner, bool& fresh) {
    fresh = false;
    if (GameObject* cell = At(index)) return cell;
    GameObject* cell = nullptr;
    if (!spare_.empty()) {
        // The spare still shows its former item; setting fresh below tells the caller to fill it
        // again.
        cell = spare_.back();
        spare_.pop_back();
    } else {
        if (factory) {
            Guarded("cell factory", owner, [&] { cell = factory(parent); });
        } else if (cellTemplate) {
            cell = Instantiate(*cellTemplate, &parent);
        }
        // Also reached when a factory is set but left the cell null; the template is not tried
        // then.
        if (!cell) {
            Log::Error("\"" + owner + "\": no cell template");
            return nullptr;
        }
        if (onCreated) Guarded("cell created", owner, [&] { onCreated(*cell); });
    }
    fresh = true;
    cells_[index] = cell;
    cell->SetActive(true);
    return cell;
}

void CellPool::ReleaseOutside(int first, int last) {
    for (auto it = cells_.begin(); it != cells_.end();) {
        // For ReleaseAll's range 0 to -1, each index is either below 0 or above -1, so no cell
        // stays.
        if (it->first < first || it->first > last) {
            it->second->SetActive(false);
            spare_.push_back(it->second);
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
}

void CellPool::ReadTemplate(const Fields& fields, const std::string& owner) {
    std::string path;
    // A missing or empty path keeps the template set before.
    if (!fields.Get("cellTemplate", path) || path.empty()) return;
    cellTemplate = Resources::Load<Template>(path);
    if (!cellTemplate) Log::Error("\"" + owner + "\": cell template \"" + path + "\" not found");
}

}  // namespace eng
