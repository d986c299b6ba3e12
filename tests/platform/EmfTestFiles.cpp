/*
 * Supplies what the metafile tests share: a screen with round measures, a scene to draw, a builder
 * for hand-made streams and a place for files. DrawScene works on any DeviceContext, so the same
 * calls can go to a writer or straight to a recording surface. Builder gathers records through
 * Record and Raw, and Finish wraps them in a header and an EOF record.
 */
#include "tests/platform/EmfTestFiles.h"

#include <filesystem>
#include <unistd.h>

namespace emftest {

// Both directions have 4 pixels per millimetre, so one pixel is 25 hundredths and frames such as
// 10000 by 7500 convert without rounding.
DeviceCaps ExactScreen() {
  DeviceCaps caps;
  caps.horzRes = 1000;
  caps.vertRes = 800;
  caps.horzSizeMm = 250;
  caps.vertSizeMm = 200;
  return caps;
}

// The round-trip tests rely on this scene having one rectangle, one text and a first line with a
// pen 3 wide; change them together.
void DrawScene(DeviceContext& dc) {
  dc.SetPen(DevicePen::Solid(MakeRgb(200, 0, 0), 3));
  dc.MoveTo(10, 10);
  dc.LineTo(390, 10);
  dc.SetPen({PenStyle::Dash, 1, MakeRgb(0, 0, 255)});
  const DevicePoint zigzag[] = {{10, 40}, {60, 80}, {110, 40}, {160, 80}};
  dc.Polyline(zigzag);
  dc.SetBrush(DeviceBrush::Hatched(MakeRgb(0, 128, 0), HatchStyle::DiagonalCross));
  dc.SetFillMode(FillMode::Winding);
  const DevicePoint triangle[] = {{200, 40}, {260, 120}, {180, 120}};
  dc.Polygon(triangle);
  dc.SetPen(DevicePen::Solid(0));
  dc.SetBrush(DeviceBrush::Solid(MakeRgb(255, 255, 0)));
  dc.Rectangle({20, 140, 120, 200});
  dc.Ellipse({140, 140, 240, 200});
  dc.SetBrush(DeviceBrush::Null());
  dc.Arc({260, 140, 360, 200}, {360, 170}, {260, 170});
  dc.SetBrush(DeviceBrush::Solid(MakeRgb(0, 255, 255)));
  dc.Chord({20, 210, 100, 290}, {100, 250}, {20, 250});
  dc.Pie({120, 210, 200, 290}, {200, 250}, {160, 210});
  LogFontRecord font;
  font.height = -18;
  font.weight = 700;
  font.italic = 1;
  font.charSet = 238;
  font.escapement = 900;
  font.SetFaceName("Liberation Serif");
  dc.SetFont(font);
  dc.SetTextColor(MakeRgb(10, 20, 30));
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline});
  // The literal is split because a hex escape takes in every hex digit after it: the letter a
  // would otherwise join \xE8.
  dc.TextOut(300, 260, "\x9Ailje \xE8" "a\xE8" "ak");  // code page 1250 letters
  dc.SetPixel(5, 295, MakeRgb(1, 2, 3));
  // The clip and the Xor mode apply to one line only; the restore keeps them off the bottom line.
  dc.SaveState();
  const DevicePoint clip[] = {{220, 220}, {390, 220}, {390, 290}};
  dc.SetClipPolygon(clip, FillMode::Alternate);
  dc.SetRasterOp(RasterOp::Xor);
  dc.MoveTo(220, 290);
  dc.LineTo(390, 220);
  dc.RestoreState();
  dc.MoveTo(0, 299);
  dc.LineTo(399, 299);
}

void Builder::Record(uint32_t type, std::initializer_list<uint32_t> values) {
  emf::PutU32(body_, type);
  emf::PutU32(body_, static_cast<uint32_t>(8 + 4 * values.size()));
  for (uint32_t v : values) emf::PutU32(body_, v);
  ++records_;
}

void Builder::Raw(uint32_t type, const std::vector<uint8_t>& payload) {
  emf::PutU32(body_, type);
  // The size is rounded up to the 4-byte grid and the loop below pads to match: 5 payload bytes
  // give 8 + 8 = 16.
  emf::PutU32(body_, static_cast<uint32_t>(8 + (payload.size() + 3) / 4 * 4));
  body_.insert(body_.end(), payload.begin(), payload.end());
  while (body_.size() % 4 != 0) body_.push_back(0);
  ++records_;
}

std::vector<uint8_t> Builder::Finish(const emf::Rect32& frame, uint16_t handles, int deviceWidth, int deviceHeight,
                                     int mmWidth, int mmHeight) const {
  std::vector<uint8_t> out;
  emf::PutU32(out, emf::kHeader);
  emf::PutU32(out, 88);
  emf::PutRect(out, {0, 0, deviceWidth - 1, deviceHeight - 1});
  emf::PutRect(out, frame);
  emf::PutU32(out, emf::kSignature);
  emf::PutU32(out, emf::kVersion);
  emf::PutU32(out, static_cast<uint32_t>(88 + body_.size() + emf::kEofSize));
  // The 2 stands for the header and the EOF record, which are not in body_. Finish leaves the
  // builder unchanged, so it can be called again.
  emf::PutU32(out, records_ + 2);
  emf::PutU16(out, handles);
  emf::PutU16(out, 0);
  for (int i = 0; i < 3; ++i) emf::PutU32(out, 0);
  emf::PutI32(out, deviceWidth);
  emf::PutI32(out, deviceHeight);
  emf::PutI32(out, mmWidth);
  emf::PutI32(out, mmHeight);
  out.insert(out.end(), body_.begin(), body_.end());
  for (uint32_t v : {static_cast<uint32_t>(emf::kEof), 20u, 0u, 16u, 20u}) emf::PutU32(out, v);
  return out;
}

std::string TempPath(const std::string& name) {
  // The process id keeps test programs running at the same time out of each other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("quelmar-emf-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

}  // namespace emftest
