#pragma once

#include "state/game_object.h"
#include "state/items.h"

namespace quibbins {

/// An item on the tray. The player drags it onto its target; dropped anywhere else, it flies back.
class ItemIcon : public GameObject {
 public:
  const ItemKind& kind;

  /// The finger holds it.
  bool held() const { return grabbed; }

 protected:
  /// A target that an item already serves is no target: the icon goes back silently, and so it does whenever
  /// no item is taken.
  enum class Outcome { used, refused, refused_silently };

  explicit ItemIcon(Item item);

  /// Tries the item where it has been let go.
  virtual Outcome drop() = 0;
  /// Shows, while it is held, what it would act on.
  virtual void aim() {}

  void on_destroy() override { remove_touched_marker(); }
  void on_press() override;
  void on_global_release() override;
  void on_step() override;

  /// The nearest of a class, if the icon touches any of them.
  template <class T>
  T* target() const {
    return world.meeting<T>(*this) != nullptr ? world.nearest<T>(position()) : nullptr;
  }
  void mark(const Instance& target);
  void remove_marker() { world.destroy_all("select_obj"); }
  void remove_touched_marker();

  bool grabbed = false;

 private:
  void go_back();
  void raise_row(bool up);

  const Point home = position();
  bool goback = false;    ///< It is flying back to its slot.
  bool rendered = false;  ///< It has grown in.
};

/// Whether an icon lies over this instance where the finger is, on the tray's row: a press there takes only
/// what is on top. One that is held lies over nothing, so that it is let go over what is under it. On the
/// board an icon covers nothing, since the press that shuts the tray reaches the board.
bool under_an_icon(const Instance& instance);

}  // namespace quibbins
