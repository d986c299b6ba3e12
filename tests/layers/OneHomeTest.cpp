// Concepts that have one home in the sources: the command ids (generated from resources/commands), the angle
// constants (base/Angles.h), the palette size (base/PaletteSize.h), the status codes (base/StatusCodes.h) and the
// reading of files (base/FileIo). A second definition anywhere in the code folders fails here, with the file and
// line. The checks of a step's operands and room have theirs in the dispatcher, and the geometry's branches in the
// geometry object: a step family that makes them again fails here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Finding {
  std::string file;
  int line;
  std::string text;
};

using LineTest = std::function<bool(const std::string&)>;

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the line assigns a number to an identifier that `name` accepts: "<identifier> = <digits>", and with
// `value` only that number.
bool AssignsNumber(const std::string& line, const std::function<bool(const std::string&)>& name,
                   const std::string& value = {}) {
  for (size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
    if (eq + 1 < line.size() && line[eq + 1] == '=') {
      ++eq;
      continue;
    }
    if (eq > 0 && std::string("=!<>+-*/%&|^").find(line[eq - 1]) != std::string::npos) continue;
    size_t end = eq;
    while (end > 0 && line[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && IsWordChar(line[begin - 1])) --begin;
    size_t digits = eq + 1;
    while (digits < line.size() && line[digits] == ' ') ++digits;
    size_t past = digits;
    while (past < line.size() && std::isdigit(static_cast<unsigned char>(line[past]))) ++past;
    if (begin == end || past == digits) continue;
    if (!value.empty() && (line.substr(digits, past - digits) != value || (past < line.size() && IsWordChar(line[past])))) {
      continue;
    }
    if (name(line.substr(begin, end - begin))) return true;
  }
  return false;
}

bool ContainsAny(const std::string& line, std::initializer_list<const char*> pieces) {
  for (const char* piece : pieces) {
    if (line.find(piece) != std::string::npos) return true;
  }
  return false;
}

bool IsCommandName(const std::string& word) { return word.rfind("CM_", 0) == 0; }

// kPaletteSize, kPaletteColors, kColourCount; not a record number such as kSetBkColor.
bool IsPaletteName(const std::string& word) {
  const bool colours = ContainsAny(word, {"Colour", "Color"}) && (word.back() == 's' || word.ends_with("Count"));
  return word.find("Palette") != std::string::npos || colours;
}

// ERR_..., STATUS_..., kStatus..., kError...: a status code given a number, whose message the status list's
// test would not see.
bool IsStatusName(const std::string& word) {
  for (const char* prefix : {"ERR_", "STATUS_", "kStatus", "kErr"}) {
    if (word.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// Digits of pi, pi / 2, 2 pi, 180 / pi and pi / 180, and the other ways of writing pi, in code (comments may
// name the value).
bool WritesAnAngleConstant(const std::string& line) {
  const std::string code = line.substr(0, line.find("//"));
  for (size_t at = code.find("M_PI"); at != std::string::npos; at = code.find("M_PI", at + 1)) {
    const bool before = at > 0 && IsWordChar(code[at - 1]);
    const bool after = at + 4 < code.size() && IsWordChar(code[at + 4]);
    if (!before && !after) return true;
  }
  return ContainsAny(code, {"3.14159", "1.570796", "6.283185", "57.29577", "0.0174532", "acos(-1"});
}

// A file opened for reading by hand: such a read waits for ever on a FIFO and takes a file of any size.
bool OpensAFile(const std::string& line) {
  const std::string code = line.substr(0, line.find("//"));
  return ContainsAny(code, {"std::ifstream", "std::fstream", "fopen(", "::open("});
}

// A cast to a canvas class, or a type query, on a line that names a canvas: paint code asks a canvas what it can
// do (Canvas::Can, FormsThatCan), never which kind of canvas it is.
bool AsksACanvasItsKind(const std::string& line) {
  const std::string code = line.substr(0, line.find("//"));
  for (size_t at = code.find("_cast<"); at != std::string::npos; at = code.find("_cast<", at + 1)) {
    const size_t close = code.find('>', at);
    if (code.substr(at, close == std::string::npos ? std::string::npos : close - at).find("Canvas") !=
        std::string::npos) {
      return true;
    }
  }
  return code.find("typeid(") != std::string::npos && code.find("anvas") != std::string::npos;
}

// A step executor's own check of what the dispatcher checks from the row (an object's existence, room in the
// tables, the counts a failed step keeps) or of the figure's geometry, which the geometry object answers.
bool ChecksWhatTheRowSays(const std::string& line) {
  const std::string code = line.substr(0, line.find("//"));
  return ContainsAny(code, {"PointExists(", "AllPointsExist(", "SegmentAlive(", "CircleAlive(", "IsDead(", "HasRoom(", ".Full()",
                            "AdjustObjectCounts(", "IsHyperbolic", "HyperbolicFlag", "SphericalFlag"});
}

const std::vector<std::string> kCodeFolders = {"base",     "kernel", "resources", "platform", "shell", "docwin",
                                               "draw",     "figure", "figwin",    "commands", "plane", "space",
                                               "sphere",   "special", "frame",    "app",      "tools", "fuzz"};

// Every line of the sources in `folders` (the code folders) that `test` accepts, except in the files of `home`.
std::vector<Finding> LinesMatching(const LineTest& test, const std::vector<std::string>& home,
                                   const std::vector<std::string>& folders = kCodeFolders) {
  const fs::path root = QUELMAR_SOURCE_DIR;
  std::vector<Finding> found;
  for (const std::string& folder : folders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      bool isHome = false;
      for (const std::string& h : home) isHome = isHome || relative.rfind(h, 0) == 0;
      if (isHome) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (test(line)) found.push_back({relative, number, line});
      }
    }
  }
  return found;
}

std::string Describe(const std::vector<Finding>& findings) {
  std::ostringstream out;
  for (const Finding& f : findings) out << "\n  " << f.file << ":" << f.line << ": " << f.text;
  return out.str();
}

TEST(OneHome, CommandIdsAreDefinedOnlyInTheCommandsBlocks) {
  const auto found = LinesMatching([](const std::string& line) { return AssignsNumber(line, IsCommandName); }, {});
  EXPECT_TRUE(found.empty()) << "name these commands in resources/commands/*.rsrc instead:" << Describe(found);
}

TEST(OneHome, FilesAreReadOnlyThroughBaseFileIo) {
  const auto found = LinesMatching(OpensAFile, {"base/FileIo.cpp"});
  EXPECT_TRUE(found.empty()) << "read through base/FileIo.h (ReadWholeFile, ReadAdmittedFile, ReadFileStart):"
                             << Describe(found);
}

TEST(OneHome, AngleConstantsAreDefinedOnlyInBaseAngles) {
  // The polyhedra generator computes its tables with the full extended pi on purpose, so that they read back bit
  // for bit.
  const auto found = LinesMatching(WritesAnAngleConstant, {"base/Angles.h", "tools/polyhedra/"});
  EXPECT_TRUE(found.empty()) << "use base/Angles.h:" << Describe(found);
}

TEST(OneHome, ThePaletteSizeIsDefinedOnlyInBasePaletteSize) {
  const auto found =
      LinesMatching([](const std::string& line) { return AssignsNumber(line, IsPaletteName, "25"); }, {"base/PaletteSize.h"});
  EXPECT_TRUE(found.empty()) << "use kPaletteColorCount from base/PaletteSize.h:" << Describe(found);
}

TEST(OneHome, StatusCodesAreDefinedOnlyInBaseStatusCodes) {
  const auto found = LinesMatching([](const std::string& line) { return AssignsNumber(line, IsStatusName); },
                                   {"base/StatusCodes.h"});
  EXPECT_TRUE(found.empty()) << "name these codes in base/StatusCodes.h, with their messages:" << Describe(found);
}

// The existence checks a step family may make: of points it finds in records or optional operands, which the
// row cannot name (a step refuses none of these for being gone).
struct AllowedCheck {
  const char* file;
  const char* code;
};
const AllowedCheck kAllowedChecks[] = {
    // A point known to lie on both curves (operand 6) is used only while it stands.
    {"plane/model/steps/Intersections.cpp", "const bool knownExists = known >= 0 && figure.Points().PointExists(known);"},
    {"sphere/model/steps/Intersections.cpp", "const bool sharedExists = figure.Points().PointExists(shared);"},
    // The highest label no point bears.
    {"plane/model/steps/Inversion.cpp", "if (!points.PointExists(points.PointOfLabel(code))) return code;"},
    // The circle that stood when the Soddy circles were first made (operand 12), matched while it stands.
    {"plane/model/steps/TriangleCircles.cpp", "if (figure.CircleAlive(standing)) {"},
    {"sphere/model/steps/TriangleCircles.cpp", "if (figure.CircleAlive(standing)) {"},
    // A search of the circle table.
    {"sphere/model/steps/TriangleCircles.cpp", "if (!figure.CircleAlive(c)) continue;"},
    // The points a sphere's and a disk's records stand on.
    {"space/model/steps/RoundIntersections.cpp",
     "if (!figure.PointExists(S) || !figure.PointExists(O) || !figure.PointExists(N)) {"},
    {"space/model/steps/RoundIntersections.cpp", "if (!figure.Points().AllPointsExist(3, s.points)) return ERR_NOT_FOUND;"},
    {"space/model/steps/RoundIntersections.cpp", "if (!figure.Points().AllPointsExist(2, s.points)) return ERR_NOT_FOUND;"},
    // The horocycle's first defining point gives the new point its group while it stands.
    {"figure/steps/PointsOnObjects.cpp", "if (horocycle && figure.Points().PointExists(record.references[0])) {"},
    // The polygons a point moves on are no table a row reserves in.
    {"figure/steps/PointsOnObjects.cpp", "if (objects.polygons.Full()) return ERR_TABLE_FULL;"},
    // An inversion makes as many images as its data give, and keeps its stored counts: it stops at a full table.
    {"plane/model/steps/Inversion.cpp", "if (objects_.circles.Full()) break;"},
    {"plane/model/steps/Inversion.cpp", "if (list.size() < 2 || objects_.segments.Full()) return;"},
};

std::string Trimmed(const std::string& line) {
  const size_t begin = line.find_first_not_of(' ');
  const size_t end = line.find_last_not_of(' ');
  return begin == std::string::npos ? std::string() : line.substr(begin, end - begin + 1);
}

TEST(StepFamilies, ExecutorsLeaveOperandRoomAndGeometryChecksToTheRowAndTheGeometryObject) {
  std::vector<bool> used(std::size(kAllowedChecks), false);
  const auto found = LinesMatching(ChecksWhatTheRowSays, {},
                                   {"plane/model/steps", "space/model/steps", "sphere/model/steps", "figure/steps"});
  std::vector<Finding> unexpected;
  for (const Finding& f : found) {
    bool allowed = false;
    for (std::size_t k = 0; k < std::size(kAllowedChecks); ++k) {
      if (f.file == kAllowedChecks[k].file && Trimmed(f.text) == kAllowedChecks[k].code) allowed = used[k] = true;
    }
    if (!allowed) unexpected.push_back(f);
  }
  EXPECT_TRUE(unexpected.empty()) << "declare these in the row (operands, .If, Counted, Refusing, reservations) or "
                                     "ask run.Geo():"
                                  << Describe(unexpected);
  for (std::size_t k = 0; k < std::size(kAllowedChecks); ++k) {
    EXPECT_TRUE(used[k]) << "no longer made, drop it from the allowed checks: " << kAllowedChecks[k].file << ": "
                         << kAllowedChecks[k].code;
  }
}

TEST(StepFamilies, TheLineTestFindsTheChecksItGuardsAgainst) {
  const struct {
    const char* text;
    bool found;
  } rows[] = {
      {"  if (!figure.PointExists(run.Operand(2))) return ERR_NOT_FOUND;", true},
      {"  if (!figure.Points().AllPointsExist(4, args)) return ERR_NOT_FOUND;", true},
      {"  if (!run.Figure().SegmentAlive(run.Operand(k))) return false;", true},
      {"  if (!figure.HasRoom(1, 0, 1)) return ERR_TABLE_FULL;", true},
      {"  figure.AdjustObjectCounts(2, 0, 0, 0, 0);", true},
      {"  if (objects.circles.Full()) return ERR_TABLE_FULL;", true},
      {"  if (figure.Geometry().IsHyperbolic()) {", true},
      {"  const bool sphere = SphericalFlag();", true},
      {"  const Position m = run.Geo().Midpoint(a, b);", false},
      {"  // the row checks PointExists for these", false},
  };
  for (const auto& row : rows) EXPECT_EQ(ChecksWhatTheRowSays(row.text), row.found) << row.text;
}

TEST(CanvasQuestions, NoCodeAsksACanvasItsKind) {
  const auto found = LinesMatching(AsksACanvasItsKind, {});
  EXPECT_TRUE(found.empty()) << "ask what the canvas can do (Canvas::Can) instead:" << Describe(found);
}

TEST(CanvasQuestions, TheLineTestFindsTheFormsItGuardsAgainst) {
  const struct {
    const char* text;
    bool found;
  } rows[] = {
      {"  if (dynamic_cast<DeviceCanvas*>(&canvas_) == nullptr) {", true},
      {"auto* svg = dynamic_cast<const SvgCanvas*>(canvas);", true},
      {"  auto& device = static_cast<DeviceCanvas&>(canvas);", true},
      {"  if (typeid(canvas) == typeid(PictexCanvas)) return;", true},
      {"  if (!canvas_.Can(kCanvasFills)) return;", false},
      {"  auto* dialog = dynamic_cast<TFaceDlg*>(child);  // not on a canvas", false},
      {"  // dynamic_cast<DeviceCanvas*> was the old way", false},
  };
  for (const auto& row : rows) EXPECT_EQ(AsksACanvasItsKind(row.text), row.found) << row.text;
}

// The tests find what they are meant to find.
TEST(OneHome, LineTestsFindTheFormsTheyGuardAgainst) {
  struct Row {
    const char* text;
    LineTest test;
    bool found;
  };
  const LineTest command = [](const std::string& line) { return AssignsNumber(line, IsCommandName); };
  const LineTest palette = [](const std::string& line) { return AssignsNumber(line, IsPaletteName, "25"); };
  const LineTest status = [](const std::string& line) { return AssignsNumber(line, IsStatusName); };
  const Row rows[] = {
      {"inline constexpr int CM_SAVE = 57;", command, true},
      {"constexpr int CM_X=1;", command, true},
      {"  if (id == CM_SAVE) return;", command, false},
      {"  bool same = CM_SAVE <= 60;", command, false},
      {"constexpr Real kDegreesPerRadian = 57.295779513082320876798L;", WritesAnAngleConstant, true},
      {"const double a = k * 2 * M_PI / 64;", WritesAnAngleConstant, true},
      {"const Real t = angle * PI / 180;", WritesAnAngleConstant, false},
      {"  {CM_PI_SYMBOL, &TOAKWing::CmPiSymbol, nullptr},", WritesAnAngleConstant, false},
      {"// pi = 3.141592653589793, not the full extended pi", WritesAnAngleConstant, false},
      {"return angle > 3.14159265358979323846L;  // more than half a turn", WritesAnAngleConstant, true},
      {"constexpr int kPaletteSize = 25;", palette, true},
      {"constexpr int kColourCount = 25;", palette, true},
      {"constexpr int kColourCount = 250;", palette, false},
      {"constexpr int kFirstColourName = 30;", palette, false},
      {"  kSetBkColor = 25,", palette, false},
      {"inline constexpr short STATUS_HISTORY_FULL = 190;", status, true},
      {"constexpr short kStatusNoMemory = 3;", status, true},
      {"static const int kErrorCannotSave=12;", status, true},
      {"  if (status == ERR_NOT_FOUND) return;", status, false},
      {"  short status = ERR_TABLE_FULL;", status, false},
      {"  const short errors = 0;", status, false},
  };
  for (const Row& row : rows) EXPECT_EQ(row.test(row.text), row.found) << row.text;
}

}  // namespace
