#pragma once
// The arithmetic of placing, sizing and exporting pictures: where a pasted metafile lands, the sizes in
// centimetres that the picture dialog shows and takes, and the frame and description of a figure written as
// a metafile at one or nine times the screen resolution.
#include "draw/pictures/PictureList.h"
#include "platform/EmfRecords.h"

#include <string>

// The metafile frame's size in pixels of the screen (its resolution and millimetres).
DeviceSize PastedPictureSize(const EmfPicture& picture, const DeviceCaps& screen);

// Fits a pasted picture of `size` into the space to the right of and below the click inside a picture of
// `client` size: first the width (the height scaled by the same factor, rounded), then the height (the width
// scaled likewise). The device rectangle from the click.
DeviceRect FitPastedPicture(DeviceSize size, DevicePoint click, DeviceSize client);

// The device rectangle's size in centimetres at `ppi` pixels per inch.
struct PictureSizeCm {
  long double width = 0;
  long double height = 0;
};
PictureSizeCm PictureSizeInCm(const DeviceRect& rect, int ppi);

// The picture dialog's new size applied to an absolute rectangle: x-right and y-bottom move, x-left and y-top
// stay. False (the rectangle unchanged) when a size is below 0.1 cm or the new corner leaves the view to the
// right or below.
struct ViewExtent {
  long double xMin = 0;
  long double xMax = 0;
  long double yMin = 0;
  long double yMax = 0;
};
bool ApplyPictureSizeCm(PictureRect& rect, PictureSizeCm size, long double unitsPerPixelX, long double unitsPerPixelY,
                        int ppi, const ViewExtent& view);

// Hundredths of a millimetre per screen pixel, times the multiplier (1 or 9).
struct MetafileScale {
  long double x = 0;
  long double y = 0;
};
MetafileScale FigureMetafileScale(const DeviceCaps& screen, int multiplier);
// The client rectangle with each coordinate multiplied and rounded.
emf::Rect32 FigureMetafileFrame(const DeviceRect& client, MetafileScale scale);
// The application text, a zero, the document's name and two zeros (code page 1250, as the metafile writer takes it;
// a path is made such text with PathToCp1250).
std::string FigureMetafileDescription(const std::string& applicationText, const std::string& documentName);
// The document name with its extension replaced by ".emf", or ".emf" appended when it has none.
std::string MetafileNameFor(const std::string& documentName);
// The same with any extension (given without its dot).
std::string ExportNameFor(const std::string& documentName, const std::string& extension);

// The paste at a click that hit no picture: the metafile's frame sized on the screen, fitted beside the click,
// turned into a world rectangle through the view and appended. False (nothing added) when the frame gives no
// size on this screen.
bool PlacePastedPicture(PictureList& list, std::shared_ptr<const EmfPicture> metafile, DevicePoint click,
                        DeviceSize client, const DeviceCaps& screen, const PictureView& view);
