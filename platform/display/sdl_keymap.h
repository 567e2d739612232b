// SDL keys to the layer's virtual keys.
#pragma once

#include "win16/types.h"

#include <SDL.h>

namespace win16::display {

// The virtual key of an SDL key, 0 for a key the layer has no code for. Letters follow the
// host's layout (the key's symbol); every other key its position on a US keyboard.
WPARAM virtualKeyOf(const SDL_Keysym& key);

} // namespace win16::display
