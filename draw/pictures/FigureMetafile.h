#pragma once
// A whole figure written as an enhanced metafile: the frame is the client rectangle in hundredths of a
// millimetre of the screen, times the multiplier (1, or 9 for high resolution), and the figure is drawn in
// screen pixels times the multiplier.
#include "platform/DeviceContext.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// `draw` paints the figure (at the multiplier) into the metafile surface it is given.
std::vector<uint8_t> WriteFigureMetafile(const DeviceCaps& screen, const DeviceRect& client, int multiplier,
                                         const std::string& applicationText, const std::string& documentName,
                                         const std::function<void(DeviceContext&)>& draw);
