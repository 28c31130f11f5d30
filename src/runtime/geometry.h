#pragma once

namespace quibbins {

/// A place or an offset in pixels; y grows downward.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

/// A rectangle without its edges.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  /// The square that reaches `reach` from its centre each way.
  static constexpr Box around(Point centre, double reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom &&
           left < right && other.left < other.right;
  }

  friend constexpr Box operator+(const Box& box, Point by) {
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
  }
};

/// The edge of a box that is open on that side.
inline constexpr double kFar = 1e9;

/// The window as the game sees it, whatever the real one is.
inline constexpr double kScreenWidth = 1080;
inline constexpr double kScreenHeight = 1920;
inline constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

/// The part of the room that fills the window.
struct View {
  double x = 0;
  double y = 0;
  double width = kScreenWidth;
  double height = kScreenHeight;

  constexpr Point corner() const { return {x, y}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Box box() const { return {x, y, x + width, y + height}; }
  /// The place in the room under a pixel of the window.
  constexpr Point to_room(Point screen) const {
    return {x + screen.x * (width / kScreenWidth), y + screen.y * (height / kScreenHeight)};
  }
  /// The pixel of the window that shows a place in the room.
  constexpr Point to_screen(Point place) const {
    return {(place.x - x) * (kScreenWidth / width), (place.y - y) * (kScreenHeight / height)};
  }
  constexpr void move_to(Point corner) {
    x = corner.x;
    y = corner.y;
  }
  /// Makes the view that many windows large; its corner stays.
  constexpr void zoom(double factor) {
    width = kScreenWidth * factor;
    height = kScreenHeight * factor;
  }
};

double distance(Point from, Point to);
/// Angles are degrees, counterclockwise from the right: 90 is up.
double direction_to(Point from, Point to);
/// The offset of that length in that direction.
Point offset_towards(double direction, double length);

}  // namespace quibbins
