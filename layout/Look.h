// What both windows share: the product's colours and the banner picture.
#pragma once

#include "Layout.h"

namespace layout {

inline constexpr Colour AccentBlue = Colour::fromRgb(0x004080);
inline constexpr Colour Maroon = Colour::fromRgb(0x800000);
inline constexpr Colour White = Colour::fromRgb(0xFFFFFF);
inline constexpr const char* BannerPicture = "banner";
// The banner is the product's logo: a screen reader reads its word mark.
inline constexpr const char* BannerName = "Tolvane";

}  // namespace layout
