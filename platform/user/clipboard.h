// The clipboard's part of the layer's shut-down.
#pragma once

namespace win16::user {

// Closes the clipboard and forgets its data (their global blocks go with the kernel's).
void resetClipboard();

} // namespace win16::user
