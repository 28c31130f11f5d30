/*
 * Keeps one ObjectType for each name and finds it again by name or by C++ class and family number.
 * by_name_ owns the types, while by_class_ and the parent links only point at them; that works
 * because a std::map never moves its entries. Types are added first and looked up afterwards.
 */
#include "runtime/registry.h"

#include <stdexcept>

namespace quibbins {

std::string family_name(std::string_view stem, int number) {
  return std::string(stem) + (number == 1 ? "" : std::to_string(number));
}

ObjectType& Registry::declare(const std::string& name) {
  // An existing entry is returned unchanged, so a parent may be named before it is added; adding
  // it later fills in that same entry.
  return by_name_.try_emplace(name, ObjectType{name}).first->second;
}

void Registry::add(const TypeName& name, ClassKey key, Factory make) {
  ObjectType& type = declare(name.name);
  // A factory marks a type as added; one that was only named as a parent has none yet.
  if (type.make) throw std::logic_error("the object type " + type.name + " is added twice");
  type.parent = name.parent.empty() ? nullptr : &declare(name.parent);
  type.number = name.number;
  type.make = std::move(make);
  // When several types share a class and number, the first one added keeps this key, and the
  // others are found by name.
  by_class_.try_emplace({key, name.number}, &type);
}

const ObjectType* Registry::find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : &found->second;
}

const ObjectType& Registry::named(std::string_view name) const {
  const ObjectType* type = find(name);
  if (type == nullptr) throw std::logic_error("there is no object type " + std::string(name));
  return *type;
}

const ObjectType& Registry::of_class(ClassKey key, int number) const {
  const auto found = by_class_.find({key, number});
  if (found == by_class_.end()) throw std::logic_error("an object's class was not added to the registry");
  return *found->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> names;
  names.reserve(by_name_.size());
  for (const auto& [name, type] : by_name_) names.push_back(name);
  return names;
}

}  // namespace quibbins
