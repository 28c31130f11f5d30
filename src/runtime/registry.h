#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quibbins {

class Instance;

/// Stands for a C++ class at run time.
using ClassKey = const void*;
template <class T>
inline constexpr char kClassTag = 0;
template <class T>
inline constexpr ClassKey kClassKey = &kClassTag<T>;

using Factory = std::function<std::unique_ptr<Instance>()>;

/// A kind of object: a name and a parent over a C++ class. Several types can share a class.
struct ObjectType {
  std::string name;
  const ObjectType* parent = nullptr;
  int number = 0;  ///< Which member of a numbered family it is, from 1; otherwise 0.
  Factory make{};  ///< Empty for a type that is only a parent.

  /// Whether it is that type or descends from it.
  bool is_a(const ObjectType& other) const {
    return this == &other || (parent != nullptr && parent->is_a(other));
  }
};

/// How a type is known. A plain name will do for most.
struct TypeName {
  TypeName(const char* text) : name(text) {}             // NOLINT(google-explicit-constructor)
  TypeName(std::string text) : name(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  // NOLINTNEXTLINE(google-explicit-constructor)
  TypeName(std::string_view text, std::string_view parent_name = {}, int member = 0)
      : name(text), parent(parent_name), number(member) {}

  std::string name;
  std::string parent;  ///< It need not be added itself.
  int number = 0;
};

/// The name of a family's member: "obj_head", "obj_head2", "obj_head3" ..
std::string family_name(std::string_view stem, int number);

/// Every object type of the game.
class Registry {
 public:
  /// Adds a type whose instances are `T(arguments...)`.
  template <class T, class... Arguments>
  void add(const TypeName& name, Arguments... arguments) {
    add(name, kClassKey<T>, [=] { return std::unique_ptr<Instance>(new T(arguments...)); });
  }

  /// Adds the members 1 to `size` of a family, named by `family_name`.
  template <class T>
  void add_family(std::string_view stem, int size, std::string_view parent = {}) {
    for (int number = 1; number <= size; ++number) add<T>({family_name(stem, number), parent, number});
  }

  /// Null when there is none.
  const ObjectType* find(std::string_view name) const;
  /// These two throw when there is none.
  const ObjectType& named(std::string_view name) const;
  const ObjectType& of_class(ClassKey key, int number) const;

  std::vector<std::string> names() const;

 private:
  void add(const TypeName& name, ClassKey key, Factory make);
  ObjectType& declare(const std::string& name);

  std::map<std::string, ObjectType, std::less<>> by_name_;
  std::map<std::pair<ClassKey, int>, const ObjectType*> by_class_;
};

}  // namespace quibbins
