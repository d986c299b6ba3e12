#pragma once
// The PiCTeX form of the free texts: each visible text is put in math mode at the centre of its box.
#include <string>

#include "draw/TextAnchors.h"

// One line per visible text: prefix, "put {$", the text, "$} at ", x, " ", y and "\r\n", the coordinates with
// `decimals` decimals in a field of decimals + 2. A hidden text is left out, as on screen and in SVG.
std::string PictexTextLines(const TextList& list, const View& view, const AnchorPointFunction& anchorPoint,
                            int decimals, const std::string& prefix);
