#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace eng {

// A growable array whose elements never move. A std::vector that outgrows its block copies all it
// holds into a new one twice the size, and the new block's pages are first touched in that same
// step: a store that grows through a battle into megabytes made that step one of the slowest. This
// array grows by one chunk of 2^kChunkBits elements at a time instead, so growing costs one chunk's
// allocation and nothing moves. Element i is slot i & (chunk size - 1) of chunk i >> kChunkBits:
// one more load than a vector's, from a chunk table small enough to stay in the cache.
//
// Chunks are kept until the array is destroyed, so shrinking and growing again allocates nothing.
// A reference to an element stays valid until that element is popped. Each chunk is aligned as the
// element type asks, and holds whole multiples of any power of two up to its size, so a run of
// elements that starts at a multiple of such a count lies in one chunk.
//
// It stands in for std::vector in the stores that use it, so it keeps std::vector's names.
template <typename T, unsigned kChunkBits = 10>
class ChunkedArray {
  public:
    static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;

    ChunkedArray() = default;
    ChunkedArray(const ChunkedArray&) = delete;
    ChunkedArray& operator=(const ChunkedArray&) = delete;
    ~ChunkedArray() {
        clear();
        for (T* chunk : chunks_)
            ::operator delete (chunk, std::align_val_t{alignof(T)});
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t i) {
        ENG_ASSERT(i < size_);
        return *Slot(i);
    }
    const T& operator[](std::size_t i) const {
        ENG_ASSERT(i < size_);
        return *Slot(i);
    }
    T& back() { return (*this)[size_ - 1]; }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == chunks_.size() * kChunkSize) {
            chunks_.push_back(
                static_cast<T*>(::operator new (kChunkSize * sizeof(T), std::align_val_t{alignof(T)})));
        }
        T* slot = std::construct_at(Slot(size_), std::forward<Args>(args)...);
        ++size_;
        return *slot;
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    void pop_back() {
        ENG_ASSERT(size_ > 0);
        --size_;
        std::destroy_at(Slot(size_));
    }

    // New elements are value-initialised, as a vector's are.
    void resize(std::size_t count) {
        if constexpr (std::is_trivially_destructible_v<T>) {
            if (count < size_) size_ = count;
        }
        while (size_ > count)
            pop_back();
        while (size_ < count)
            emplace_back();
    }
    void clear() { resize(0); }

    template <typename Array, typename Value>
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(Array* array, std::size_t index) : array_(array), index_(index) {}
        reference operator*() const { return (*array_)[index_]; }
        pointer operator->() const { return &(*array_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        Array* array_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = Iterator<ChunkedArray, T>;
    using const_iterator = Iterator<const ChunkedArray, const T>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

  private:
    static constexpr std::size_t kMask = kChunkSize - 1;

    // The storage of element i, which need not hold an element yet.
    T* Slot(std::size_t i) const { return chunks_[i >> kChunkBits] + (i & kMask); }

    std::vector<T*> chunks_;
    std::size_t size_ = 0;
};

}  // namespace eng
