/*
 * Fixes the numbers that tie menu items and accelerators to their commands, so they have to match
 * the numbers in the resource files.
 */
#pragma once
// Command ids of the drawing-window base and of its text and note windows.

// Text windows.
inline constexpr int CM_BACK_TO_TOP = 53;
// The second slot of the range that starts at CM_FONT_SLOT0 (60) in resources/CommandIds.h.
inline constexpr int CM_FONT_SLOT1 = 61;
inline constexpr int CM_MINUS_SIGN = 92;
inline constexpr int CM_PRINTER_SETUP = 93;
inline constexpr int CM_COPY = 95;
inline constexpr int CM_CUT = 96;
inline constexpr int CM_PRINT_TEXT = 97;
// 98, skipped here, is CM_UNDO in resources/FigureWindowCommandIds.h, as 94 is CM_REDO.
inline constexpr int CM_PASTE = 99;
inline constexpr int CM_SELECT_ALL = 119;
inline constexpr int CM_TEXT_HELP = 351;
inline constexpr int CM_AGAIN = 352;
inline constexpr int CM_FIND = 353;

// Drawing windows.
inline constexpr int CM_NOTEBOOK = 75;
inline constexpr int CM_NEW = 78;
inline constexpr int CM_PICTURE_SIZE = 90;
inline constexpr int CM_DECIMALS = 105;
inline constexpr int CM_ANIMATION_DELAY = 112;
inline constexpr int CM_DELETE_TEXTS = 113;
inline constexpr int CM_PRINT = 303;
inline constexpr int CM_PRINT_FORMAT = 304;
inline constexpr int CM_BATCH_PRINT = 307;
inline constexpr int CM_BITMAP_TO_CLIPBOARD = 310;
// Takes up 330 to 342, so a new command needs a number outside that range.
inline constexpr int CM_HELP_TOPIC0 = 330;  // to CM_HELP_TOPIC0 + 12
inline constexpr int CM_TOGGLE_TEXT_FLAG = 360;
