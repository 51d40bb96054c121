/*
 * Keeps siblings in a doubly linked list whose links and back pointer sit in the transforms
 * themselves, so membership is one pointer comparison, while an insertion finds its place through
 * the indexed walk from the nearer end.
 */
#include "engine/core/SiblingList.h"

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"

namespace eng {

Transform* SiblingList::At(std::size_t index) const {
    if (index >= count_) return nullptr;
    if (index < count_ / 2) {
        Transform* t = first_;
        for (; index > 0; --index)
            t = t->nextSibling_;
        return t;
    }
    Transform* t = last_;
    // With five items, index 3 is not below 5 / 2, so the walk takes 5 - 1 - 3 = 1 step back from
    // the last.
    for (std::size_t steps = count_ - 1 - index; steps > 0; --steps)
        t = t->previousSibling_;
    return t;
}

bool SiblingList::Contains(const Transform& t) const {
    return t.list_ == this;
}

int SiblingList::IndexOf(const Transform& t) const {
    if (!Contains(t)) return -1;
    int index = 0;
    for (const Transform* before = t.previousSibling_; before; before = before->previousSibling_)
        ++index;
    return index;
}

void SiblingList::Insert(Transform& t, std::size_t index) {
    ENG_ASSERT(!t.list_);
    Transform* next = At(index);  // null: at the end
    Transform* previous = next ? next->previousSibling_ : last_;
    t.previousSibling_ = previous;
    t.nextSibling_ = next;
    t.list_ = this;
    (previous ? previous->nextSibling_ : first_) = &t;
    (next ? next->previousSibling_ : last_) = &t;
    ++count_;
}

void SiblingList::Remove(Transform& t) {
    if (!Contains(t)) return;
    (t.previousSibling_ ? t.previousSibling_->nextSibling_ : first_) = t.nextSibling_;
    (t.nextSibling_ ? t.nextSibling_->previousSibling_ : last_) = t.previousSibling_;
    // Cleared so that a later Insert passes its assert and Contains answers false.
    t.previousSibling_ = nullptr;
    t.nextSibling_ = nullptr;
    t.list_ = nullptr;
    --count_;
}

}  // namespace eng
