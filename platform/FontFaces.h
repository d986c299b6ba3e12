#pragma once
// The faces the drawing surfaces set texts in. Documents name the common faces of other desktops ("Arial",
// "Courier New", "Times New Roman", "Symbol"); the screen sets them in metric-compatible faces that come with the
// program's dependencies. The SVG export names the same face first, so that a reader sets a text as the screen does.
#include <cstdint>
#include <string>
#include <string_view>

// The face the screen uses for a face a document names; an unknown face is kept.
std::string DrawnFaceName(std::string_view face);
// A CSS font family list for SVG: the drawn face, the named one where it differs (never "Symbol", whose texts are
// written as Unicode Greek), and the generic family of the kind.
std::string SvgFontFamilies(std::string_view face);
// The em of a font in pixels from its height: a negative height is the em, a positive one counts the internal
// leading too (the em is then seven eighths of it), 0 is the default of 16 pixels.
int32_t FontEmPixels(int32_t height);
