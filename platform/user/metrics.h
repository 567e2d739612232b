// Sizes of the window frame's parts, in pixels.
#pragma once

namespace win16::user::metrics {

constexpr int kBorder = 1;
constexpr int kFrame = 4;         // sizing frame (WS_THICKFRAME)
constexpr int kDialogFrame = 4;   // dialog frame (WS_DLGFRAME alone, WS_EX_DLGMODALFRAME)
constexpr int kCaption = 20;      // caption bar with its bottom line
constexpr int kCaptionButton = 18;
constexpr int kMenu = 18;
constexpr int kScrollBar = 17;
constexpr int kIcon = 32;
constexpr int kMinTrackWidth = 100;
constexpr int kMinTrackHeight = 27;
constexpr int kDoubleClickDistance = 4;

} // namespace win16::user::metrics
