#pragma once
// The pictures a figure carries: enhanced metafiles placed in a world rectangle, free or anchored to a figure
// object, with their document block. Free of windows: the drawing window owns a PictureList and hands the
// operations its view (PictureView).
#include "base/RecordFields.h"
#include "platform/DeviceContext.h"
#include "platform/EmfReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int32_t kPictureAnchorWorld = -1;

struct WorldPoint {
  long double x = 0;
  long double y = 0;
};

// x-left, x-right, y-bottom, y-top, in the order the document keeps them.
struct PictureRect {
  long double xLeft = 0;
  long double xRight = 0;
  long double yBottom = 0;
  long double yTop = 0;
};
inline bool operator==(const PictureRect& a, const PictureRect& b) {
  return a.xLeft == b.xLeft && a.xRight == b.xRight && a.yBottom == b.yBottom && a.yTop == b.yTop;
}

template <typename Fields, RecordOf<PictureRect> Rect>
constexpr void DescribeFields(Fields& io, Rect& rect) {
  io.Field(rect.xLeft);
  io.Field(rect.xRight);
  io.Field(rect.yBottom);
  io.Field(rect.yTop);
}

struct PictureItem {
  std::shared_ptr<const EmfPicture> metafile;  // never null in a list; copies share the checked bytes
  int32_t ordinal = 0;
  int32_t anchor = kPictureAnchorWorld;  // kPictureAnchorWorld or the index of a figure object
  bool transparent = true;        // no background box
  PictureRect rect;                 // relative to the anchor point when anchored
};

using PictureList = std::vector<PictureItem>;

// What the picture operations need of the drawing window's view.
class PictureView {
 public:
  virtual ~PictureView() = default;
  virtual DevicePoint WorldToDevice(WorldPoint p) const = 0;
  virtual WorldPoint DeviceToWorld(DevicePoint p) const = 0;
  // The anchor object's point; false when the object is gone (the picture then stays where its numbers say).
  virtual bool AnchorPoint(int32_t anchor, WorldPoint& out) const = 0;
};

// Anchored rectangles are kept relative to the anchor point; these add or take it away. The world anchor and
// a missing object change nothing.
void MakePictureAbsolute(PictureItem& item, const PictureView& view);
void MakePictureRelative(PictureItem& item, const PictureView& view);

// The device rectangle of a picture whose rectangle is absolute: (x-left, y-top) to (x-right, y-bottom).
DeviceRect PictureDeviceRect(const PictureItem& item, const PictureView& view);

// The first picture in list order whose device rectangle holds the point, or -1.
int PictureAt(const PictureList& list, const PictureView& view, DevicePoint point);

// Appends a pasted picture: a copy of the metafile, transparent, on the world, the next ordinal.
void AppendPastedPicture(PictureList& list, std::shared_ptr<const EmfPicture> metafile, const PictureRect& rect);

// Removes the picture at `index` (nothing when out of range).
void DeletePictureItem(PictureList& list, int index);

// Moves a picture (absolute rectangle) so its top-left corner is at `topLeft`, keeping its world size.
void MovePictureTopLeft(PictureItem& item, WorldPoint topLeft);

// Draws every picture in list order into its device rectangle; a picture that is not transparent first gets a
// box of the background colour (with a one-pixel pen of it), except in a metafile without coloured background.
void DrawPictures(const PictureList& list, const PictureView& view, DeviceContext& dc, ColorRef background,
                  bool colouredBackgroundOutput);

// --- The document block --------------------------------------------------------------------------------
// int16 minus the number of pictures; each: four 80-bit reals, a transparency byte, ten int32 (the anchor and
// nine zeros), the uint32 byte size and the metafile. A positive count is the older form without the ten
// int32, read with every picture on the world.

// The fields before each picture's metafile bytes, in either form.
struct PictureRecordHead {
  PictureRect rect;
  bool transparent = true;
  int32_t anchor = kPictureAnchorWorld;
  uint32_t metafileSize = 0;
  bool anchoredForm = true;  // which form the block has: no field of the file
};

template <typename Fields, RecordOf<PictureRecordHead> Head>
constexpr void DescribeFields(Fields& io, Head& head) {
  io.Field(head.rect);
  io.Field(head.transparent);
  if (head.anchoredForm) {
    io.Field(head.anchor);
    io.Reserved(9 * 4);
  }
  io.Field(head.metafileSize);
}

inline constexpr size_t kPictureRecordHeadSize = 85;
inline constexpr size_t kOlderPictureRecordHeadSize = 45;

void WritePictures(BinWriter& out, const PictureList& list);

// The list, or nothing with the reason in `why` when the block is damaged: a byte size beyond the data or
// above kMaxMetafileBytes, bytes that are not a sound metafile, an anchor below -1, a rectangle that is not a
// finite number, a count that the bytes left cannot hold. The reader is then failed as well.
std::optional<PictureList> ReadPictures(BinReader& in, std::string* why = nullptr);
