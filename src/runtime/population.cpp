/*
 * Owns the room's instances and keeps a roll of raw pointers per queried class. A roll is filled
 * by its first query, then kept current by adopt and sweep.
 */
#include "runtime/population.h"

#include <algorithm>

namespace quibbins {

std::vector<Instance*> Population::all(const ObjectType& type) const {
  std::vector<Instance*> found;
  for (const auto& instance : instances_) {
    if (instance->active() && instance->type.is_a(type)) found.push_back(instance.get());
  }
  return found;
}

void Population::destroy_all(std::string_view type) {
  for (Instance* instance : all(type)) instance->destroy();
}

const std::vector<Instance*>& Population::members(ClassKey key, Membership includes) const {
  const auto [entry, is_new] = rolls_.try_emplace(key, Roll{includes, {}});
  if (is_new) {
    // The cached lists were worked out without this roll, so adopt must rebuild them or later
    // instances would be left off it.
    rolls_of_type_.clear();
    for (const auto& instance : instances_) {
      if (includes(instance.get())) entry->second.members.push_back(instance.get());
    }
  }
  return entry->second.members;
}

void Population::adopt(std::shared_ptr<Instance> instance) {
  const auto [entry, is_new] = rolls_of_type_.try_emplace(&instance->type);
  if (is_new) {
    for (auto& [key, roll] : rolls_) {
      if (roll.includes(instance.get())) entry->second.push_back(&roll);
    }
  }
  // The Roll pointers stay valid because unordered_map does not move its elements when it grows.
  for (Roll* roll : entry->second) roll->members.push_back(instance.get());
  instances_.push_back(std::move(instance));
}

void Population::sweep() {
  const auto is_gone = [](const auto& instance) { return !instance->alive(); };
  if (std::ranges::none_of(instances_, is_gone)) return;
  // Rolls go first, since is_gone reads through their pointers and erasing from instances_ may
  // free the instances.
  for (auto& [key, roll] : rolls_) std::erase_if(roll.members, is_gone);
  std::erase_if(instances_, is_gone);
}

void Population::clear() {
  // Only the members are emptied; the rolls stay, as rolls_of_type_ points to them.
  for (auto& [key, roll] : rolls_) roll.members.clear();
  instances_.clear();
}

}  // namespace quibbins
