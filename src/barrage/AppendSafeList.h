// A list of pointers that patterns may append to while walking it: a walk sees the elements appended
// during it. Only the owner removes, with compact(), which tolerates appends made by its own callback.
#pragma once
#include <cstddef>
#include <vector>

template <class T>
class AppendSafeList {
  public:
    struct Sentinel {};
    class iterator {
      public:
        iterator(std::vector<T>* items, size_t i) : items(items), i(i) {}
        T& operator*() const { return (*items)[i]; }
        iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator!=(Sentinel) const { return i < items->size(); }
        bool operator==(Sentinel) const { return i >= items->size(); }
        size_t index() const { return i; }

      private:
        std::vector<T>* items;
        size_t i;
    };

    iterator begin() { return iterator(&items, 0); }
    Sentinel end() { return {}; }

    void push_back(T value) { items.push_back(value); }
    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T& operator[](size_t i) { return items[i]; }
    const T& operator[](size_t i) const { return items[i]; }
    T& front() { return items.front(); }
    T& back() { return items.back(); }
    void clear() { items.clear(); }
    void reserve(size_t n) { items.reserve(n); }
    std::vector<T>& storage() { return items; }

    // Keeps, in order, the elements for which keep(element) is true; the walk runs to the live end.
    template <class F>
    void compact(F keep) {
        size_t w = 0;
        for (size_t i = 0; i < items.size(); i++) {
            T value = items[i];
            if (keep(value)) items[w++] = value;
        }
        items.resize(w);
    }

  private:
    std::vector<T> items;
};
