#pragma once
// A drawing surface that writes an enhanced metafile. It draws in the pixels of a reference screen (whose pixel
// size and millimetres go into the header) and keeps the header's frame (hundredths of a millimetre) and
// description as it is given them. Pens, brushes, fonts, colours, modes and the clip polygon are written lazily,
// just before the first primitive that uses them, so a caller may set them as often as it likes.
//
// Texts are written as UTF-16 with their advances; the metrics behind those advances come from the font record
// alone (no font engine is consulted: FixedFontMetrics.h).
#include "platform/DeviceState.h"
#include "platform/EmfRecords.h"

#include <string_view>
#include <vector>

class EmfWriter : public StatefulDeviceContext {
 public:
  // `description` is kept byte for byte (code page 1250, zero bytes included) and written as UTF-16.
  EmfWriter(const DeviceCaps& screen, const emf::Rect32& frame, std::string_view description);

  // Ends the metafile with its EOF record and returns its bytes; later drawing is ignored.
  std::vector<uint8_t> Finish();

  DeviceCaps Caps() const override;
  void LineTo(int x, int y) override;
  void Polyline(std::span<const DevicePoint> points) override;
  void Arc(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void Polygon(std::span<const DevicePoint> points) override;
  void Rectangle(const DeviceRect& rect) override;
  void Ellipse(const DeviceRect& bounds) override;
  void Chord(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void Pie(const DeviceRect& bounds, DevicePoint start, DevicePoint end) override;
  void FillRect(const DeviceRect& rect, const DeviceBrush& brush) override;
  void SetPixel(int x, int y, ColorRef color) override;
  ColorRef Pixel(int x, int y) const override;
  void TextOut(int x, int y, std::string_view text) override;
  DeviceSize TextExtent(std::string_view text) const override;
  TextMetrics GetTextMetrics() const override;
  void DrawBitmap(int x, int y, DeviceSize size, const Bitmap& bitmap, int srcX, int srcY, RasterOp op) override;
  // A metafile has no pixels to lend: null, and the caller draws straight into the metafile instead.
  std::unique_ptr<DeviceContext> CreateBitmapContext(Bitmap& target) override;

 private:
  // One kind of selectable object, written into two alternating handles so the old one can be deleted after
  // the new one is selected.
  template <typename Value>
  struct ObjectSlot {
    uint32_t firstHandle = 0;
    uint32_t handle = 0;  // 0: none made yet
    bool selected = false;
    Value value{};
  };

  size_t Begin(emf::RecordType type);
  void End(size_t start);
  void Simple(emf::RecordType type, std::initializer_list<uint32_t> values);
  void Extend(int x, int y);
  void ExtendRect(const DeviceRect& rect);
  template <typename Value, typename Make>
  void SyncObject(ObjectSlot<Value>& slot, const Value& value, Make make);
  void SyncPen();
  void SyncBrush();
  void SyncFont();
  void SyncModes(bool text);
  void SyncClip();
  void SyncAll(bool text);
  void WriteBrush(uint32_t handle, const DeviceBrush& brush);
  void WritePoly(emf::RecordType type, std::span<const DevicePoint> points);
  void WriteBoxed(emf::RecordType type, const DeviceRect& bounds, DevicePoint start, DevicePoint end);
  // A pen-and-brush shape: dropped after Finish, else written after the pending state. The points of a polyline or
  // polygon (fewer than two draw nothing), or the box of a rectangle or ellipse.
  bool ReadyForShape();
  void WriteShape(emf::RecordType type, std::span<const DevicePoint> points);
  void WriteShape(emf::RecordType type, const DeviceRect& box);

  DeviceCaps screen_;
  emf::Rect32 frame_;
  std::u16string description_;
  std::vector<uint8_t> body_;
  uint32_t records_ = 0;
  bool finished_ = false;
  bool anything_ = false;
  emf::Rect32 bounds_;

  ObjectSlot<DevicePen> pen_{1};
  ObjectSlot<DeviceBrush> brush_{3};
  ObjectSlot<LogFontRecord> font_{5};
  static constexpr uint32_t kScratchBrush = 7;
  static constexpr uint16_t kHandles = 8;

  // Modes as last written; -1 until the first write.
  int64_t textColor_ = -1, backgroundColor_ = -1, backgroundMode_ = -1, align_ = -1, rop_ = -1, fillMode_ = -1;
  bool clipWritten_ = false;
  bool clipped_ = false;
  std::vector<DevicePoint> clip_;
  FillMode clipMode_ = FillMode::Alternate;
};
