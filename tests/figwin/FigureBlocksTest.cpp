/*
 * Checks the binary form of four blocks of a figure: construction history, user functions, fill
 * list and graph state. The table kBlocks pairs a writer with a reader for each, and the
 * parameterized tests run them through a round trip, truncation and damaged counts. A round trip
 * alone cannot show a mistake that writer and reader share, so the later tests read single fields
 * by hand at fixed offsets. Those offsets are the file layout: changing a record means changing
 * them too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "figwin/GraphStateBlock.h"
#include "figure/FillPolygon.h"
#include "figure/HistoryBlock.h"
#include "figure/StepCodes.h"
#include "figure/UserFunctions.h"
#include "tests/support/Bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The 10-byte real at an offset, read back by hand: 64-bit mantissa with its explicit leading bit, 15-bit exponent
// biased by 16383, sign in the top bit.
long double RealAt(const Bytes& b, std::size_t at) {
  // The bytes are little-endian, so the loop goes from the highest down. The mantissa is taken as
  // a whole number whose leading bit is worth 2^63, hence the further 63 off the exponent. For 1.5
  // the mantissa is 3 * 2^62 and the stored exponent 16383, giving 3 * 2^62 * 2^-63.
  uint64_t mantissa = 0;
  for (int k = 7; k >= 0; --k) mantissa = (mantissa << 8) | b[at + static_cast<std::size_t>(k)];
  const int top = b[at + 8] | (b[at + 9] << 8);
  const int exponent = (top & 0x7FFF) - 16383 - 63;
  const long double value = std::ldexp(static_cast<long double>(mantissa), exponent);
  return (top & 0x8000) != 0 ? -value : value;
}

// Three steps that differ in code, sequence, variant, mark and text, so that swapped or repeated
// records show up in the comparison.
StepList SampleHistory() {
  StepList steps;
  for (short i = 0; i < 3; ++i) {
    ConstructionStep step;
    NewConstructionStep(step, static_cast<StepCode>(STEP_FREE_POINT + i), i, static_cast<short>(i + 1), -1, 4, 0,
                        1, 0.25L * i, -3.5L, 1e-12L);
    step.sequence = i;
    step.variant = static_cast<unsigned char>(i);
    step.pointMark = static_cast<short>(7 * i);
    SetStepText(step, std::string(100, static_cast<char>('A' + i)));  // fills piece 1 and 2, part of piece 3
    steps.push_back(step);
  }
  return steps;
}

// The second function fills its fields to the brim: 60 characters of expression and 9 of name,
// each followed by a zero, take the 61 and 10 bytes the record has for them.
UserFunctionLibrary SampleFunctions() {
  UserFunctionLibrary library;
  library.Append("SQ2", "X*X+2");
  library.Append("ABCDEFGHI", std::string(60, 'X'));
  return library;
}

std::vector<FillPolygon> SampleFills() {
  std::vector<FillPolygon> fills(2);
  SetFillVertices(fills[0], {0, 1, 2, 3});
  fills[0].color = 5;
  fills[0].hatch = 3;
  SetFillVertices(fills[1], {4, 5});  // bound to circle 2: its centre and a point on it
  fills[1].circle = 2;
  fills[1].color = 24;
  RenumberFills(fills);
  return fills;
}

// Many fields are given values unlike their defaults, such as 14 for settingA instead of 15 or 0
// for graphFlag instead of 1. A reader that skipped one of them would leave the default, and the
// rewritten bytes would differ.
FigureGraphState SampleGraphState() {
  FigureGraphState state;
  GraphState& f = state.fields;
  f.settingA = 14;
  f.settingB = 2;
  f.gridColour = 7;
  f.markerKind = -1;
  SetGraphPairValue(f, 0, 300);
  SetGraphPairValue(f, 1, -2);
  SetGraphPointValue(f, 0, 2.5L);
  SetGraphPointValue(f, 1, -0.5L);
  InitWindowPlacement(f.placement, 10, -20, 640, 480, 1);
  f.graphFlag = 0;
  f.axesFitted = 0;
  f.horizontalText = 3;
  f.verticalText = 4;
  f.axisRanges[0] = -1;
  f.axisRanges[3] = 8;
  f.viewPair1[1] = 0.125L;
  f.viewSetting = 2;
  std::memcpy(f.text.data(), "graf", 4);
  f.text[59] = 'Z';  // the field is kept byte for byte, terminator or not
  f.setting = 123456;
  f.backgroundColour = 9;
  f.realSetting = -7.75L;
  // A pattern other than zero, so that both ends of the font bytes can be recognised in the
  // output.
  f.fontData.fill(0xA5);
  f.hasCurve = 1;
  InitTraceNode(f.curve, 1, kTraceDriverAnimationParameter, 2, 5, -1, 1, 50, 4, 1);
  f.hasOwnTexts = 1;
  TextItem item;
  item.text = "x = [X](A)";
  state.texts.push_back(item);
  item.text = "y";
  item.ordinal = 1;
  state.texts.push_back(item);
  return state;
}

// One block: its writer on a sample, and a reader into a target that holds something else beforehand. The reader
// returns the target written again on success; on failure it checks that the target kept what it held.
struct BlockCase {
  const char* name;
  std::function<Bytes()> write;
  std::function<bool(BinReader&, Bytes& rewritten)> read;
};

// GoogleTest finds this by argument lookup and prints the block's name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

const BlockCase kBlocks[] = {
    {"History",
     [] {
       BinWriter out;
       WriteHistoryBlock(out, SampleHistory());
       return out.Data();
     },
     [](BinReader& in, Bytes& rewritten) {
       // The step with code 999 serves two ends: after a refused read it must still be there, and
       // after a good one it must be gone, or the rewritten bytes would hold a step too many.
       StepList steps(1);
       steps[0].code = 999;
       if (!ReadHistoryBlock(in, steps)) {
         EXPECT_EQ(steps.size(), 1u);
         EXPECT_EQ(steps[0].code, 999);
         return false;
       }
       BinWriter out;
       WriteHistoryBlock(out, steps);
       rewritten = out.Data();
       return true;
     }},
    {"UserFunctions",
     [] {
       BinWriter out;
       SampleFunctions().Write(out);
       return out.Data();
     },
     [](BinReader& in, Bytes& rewritten) {
       UserFunctionLibrary library;
       // Reading replaces the library rather than adding to it; if KEPT survived a good read, the
       // rewritten count would be 3 instead of 2.
       library.Append("KEPT", "X");
       if (!library.Read(in)) {
         EXPECT_EQ(library.Count(), 1);
         EXPECT_EQ(library.At(0).name, "KEPT");
         return false;
       }
       BinWriter out;
       library.Write(out);
       rewritten = out.Data();
       return true;
     }},
    {"FillList",
     [] {
       BinWriter out;
       WriteFillList(out, SampleFills());
       return out.Data();
     },
     [](BinReader& in, Bytes& rewritten) {
       std::vector<FillPolygon> fills(1);
       fills[0].color = 11;
       if (!ReadFillList(in, fills)) {
         EXPECT_EQ(fills.size(), 1u);
         EXPECT_EQ(fills[0].color, 11);
         return false;
       }
       BinWriter out;
       WriteFillList(out, fills);
       rewritten = out.Data();
       return true;
     }},
    {"GraphState",
     [] {
       BinWriter out;
       WriteGraphStateBlock(out, SampleGraphState());
       return out.Data();
     },
     [](BinReader& in, Bytes& rewritten) {
       FigureGraphState state;
       // A marker for refused reads: the block has many fields before its text list, and a failure
       // in the list must not leave the earlier ones already copied into the target.
       state.fields.settingA = 77;
       if (!ReadGraphStateBlock(in, state)) {
         EXPECT_EQ(state.fields.settingA, 77);
         EXPECT_TRUE(state.texts.empty());
         return false;
       }
       BinWriter out;
       WriteGraphStateBlock(out, state);
       rewritten = out.Data();
       return true;
     }},
};

class FigureBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FigureBlock, RoundTripsByteForByte) {
  const Bytes bytes = GetParam().write();
  BinReader in(bytes);
  Bytes rewritten;
  ASSERT_TRUE(GetParam().read(in, rewritten));
  // The reader has to take exactly the bytes the writer made; one that took fewer would leave
  // whatever is read next at the wrong place.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(rewritten, bytes);
}

TEST_P(FigureBlock, EveryPrefixIsRefusedAndChangesNothing) {
  const Bytes bytes = GetParam().write();
  // The range starts with no bytes at all and stops one short of the whole block, so cuts inside
  // the count, inside a field and between two records are all tried.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    BinReader in(prefix);
    Bytes rewritten;
    EXPECT_FALSE(GetParam().read(in, rewritten)) << "prefix of " << size << " bytes";
    // Besides returning false, the read must leave the reader itself in its failed state.
    EXPECT_FALSE(in.Ok()) << size;
  }
}

TEST_P(FigureBlock, CountsBeyondTheBytesAreRefused) {
  // Every block starts with an int16 count except the graph state, whose text list count follows its 390 bytes.
  Bytes bytes = GetParam().write();
  const std::size_t countAt = std::string(GetParam().name) == "GraphState" ? GRAPH_STATE_FIXED_SIZE : 0;
  // The samples hold two or three entries, so 4 asks for slightly more than is there, while the
  // other two are the ends of the int16 range.
  for (int16_t count : {int16_t{4}, int16_t{32767}, int16_t{-32768}}) {
    if (std::string(GetParam().name) == "History" && count < 0) continue;  // a history takes <= 0 as empty
    Bytes damaged = bytes;
    PutI16(damaged, countAt, count);
    BinReader in(damaged);
    Bytes rewritten;
    EXPECT_FALSE(GetParam().read(in, rewritten)) << count;
  }
}

// The last argument names the cases after their blocks. GoogleTest takes only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(FourBlocks, FigureBlock, ::testing::ValuesIn(kBlocks),
                         [](const ::testing::TestParamInfo<BlockCase>& row) { return std::string(row.param.name); });

TEST(HistoryBlock, EmptyHistoryIsTwoZeroBytes) {
  BinWriter out;
  WriteHistoryBlock(out, {});
  EXPECT_EQ(out.Data(), (Bytes{0, 0}));
  // The target starts with three steps, so an empty result shows that an empty block clears it.
  StepList steps = SampleHistory();
  BinReader in(out.Data());
  ASSERT_TRUE(ReadHistoryBlock(in, steps));
  EXPECT_TRUE(steps.empty());
}

TEST(HistoryBlock, StepsAreRenumberedInFileOrder) {
  StepList steps = SampleHistory();
  steps[0].sequence = 40;
  steps[1].sequence = -1;
  steps[2].sequence = 7;
  BinWriter out;
  WriteHistoryBlock(out, steps);
  // The sequence is the first field of a step, right after the two bytes of the count. The writer
  // keeps 40, -1 and 7; it is the reader that numbers the steps 0, 1, 2.
  EXPECT_EQ(I16At(out.Data(), 2), 40);  // written as they stand
  StepList read;
  BinReader in(out.Data());
  ASSERT_TRUE(ReadHistoryBlock(in, read));
  ASSERT_EQ(read.size(), 3u);
  for (short i = 0; i < 3; ++i) {
    EXPECT_EQ(read[static_cast<std::size_t>(i)].sequence, i);
    EXPECT_EQ(read[static_cast<std::size_t>(i)].code, steps[static_cast<std::size_t>(i)].code);
    EXPECT_EQ(GetStepText(read[static_cast<std::size_t>(i)]), GetStepText(steps[static_cast<std::size_t>(i)]));
  }
}

TEST(HistoryBlock, TextPieceWithoutItsTerminatorRefusesTheBlock) {
  BinWriter out;
  WriteHistoryBlock(out, SampleHistory());
  // The typed texts of the second step start at 2 + 278 + 151; each piece is 41 bytes with its zero last.
  for (std::size_t piece = 0; piece < 3; ++piece) {
    Bytes bytes = out.Data();
    const std::size_t at = 2 + 278 + 151 + piece * 41;
    // Overwrites the zero along with the text. The pieces start at 431, 472 and 513, and a missing
    // zero in any one of them has to refuse the whole block, not just that step.
    std::memset(bytes.data() + at, 'Q', 41);
    StepList steps = SampleHistory();
    BinReader in(bytes);
    EXPECT_FALSE(ReadHistoryBlock(in, steps)) << piece;
    EXPECT_EQ(steps, SampleHistory());
  }
  // A piece of exactly 40 characters with its zero reads back whole.
  StepList full = SampleHistory();
  // 120 characters are three full pieces of 40, the longest text for which each piece still keeps
  // its zero.
  SetStepText(full[0], std::string(120, 'W'));
  BinWriter fullOut;
  WriteHistoryBlock(fullOut, full);
  StepList read;
  BinReader in(fullOut.Data());
  ASSERT_TRUE(ReadHistoryBlock(in, read));
  EXPECT_EQ(GetStepText(read[0]), std::string(120, 'W'));
}

TEST(FillListBlock, CircleFillKeepsItsVertexList) {
  BinWriter out;
  WriteFillList(out, SampleFills());
  ASSERT_EQ(out.Size(), 2u + 2 * 214);
  std::vector<FillPolygon> read;
  BinReader in(out.Data());
  ASSERT_TRUE(ReadFillList(in, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].circle, 2);
  // The link to circle 2 does not replace the vertex list: points 4 and 5 come back along with it.
  EXPECT_EQ(FillVertexCount(read[1]), 2);
  EXPECT_EQ(read[1].points[0], 4);
  EXPECT_EQ(read[1].points[1], 5);
  EXPECT_EQ(read[1].color, 24);
  // Offsets of the second record: circle at 204, colour at 206, hatch at 208.
  EXPECT_EQ(I16At(out.Data(), 2 + 214 + 204), 2);
  EXPECT_EQ(I16At(out.Data(), 2 + 214 + 206), 24);
  // Two bytes of count and two at the head of the record come before the list, so the entry after
  // vertices 0 to 3 lies at offset 12.
  EXPECT_EQ(I16At(out.Data(), 2 + 2 + 4 * 2), -1);  // the first polygon's vertex list ends after four entries
  EXPECT_EQ(I16At(out.Data(), 2 + 208), 3);
}

TEST(UserFunctionBlock, RecordLayout) {
  BinWriter out;
  SampleFunctions().Write(out);
  const Bytes& b = out.Data();
  ASSERT_EQ(b.size(), 2u + 2 * 75);
  EXPECT_EQ(I16At(b, 0), 2);
  // The record puts the expression first and the name at 61, the reverse of the argument order of
  // Append.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 2)), "X*X+2");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 2 + 61)), "SQ2");
  // The link is written as 0 even though a second record follows; the count alone tells how many
  // there are.
  EXPECT_EQ(I32At(b, 2 + 71), 0);  // the link
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 2 + 75 + 61)), "ABCDEFGHI");
}

TEST(GraphStateBlock, FieldsSitAtTheirOffsetsWithThePairAndPointMinusOne) {
  BinWriter out;
  const FigureGraphState sample = SampleGraphState();
  WriteGraphStateBlock(out, sample);
  const Bytes& b = out.Data();
  EXPECT_EQ(I16At(b, 0), 14);
  EXPECT_EQ(I16At(b, 4), 7);
  EXPECT_EQ(I16At(b, 6), -1);
  EXPECT_EQ(I16At(b, 8), 299);  // 300 minus one
  // The same shift applies below zero: -2 is written as -3, and for the point below, -0.5 as -1.5.
  EXPECT_EQ(I16At(b, 10), -3);
  for (std::size_t at = 12; at < 20; ++at) EXPECT_EQ(b[at], 0) << at;
  EXPECT_EQ(RealAt(b, 20), 1.5L);  // 2.5 minus one
  EXPECT_EQ(RealAt(b, 30), -1.5L);
  for (std::size_t at = 40; at < 120; ++at) EXPECT_EQ(b[at], 0) << at;
  EXPECT_EQ(I32At(b, 120), 10);
  EXPECT_EQ(I32At(b, 124), -20);
  EXPECT_EQ(I32At(b, 132), 480);
  EXPECT_EQ(b[136], 1);
  EXPECT_EQ(b[137], 0);
  EXPECT_EQ(I16At(b, 139), 3);
  EXPECT_EQ(I16At(b, 141), 4);
  EXPECT_EQ(RealAt(b, 143), -1.0L);
  // The axis ranges are 10-byte reals in a row, so the fourth lies at 143 + 3 * 10.
  EXPECT_EQ(RealAt(b, 173), 8.0L);
  EXPECT_EQ(RealAt(b, 193), 0.125L);
  // The sample never sets this one; 5 is the default of viewPair2[0], written like any other
  // value.
  EXPECT_EQ(RealAt(b, 203), 5.0L);
  EXPECT_EQ(RealAt(b, 223), 2.0L);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 233)), "graf");
  // The text field takes 60 bytes from 233, so this is its last one, just before the int32 at 293.
  EXPECT_EQ(b[233 + 59], 'Z');
  EXPECT_EQ(I32At(b, 293), 123456);
  EXPECT_EQ(I16At(b, 297), 9);
  EXPECT_EQ(RealAt(b, 299), -7.75L);
  EXPECT_EQ(b[309], 0xA5);
  EXPECT_EQ(b[350], 0xA5);
  EXPECT_EQ(b[351], 1);
  EXPECT_EQ(I16At(b, 352 + 2), 1);   // the curve's mode
  EXPECT_EQ(I16At(b, 352 + 9), 50);  // its steps
  EXPECT_EQ(b[389], 1);
  EXPECT_EQ(I16At(b, 390), 2);  // the text list follows
  // 390 fixed bytes, 2 for the count and two texts of 179 bytes make 750.
  EXPECT_EQ(b.size(), 390u + 2 + 2 * 179);

  FigureGraphState read;
  BinReader in(b);
  ASSERT_TRUE(ReadGraphStateBlock(in, read));
  // Reading undoes the shift: the stored 299 comes back as 300, so callers never meet the value
  // minus one.
  EXPECT_EQ(GraphPairValue(read.fields, 0), 300);
  EXPECT_EQ(GraphPairValue(read.fields, 1), -2);
  EXPECT_EQ(GraphPointValue(read.fields, 0), 2.5L);
  EXPECT_EQ(GraphPointValue(read.fields, 1), -0.5L);
  EXPECT_EQ(read.fields.curve.steps, 50);
  ASSERT_EQ(read.texts.size(), 2u);
  EXPECT_EQ(read.texts[0].text, "x = [X](A)");
}

// Fixes the values a new graph state begins with. They matter to the other tests as well, since
// the sample leaves some fields untouched and a skipped field would show its default.
TEST(GraphStateBlock, DefaultsAsAFigureStartsThem) {
  const GraphState defaults;
  EXPECT_EQ(defaults.settingA, 15);
  EXPECT_EQ(defaults.settingB, 0);
  EXPECT_EQ(defaults.graphFlag, 1);
  EXPECT_EQ(defaults.axesFitted, 1);
  EXPECT_EQ(defaults.markerKind, 0);
  EXPECT_EQ(defaults.verticalText, 1);
  EXPECT_EQ(defaults.axisRanges[0], -5);
  EXPECT_EQ(defaults.axisRanges[3], 5);
  // With the shift by one, this default of 1 is written as 0.
  EXPECT_EQ(GraphPointValue(defaults, 0), 1);
  EXPECT_EQ(defaults.viewPair2[0], 5);
  EXPECT_EQ(defaults.viewSetting, 1);
  EXPECT_EQ(defaults.hasCurve, 0);
}

}  // namespace
