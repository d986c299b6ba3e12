// The fixed front of a plane document body on its own, without a window: the settings block, the title and the
// picture's name at offsets worked out by hand from the format (body offsets, the settings header not counted),
// and a body with each optional part there and left out reading back and writing the same bytes again.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/BinaryIo.h"
#include "docwin/Protection.h"
#include "plane/PlaneDocumentFile.h"
#include "tests/support/Bytes.h"

namespace {

// Body offsets: shorts (30 x 2), flags (30), view reals (20 x 10), special characters (30 x 2), the
// measurements dialog (2 x 4), mark sizes (4 x 2), 8 reserved bytes, seven parameters (7 x 40), the temporary
// trace and the two macro lists (3 x 42), the title (60), the picture's name (256), then the point tables.
constexpr std::size_t kFlags = 60;
constexpr std::size_t kReals = 90;
constexpr std::size_t kCharacters = 290;
constexpr std::size_t kMeasureDialog = 350;
constexpr std::size_t kMarkSizes = 358;
constexpr std::size_t kReserved = 366;
constexpr std::size_t kParameters = 374;
constexpr std::size_t kMapOnto = 738;
constexpr std::size_t kTitle = 780;
constexpr std::size_t kPictureName = 840;
constexpr std::size_t kPointTables = 1096;
constexpr std::size_t kCharactersSize = 60;
constexpr std::size_t kMacroListSize = 42;

std::vector<uint8_t> BodyBytes(const PlaneDocument& document) {
  BinWriter out;
  WritePlaneDocument(out, document);
  return out.Data();
}

// Reads `bytes` whole into `document`; false when the read fails or leaves bytes over.
bool ReadBody(const std::vector<uint8_t>& bytes, PlaneDocument& document, int32_t version = PLANE_FILE_VERSION) {
  BinReader in(bytes);
  return ReadPlaneDocument(in, version, PlaneReadScreen{}, document) && in.Remaining() == 0;
}

// A document with a value of its own in every loose field of the front.
PlaneDocument MarkedDocument() {
  PlaneDocument document;
  PlaneFileSettings& s = document.settings;
  s.shorts[FIGURE_SHORT_DECIMALS] = 7;
  s.shorts[FIGURE_SHORT_COLUMN_WIDTH] = 12;
  s.shorts[PLANE_SPHERE_SHORT_THICKER_PRINT] = 5;
  s.flags[FIGURE_FLAG_SHOW_UNITS] = 1;
  s.flags[FIGURE_FLAG_FILL_IMAGE] = 1;
  s.reals[FIGURE_REAL_VIEW_X] = 2.5L;
  s.reals[FIGURE_REAL_HALF_WIDTH] = 3;
  s.reals[PLANE_SPHERE_REAL_SLIDER_PAGE] = 20;
  s.characters[PLANE_CHAR_DEGREE] = 176;
  s.characters[PLANE_SPHERE_CHAR_SCALE_PI] = 960;
  s.measureDialogX = 40;
  s.measureDialogY = 30;
  s.markSizes = {12, 31, 9, 14};
  document.macroVariables = {0, -1};
  document.mapOnto = {3, -1};
  document.title = "Naslov";
  document.pictureName = "slika.bmp";
  return document;
}

TEST(PlaneDocumentBody, TheLooseFieldsStandAtTheirOffsets) {
  const std::vector<uint8_t> body = BodyBytes(MarkedDocument());
  // No points, an empty history, eight empty lists to the pictures, conic lists C and A.
  ASSERT_EQ(body.size(), kPointTables + 2 + 8 * 2 + 2 * 2);
  const struct {
    const char* name;
    std::size_t offset;
    int16_t value;
  } shorts[] = {
      {"decimals", 0, 7},
      {"column width", 2 * 13, 12},
      {"thicker print", 2 * 28, 5},
      {"the degree sign", kCharacters, 176},
      {"pi on the scales", kCharacters + 2 * 7, 960},
      {"a character past the eight in use is written 0", kCharacters + 2 * 8, 0},
      {"dash length", kMarkSizes, 12},
      {"arc radius", kMarkSizes + 2, 31},
      {"right-angle mark", kMarkSizes + 4, 9},
      {"arrow length", kMarkSizes + 6, 14},
      {"the first macro point", kMapOnto - kMacroListSize, 0},
      {"the point it maps onto", kMapOnto, 3},
  };
  for (const auto& s : shorts) EXPECT_EQ(I16At(body, s.offset), s.value) << s.name;
  EXPECT_EQ(U8At(body, kFlags), 1);
  EXPECT_EQ(U8At(body, kFlags + 15), 1);
  EXPECT_EQ(U8At(body, kFlags + 21), 0);  // the special characters follow
  EXPECT_TRUE(Real80BytesAt(body, kReals, 2.5L));
  EXPECT_TRUE(Real80BytesAt(body, kReals + 2 * 10, 3));
  EXPECT_TRUE(Real80BytesAt(body, kReals + 10 * 10, 20));
  EXPECT_EQ(I32At(body, kMeasureDialog), 40);
  EXPECT_EQ(I32At(body, kMeasureDialog + 4), 30);
  for (std::size_t i = kReserved; i < kParameters; ++i) EXPECT_EQ(U8At(body, i), 0) << i;
  EXPECT_EQ(TextAt(body, kTitle, 60), "Naslov");
  EXPECT_EQ(TextAt(body, kPictureName, 256), "slika.bmp");
  for (std::size_t i = kPictureName + 9; i < kPointTables; ++i) ASSERT_EQ(U8At(body, i), 0) << i;
  // The history's count follows the picture's name at once.
  EXPECT_EQ(I16At(body, kPointTables), 0);
}

TEST(PlaneDocumentBody, TextsAreCutToTheirFieldsAndReadBack) {
  const struct {
    std::string title;
    std::string picture;
    std::string titleRead;
    std::string pictureRead;
  } cases[] = {
      {"", "", "", ""},
      {std::string(59, 'n'), std::string(255, 's'), std::string(59, 'n'), std::string(255, 's')},
      {std::string(80, 'n'), std::string(300, 's'), std::string(59, 'n'), std::string(255, 's')},
  };
  for (const auto& c : cases) {
    PlaneDocument document = MarkedDocument();
    document.title = c.title;
    document.pictureName = c.picture;
    const std::vector<uint8_t> body = BodyBytes(document);
    ASSERT_EQ(body.size(), kPointTables + 22) << c.title.size();
    EXPECT_EQ(U8At(body, kTitle + 59), 0);
    EXPECT_EQ(U8At(body, kPictureName + 255), 0);
    PlaneDocument back;
    ASSERT_TRUE(ReadBody(body, back)) << c.title.size();
    EXPECT_EQ(back.title, c.titleRead);
    EXPECT_EQ(back.pictureName, c.pictureRead);
  }
}

// A body whose optional parts are each written or left out.
struct Parts {
  const char* name;
  bool characters;
  bool secondMacroList;
  bool conicsC;
  bool conicsA;
  bool protection;
  bool graphState;
  bool notebook;
};

// The bytes of `document` with the parts `parts` leaves out taken away and their flags saying so. Protection,
// graph state and notebook are left out by the document itself.
std::vector<uint8_t> WithParts(const PlaneDocument& document, const Parts& parts) {
  std::vector<uint8_t> body = BodyBytes(document);
  // From the end backwards, so that the earlier offsets stay as they are. The body ends in conic lists C and A,
  // each empty: an int16 count.
  const std::size_t conicsC = body.size() - 4;
  if (!parts.conicsA) {
    body.erase(body.begin() + static_cast<std::ptrdiff_t>(conicsC + 2), body.end());
    PutU8(body, kFlags + PLANE_FLAG_NO_CONICS_A, 1);
  }
  if (!parts.conicsC) {
    body.erase(body.begin() + static_cast<std::ptrdiff_t>(conicsC),
               body.begin() + static_cast<std::ptrdiff_t>(conicsC + 2));
    PutU8(body, kFlags + PLANE_FLAG_NO_CONICS_C, 1);
  }
  if (!parts.secondMacroList) {
    body.erase(body.begin() + static_cast<std::ptrdiff_t>(kMapOnto),
               body.begin() + static_cast<std::ptrdiff_t>(kMapOnto + kMacroListSize));
    PutU8(body, kFlags + PLANE_SPHERE_FLAG_NO_SECOND_MACRO_LIST, 1);
  }
  if (!parts.characters) {
    body.erase(body.begin() + static_cast<std::ptrdiff_t>(kCharacters),
               body.begin() + static_cast<std::ptrdiff_t>(kCharacters + kCharactersSize));
    PutU8(body, kFlags + PLANE_SPHERE_FLAG_NO_SPECIAL_CHARACTERS, 1);
  }
  return body;
}

TEST(PlaneDocumentBody, EveryOptionalPartThereOrLeftOutReadsBack) {
  const Parts cases[] = {
      {"everything there", true, true, true, true, true, true, true},
      {"everything left out", false, false, false, false, false, false, false},
      {"no special characters", false, true, true, true, false, false, false},
      {"no second macro list", true, false, true, true, false, false, false},
      {"no conic list C", true, true, false, true, false, false, false},
      {"no conic list A", true, true, true, false, false, false, false},
      {"protection only", true, true, true, true, true, false, false},
      {"graph state and notebook", true, true, true, true, false, true, true},
  };
  for (const Parts& parts : cases) {
    SCOPED_TRACE(parts.name);
    PlaneDocument document = MarkedDocument();
    if (parts.protection) {
      document.settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] = kShowAuthorData;
      document.protection.author = "Ana";
    }
    document.hasGraphState = parts.graphState;
    document.graphState.fields.gridColour = 7;
    document.hasNotebook = parts.notebook;
    document.notebook = "biljeska";
    const std::vector<uint8_t> full = BodyBytes(document);
    const std::vector<uint8_t> body = WithParts(document, parts);

    // The reader's own characters and second macro list, which a body without them leaves as they are.
    PlaneDocument back;
    back.settings.characters[PLANE_CHAR_DEGREE] = 186;
    back.mapOnto = {5, 6, -1};
    const PlaneDocument own = back;
    ASSERT_TRUE(ReadBody(body, back));
    EXPECT_EQ(back.settings.characters[PLANE_CHAR_DEGREE], parts.characters ? 176 : 186);
    EXPECT_EQ(back.mapOnto[0], parts.secondMacroList ? 3 : 5);
    // What follows a part left out comes from its own place.
    EXPECT_EQ(back.settings.measureDialogX, 40);
    EXPECT_EQ(back.settings.measureDialogY, 30);
    EXPECT_EQ(back.settings.markSizes, (std::array<int16_t, 4>{12, 31, 9, 14}));
    EXPECT_EQ(back.macroVariables[0], 0);
    EXPECT_EQ(back.title, "Naslov");
    EXPECT_EQ(back.pictureName, "slika.bmp");
    EXPECT_EQ(back.protection.author, parts.protection ? "Ana" : "");
    EXPECT_EQ(back.hasGraphState, parts.graphState);
    EXPECT_EQ(back.hasNotebook, parts.notebook);
    EXPECT_EQ(back.notebook, parts.notebook ? "biljeska" : "");

    // Written again, every part is there: the document's whole body, but for what the reader kept of its own.
    PlaneDocument expected = document;
    if (!parts.characters) expected.settings.characters = own.settings.characters;
    if (!parts.secondMacroList) expected.mapOnto = own.mapOnto;
    EXPECT_EQ(BodyBytes(expected) == full, parts.characters && parts.secondMacroList);
    EXPECT_EQ(BodyBytes(back), BodyBytes(expected));
  }
}

TEST(PlaneDocumentBody, ACutSettingsBlockOrTitleIsRefused) {
  for (const Parts& parts : {Parts{"with characters", true, true, true, true, false, false, false},
                             Parts{"without", false, true, true, true, false, false, false}}) {
    SCOPED_TRACE(parts.name);
    const std::vector<uint8_t> body = WithParts(MarkedDocument(), parts);
    const std::size_t front = parts.characters ? kPointTables : kPointTables - kCharactersSize;
    for (std::size_t size = 0; size < front; ++size) {
      PlaneDocument back;
      BinReader in(body.data(), size);
      ASSERT_FALSE(ReadPlaneDocument(in, PLANE_FILE_VERSION, PlaneReadScreen{}, back)) << size;
    }
  }
}

TEST(PlaneDocumentBody, BeforeItsVersionTheColumnWidthIsKept) {
  const std::vector<uint8_t> body = BodyBytes(MarkedDocument());
  for (const auto& [version, width] : {std::pair{28, 12}, std::pair{25, 12}, std::pair{24, 9}}) {
    PlaneDocument back;
    back.settings.shorts[FIGURE_SHORT_COLUMN_WIDTH] = 9;
    // Version 24 has the parameter records of version 28.
    ASSERT_TRUE(ReadBody(body, back, version)) << version;
    EXPECT_EQ(back.settings.shorts[FIGURE_SHORT_COLUMN_WIDTH], width) << version;
    EXPECT_EQ(back.settings.shorts[FIGURE_SHORT_DECIMALS], 7) << version;
  }
}

}  // namespace
