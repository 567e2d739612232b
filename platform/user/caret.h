// What painting needs of the caret: its inverted pixels must be off the screen while a window
// draws, and back once it has drawn.
#pragma once

namespace win16::user {

// BeginPaint: takes the caret off the screen if it is drawn.
void caretBeforePaint();
// EndPaint: draws the caret again if it was taken off for painting.
void caretAfterPaint();
// Shut-down: forgets the caret and its timer window.
void resetCaret();

} // namespace win16::user
