/*
 * Escapes text byte by byte, so a UTF-8 character of several bytes becomes several escapes.
 */
#include "runtime/url.h"

namespace quibbins {

std::string percent_encoded(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char character : text) {
    // Where char is signed, a byte above 127 would give a negative index; unsigned, 233 gives 14
    // and 9, so "%E9".
    const auto byte = static_cast<unsigned char>(character);
    if (kPlain.find(character) != std::string_view::npos) {
      encoded += character;
    } else {
      encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace quibbins
