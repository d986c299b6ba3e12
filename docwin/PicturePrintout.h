#pragma once
// Where a drawing window's picture goes on a printer page, and its frame. Free of the window, so that the
// geometry can be checked against any device.
#include "base/Real.h"
#include "platform/DeviceContext.h"

// The picture on a device: its rectangle in device pixels.
using PicturePlacement = DeviceRect;

// The printed picture: `widthInches` wide (at least 0.25) from the left and top offsets, keeping the proportions
// of the picture on screen (screenWidth by screenHeight pixels).
PicturePlacement PrintedPicturePlacement(const DeviceCaps& printer, Real widthInches, Real leftOffset,
                                         Real topOffset, int screenWidth, int screenHeight);

// The frame around the picture: solid black, penWidth wide (plus one pixel).
void DrawPictureFrame(DeviceContext& dc, const PicturePlacement& picture, int penWidth);
