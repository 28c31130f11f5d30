#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/instance.h"

namespace quibbins {

/// The active instances of a class, in creation order. A loop over them may create and destroy instances: it
/// meets neither the new ones nor those that are gone.
template <class T>
class Members {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<Instance*>& list, std::size_t at, std::size_t end)
        : list_(list), at_(at), end_(end) {
      skip_inactive();
    }
    T& operator*() const { return static_cast<T&>(*list_[at_]); }
    Iterator& operator++() {
      ++at_;
      skip_inactive();
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void skip_inactive() {
      while (at_ < end_ && !list_[at_]->active()) ++at_;
    }

    const std::vector<Instance*>& list_;
    std::size_t at_;
    std::size_t end_;
  };

  explicit Members(const std::vector<Instance*>& list) : list_(list), size_(list.size()) {}
  Iterator begin() const { return {list_, 0, size_}; }
  Iterator end() const { return {list_, size_, size_}; }

 private:
  const std::vector<Instance*>& list_;
  std::size_t size_;
};

/// The instances of the current room, and the ways to find them. A class answers for its subclasses, and a
/// type's name for its child types. A query that finds nothing gives null.
class Population {
 public:
  template <class T>
  Members<T> all() const {
    return Members<T>(
        members(kClassKey<T>, [](const Instance* one) { return dynamic_cast<const T*>(one) != nullptr; }));
  }

  /// The oldest that passes a test.
  template <class T, class Test>
  T* find(Test passes) const {
    for (T& one : all<T>()) {
      if (passes(one)) return &one;
    }
    return nullptr;
  }

  template <class T>
  T* first() const {
    return find<T>([](const T&) { return true; });
  }

  /// The oldest of that member of a numbered family.
  template <class T>
  T* numbered(int number) const {
    return find<T>([number](const T& one) { return one.type.number == number; });
  }

  template <class T>
  int count() const {
    int count = 0;
    for ([[maybe_unused]] const T& one : all<T>()) ++count;
    return count;
  }

  template <class T>
  T* nearest(Point to) const {
    T* best = nullptr;
    for (T& one : all<T>()) {
      if (best == nullptr || distance(one.position(), to) < distance(best->position(), to)) best = &one;
    }
    return best;
  }

  /// One whose shape holds the point.
  template <class T>
  T* at(Point point) const {
    return find<T>([point](const T& one) { return one.bounds().contains(point); });
  }

  /// One that the tester's shape would meet if the tester stood at `place`. The tester itself never counts.
  template <class T>
  T* meeting(const Instance& tester, Point place) const {
    const Box box = tester.bounds_at(place);
    return find<T>([&](const T& one) { return one.bounds().overlaps(box) && &one != &tester; });
  }
  template <class T>
  T* meeting(const Instance& tester) const {
    return meeting<T>(tester, tester.position());
  }

  template <class T>
  void destroy_all() {
    for (T& one : all<T>()) one.destroy();
  }

  std::vector<Instance*> all(const ObjectType& type) const;
  std::vector<Instance*> all(std::string_view type) const { return all(types.named(type)); }
  void destroy_all(std::string_view type);

  Registry types;

 protected:
  void adopt(std::shared_ptr<Instance> instance);
  /// Frees the instances that have been destroyed.
  void sweep();
  void clear();

  std::vector<std::shared_ptr<Instance>> instances_;  ///< In creation order, active or not.

 private:
  using Membership = bool (*)(const Instance*);
  /// The instances of one class, listed from the first time that someone asks for them.
  struct Roll {
    Membership includes;
    std::vector<Instance*> members;
  };

  const std::vector<Instance*>& members(ClassKey key, Membership includes) const;

  mutable std::unordered_map<ClassKey, Roll> rolls_;
  /// The rolls that each type's instances go on, worked out once.
  mutable std::unordered_map<const ObjectType*, std::vector<Roll*>> rolls_of_type_;
};

}  // namespace quibbins
