#pragma once

#include <cstddef>
#include <iterator>

namespace eng {

class Transform;

// The children of a transform, or the world's root objects, in sibling order. The list is linked
// through the transforms themselves, so taking one out, or putting one in at either end, costs
// the same under a parent of thousands (floating tips, a pool's idle instances) as under a parent
// of two; only reaching a place by its index walks, from the nearer end.
//
// Nothing may join or leave a list while it is walked: copy it first where a hook may reparent.
class SiblingList {
  public:
    class Iterator {
      public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Transform*;
        using difference_type = std::ptrdiff_t;
        using pointer = Transform* const*;
        using reference = Transform*;

        Iterator() = default;
        Transform* operator*() const { return node_; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // From end(), the last one: reverse walks start there.
        Iterator& operator--();
        Iterator operator--(int) {
            Iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

      private:
        friend class SiblingList;
        Iterator(Transform* node, const SiblingList* list) : node_(node), list_(list) {}

        Transform* node_ = nullptr;  // null at the end
        const SiblingList* list_ = nullptr;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;
    using reverse_iterator = std::reverse_iterator<Iterator>;

    SiblingList() = default;
    // Its members point back at it.
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Transform* front() const { return first_; }
    Transform* back() const { return last_; }
    Iterator begin() const { return {first_, this}; }
    Iterator end() const { return {nullptr, this}; }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }

    // Null past the end.
    Transform* At(std::size_t index) const;
    bool Contains(const Transform& t) const;
    // -1 when t is not in this list.
    int IndexOf(const Transform& t) const;
    // Puts t (in no list) before the one at index; an index past the end appends.
    void Insert(Transform& t, std::size_t index);
    // Takes t out; nothing happens when it is not in this list.
    void Remove(Transform& t);

  private:
    Transform* first_ = nullptr;
    Transform* last_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace eng
