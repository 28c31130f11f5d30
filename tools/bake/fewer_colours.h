#pragma once

#include "platform/page_codec.h"

namespace quibbins::bake {

/// The same picture to the eye, in far fewer colours. Most of a picture's colours are blends along its edges,
/// where a small error only moves the edge by a sliver of a texel. So a texel may change by 1 in 255, and by
/// up to 6 on a sharp edge. What is solid stays solid, and what is clear stays clear.
std::vector<atlas::Rgba> with_fewer_colours(const std::vector<atlas::Rgba>& texels, int width);

}  // namespace quibbins::bake
