/*
 * Checks the history templates from two sides: sample steps are rendered to complete lines and
 * compared byte for byte, and the whole table is walked for structural mistakes. For a sample, a
 * small point table and a step are built, the stored template is copied and patched, and the
 * renderer joins them with fixed reals and fake window hooks. The walks render nothing; they rely
 * on the layout of code words followed by their arguments, closed by an end code. No state passes
 * from one sample to the next, so rows can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "figure/ConstructionStep.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/PointTables.h"
#include "figure/StepCodeTable.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// Circles and coordinates as a window would describe them.
class FakeHooks : public HistoryRenderHooks {
 public:
  // The number is passed on unchanged, so the patch {18, 0, 3} of the common tangents row must
  // come out as "k3".
  void AppendCircleDescription(TextBuffer& out, int circle) const override {
    out.Append("k");
    out.AppendNumber(circle);
  }
  // The text is fixed and differs from the sample point, which lies at (0, 0), so the row for a
  // free point in space shows that its coordinates come from the hook.
  void AppendLastPointCoordinates(TextBuffer& out) const override { out.Append("(1, 2, 3)"); }
};

// One change to a template before it is rendered, standing for what a step fills in at run time.
struct Patch {
  short code;
  // Counts from 0 among the uses of the same code only: in the grid row {23, 0, 3} and {23, 1, 4}
  // fill the two counts of "3-kod-4".
  int occurrence;
  short value;
  StringId word{};  // the word to set when code is the string code
};

// The first word of a template set to a named string.
Patch Word(StringId word) { return {HT_CODE_STRING, 0, 0, word}; }

struct Row {
  const char* name;
  HistoryTemplateId id;
  int points;                  // points A, B, C, ... of the figure
  // Point operands are indexes, 0 for A, so Pen3(1, 0) gives "pravac BA". Operands left out keep
  // what NewConstructionStep put there. Rows whose pen is stored at 4..6 spell out seven operands
  // instead of using Pen3.
  std::vector<short> operands; // operands 0.. of the step
  const char* t1;
  const char* t2;
  const char* t3;
  // Applied in order; an empty list renders the words as the table stores them, such as the "KSK"
  // of the first triangle row.
  std::vector<Patch> patches;
  // A literal is split after a hex escape when the next letter is itself a hex digit: in "po\xE8"
  // "etno" the e would otherwise be read as part of the escape.
  const char* expected;  // code page 1250
};

// Operands with the pen (0, 1, 0) stored at 3..5, after the points a0..a2.
std::vector<short> Pen3(short a0 = -1, short a1 = -1, short a2 = -1) { return {a0, a1, a2, -1, 0, -1}; }

class HistoryTemplateTableTest : public ::testing::Test {
 protected:
  std::string Render(const Row& row) {
    // The point table works on these arrays through bare pointers that carry no length, so they
    // have full capacity and must outlive it.
    std::vector<Point2> plane(POINT_CAPACITY);
    std::vector<unsigned char> alive(POINT_CAPACITY);
    PointTables points(PointArrays{plane.data(), nullptr, alive.data()});
    // Labels follow the order of adding, so n points are A, B, C and so on, and "last point" codes
    // count back from the n-th.
    for (int i = 0; i < row.points; ++i) points.AddPlanePoint({Real(i), 0}, 0, -1);
    ConstructionStep step;
    NewConstructionStep(step, 0);
    for (size_t i = 0; i < row.operands.size(); ++i) step.operands[i] = row.operands[i];
    SetStepTextPiece(step, 0, row.t1);
    SetStepTextPiece(step, 1, row.t2);
    SetStepTextPiece(step, 2, row.t3);
    // Patches go into a copy, so the shared table stays as it was for the next row.
    PatchedTemplate tpl(GetHistoryTemplate(row.id));
    for (const Patch& p : row.patches) {
      // Words need their own call because SetArgument refuses the string code.
      const bool set = p.code == HT_CODE_STRING ? tpl.SetWord(p.occurrence, p.word)
                                                : tpl.SetArgument(p.code, p.occurrence, p.value);
      // A patch is refused when the template has no such occurrence; without this check the row
      // would only show a puzzling difference in the line.
      EXPECT_TRUE(set) << row.name;
    }
    FakeHooks hooks;
    HistoryRenderContext context{&step, &points, &hooks};
    // Templates pick reals by index from 0: the height in the spherical segment row is index 2,
    // printed as 2.50000.
    const Real reals[] = {1, 0.5, 2.5, 0};
    char buffer[256];
    TextBuffer line(buffer);
    // The limit leaves one byte of the buffer for the terminator. A line that reaches the limit is
    // replaced by an error text, so expected lines have to be shorter.
    RenderHistoryTemplate(&line, tpl.View(), 255, reals, 4, context);
    return line.Str();
  }
};

TEST_F(HistoryTemplateTableTest, RenderedLines) {
  // Regular hexagon, traced: code 4 set to 6 lists the last six labels, ABCDEF, code 23 set to 6
  // prints the count, and t1 gives "duljina 2". The pen operands -1, 0, -1 are stored minus one,
  // so they read as colour 0, width 1, style 0: "boja crno, debljina 1, stil ispunjeno".
  const std::vector<Row> rows = {
      {"triangle from angle, side, angle", HT_TRIANGLE_FROM_DATA, 3, Pen3(), "5", "40", "60", {},
       "ABC = KSK(5,40,60) (boja crno, debljina 1, stil ispunjeno)"},
      {"triangle from three angles", HT_TRIANGLE_FROM_DATA, 3, Pen3(), "60", "60", "60", {Word(STR_TRIANGLE_CASE_WORDS.At(0))},
       "ABC = KKK(60,60,60) (boja crno, debljina 1, stil ispunjeno)"},
      {"triangle from three sides", HT_TRIANGLE_FROM_DATA, 3, Pen3(), "3", "4", "5", {Word(STR_TRIANGLE_CASE_WORDS.At(3))},
       "ABC = SSS(3,4,5) (boja crno, debljina 1, stil ispunjeno)"},
      {"hypotenuse and leg", HT_TRIANGLE_HL, 3, Pen3(), "5", "", "3", {}, "ABC = HL(5,3) (boja crno, debljina 1, stil ispunjeno)"},
      {"regular hexagon", HT_REGULAR_POLYGON, 6, Pen3(), "2", "", "", {{4, 0, 6}, {23, 0, 6}},
       "ABCDEF = pravilan mnogokut(6, duljina 2) (boja crno, debljina 1, stil ispunjeno)"},
      {"square tiling seed", HT_TILING_SEED_4444, 6, {}, "", "", "", {}, "A-F po\xE8" "etno opl4444"},
      {"rectangular tiling seed", HT_TILING_SEED_RECTANGULAR, 4, {}, "", "", "", {}, "A-D po\xE8" "etno kvadopl"},
      {"hyperbolic tessellation", HT_HYPERBOLIC_TILING_SEED, 3, {}, "{7,3}", "", "", {}, "ABC...ABC = {7,3}"},
      {"segment", HT_SEGMENTS, 2, Pen3(0, 1), "", "", "", {}, "du\x9E" "ina AB (boja crno, debljina 1, stil ispunjeno)"},
      {"line", HT_SEGMENTS, 2, Pen3(1, 0), "", "", "", {Word(STR_LINE_WORD)}, "pravac BA (boja crno, debljina 1, stil ispunjeno)"},
      {"deleted lines", HT_DELETE_LINE, 0, {}, "AB CD", "", "", {}, "brisanje pravca: AB CD"},
      {"all segments deleted", HT_DELETE_ALL_SEGMENTS, 0, {}, "", "", "", {}, "sve du\x9Eine izbrisane"},
      {"point on a polygon", HT_POINT_ON_POLYGON, 5, {}, "ABCD", "0.25", "", {}, "E na ABCD (0.25)"},
      {"cube", HT_CUBE, 8, {}, "2", "", "", {}, "ABCDEFGH = pravilan heksaedar (kocka); duljina brida 2"},
      {"cuboid", HT_CUBOID, 8, {}, "1", "2", "3", {}, "ABCDEFGH = kvadar (kutija) 1 kod 2 kod 3"},
      {"Fermat point", HT_FERMAT_POINT, 4, {}, "ABC", "", "", {}, "D = Fermatova to\xE8ka(ABC)"},
      {"Brocard point", HT_BROCARD_POINT, 4, {}, "ABC", "", "", {}, "D = Brocardova to\xE8ka(ABC)"},
      {"orthocentre", HT_ORTHOCENTRE, 4, {}, "ABC", "", "", {}, "D = ortocentar(ABC)"},
      {"Apollonius circle", HT_APOLLONIUS_CIRCLE, 5, Pen3(0, 1), "2", "", "", {},
       "ED Apolonijeva kru\x9Enica(DA:DB = 2) (boja crno, debljina 1, stil ispunjeno)"},
      {"grid", HT_GRID, 12, Pen3(), "1", "90", "", {{6, 0, 0}, {23, 0, 3}, {23, 1, 4}},
       "A-L = 3-kod-4 mre\x9E" "a(1; 90 stupnjevi) (boja crno, debljina 1, stil ispunjeno)"},
      {"attributes of arcs", HT_SET_ATTRIBUTES, 0, {}, "AB", "", "", {{21, 0, 6}, {23, 0, 2}, {22, 0, 2}},
       "luk (boja kraljevski plava, debljina 2, stil crtkano): AB"},
      {"translation", HT_TRANSLATION, 4, {0, 1}, "2", "AB", "", {{25, 0, 2}}, "CD = pomak  AB (2)*AB"},
      {"inversion", HT_INVERSION, 4, {0, 1}, "", "", "AB", {{25, 0, 2}}, "CD = obrni AB u kru\x9Enicu AB"},
      {"circles in a square", HT_CIRCLES_IN_SQUARE, 4, {-1, -1, -1, -1, -1, 0, -1}, "1", "", "", {{23, 0, 2}, {23, 1, 2}},
       "CD = 2x2 kru\x9Enice slo\x9E" "ene u kvadrat (1) (boja crno, debljina 1, stil ispunjeno)"},
      {"parallelepiped", HT_PARALLELEPIPED, 8, {0, 1, 2, 3, 4, 5}, "1", "2", "3", {{6, 0, 6}},
       "ABCDEFGH = paralelopiped(A+(1)*BC+(2)*DE+(3)*FG)"},
      {"free point", HT_FREE_POINT, 1, {}, "", "", "(1, 2)", {}, "pokretno A = (1, 2)"},
      {"free point in space", HT_FREE_POINT_3D, 1, {}, "", "", "", {}, "pokretno A u (1, 2, 3)"},
      {"point by latitude and longitude", HT_POINT_LATITUDE_LONGITUDE, 3, {0, 1, 2}, "30", "45", "", {},
       "C u latituda 30; longituda 45; sfera AC(B)"},
      {"common tangents", HT_COMMON_TANGENTS, 4, {}, "", "", "", {{18, 0, 3}, {18, 1, 4}},
       "DC,BA tangenta na (k3) i kru\x9Enica (k4)"},
      {"rotation about an axis", HT_ROTATION_3D_AXIS, 4, {1, 0, 1}, "30", "AB", "AB", {{25, 0, 2}},
       "CD = rotiraj  AB 30 stupnjevi; os AB"},
      {"rotation about a sphere's point", HT_ROTATION_3D_SPHERE_POINT, 8, {4, 0, 1, 2, 3}, "30", "EF", "ABCD",
       {{25, 0, 2}}, "GH = rotiraj  EF 30 stupnjevi; os {(sred. trok. opis. kru\x9E. ABCD)->A}"},
      {"rotation about a midpoint", HT_ROTATION_3D_SPHERE_MIDPOINT, 8, {3, 0, 1, 2, 3}, "30", "EF", "ABCD",
       {{25, 0, 2}}, "GH = rotiraj  EF 30 stupnjevi; os {(sred. trok. opis. kru\x9E. ABCD)->(sredi\x9Ate AB)}"},
      {"cut by a plane", HT_CUT_BY_PLANE, 8, {4, 5, 6}, "", "", "ABCD", {}, "re\x9Ei ABCD; ravnina EFG"},
      {"cut by an equation", HT_CUT_BY_EQUATION, 4, {}, "1,2,3,4,", "", "ABCD", {},
       "re\x9Ei ABCD; ravnina 1x + 2y + 3z = 4"},
      {"fill colour of a surface", HT_FILL_COLOUR, 0, {}, "", "", "", {}, " ispuna crno"},
      {"trace colour of a surface", HT_TRACE_COLOUR, 0, {}, "", "", "", {}, " trag crno"},
      {"spherical segment", HT_DESCRIBE_SPHERICAL_SEGMENT, 2, {}, "", "", "", {{6, 0, 0}, {6, 1, 1}},
       "sfera du\x9E" "ina (os = AB, visina = 2.50000)"},
      {"frustum", HT_DESCRIBE_FRUSTUM, 4, {}, "", "", "", {{6, 0, 0}, {6, 1, 1}, {6, 2, 0}, {6, 3, 2}, {6, 4, 1}, {6, 5, 3}},
       "krnji sto\x9E" "ac (os AB, polumjer1 AC, polumjer2 BD)"},
      {"listed vertices", HT_LISTED_VERTICES, 0, {}, "", "", "", {{23, 0, 8}}, "8 vrhovi popisani"},
      {"circle ring", HT_CIRCLE_RING, 8, {6, 0, 8, 7, -1, 0, -1}, "1", "0.5", "", {{6, 0, 0}, {6, 1, 1}, {6, 2, 2},
       {6, 3, 3}, {6, 4, 4}, {6, 5, 5}, Word(STR_CIRCLE_RING_WORDS.At(0)), {23, 0, 6}},
       "AB(CD,...,EF) = lanac kru\x9Enica (6,1,0.5) (boja crno, debljina 1, stil ispunjeno)"},
  };
  for (const Row& row : rows) EXPECT_EQ(Render(row), row.expected) << row.name;
}

TEST_F(HistoryTemplateTableTest, EveryWordIsInTheStringTable) {
  int count = 0;
  const HistoryTemplateEntry* entries = AllHistoryTemplates(count);
  ASSERT_EQ(count, HT_COUNT);
  for (int i = 0; i < count; ++i) {
    const HistoryTemplateEntry& e = entries[i];
    // Entries stand in the order of their ids, so an id is also its index.
    EXPECT_EQ(e.id, i);
    // Stops the test here, since size - 1 below would wrap around for an empty template.
    ASSERT_GT(e.words.size, 0u);
    EXPECT_EQ(e.words.words[e.words.size - 1], HT_CODE_END) << i;
    size_t k = 0;
    // Only words in code position are tested, so an argument of 0 or -1 does not end the walk: {6,
    // -1, 5, 0, 23, 0, -1} is read at 0, 2 and 4 and stops at 6.
    while (k < e.words.size && e.words.words[k] > 0) {
      const short code = e.words.words[k];
      if (code == HT_CODE_STRING) {
        const short id = e.words.words[k + 1];
        // String 0 marks a place that is filled by SetWord later, so there is no text to look up.
        if (id != 0) {
          EXPECT_NE(ResourceString(StringId::FromTable(id)), nullptr) << "template " << i << " string " << id;
        }
      }
      k += 1 + static_cast<size_t>(HistoryCodeArgumentCount(code));
    }
    // The walk must land exactly on the end code. In {65, 25, 3, -1} code 25 takes two arguments
    // and swallows the end, leaving k at 4 instead of 3.
    EXPECT_EQ(k, e.words.size - 1) << "template " << i << " ends inside an argument";
  }
}

TEST_F(HistoryTemplateTableTest, EveryTemplateBelongsToAStepOrAnOperation) {
  int count = 0;
  const HistoryTemplateEntry* entries = AllHistoryTemplates(count);
  std::set<int> stepsWithTemplates;
  for (int i = 0; i < count; ++i) {
    const HistoryTemplateEntry& e = entries[i];
    // A template without step codes must name its user instead.
    if (e.stepCodes[0] == 0) {
      EXPECT_STRNE(e.user, "") << i;
      continue;
    }
    for (const short code : e.stepCodes) {
      // The list is padded with 0 when it is shorter than the array.
      if (code == 0) break;
      EXPECT_NE(FindStepCode(code), nullptr) << "template " << i << " names code " << code;
      stepsWithTemplates.insert(code);
    }
  }
  // The set holds a code once however many templates name it, so a count of 1 means at least one
  // template.
  for (const int code : {50, 51, 52, 53, 67, 111, 116, 117, 125, 126, 301, 446}) EXPECT_EQ(stepsWithTemplates.count(code), 1u) << code;
  // HT_COUNT is one past the last id; the lookup must answer with an empty template.
  EXPECT_EQ(GetHistoryTemplate(static_cast<HistoryTemplateId>(HT_COUNT)).size, 0u);
}

}  // namespace
