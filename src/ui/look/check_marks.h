#pragma once

// Every check box of the theme shows the same mark: a box outlined in its text colour that, ticked, fills with
// that colour and shows a white tick.
namespace CheckMarks {
// An int property on a check box: its mark's side in pixels, in place of the style's own.
inline constexpr char sizeProperty[] = "kelmarenMarkSize";
} // namespace CheckMarks
