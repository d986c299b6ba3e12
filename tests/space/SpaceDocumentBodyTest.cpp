// The space document body on its own, without a window: the view block, the title, the emptied file-name field
// and the label map at offsets worked out by hand from the format (body offsets, the settings header not counted),
// and a body with each optional part there and left out reading back and writing the same bytes again.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BinaryIo.h"
#include "docwin/Protection.h"
#include "space/SpaceDocumentFile.h"
#include "tests/support/Bytes.h"

namespace {

// Body offsets: shorts (30 x 2), flags (30), view reals (20 x 10), the measurements dialog (2 x 4), seven
// parameters (7 x 40), axis lengths and eye (2 x 30), 8 reserved bytes, two macro lists (2 x 42), the title (60),
// the file-name field (256), then per point a Point3 (30), then per point a label record (17), then per point
// an int16 of the label map.
constexpr std::size_t kFlags = 60;
constexpr std::size_t kMeasureDialog = 290;
constexpr std::size_t kAxisLengths = 578;
constexpr std::size_t kEye = 608;
constexpr std::size_t kReserved = 638;
constexpr std::size_t kMacroLists = 646;
constexpr std::size_t kMapOnto = 688;
constexpr std::size_t kTitle = 730;
constexpr std::size_t kFileName = 790;
constexpr std::size_t kPoints = 1046;
constexpr std::size_t kMacroListSize = 42;

std::vector<uint8_t> BodyBytes(const SpaceDocument& document) {
  BinWriter out;
  WriteSpaceDocument(out, document);
  return out.Data();
}

bool ReadBody(const std::vector<uint8_t>& bytes, SpaceDocument& document) {
  BinReader in(bytes);
  return ReadSpaceDocument(in, SPACE_FILE_VERSION, document) && in.Remaining() == 0;
}

// Three points: the first two bear labels 1 and 0, the third none; the label map names label 0's and label 1's
// points and stops short of label 2, which the writer fills in as free.
SpaceDocument MarkedDocument() {
  SpaceDocument document;
  document.settings.measureDialogX = 40;
  document.settings.measureDialogY = 30;
  document.axisLengths = {3, 4, 5};
  document.eye = {7, 8, 9};
  document.macroVariables = {0, -1};
  document.mapOnto = {2, -1};
  document.title = "Kocka";
  document.positions = {{1, 2, 3}, {4, 5, 6}, {-1, -2, -3}};
  document.labels.resize(3);
  document.labels[0].code = 1;
  document.labels[1].code = 0;
  document.labels[1].offsetX = 6;
  document.labelMap = {1, 0};
  return document;
}

TEST(SpaceDocumentBody, TheLooseFieldsStandAtTheirOffsets) {
  const std::vector<uint8_t> body = BodyBytes(MarkedDocument());
  const std::size_t labels = kPoints + 3 * 30;
  const std::size_t labelMap = labels + 3 * 17;
  ASSERT_GT(body.size(), labelMap + 3 * 2);
  EXPECT_EQ(I32At(body, kMeasureDialog), 40);
  EXPECT_EQ(I32At(body, kMeasureDialog + 4), 30);
  const struct {
    const char* name;
    std::size_t offset;
    long double value;
  } reals[] = {
      {"axis length x", kAxisLengths, 3},  {"axis length z", kAxisLengths + 20, 5}, {"eye x", kEye, 7},
      {"eye z", kEye + 20, 9},             {"point 0 x", kPoints, 1},               {"point 2 z", kPoints + 80, -3},
  };
  for (const auto& r : reals) EXPECT_TRUE(Real80BytesAt(body, r.offset, r.value)) << r.name;
  for (std::size_t i = kReserved; i < kMacroLists; ++i) EXPECT_EQ(U8At(body, i), 0) << i;
  const struct {
    const char* name;
    std::size_t offset;
    int16_t value;
  } shorts[] = {
      {"the first macro point", kMacroLists, 0},
      {"the point it maps onto", kMapOnto, 2},
      {"point 0's label", labels, 1},
      {"point 1's label", labels + 17, 0},
      {"point 1's label offset", labels + 17 + 13, 6},
      {"point 2 bears none", labels + 34, -1},
      {"label 0 is on point 1", labelMap, 1},
      {"label 1 is on point 0", labelMap + 2, 0},
      {"label 2 is free", labelMap + 4, -1},
      {"the history follows", labelMap + 6, 0},
  };
  for (const auto& s : shorts) EXPECT_EQ(I16At(body, s.offset), s.value) << s.name;
  EXPECT_EQ(TextAt(body, kTitle, 60), "Kocka");
  for (std::size_t i = kTitle + 5; i < kFileName + 256; ++i) ASSERT_EQ(U8At(body, i), 0) << i;
}

TEST(SpaceDocumentBody, TheTitleIsCutToItsFieldAndReadBack) {
  for (const auto& [title, read] : {std::pair{std::string(), std::string()},
                                    std::pair{std::string(59, 't'), std::string(59, 't')},
                                    std::pair{std::string(90, 't'), std::string(59, 't')}}) {
    SpaceDocument document = MarkedDocument();
    document.title = title;
    const std::vector<uint8_t> body = BodyBytes(document);
    EXPECT_EQ(U8At(body, kTitle + 59), 0);
    SpaceDocument back;
    ASSERT_TRUE(ReadBody(body, back)) << title.size();
    EXPECT_EQ(back.title, read);
  }
}

// A body whose optional parts are each written or left out.
struct Parts {
  const char* name;
  bool secondMacroList;
  bool highlights;
  bool protection;
  bool graphState;
  bool notebook;
};

TEST(SpaceDocumentBody, EveryOptionalPartThereOrLeftOutReadsBack) {
  // Highlights are left out only where they end the body.
  const Parts cases[] = {
      {"everything there", true, true, true, true, true},
      {"everything left out", false, false, false, false, false},
      {"no second macro list", false, true, false, true, true},
      {"no highlights", true, false, true, false, false},
      {"protection only", true, true, true, false, false},
  };
  for (const Parts& parts : cases) {
    SCOPED_TRACE(parts.name);
    SpaceDocument document = MarkedDocument();
    if (parts.protection) {
      document.settings.shorts[SPACE_SHORT_PROTECTION] = kShowAuthorData;
      document.protection.author = "Ana";
    }
    document.highlights = {{0, 2, 1002, 4}};
    document.hasGraphState = parts.graphState;
    document.graphState.fields.gridColour = 7;
    document.hasNotebook = parts.notebook;
    document.notebook = "biljeska";
    std::vector<uint8_t> body = BodyBytes(document);
    if (!parts.highlights) {
      ASSERT_FALSE(parts.graphState || parts.notebook);
      body.resize(body.size() - 2 - 12);  // the count and one record of four int16 and a link
      PutU8(body, kFlags + SPACE_FLAG_NO_HIGHLIGHTS, 1);
    }
    if (!parts.secondMacroList) {
      body.erase(body.begin() + static_cast<std::ptrdiff_t>(kMapOnto),
                 body.begin() + static_cast<std::ptrdiff_t>(kMapOnto + kMacroListSize));
      PutU8(body, kFlags + SPACE_FLAG_NO_SECOND_MACRO_LIST, 1);
    }

    SpaceDocument back;
    back.mapOnto = {5, 6, -1};
    back.highlights = {{1, 1, 1, 1}};
    const SpaceDocument own = back;
    ASSERT_TRUE(ReadBody(body, back));
    EXPECT_EQ(back.mapOnto[0], parts.secondMacroList ? 2 : 5);
    // What follows a part left out comes from its own place.
    EXPECT_EQ(back.title, "Kocka");
    EXPECT_TRUE(back.eye == (Point3{7, 8, 9}));
    EXPECT_TRUE(back.axisLengths == (Point3{3, 4, 5}));
    EXPECT_EQ(back.positions.size(), 3u);
    EXPECT_EQ(back.labelMap, (std::vector<int16_t>{1, 0, -1}));
    EXPECT_EQ(back.labels[1].offsetX, 6);
    EXPECT_EQ(back.protection.author, parts.protection ? "Ana" : "");
    EXPECT_EQ(back.hasGraphState, parts.graphState);
    EXPECT_EQ(back.hasNotebook, parts.notebook);

    // Written again, every part is there: the document's whole body, but for what the reader kept of its own.
    SpaceDocument expected = document;
    if (!parts.secondMacroList) expected.mapOnto = own.mapOnto;
    if (!parts.highlights) expected.highlights = own.highlights;
    EXPECT_EQ(BodyBytes(back), BodyBytes(expected));
  }
}

TEST(SpaceDocumentBody, ALabelMapEntryOutsideThePointsOrACutFrontIsRefused) {
  const std::vector<uint8_t> body = BodyBytes(MarkedDocument());
  const std::size_t labelMap = kPoints + 3 * 30 + 3 * 17;
  for (const int16_t entry : {int16_t{-2}, int16_t{3}, int16_t{7877}}) {
    std::vector<uint8_t> bad = body;
    PutI16(bad, labelMap + 2, entry);
    SpaceDocument back;
    EXPECT_FALSE(ReadBody(bad, back)) << entry;
  }
  for (const int16_t entry : {int16_t{-1}, int16_t{2}}) {
    std::vector<uint8_t> good = body;
    PutI16(good, labelMap + 2, entry);
    SpaceDocument back;
    EXPECT_TRUE(ReadBody(good, back)) << entry;
    EXPECT_EQ(back.labelMap[1], entry);
  }
  // Any cut before the history's count.
  for (std::size_t size = 0; size < labelMap + 6; ++size) {
    SpaceDocument back;
    BinReader in(body.data(), size);
    ASSERT_FALSE(ReadSpaceDocument(in, SPACE_FILE_VERSION, back)) << size;
  }
}

}  // namespace
