// Settings files (the settings header and the block of setting areas): what the reader accepts, the writer writes
// back to bytes the reader accepts again with the same content. The palette entries a file may carry are read
// but never written, so they are left out of the comparison.
#include "fuzz/support/FuzzSupport.h"

#include <cmath>
#include <cstring>

namespace {

struct SettingsContent {
  SettingsHeader header;
  SettingsAreas areas;
  std::string lastPath;
};

bool Read(const uint8_t* data, size_t size, int32_t kind, SettingsContent& content) {
  BinReader in(data, size);
  if (ReadSettingsHeader(in, kind, content.header) == 0) return false;
  return ReadIniSettingsBlock(in, content.areas, content.lastPath);
}

std::vector<uint8_t> Write(const SettingsContent& content) {
  BinWriter out;
  WriteSettingsHeader(out, content.header);
  WriteIniSettingsBlock(out, content.areas, content.lastPath);
  return out.Data();
}

// The print values are stored in hundredths.
long long Hundredths(Real value) { return std::llround(value * 100); }

template <typename Area>
bool SameReals(const Area& a, const Area& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameReal80(a[i], b[i])) return false;
  }
  return true;
}

void RequireSame(const SettingsContent& a, const SettingsContent& b) {
  const SettingsHeader& x = a.header;
  const SettingsHeader& y = b.header;
  Require(x.kind == y.kind && x.version == y.version, "kind and version");
  Require(x.placement.x == y.placement.x && x.placement.y == y.placement.y &&
              x.placement.width == y.placement.width && x.placement.height == y.placement.height &&
              x.placement.maximized == y.placement.maximized,
          "placement");
  Require(x.colorChangeModifies == y.colorChangeModifies, "colour option");
  Require(Hundredths(x.print.inchesPerUnit) == Hundredths(y.print.inchesPerUnit) &&
              Hundredths(x.print.pictureWidth) == Hundredths(y.print.pictureWidth) &&
              Hundredths(x.print.leftOffset) == Hundredths(y.print.leftOffset) &&
              Hundredths(x.print.topOffset) == Hundredths(y.print.topOffset),
          "print values");
  Require(x.print.framePicture == y.print.framePicture && x.print.colorPrinter == y.print.colorPrinter, "print flags");
  for (size_t i = 0; i < x.fonts.size(); ++i) {
    Require(x.fonts[i].pointSize == y.fonts[i].pointSize && x.fonts[i].font == y.fonts[i].font &&
                x.fonts[i].color == y.fonts[i].color,
            "font slots");
  }
  Require(x.colorSlots == y.colorSlots, "colour slots");
  Require(a.areas.a == b.areas.a && a.areas.b == b.areas.b && a.areas.c == b.areas.c, "integer areas");
  Require(SameReals(a.areas.d, b.areas.d) && SameReals(a.areas.e, b.areas.e) && SameReals(a.areas.f, b.areas.f),
          "real areas");
  Require(a.areas.g == b.areas.g && a.areas.h == b.areas.h && a.areas.i == b.areas.i, "byte areas");
  Require(a.lastPath == b.lastPath, "last document path");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The kind the file names is the kind expected, so that the rest of the file is reached.
  int32_t kind = 0;
  if (size >= 4) {
    BinReader start(data, 4);
    kind = start.I32();
  }
  SettingsContent first;
  if (!Read(data, size, kind, first)) return 0;
  const std::vector<uint8_t> written = Write(first);
  SettingsContent second;
  Require(Read(written.data(), written.size(), kind, second), "written settings are read again");
  RequireSame(first, second);
  Require(Write(second) == written, "written again to the same bytes");
  return 0;
}
