#include "runtime/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quibbins {

double round_to_even(double value) { return std::nearbyint(value); }

std::string number_text(double value) {
  std::array<char, 400> text{};  // Room for the largest and the smallest double.
  return {text.data(), std::to_chars(text.begin(), text.end(), value + 0.0, std::chars_format::fixed).ptr};
}

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  // Plain comparisons: find_first_not_of would look each character up in the list of blanks.
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace quibbins
