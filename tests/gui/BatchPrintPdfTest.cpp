// A batch of three drawing documents printed into one PDF page on the Qt printer, read back by poppler's pdfinfo
// and pdftoppm: one page, each document's band in its own colour, and the printing window unchanged.
#include "base/BinaryIo.h"
#include "base/StatusCodes.h"
#include "docwin/TOAKWin.h"
#include "platform/Printer.h"
#include "tests/support/QtBackendTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A document of one coloured band: the band's number (0 to 2) and its colour.
class TBandDocWin : public TOAKWin {
 public:
  static constexpr int32_t kKind = 778;
  TBandDocWin(Window* parent, const std::string& title) : TOAKWin(parent, title) {
    SetFileKind(kKind, 1);
    SetDocumentFilter("Pruge (*.PRG)|*.prg", "prg");
  }
  // Picks the third of the picture that DrawOnPrinter fills: 0 is the top one, 2 the bottom one.
  int16_t band = 0;
  ColorRef color = 0;

  // Writes the band as 16 bits and then the colour as 32 bits; ReadDocument must take them in the
  // same order and widths. The single writes are not checked here, so the result rests on
  // EndDocumentWrite.
  bool WriteDocument() override {
    if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
    OpenFile().Out().I16(band);
    OpenFile().Out().I32(static_cast<int32_t>(color));
    return EndDocumentWrite();
  }
  // Returns 0 on success. The values go into locals first and reach the fields only when the file
  // has ended well and the band is 0 to 2, so a failed read leaves the document as it was.
  int16_t ReadDocument() override {
    if (BeginDocumentRead() == 0) return ERR_CANNOT_OPEN;
    const int16_t freshBand = OpenFile().In().I16();
    const ColorRef freshColor = static_cast<ColorRef>(OpenFile().In().I32());
    if (!EndDocumentRead() || freshBand < 0 || freshBand > 2) return ERR_CANNOT_OPEN;
    band = freshBand;
    color = freshColor;
    return 0;
  }
  // Thirds are whole units: a picture 100 high gives bands of 33, band 2 covers 66 to 99 from the
  // top, and the last unit stays bare. Documents with different bands therefore never paint over
  // each other on a shared page.
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override {
    const int height = picture.Height() / 3;
    const int top = picture.top + band * height;
    dc.FillRect({picture.left, top, picture.right, top + height}, DeviceBrush::Solid(color));
    return true;
  }
  DeviceSize ScreenPictureSize() const override { return {300, 300}; }
  // The new document has the printing window's class, so it reads the files that window writes,
  // yet it holds its own band and colour.
  std::unique_ptr<TOAKWin> MakeBatchDocument() override { return std::make_unique<TBandDocWin>(nullptr, "pruga"); }
};

// Returns what the command wrote to its standard output; callers add 2>&1 to get its error text as
// well. The status is -1 when the pipe cannot be opened, otherwise what pclose gives: 0 for
// success, but an encoded wait status, not the bare exit code, for a failure.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return output;
  }
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  status = pclose(pipe);
  return output;
}

// The shell's "command -v" looks the name up without running the tool, and exits with 0 only if it
// finds it.
bool HasTool(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// The pixels of a binary PPM file (P6, 255 levels) as 0xRRGGBB.
std::vector<uint32_t> ReadPpm(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int levels = 0;
  in >> magic >> width >> height >> levels;
  // Exactly one whitespace character parts the header from the pixels, and >> leaves it unread.
  // Without this step every colour byte would be shifted by one.
  in.get();
  std::vector<uint32_t> pixels;
  // Checked before the buffer is made, which keeps it to 48,000,000 bytes at most. A missing file
  // also ends here, as its magic stays empty; the caller takes an empty result as a failure.
  if (magic != "P6" || levels != 255 || width <= 0 || height <= 0 || width > 4000 || height > 4000) return pixels;
  std::vector<unsigned char> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
    pixels.push_back((uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
  }
  return pixels;
}

class BatchPrintPdf : public QtBackendTest {};

TEST_F(BatchPrintPdf, ThreeDocumentsOnOnePageWhileThePrintingWindowKeepsItsOwn) {
  if (!HasTool("pdfinfo") || !HasTool("pdftoppm")) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) not installed";
  TBandDocWin window(nullptr, "vlastita.prg");
  ASSERT_TRUE(window.Create());
  // 160 is 0xA0, so the second colour must turn up in the raster as 0x00A000.
  const ColorRef colors[] = {MakeRgb(255, 0, 0), MakeRgb(0, 160, 0), MakeRgb(0, 0, 255)};
  std::vector<std::string> paths;
  // One window writes all three files, changing its band, colour and path before each write.
  for (int16_t i = 0; i < 3; ++i) {
    window.band = i;
    window.color = colors[i];
    paths.push_back(folders_.Dir().File("pruga" + std::to_string(i) + ".prg"));
    window.SetDocumentPath(paths.back(), true);
    ASSERT_TRUE(window.WriteDocument());
  }
  // A path with no file behind it goes second, so the batch is pruga0, nema, pruga1, pruga2. The
  // reading has to report it and still go on to the two after it.
  paths.insert(paths.begin() + 1, folders_.Dir().File("nema.prg"));
  // The window's own state differs from every document's: black is none of the three colours, so a
  // document read or drawn through the window itself would show in the checks after printing.
  window.band = 1;
  window.color = MakeRgb(0, 0, 0);
  const std::string ownPath = folders_.Dir().File("vlastita.prg");
  window.SetDocumentPath(ownPath, true);

  std::vector<TOAKWin::BatchFailure> failures;
  const auto documents = window.ReadBatchDocuments(paths, failures);
  ASSERT_EQ(documents.size(), 3u);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, paths[1]);
  EXPECT_EQ(failures[0].status, ERR_CANNOT_OPEN);

  PrinterSettings printer;
  printer.pdfPath = folders_.Dir().File("skupni-ispis.pdf");
  // Plain pointers into what `documents` owns, so that vector has to outlive the printing.
  std::vector<TOAKWin*> drawn;
  for (const auto& document : documents) drawn.push_back(document.get());
  ASSERT_TRUE(window.PrintDocuments(printer, drawn));
  EXPECT_EQ(window.band, 1);
  EXPECT_EQ(window.color, MakeRgb(0, 0, 0));
  EXPECT_EQ(window.DocumentPath(), ownPath);

  int status = 0;
  const std::string info = RunCommand("pdfinfo '" + printer.pdfPath + "' 2>&1", status);
  ASSERT_EQ(status, 0) << info;
  // The line break belongs to the match: without it, 10 or more pages would pass too.
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;

  const std::string prefix = folders_.Dir().File("seite");
  // With -singlefile the tool adds no page number, so the picture is found at the prefix plus
  // ".ppm".
  const std::string raster = RunCommand("pdftoppm -r 30 -singlefile '" + printer.pdfPath + "' '" + prefix + "' 2>&1", status);
  ASSERT_EQ(status, 0) << raster;
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = ReadPpm(prefix + ".ppm", width, height);
  ASSERT_FALSE(pixels.empty());
  // Each band is 3 inches wide and 1 inch high: at 30 ppi about 90 by 30 pixels of its colour.
  for (uint32_t rgb : {0xFF0000u, 0x00A000u, 0x0000FFu}) {
    // Only exact matches count, so pixels blended at a band's edge are left out. The bounds lie
    // around 90 * 30 = 2700: a missing band falls below 1500, and one of double height, about
    // 5400, goes over 4000.
    size_t count = 0;
    for (uint32_t pixel : pixels) count += pixel == rgb ? 1 : 0;
    EXPECT_GT(count, 1500u) << std::hex << rgb;
    EXPECT_LT(count, 4000u) << std::hex << rgb;
  }
  window.Destroy();
}

}  // namespace
