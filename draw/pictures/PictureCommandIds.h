#pragma once
// Command ids of the picture layer: the figure as a metafile, and the operations of the picture dialog METADLG.

// Menu commands of the drawing windows.
inline constexpr int CM_COPY_TO_CLIPBOARD = 311;
inline constexpr int CM_SAVE_METAFILE = 370;
inline constexpr int CM_HIGH_RESOLUTION = 371;

// Buttons of METADLG, which end it with their own id as the result.
inline constexpr int CM_PICTURE_DELETE = 52;
inline constexpr int CM_PICTURE_COPY = 95;
inline constexpr int CM_PICTURE_CUT = 96;
// Stretches the picture over the view and ends the dialog as OK.
inline constexpr int CM_PICTURE_FIT_VIEW = 86;
