// The system's icons, drawn at 32 x 32 when first loaded: application, stop, question,
// exclamation and information.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <vector>

namespace win16::gdi {

constexpr int kIconSize = 32;

// 0xAARRGGBB pixels of a system icon by its IDI_* number, or empty for an unknown number.
std::vector<std::uint32_t> drawSystemIcon(WORD id);

} // namespace win16::gdi
