/*
 * Keeps the pictures of a figure in a list, finds and draws them through the view, and writes and
 * reads them as a document block. An anchored rectangle is stored relative to its anchor point, so
 * hit testing and drawing first make an absolute copy and then convert that to device pixels.
 * Writing stores the rectangles as they stand, still relative. Reading checks each size and number
 * before using it and gives up the whole list at the first bad record.
 */
#include "draw/pictures/PictureList.h"

#include "platform/EmfPlayer.h"

#include <cmath>

namespace {

void Shift(PictureItem& item, const PictureView& view, long double sign) {
  WorldPoint anchor;
  // A world picture has a negative anchor and is left alone without asking the view. Otherwise all
  // four edges move by the same amount, so the size is kept.
  if (item.anchor < 0 || !view.AnchorPoint(item.anchor, anchor)) return;
  item.rect.xLeft += sign * anchor.x;
  item.rect.xRight += sign * anchor.x;
  item.rect.yBottom += sign * anchor.y;
  item.rect.yTop += sign * anchor.y;
}

}  // namespace

void MakePictureAbsolute(PictureItem& item, const PictureView& view) { Shift(item, view, 1); }
void MakePictureRelative(PictureItem& item, const PictureView& view) { Shift(item, view, -1); }

DeviceRect PictureDeviceRect(const PictureItem& item, const PictureView& view) {
  const DevicePoint topLeft = view.WorldToDevice({item.rect.xLeft, item.rect.yTop});
  const DevicePoint bottomRight = view.WorldToDevice({item.rect.xRight, item.rect.yBottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int PictureAt(const PictureList& list, const PictureView& view, DevicePoint point) {
  for (size_t i = 0; i < list.size(); ++i) {
    PictureItem item = list[i];
    MakePictureAbsolute(item, view);
    const DeviceRect r = PictureDeviceRect(item, view);
    // The differences are taken in 64 bits so that extreme device coordinates cannot overflow. The
    // right and bottom edges are outside, so pictures that merely touch do not both claim a pixel.
    const long long dx = static_cast<long long>(point.x) - r.left, dy = static_cast<long long>(point.y) - r.top;
    if (dx >= 0 && dx < r.Width() && dy >= 0 && dy < r.Height()) return static_cast<int>(i);
  }
  return -1;
}

void AppendPastedPicture(PictureList& list, std::shared_ptr<const EmfPicture> metafile, const PictureRect& rect) {
  PictureItem item;
  item.metafile = std::move(metafile);
  // Counting on from the last ordinal, not from the list size, avoids duplicates after a deletion:
  // with 0 and 2 left the next is 3, where the size would give 2 again.
  item.ordinal = list.empty() ? 0 : list.back().ordinal + 1;
  item.anchor = kPictureAnchorWorld;
  item.transparent = true;
  item.rect = rect;
  list.push_back(std::move(item));
}

void DeletePictureItem(PictureList& list, int index) {
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  list.erase(list.begin() + index);
}

void MovePictureTopLeft(PictureItem& item, WorldPoint topLeft) {
  // The size must be taken before the edges are overwritten. World y grows upwards, so the bottom
  // is the top minus the height.
  const long double width = item.rect.xRight - item.rect.xLeft, height = item.rect.yTop - item.rect.yBottom;
  item.rect.xLeft = topLeft.x;
  item.rect.yTop = topLeft.y;
  item.rect.xRight = topLeft.x + width;
  item.rect.yBottom = topLeft.y - height;
}

void DrawPictures(const PictureList& list, const PictureView& view, DeviceContext& dc, ColorRef background,
                  bool colouredBackgroundOutput) {
  const bool metafile = dc.Caps().IsMetafile();
  dc.SaveState();
  dc.SetBrush(DeviceBrush::Solid(background));
  dc.SetPen(DevicePen::Solid(background, 1));
  // Each picture is placed from an absolute copy: drawing never touches the stored numbers, which adding and
  // taking away the anchor point would round a little every time.
  for (const PictureItem& item : list) {
    PictureItem absolute = item;
    MakePictureAbsolute(absolute, view);
    const DeviceRect r = PictureDeviceRect(absolute, view);
    if (!item.transparent && (!metafile || colouredBackgroundOutput)) dc.Rectangle(r);
    if (item.metafile) PlayMetafile(*item.metafile, dc, r);
  }
  dc.RestoreState();
}

namespace {

constexpr PictureRecordHead OlderHead() {
  PictureRecordHead head;
  head.anchoredForm = false;
  return head;
}

// These keep the field description in step with the file format: 40 bytes of reals + 1 + 4 + 36
// reserved + 4 = 85, and 40 + 1 + 4 = 45 without the anchor and the reserved bytes.
static_assert(FileSizeOf(PictureRecordHead{}) == kPictureRecordHeadSize);
static_assert(FileSizeOf(OlderHead()) == kOlderPictureRecordHeadSize);

}  // namespace

void WritePictures(BinWriter& out, const PictureList& list) {
  const size_t count = std::min<size_t>(list.size(), kMostListRecords);
  // The minus sign marks the anchored form. An empty list writes 0, which reads back as an older
  // block with no pictures, so the result is the same.
  out.I16(static_cast<int16_t>(-static_cast<int>(count)));
  for (size_t i = 0; i < count; ++i) {
    const PictureItem& item = list[i];
    // The metafile is used without a test, so no item may hold a null pointer here. Ordinals are
    // not written; ReadPictures numbers the pictures from 0 again.
    const std::vector<uint8_t>& bytes = item.metafile->Bytes();
    PictureRecordHead head;
    head.rect = item.rect;
    head.transparent = item.transparent;
    head.anchor = item.anchor;
    head.metafileSize = static_cast<uint32_t>(bytes.size());
    WriteRecord(out, head);
    out.Bytes(bytes.data(), bytes.size());
  }
}

std::optional<PictureList> ReadPictures(BinReader& in, std::string* why) {
  auto refuse = [&](const std::string& reason) -> std::optional<PictureList> {
    if (why) *why = reason;
    in.Fail();
    return std::nullopt;
  };
  const int16_t stored = in.I16();
  if (!in.Ok()) return refuse("picture count cut short");
  const bool anchored = stored < 0;
  // Negating as int matters for -32768, whose positive value does not fit in 16 bits.
  const int count = anchored ? -static_cast<int>(stored) : stored;
  const PictureRecordHead form = anchored ? PictureRecordHead{} : OlderHead();
  // Each picture needs at least its head and the smallest metafile, so an impossible count is
  // refused before the loop starts.
  if (static_cast<size_t>(count) * (FileSizeOf(form) + emf::kMinHeaderSize + emf::kEofSize) > in.Remaining())
    return refuse("more pictures than the bytes left can hold");
  PictureList list;
  for (int i = 0; i < count; ++i) {
    // Starting from the form tells DescribeFields whether to read an anchor; in an older block the
    // anchor keeps its default, the world.
    PictureRecordHead head = form;
    FieldReader(in).Field(head);
    if (!in.Ok()) return refuse("picture record cut short");
    PictureItem item;
    item.ordinal = i;
    item.rect = head.rect;
    item.transparent = head.transparent;
    item.anchor = head.anchor;
    const uint32_t size = head.metafileSize;
    for (long double v : {item.rect.xLeft, item.rect.xRight, item.rect.yBottom, item.rect.yTop}) {
      if (!std::isfinite(v)) return refuse("picture rectangle is not a number");
    }
    if (item.anchor < kPictureAnchorWorld) return refuse("picture anchor below -1");
    if (size < emf::kMinHeaderSize + emf::kEofSize) return refuse("picture smaller than a metafile can be");
    // The size limits come before the buffer is allocated, so a damaged size cannot ask for up to
    // 4 GB.
    if (size > kMaxMetafileBytes) return refuse("picture larger than a metafile may be");
    if (size > in.Remaining()) return refuse("picture runs past the end of the file");
    std::vector<uint8_t> bytes(size);
    in.Bytes(bytes.data(), size);
    std::string problem;
    auto picture = EmfPicture::FromBytes(std::move(bytes), &problem);
    if (!picture) return refuse("picture is not a sound metafile: " + problem);
    item.metafile = std::make_shared<const EmfPicture>(std::move(*picture));
    list.push_back(std::move(item));
  }
  return list;
}
