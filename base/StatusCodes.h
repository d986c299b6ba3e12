#pragma once
// Every status code of the workbench: what operations return and ErrorBox shows (string-table text 400 + code).
// 0 is success. A few codes have a second name where the geometry gives the same message a narrower meaning.

#include "base/StringId.h"

inline constexpr short ERR_OK = 0;
inline constexpr short ERR_UNINTELLIGIBLE = 1;
inline constexpr short ERR_NOT_FOUND = 2;
inline constexpr short ERR_OUT_OF_MEMORY = 3;
inline constexpr short ERR_DOMAIN_EXHAUSTED = 4;
inline constexpr short ERR_NO_CLIPBOARD_GRAPHICS = 5;
inline constexpr short ERR_CONTRADICTORY_DATA = 6;
inline constexpr short ERR_INI_NOT_SAVED = 7;
inline constexpr short ERR_INCOMPATIBLE_VERSION = 8;
inline constexpr short ERR_NOTHING_TO_DO = 9;
inline constexpr short ERR_NOTHING_TO_SHOW = 10;
inline constexpr short ERR_CANNOT_OPEN = 11;
inline constexpr short ERR_CANNOT_SAVE = 12;
inline constexpr short ERR_NOT_POSITIVE = 14;
inline constexpr short ERR_CHOOSE = 15;
inline constexpr short ERR_TICK_SPACING_CHANGED = 16;
inline constexpr short ERR_OUT_OF_RANGE = 17;
inline constexpr short ERR_CANNOT_EDIT = 18;
inline constexpr short ERR_CANNOT_COPY = 19;
inline constexpr short ERR_TOO_BIG = 20;
inline constexpr short ERR_INVALID_INI = 21;
inline constexpr short ERR_PICTURE_NOT_KEPT = 22;
inline constexpr short ERR_CHOOSE_TWO = 23;
inline constexpr short ERR_MISSING_DATA = 24;
inline constexpr short ERR_NEED_AT_LEAST_ONE = 25;
inline constexpr short ERR_NOT_AUTHORISED = 27;
inline constexpr short ERR_UNPROTECTED = 28;
inline constexpr short ERR_PROTECTED = 29;
inline constexpr short ERR_POINT_ALREADY_LABELLED = 102;
inline constexpr short ERR_CIRCLE_NEEDED = 103;
inline constexpr short ERR_CANNOT_MOVE_POINT = 104;
inline constexpr short ERR_NO_SUCH_LINE = 105;
inline constexpr short ERR_CANNOT_UNDO = 106;
inline constexpr short ERR_CANNOT_PASTE = 108;
inline constexpr short ERR_TOO_DENSE = 109;
inline constexpr short ERR_MACRO_RELABELS = 110;
inline constexpr short ERR_MACRO_MOUSE_DATA = 111;
inline constexpr short ERR_MACRO_DELETES_ALL_LINES = 112;
inline constexpr short ERR_MACRO_RANDOM = 113;
inline constexpr short ERR_CIRCLE_CROWDED = 114;
inline constexpr short ERR_EYE_TOO_CLOSE = 115;
inline constexpr short ERR_OUT_OF_LABELS = 116;
inline constexpr short ERR_TOO_MANY_LINES = 117;
inline constexpr short ERR_LABEL_IN_USE = 118;
inline constexpr short ERR_SPHERE_NEEDED = 119;
inline constexpr short ERR_LABEL_EXISTS = 122;
inline constexpr short ERR_WRONG_MATCH = 123;
inline constexpr short ERR_SEGMENTS_NOT_CONGRUENT = 124;
inline constexpr short ERR_DEGENERATE_FACE = 125;
inline constexpr short ERR_TOLERANCE_EXCEEDED = 126;
inline constexpr short ERR_OUT_OF_ORDER = 130;
inline constexpr short ERR_TOO_MANY_MACROS = 131;
inline constexpr short ERR_UNDEFINED_MACRO = 132;
inline constexpr short ERR_SEGMENT_NEEDED = 133;
inline constexpr short ERR_CIRCLE_DATA_NEEDED = 134;
inline constexpr short ERR_NO_SUCH_SEGMENT = 135;
inline constexpr short ERR_TOO_FEW_VERTICES = 136;
inline constexpr short ERR_ALREADY_DRAWN = 137;
inline constexpr short ERR_NO_INTERSECTION = 138;
inline constexpr short ERR_TEXT_TOO_LONG = 139;
inline constexpr short ERR_NO_X = 140;
inline constexpr short ERR_TWO_MEASURES_NEEDED = 141;
inline constexpr short ERR_COMPUTATION_TOO_LONG = 142;
inline constexpr short ERR_POLYGON_TOO_CONCAVE = 144;
inline constexpr short ERR_TILE_MISMATCH = 145;
inline constexpr short ERR_TOO_FEW_CIRCLES = 146;
inline constexpr short ERR_TOO_MANY_CIRCLES = 147;
inline constexpr short ERR_HISTORY_FULL = 190;  // the history holds as many steps as a file can say

// Names the geometry kernel gives to codes above.
inline constexpr short ERR_NO_COMMON_TANGENT = ERR_NOT_FOUND;
inline constexpr short ERR_POINT_INSIDE_CIRCLE = ERR_CONTRADICTORY_DATA;
inline constexpr short ERR_UNKNOWN_KIND = ERR_NOTHING_TO_DO;
// A handled step code that the figure has no executor for (a solid in a plane figure).
inline constexpr short ERR_NO_EXECUTOR = ERR_NOTHING_TO_DO;
inline constexpr short ERR_LINES_DO_NOT_MEET = ERR_NO_INTERSECTION;
// Names the figure's step executors give to codes above.
inline constexpr short ERR_NOT_EVALUATED = ERR_UNINTELLIGIBLE;   // an operand that has no value yet
inline constexpr short ERR_OBJECT_MISSING = ERR_NOT_FOUND;       // an operand that is not in the figure
inline constexpr short ERR_TABLE_FULL = ERR_DOMAIN_EXHAUSTED;    // no free slot for the result
inline constexpr short ERR_NOT_INSERTED = ERR_NOTHING_TO_DO;     // the result was not added
inline constexpr short ERR_ANGLES_TOO_LARGE = ERR_OUT_OF_RANGE;  // angles that leave no triangle
inline constexpr short ERR_NO_FIGURE = ERR_CONTRADICTORY_DATA;   // data that admit no figure
// The kernel's own codes.
inline constexpr short ERR_MISMATCH = 30;  // no meeting, parallel or singular
inline constexpr short ERR_COINCIDENT_POINTS = 127;
inline constexpr short ERR_COLLINEAR_POINTS = 129;
inline constexpr short ERR_COPLANAR_POINTS = 143;

// The string-table id of a status code's message.
inline constexpr StringId StatusMessageId(int code) { return StringId::FromTable(400 + code); }

// Typed expressions: each failure has a message of its own.
inline constexpr short ERR_EXPRESSION_DOMAIN = 36;         // overflow, a domain error or a misused vector
inline constexpr short ERR_EMPTY_EXPRESSION = 148;
inline constexpr short ERR_EXPRESSION_SYNTAX = 149;        // a token that may not stand where it is
inline constexpr short ERR_EXPRESSION_TOO_LONG = 150;      // longer than the evaluator's working text
inline constexpr short ERR_TOO_MANY_X_NAMES = 151;         // more function names containing X than masks
