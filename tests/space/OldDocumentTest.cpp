// Space documents of older versions, written here byte by byte from the file's layout (the settings header, the
// fixed blocks, the point tables and the history records), opened through "Datoteka > Otvori" of a real space
// window on the headless back end. Each holds a cube of edge 2 with a disk on its first edge, and face and surface
// attribute steps in the form of its version; the figure the replay gives is checked against values worked out by
// hand, and saving writes today's version, which opens to the same figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "space/model/RoundSurfaces.h"
#include "tests/space/OpenedWindows.h"
#include "tests/space/SpaceWindowFixture.h"
#include "tests/support/WindowAnswers.h"

namespace {

// Little-endian bytes as the file has them.
class Bytes {
 public:
  void U8(int v) { data_.push_back(static_cast<uint8_t>(v)); }
  void I16(int v) {
    U8(v & 0xff);
    U8((v >> 8) & 0xff);
  }
  void I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) U8(static_cast<int>((u >> (8 * k)) & 0xff));
  }
  void Zeros(std::size_t n) { data_.insert(data_.end(), n, 0); }
  // A text in a zero-filled field of n bytes.
  void Text(const std::string& text, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) U8(k < text.size() ? static_cast<unsigned char>(text[k]) : 0);
  }
  // The 10-byte extended real: 64 bits of mantissa with its leading one, then the sign and the exponent biased by
  // 16383.
  void Real80(long double v) {
    if (v == 0) {
      Zeros(10);
      return;
    }
    const bool negative = v < 0;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(v), &exponent);  // in [1/2, 1)
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    for (int k = 0; k < 8; ++k) U8(static_cast<int>((mantissa >> (8 * k)) & 0xff));
    I16((negative ? 0x8000 : 0) | (exponent - 1 + 16383));
  }
  const std::vector<uint8_t>& Data() const { return data_; }
  std::size_t Size() const { return data_.size(); }

 private:
  std::vector<uint8_t> data_;
};

constexpr int kSpaceKind = 676;
constexpr int kCubeColour = 1;

// The settings header of 858 bytes: kind, version, placement, print format, ten fonts, fifteen colour slots.
void Header(Bytes& out, int version) {
  out.I32(kSpaceKind);
  out.I32(version);
  for (int32_t v : {40, 30, 520, 420, 0, 0, 0}) out.I32(v);  // x, y, width, height, maximised, option, palette
  for (int32_t v : {0, 0, 0, 0, 0, 1}) out.I32(v);            // print: default scale, width, offsets, frame, colour
  out.I32(10);                                                // fonts
  out.I32(15);                                                // colour slots
  out.Zeros(12);
  for (int f = 0; f < 10; ++f) out.I32(10);  // point sizes
  for (int f = 0; f < 10; ++f) {
    // LOGFONTA: height -13, width, escapement, orientation, weight 400, five bytes, charset 238, three bytes, face.
    for (int32_t v : {-13, 0, 0, 0, 400}) out.I32(v);
    for (int b : {0, 0, 0, 238, 0, 0, 0, 0}) out.U8(b);
    out.Text("Arial", 32);
  }
  for (int f = 0; f < 10; ++f) out.I32(0);  // black
  out.Zeros(68);
  for (int c = 0; c < 15; ++c) out.I16(c);
  EXPECT_EQ(out.Size(), 858u);
}

struct OldStep {
  int code;
  std::vector<int> operands;  // from operand 0; the rest -1
  int variant = 0;
  std::string t1;
};

// One 278-byte history record.
void Step(Bytes& out, int sequence, const OldStep& step) {
  out.I16(sequence);
  out.I16(step.code);
  for (int k = 0; k < 40; ++k) out.I16(k < static_cast<int>(step.operands.size()) ? step.operands[k] : -1);
  out.Zeros(60);
  for (int k = 0; k < 3; ++k) out.I16(-1);
  out.U8(step.variant);
  out.Text(step.t1, 41);
  out.Text("", 41);
  out.Text("", 41);
  out.I32(0);
}

// The cube's corners for the anchor at the origin and edge 2, then the disk's rim point as some earlier run left
// it (the replay computes it again).
const long double kPoints[9][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2},
                                   {2, 0, 2}, {2, 2, 2}, {0, 2, 2}, {0, 1, 0}};

// The whole document of a version older than today's.
std::vector<uint8_t> OldFile(int version, const std::vector<OldStep>& steps) {
  Bytes out;
  Header(out, version);
  // 30 shorts: decimals 3, no tool, grain 2, slider steps 100, labels, dotted colour 8, last point 8, mode 0, label
  // offset 10, no macro, PiCTeX 0, 0, column width 33, graduation 10, three parameters, no protection, next surface
  // id 5 (which a file before 23 does not keep).
  for (int v : {3, 0, 2, 100, 0, 8, 8, 0, 10, -1, -1, 0, 0, 33, 10, 3, 0, 5}) out.I16(v);
  out.Zeros(2 * 12);
  // 30 flags: convexity, keep labels, no graph window, axes shown, edges; sliders 3..5 closed; the constant ones.
  uint8_t flags[30] = {};
  for (int k : {1, 2, 3, 4, 7, 9, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29}) flags[k] = 1;
  for (uint8_t f : flags) out.U8(f);
  // 20 reals: view centre, half width 6, animation speed, turning step 5 degrees, scene scale, zoom.
  for (long double v : {0.0L, 0.0L, 6.0L, 0.2L, 0.08726646259971647884618L, 1.0L, 1.01L}) out.Real80(v);
  for (int k = 7; k < 20; ++k) out.Real80(0);
  out.I32(100);  // measurements dialog
  out.I32(120);
  // Parameters: from 24 on seven records of four reals, before six of three (no stop-at value).
  const bool whole = version >= 24;
  for (int p = 0; p < (whole ? 7 : 6); ++p) {
    out.Real80(-1);
    out.Real80(0.25L * (p + 1));
    out.Real80(3);
    if (whole) out.Real80(5);
  }
  for (long double v : {1.0L, 1.0L, 1.0L}) out.Real80(v);  // axis lengths
  for (long double v : {60.0L, 80.0L, 60.0L}) out.Real80(v);  // eye
  out.Zeros(8);
  for (int k = 0; k < 21; ++k) out.I16(-1);  // macro variables
  for (int k = 0; k < 21; ++k) out.I16(-1);  // map onto
  out.Text("kocka", 60);
  out.Text("C:\\KOCKA.QL3", 256);
  for (const auto& p : kPoints) {
    for (long double c : p) out.Real80(c);
  }
  // Label records: code, shown, marker 2, the box, the offsets.
  for (int i = 0; i < 9; ++i) {
    out.I16(i);
    out.U8(1);
    out.I16(2);
    out.Zeros(12);
  }
  for (int code = 0; code < 9; ++code) out.I16(code);  // label A is point 0, ...
  out.I16(static_cast<int>(steps.size()));
  for (std::size_t s = 0; s < steps.size(); ++s) Step(out, static_cast<int>(s), steps[s]);
  out.I16(0);  // traces
  out.I16(0);  // free texts
  out.I16(0);  // measure texts
  out.I16(0);  // user functions
  out.I16(0);  // pictures
  out.I16(0);  // highlighted segments
  return out.Data();
}

// The cube of edge 2 (a cube: variant 1) and the disk of radius 1 about A with its axis through B.
const OldStep kCube{STEP_CUBOID, {-1, -1, -1, -1}, 1, "2"};
const OldStep kDisk{STEP_DISK, {0, 1, 1}, 0, "1"};

struct OldCase {
  const char* what;
  int version;
  std::vector<OldStep> steps;
  // What the replay gives: the colour of each of the six faces, which face is transparent, the disk's fill colour.
  int colours[6];
  int transparentFace;
  int diskFill;
};

std::vector<OldCase> Cases() {
  return {
      // Faces named by their vertices (V1 V2 V6 V5 is face 1, V5..V8 face 5), the disk by its kind and points.
      {"version 22", 22,
       {kCube, kDisk, {STEP_FACE_COLOUR, {-1, 4, 0, 1, 5, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4}, 0, ""},
        {STEP_FILL_COLOUR, {-1, 7, ROUND_DISK, 0, 1, 8}, 0, ""},
        {STEP_OPAQUE_FACES, {-1, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                             -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4}, 0, ""}},
       {kCubeColour, 4, kCubeColour, kCubeColour, kCubeColour, kCubeColour}, 5, 7},
      // Faces named by their index or typed labels (ABCD is the bottom, face 0), the disk by its index.
      {"version 15", 15,
       {kCube, kDisk, {STEP_FACE_COLOUR, {2, 6}, 0, ""}, {STEP_FACE_COLOUR, {-1, 4}, 0, "ABCD"},
        {STEP_OPAQUE_FACES, {3}, 0, ""}, {STEP_FILL_COLOUR, {0, 8}, 0, ""}},
       {4, kCubeColour, 6, kCubeColour, kCubeColour, kCubeColour}, 3, 8},
  };
}

class OldDocument : public SpaceWindowFixture {
 protected:
  TKestRMWin& Open(const std::string& path) { return opened_.Open(backend_, path); }

  // The figure as the checks compare it.
  struct Figure {
    std::vector<Point3> points;
    std::vector<std::string> labels;
    std::vector<int> colours;
    std::vector<int> transparent;
    int surfaces = 0;
    int diskFill = 0;
    int diskId = 0;
    bool operator==(const Figure&) const = default;
  };
  static Figure Take(const TKestRMWin& window) {
    const SpaceFigure& figure = window.Space();
    Figure f;
    for (int i = 0; i <= figure.Points().LastPoint(); ++i) {
      f.points.push_back(figure.Position(i));
      f.labels.push_back(figure.Points().PointLabelText(i));
    }
    for (int k = 0; k <= figure.LastFace(); ++k) {
      f.colours.push_back(figure.FaceAt(k).fillColor);
      f.transparent.push_back(figure.FaceAt(k).flag);
    }
    f.surfaces = figure.LastRoundSurface() + 1;
    if (f.surfaces > 0) {
      f.diskFill = figure.RoundSurfaceAt(0).fillColour;
      f.diskId = RoundSurfaceId(figure.RoundSurfaceAt(0));
    }
    return f;
  }

  OpenedWindows opened_;
};

TEST_F(OldDocument, OlderVersionsOpenToTheFigureTheirStepsDescribeAndSaveAsToday) {
  for (const OldCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::string path = folders_.Dir().File(std::string("stari") + std::to_string(c.version) + ".ql3");
    ASSERT_TRUE(WriteFileAtomically(path, OldFile(c.version, c.steps)));
    TKestRMWin& window = Open(path);
    const SpaceFigure& figure = window.Space();
    ASSERT_EQ(window.History().DoneList().size(), c.steps.size());
    EXPECT_TRUE(backend_.MessageBoxes().empty());

    // The cube's eight corners where the point table put its anchor, and the rim point at distance 1 from A on
    // the plane through A perpendicular to AB.
    ASSERT_EQ(figure.Points().LastPoint(), 8);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(figure.Position(i), (Point3{kPoints[i][0], kPoints[i][1], kPoints[i][2]})) << i;
    }
    const Point3 rim = figure.Position(8);
    EXPECT_NEAR(static_cast<double>(rim.x), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(std::sqrt(rim.y * rim.y + rim.z * rim.z)), 1, 1e-15);
    EXPECT_EQ(figure.Points().PointLabelText(0), "A");
    EXPECT_EQ(figure.Points().PointLabelText(8), "I");

    // Six faces with the colours and the transparency the attribute steps gave; one disk.
    ASSERT_EQ(figure.LastFace(), 5);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(figure.FaceAt(k).fillColor, c.colours[k]) << "face " << k;
      EXPECT_EQ(figure.FaceAt(k).flag != 0, k == c.transparentFace) << "face " << k;
    }
    ASSERT_EQ(figure.LastRoundSurface(), 0);
    EXPECT_EQ(figure.RoundSurfaceAt(0).kind, ROUND_DISK);
    EXPECT_EQ(figure.RoundSurfaceAt(0).fillColour, c.diskFill);
    // A file before 23 keeps no surface ids: the counter starts again at 0 and the disk draws id 1.
    EXPECT_EQ(RoundSurfaceId(figure.RoundSurfaceAt(0)), 1);
    EXPECT_EQ(figure.SurfaceIdCounter(), 1);

    // The settings of the file; the parameters without a stop-at value keep the window's.
    EXPECT_EQ(window.GetNumberFormat().decimals, 3);
    EXPECT_TRUE(window.axes.shown);
    EXPECT_EQ(window.Camera().eye, (Point3{60, 80, 60}));
    EXPECT_EQ(window.Evaluator().Parameters()[2].lower, -1);
    EXPECT_EQ(window.Evaluator().Parameters()[2].value, 0.75L);
    EXPECT_EQ(window.Evaluator().Parameters()[2].upper, 3);
    EXPECT_EQ(window.Evaluator().Parameters()[2].stopAt, AnimationParameter{}.stopAt);
    EXPECT_FALSE(window.IsModified());

    // Saved, the file is of today's version; opened again, it is the same figure, and saves to the same bytes.
    const Figure first = Take(window);
    const std::string today = folders_.Dir().File(std::string("danas") + std::to_string(c.version) + ".ql3");
    window.SetDocumentPath(today, true);
    ASSERT_TRUE(window.WriteDocument());
    std::vector<uint8_t> saved;
    ASSERT_TRUE(ReadWholeFile(today, saved));
    ASSERT_GE(saved.size(), 8u);
    EXPECT_EQ(saved[4] | saved[5] << 8 | saved[6] << 16 | saved[7] << 24, 28);
    TKestRMWin& again = Open(today);
    EXPECT_EQ(Take(again), first);
    const std::string twice = folders_.Dir().File(std::string("opet") + std::to_string(c.version) + ".ql3");
    again.SetDocumentPath(twice, true);
    ASSERT_TRUE(again.WriteDocument());
    std::vector<uint8_t> savedAgain;
    ASSERT_TRUE(ReadWholeFile(twice, savedAgain));
    EXPECT_TRUE(savedAgain == saved);
  }
}

// A file whose version is newer than today's is refused with "nespojive inačice!" and its name, and the window
// keeps its figure.
TEST_F(OldDocument, ANewerVersionIsRefused) {
  const std::string path = folders_.Dir().File("novi.ql3");
  ASSERT_TRUE(WriteFileAtomically(path, OldFile(29, {kCube})));
  AddPoints({{1, 2, 3}});
  // The changes are not saved.
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  backend_.QueueFileDialogAnswer(path);
  ASSERT_TRUE(window_->ExecuteCommand(CM_OPEN));
  EXPECT_EQ(LastBoxText(backend_), "nespojive inačice!\n" + path);
  EXPECT_EQ(window_->Space().Points().LastPoint(), 0);
}

}  // namespace
