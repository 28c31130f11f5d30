#pragma once

#include <string>
#include <string_view>

namespace quibbins {

/// The text as one value in a URL: everything but letters, digits and "-._~" is escaped.
std::string percent_encoded(std::string_view text);

}  // namespace quibbins
