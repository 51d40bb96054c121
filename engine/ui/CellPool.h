#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Fields;
class GameObject;
class Template;
class Transform;

// The cells of a virtualised view by item index, and the spare ones waiting to be reused.
class CellPool {
  public:
    // Makes a new cell under the parent; without one, cells are copies of the template.
    std::function<GameObject*(Transform& parent)> factory;
    std::shared_ptr<const Template> cellTemplate;
    // Called once for every new cell (not for a reused one).
    std::function<void(GameObject& cell)> onCreated;

    GameObject* At(int index) const;
    // The item's cell, active: the one it has, else a spare or a new one (then `fresh` is true).
    // Null (logged for `owner`) when no cell can be made.
    GameObject* Acquire(int index, Transform& parent, const std::string& owner, bool& fresh);
    // Deactivates the cells of items outside first..last and keeps them for reuse.
    void ReleaseOutside(int first, int last);
    void ReleaseAll() { ReleaseOutside(0, -1); }
    std::size_t size() const { return cells_.size() + spare_.size(); }

    // Reads the "cellTemplate" field: a template path.
    void ReadTemplate(const Fields& fields, const std::string& owner);

  private:
    std::map<int, GameObject*> cells_;
    std::vector<GameObject*> spare_;
};

}  // namespace eng
