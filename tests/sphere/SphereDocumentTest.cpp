// The ".qls" document: a figure written, read and written again gives the same bytes and the same figure; files
// of another kind, of a newer version or damaged are refused with the window left as it was; older versions and
// the values the reader puts right.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "tests/sphere/SphereWindowFixture.h"

namespace {

// Where the blocks of a spherical document start, worked out by hand from the block sizes: the 858-byte settings
// header, the shorts (60), the flags (30), the view reals (200), the special characters (60), the measurements
// dialog (8), seven parameters (280), the axis lengths and the eye (60), the temporary trace and the two macro
// lists (42 each), the title (60), then the point tables (67 bytes a point).
constexpr std::size_t kShorts = 858;
constexpr std::size_t kFlags = kShorts + 60;
constexpr std::size_t kReals = kFlags + 30;
constexpr std::size_t kParameters = kReals + 200 + 60 + 8;
constexpr std::size_t kEye = kParameters + 280 + 30;
constexpr std::size_t kPointTables = kEye + 30 + 42 + 84 + 60;
constexpr std::size_t kVersion = 4;
constexpr std::size_t ShortAt(int k) { return kShorts + 2 * static_cast<std::size_t>(k); }
constexpr std::size_t RealAt(int k) { return kReals + 10 * static_cast<std::size_t>(k); }

void PutI16(std::vector<uint8_t>& bytes, std::size_t at, int16_t value) {
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
void PutI32(std::vector<uint8_t>& bytes, std::size_t at, int32_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<uint8_t>((value >> (8 * k)) & 0xFF);
}
void PutReal(std::vector<uint8_t>& bytes, std::size_t at, Real value) {
  std::memcpy(&bytes[at], &value, 10);
}
Real RealIn(const std::vector<uint8_t>& bytes, std::size_t at) {
  Real value = 0;
  std::memcpy(&value, &bytes[at], 10);
  return value;
}

class SphereDocument : public SphereWindowFixture {
 protected:
  // Points, a segment, a line, a circle with a point sliding on it, a fill and a free text: the blocks a figure
  // fills.
  void BuildFigure() {
    const int a = AddPoint(Front(-0.2L, -0.1L));
    const int b = AddPoint(Front(0.2L, -0.1L));
    const int c = AddPoint(Front(0, 0.25L));
    ASSERT_EQ(RunStep(STEP_SEGMENTS, {static_cast<short>(a), static_cast<short>(b), -1}), 0);
    ASSERT_EQ(RunStep(STEP_LINES, {static_cast<short>(b), static_cast<short>(c), -1}), 0);
    ASSERT_EQ(RunStep(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(c), static_cast<short>(a), -1}), 0);
    window_->Points().Definition(window_->Points().LastPoint() + 1).parameter = 0.3L;
    ASSERT_EQ(RunStep(STEP_MOVABLE_POINT_ON_CIRCLE, {static_cast<short>(c), static_cast<short>(a), 0}), 0);
    window_->Fills().push_back(TriangleFill(a, b, c, 5));
    window_->Camera().eye = {7, -6, 4};
    window_->SetDisplayMode(DISPLAY_HIDDEN_DOTTED);
  }

  // The bytes as a file of that name, opened in a new window: its status.
  int16_t OpenBytes(const std::vector<uint8_t>& bytes, const std::string& name = "opened.qls") {
    const std::string path = folders_.Dir().File(name);
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    window_->SetDocumentPath(path, true);
    return window_->LoadDocument();
  }
};

TEST_F(SphereDocument, WrittenReadAndWrittenAgainGivesTheSameBytesAndFigure) {
  BuildFigure();
  const std::vector<uint8_t> first = DocumentBytes("first.qls");
  const int lastPoint = window_->Points().LastPoint();
  const Point3 sliding = PositionOf(lastPoint);

  window_->Destroy();
  window_ = NewWindow();
  ASSERT_EQ(OpenBytes(first), 0);
  EXPECT_EQ(window_->Points().LastPoint(), lastPoint);
  EXPECT_EQ(window_->Objects().segments.Last(), 1);
  EXPECT_EQ(window_->Objects().circles.Last(), 0);
  EXPECT_EQ(window_->Fills().size(), 1u);
  EXPECT_EQ(window_->Camera().eye, (Point3{7, -6, 4}));
  EXPECT_EQ(PositionOf(lastPoint), sliding);
  const std::vector<uint8_t> second = DocumentBytes("second.qls");
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(second[i], first[i]) << "byte " << i;
}

TEST_F(SphereDocument, FilesItCannotTakeAreRefusedAndTheWindowKeepsItsFigure) {
  BuildFigure();
  const std::vector<uint8_t> good = DocumentBytes();
  const std::vector<uint8_t> kept = good;
  struct Row {
    const char* what;
    std::size_t at;
    int32_t value;
    bool shortValue;
    int16_t status;
  };
  const Row rows[] = {
      {"a space document", 0, 676, false, ERR_CANNOT_OPEN},
      {"a newer version", kVersion, 29, false, ERR_INCOMPATIBLE_VERSION},
      {"a last point beyond the table", ShortAt(6), 7878, true, ERR_CANNOT_OPEN},
      {"a last point below -1", ShortAt(6), -2, true, ERR_CANNOT_OPEN},
      {"more points than the file holds", ShortAt(6), 2000, true, ERR_CANNOT_OPEN},
      {"a parameter count beyond the table", ShortAt(26), 4, true, ERR_CANNOT_OPEN},
      {"a mouse tool that is none", ShortAt(1), 7, true, ERR_CANNOT_OPEN},
  };
  for (const Row& row : rows) {
    std::vector<uint8_t> bytes = good;
    if (row.shortValue) {
      PutI16(bytes, row.at, static_cast<int16_t>(row.value));
    } else {
      PutI32(bytes, row.at, row.value);
    }
    const std::size_t steps = window_->History().DoneList().size();
    EXPECT_EQ(OpenBytes(bytes, "bad.qls"), row.status) << row.what;
    EXPECT_EQ(window_->History().DoneList().size(), steps) << row.what;
  }
  // A file cut short anywhere is refused too.
  for (const std::size_t length : {kPointTables - 3, kPointTables + 70, good.size() - 1}) {
    EXPECT_EQ(OpenBytes(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(length)), "cut.qls"),
              ERR_CANNOT_OPEN)
        << length;
  }
  // The window still writes the document it had.
  EXPECT_EQ(DocumentBytes("again.qls"), kept);
}

// A free point stored far off the sphere, so far that the squares of its coordinates overflow, is put back onto it
// in its own direction (not at the origin, where the reopened file would lose it): the document saved after opening
// reopens to the same bytes.
TEST_F(SphereDocument, AFreePointStoredFarOffTheSphereComesBackOntoIt) {
  BuildFigure();
  std::vector<uint8_t> bytes = DocumentBytes();
  PutReal(bytes, kPointTables, -2e4855L);
  PutReal(bytes, kPointTables + 10, 6e-4947L);
  PutReal(bytes, kPointTables + 20, 0);
  ASSERT_EQ(OpenBytes(bytes), 0);
  EXPECT_EQ(PositionOf(0), (Point3{-1, 0, 0}));
  const std::vector<uint8_t> saved = DocumentBytes("saved.qls");
  ASSERT_EQ(OpenBytes(saved, "saved.qls"), 0);
  EXPECT_EQ(DocumentBytes("again.qls"), saved);
}

TEST_F(SphereDocument, OlderVersionsAndTheValuesTheReaderPutsRight) {
  const std::vector<uint8_t> good = DocumentBytes();
  std::vector<uint8_t> bytes = good;
  PutReal(bytes, RealAt(6), 0);     // a zoom factor of 0
  PutReal(bytes, RealAt(9), 2);     // two slider steps
  PutI16(bytes, ShortAt(24), 0);    // no fill mode
  PutI16(bytes, ShortAt(13), 40);   // a data column width
  PutI32(bytes, kVersion, 24);
  window_->figureOptions.dataColumnWidth = 17;
  ASSERT_EQ(OpenBytes(bytes), 0);
  EXPECT_EQ(window_->viewSteps.zoomFactor, 1.01L);
  EXPECT_EQ(window_->sliderScale.steps, 100);
  EXPECT_EQ(window_->sliderScale.pageStep, 10);
  EXPECT_EQ(window_->figureOptions.fillMode, 901);
  // Version 24 stores no column width: the window's stays.
  EXPECT_EQ(window_->figureOptions.dataColumnWidth, 17);
  // Written again, the document is of today's version with the values put right.
  const std::vector<uint8_t> rewritten = DocumentBytes("rewritten.qls");
  EXPECT_EQ(RealIn(rewritten, RealAt(6)), 1.01L);
  EXPECT_EQ(rewritten[kVersion], 28);
}

TEST_F(SphereDocument, AnUnprotectedFigureHasNoProtectionBlock) {
  const std::vector<uint8_t> bytes = DocumentBytes();
  EXPECT_EQ(bytes[ShortAt(27)], 0);
  EXPECT_EQ(bytes[ShortAt(26)], 3);
  EXPECT_EQ(RealIn(bytes, kEye), 6);
  ASSERT_EQ(OpenBytes(bytes), 0);
  EXPECT_EQ(window_->ProtectionFlags(), 0);
}

}  // namespace
