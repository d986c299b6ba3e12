// The figure's lists in the plane and hyperbolic documents: free texts, traces, fills, marks, conics, measure
// texts, user functions and pictures after the history. A saved figure reloads byte for byte; a damaged or short
// file is refused and leaves the reading window exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "docwin/SettingsHeader.h"
#include "figure/ConicNode.h"
#include "figure/HistoryBlock.h"
#include "figure/StepCodes.h"
#include "plane/PlaneDocumentBlocks.h"
#include "plane/PlaneDocumentFile.h"
#include "plane/PlanePointBlocks.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "tests/pictures/PictureTestView.h"
#include "tests/plane/PlaneDocumentLayout.h"
#include "tests/plane/PlaneDocumentReadFixture.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

TextItem Text(const std::string& text, int16_t anchor, Real left, Real top) {
  TextItem item;
  item.text = text;
  item.anchor = anchor;
  item.leftX = left;
  item.topY = top;
  item.rightX = left + 2;
  item.bottomY = top - 0.5L;
  item.colour = 0x00336699;
  item.transparent = 1;
  item.font.height = -16;
  item.font.weight = 700;
  item.font.charSet = 238;
  item.font.SetFaceName("Liberation Sans");
  item.pointSize = 12;
  return item;
}

// Everything a plane figure's document carries, each list non-empty: a triangle ABC with its circumscribing
// circle about A through B, texts with Croatian letters (code page 1250) on the world, on the frame and anchored
// to point B, two traces, a polygon fill and a circle fill, two measure texts, two user functions and a picture.
void FillEveryList(TKest2Win& window) {
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3", "4", "5"})), 0);
  ASSERT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);

  TextList texts;
  texts.push_back(Text("Tro\xe8ki\xe6 \x8a\x9e\xf0 \xc8\xc6\xd0\x8e", kAnchorWorld, -1.25L, 2.5L));
  texts.push_back(Text("okvir", kAnchorFrame, 0.5L, -0.75L));
  texts.push_back(Text("uz to\xe8ku B", 1, 0.1L, 0.2L));
  texts.back().font.escapement = 450;
  for (size_t i = 0; i < texts.size(); ++i) texts[i].ordinal = static_cast<int16_t>(i);
  window.TakeOverTexts(texts);

  TraceNode locus, figure;
  InitTraceNode(locus, 1, kTraceDriverAnimationParameter, 2, 0, -1.5L, 2.5L, 40, 5, 2);
  InitTraceNode(figure, 2, kTraceDriverPointParameter, 1, 2, 0, 1, 100, 7, 0);
  figure.number = 1;
  window.Traces() = {locus, figure};

  FillPolygon polygon, disk;
  SetFillVertices(polygon, {0, 1, 2});
  polygon.color = 9;
  polygon.hatch = 4;
  disk.ordinal = 1;
  SetFillVertices(disk, {});
  disk.circle = 0;
  disk.color = 3;
  window.Fills() = {polygon, disk};

  TextItem angle = Text("<BAC", kAnchorFrame, -3, 3);
  angle.visible = 0;  // the expression flag of a measure text
  angle.displayMode = 2;
  TextItem side = Text("AB+BC", kAnchorWorld, 1, -1);
  side.ordinal = 1;
  side.displayMode = 1;
  window.ValueTexts() = {angle, side};

  window.Evaluator().Functions().Append("F", "X^2+1");
  window.Evaluator().Functions().Append("KVAD", "X*X-2*X");

  PictureList pictures;
  AppendPastedPicture(pictures, SmallMetafile(), {-2, 1.5L, -1, 0.75L});
  pictures[0].anchor = 2;
  pictures[0].transparent = false;
  window.TakeOverPictures(pictures);
}

template <class List, class Writer>
std::vector<uint8_t> BlockBytes(const List& list, Writer write) {
  BinWriter out;
  write(out, list);
  return out.Data();
}

std::vector<uint8_t> TextBlock(const TextList& list) { return BlockBytes(list, WriteTextList); }

// Where the history starts: after the settings blocks and 57 bytes (position, label record, definition) per
// point slot up to the last point.
size_t HistoryAt(const TKest2Win& window) { return plane_layout::HistoryAt(window.Points().LastPoint()); }

// One 14-byte mark and the nodes of the three conic lists, as this program's dialogs would have made them.
std::vector<uint8_t> MarkRecord(int16_t a, int16_t b, int16_t thirdOrSegment, int16_t kindAndSize,
                                int16_t countAndColour) {
  BinWriter out;
  for (int16_t v : {a, b, thirdOrSegment, kindAndSize, countAndColour}) out.I16(v);
  out.I32(0x01020304);  // a link as the memory held it
  return out.Data();
}

std::vector<uint8_t> ConicRecord(int16_t a, int16_t b, int16_t c, int16_t colour, int16_t kind,
                                 const std::string& text = "1.5") {
  BinWriter out;
  for (int16_t v : {a, b, c, colour, kind}) out.I16(v);
  out.FixedText(text, CONIC_NODE_TEXT_SIZE);
  out.Real80(1.5L);
  out.I32(0);
  return out.Data();
}

std::vector<uint8_t> Conic5Record(std::vector<int16_t> points, int16_t colour) {
  BinWriter out;
  for (int16_t p : points) out.I16(p);
  out.I16(colour);
  out.I16(0);  // ellipse
  for (int i = 0; i < 8 + 6 + 1 + 10; ++i) out.Real80(0.25L * i);  // q1..q4, coefficients, angle, reserved
  out.U8(1);
  out.U8(0);
  out.I32(0x7f7f7f7f);
  return out.Data();
}

std::vector<uint8_t> Block(const std::vector<std::vector<uint8_t>>& records) {
  BinWriter out;
  out.I16(static_cast<int16_t>(records.size()));
  for (const auto& r : records) out.Bytes(r.data(), r.size());
  return out.Data();
}

using PlaneDocumentBlocks = PlaneDocumentReadTest;

TEST_F(PlaneDocumentBlocks, EveryListSurvivesASaveAndReloadByteForByte) {
  for (int hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic);
    TKest2Win& first = NewWindow(hyperbolic);
    FillEveryList(first);
    const std::vector<uint8_t> saved = Bytes(Save(first, hyperbolic ? "sve.qlh" : "sve.ql2"));

    TKest2Win& second = ReaderWindow(hyperbolic);
    second.SetDocumentPath(folders_.Dir().File(hyperbolic ? "sve.qlh" : "sve.ql2"), true);
    ASSERT_EQ(second.ReadDocument(), 0);
    EXPECT_EQ(second.History().DoneList().size(), 2u);
    EXPECT_EQ(TextBlock(second.Texts()), TextBlock(first.Texts()));
    EXPECT_EQ(second.Texts()[0].text, "Tro\xe8ki\xe6 \x8a\x9e\xf0 \xc8\xc6\xd0\x8e");
    EXPECT_EQ(second.Texts()[2].anchor, 1);
    EXPECT_EQ(BlockBytes(second.Traces(), WriteTraces), BlockBytes(first.Traces(), WriteTraces));
    EXPECT_EQ(BlockBytes(second.Fills(), WriteFillList), BlockBytes(first.Fills(), WriteFillList));
    ASSERT_EQ(second.ValueTexts().size(), 2u);
    EXPECT_EQ(second.ValueTexts()[0].visible, 0);  // measure texts keep their expression flag
    EXPECT_EQ(TextBlock(second.ValueTexts()), TextBlock(first.ValueTexts()));
    ASSERT_EQ(second.Evaluator().Functions().Count(), 2);
    EXPECT_EQ(second.Evaluator().Functions().At(1).name, "KVAD");
    EXPECT_EQ(second.Evaluator().Functions().At(1).body, "X*X-2*X");
    ASSERT_EQ(second.Pictures().size(), 1u);
    EXPECT_EQ(*second.Pictures()[0].metafile, *first.Pictures()[0].metafile);
    EXPECT_EQ(second.Pictures()[0].anchor, 2);
    EXPECT_EQ(second.Pictures()[0].rect, first.Pictures()[0].rect);
    EXPECT_EQ(second.Points().LastPoint(), first.Points().LastPoint());

    // The settings header holds each window's own placement; everything after it is the figure's.
    const std::vector<uint8_t> again = Bytes(Save(second, hyperbolic ? "opet.qlh" : "opet.ql2"));
    ASSERT_EQ(again.size(), saved.size());
    EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), saved.begin() + kSettingsHeaderSize));
    // The texts follow the point tables and the history of two 278-byte steps; the file ends with the empty conic
    // lists C and A.
    const size_t texts = HistoryAt(first) + 2 + 2 * 278;
    EXPECT_EQ(saved[texts], 3);
    EXPECT_EQ(saved[texts + 1], 0);
    EXPECT_EQ(std::vector<uint8_t>(saved.end() - 4, saved.end()), std::vector<uint8_t>(4, 0));
  }
}

TEST_F(PlaneDocumentBlocks, TheEmptyFigureIsNoPointsTheHistoryAndTenEmptyLists) {
  TKest2Win& empty = NewWindow();
  const std::vector<uint8_t> saved = Bytes(Save(empty, "prazno.ql2"));
  // The settings blocks with the last point's index -1, no point tables, then the history count and the ten list
  // counts, all zero.
  ASSERT_EQ(saved.size(), plane_layout::kPointTables + 2 + 10 * 2);
  EXPECT_EQ(I16At(saved, plane_layout::kLastPoint), -1);
  EXPECT_EQ(std::vector<uint8_t>(saved.begin() + plane_layout::kPointTables, saved.end()), std::vector<uint8_t>(22, 0));

  TKest2Win& reader = ReaderWindow();
  FillEveryList(reader);
  ASSERT_EQ(ReadBytes(reader, saved), 0);
  EXPECT_TRUE(reader.History().DoneList().empty());
  EXPECT_TRUE(reader.Texts().empty());
  EXPECT_TRUE(reader.Traces().empty());
  EXPECT_TRUE(reader.Fills().empty());
  EXPECT_TRUE(reader.ValueTexts().empty());
  EXPECT_TRUE(reader.Evaluator().Functions().Empty());
  EXPECT_TRUE(reader.Pictures().empty());
  EXPECT_EQ(reader.Points().LastPoint(), -1);
  const std::vector<uint8_t> again = Bytes(Save(reader, "opet.ql2"));
  EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), saved.begin() + kSettingsHeaderSize));
}

TEST_F(PlaneDocumentBlocks, FreeTextsComeBackVisibleAndTheUserFunctionsServeTheReplay) {
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  first.Texts()[1].visible = 0;
  std::vector<uint8_t> bytes = Bytes(Save(first, "skriveno.ql2"));

  TKest2Win& second = ReaderWindow();
  ASSERT_EQ(ReadBytes(second, bytes), 0);
  for (const TextItem& item : second.Texts()) EXPECT_EQ(item.visible, 1) << item.text;
  EXPECT_EQ(second.ValueTexts()[0].visible, 0);
  // The reader's own function G is gone with its figure; the file's functions are there when the steps replay.
  EXPECT_EQ(second.Evaluator().Functions().Find("G"), -1);
  EXPECT_FALSE(second.IsModified());
}

TEST_F(PlaneDocumentBlocks, MarksAndConicsAreKeptAsReadAndWrittenBack) {
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  const std::vector<uint8_t> saved = Bytes(Save(first, "osnova.ql2"));
  // Rebuild the file with marks and conics in their blocks, the rest as saved.
  const std::vector<uint8_t> marks = Block({MarkRecord(0, 1, 0, 1 + 10 * 3, 3 + 100 * 4), MarkRecord(1, 0, 2, 3, 1),
                                            MarkRecord(0, 2, -1, 5 + 200, 1 + 2400)});
  const std::vector<uint8_t> conicsB = Block({ConicRecord(0, 1, 2, 4, 0, "1.0"), ConicRecord(0, 1, 2, 6, 1, "0.5")});
  const std::vector<uint8_t> conicsC = Block({Conic5Record({0, 1, 2, 0, 1}, 24)});
  const std::vector<uint8_t> conicsA = Block({ConicRecord(0, 1, 1, 0, 4, "[F](2)")});

  BinWriter body;
  body.Bytes(saved.data(), HistoryAt(first));
  WriteHistoryBlock(body, first.History().DoneList());
  WriteTextList(body, first.Texts());
  WriteTraces(body, first.Traces());
  WriteFillList(body, first.Fills());
  body.Bytes(marks.data(), marks.size());
  body.Bytes(conicsB.data(), conicsB.size());
  WriteTextList(body, first.ValueTexts());
  first.Evaluator().Functions().Write(body);
  WritePictures(body, first.Pictures());
  body.Bytes(conicsC.data(), conicsC.size());
  body.Bytes(conicsA.data(), conicsA.size());

  TKest2Win& reader = ReaderWindow();
  ASSERT_EQ(ReadBytes(reader, body.Data()), 0);
  EXPECT_EQ(reader.PlaneLists().marks.Count(), 3);
  EXPECT_EQ(reader.PlaneLists().conicsB.Count(), 2);
  EXPECT_EQ(reader.PlaneLists().conicsC.Count(), 1);
  EXPECT_EQ(reader.PlaneLists().conicsA.Count(), 1);
  const std::vector<uint8_t> again = Bytes(Save(reader, "opet.ql2"));
  ASSERT_EQ(again.size(), body.Size());
  EXPECT_TRUE(std::equal(again.begin() + kSettingsHeaderSize, again.end(), body.Data().begin() + kSettingsHeaderSize));

  // A new figure forgets them.
  reader.ClearDocument();
  EXPECT_TRUE(reader.PlaneLists().marks.Empty());
  EXPECT_TRUE(reader.PlaneLists().conicsA.Empty());
}

TEST(KeptRecordList, AnUnsoundRecordOrCountRefusesTheBlockAndKeepsTheList) {
  struct Case {
    const char* name;
    const KeptRecordFormat& format;
    std::vector<uint8_t> block;
  };
  const std::vector<uint8_t> goodMark = MarkRecord(0, 1, 0, 1, 1);
  std::vector<uint8_t> noTerminator = ConicRecord(0, 1, 2, 4, 0);
  std::memset(noTerminator.data() + 10, '1', CONIC_NODE_TEXT_SIZE);
  std::vector<uint8_t> shortBlock = Block({goodMark});
  shortBlock.pop_back();
  const Case cases[] = {
      {"negative count", kMarkListFormat, {0xff, 0xff}},
      {"count beyond the bytes", kMarkListFormat, {2, 0, 0, 0}},
      {"a record cut short", kMarkListFormat, shortBlock},
      {"no count at all", kMarkListFormat, {5}},
      {"first point negative", kMarkListFormat, Block({MarkRecord(-1, 1, 0, 1, 1)})},
      {"second point beyond the table", kMarkListFormat, Block({MarkRecord(0, 7878, 0, 1, 1)})},
      {"mark kind 0", kMarkListFormat, Block({MarkRecord(0, 1, 0, 10, 1)})},
      {"mark kind 7", kMarkListFormat, Block({MarkRecord(0, 1, 0, 7, 1)})},
      {"size step 21", kMarkListFormat, Block({MarkRecord(0, 1, 0, 211, 1)})},
      {"negative kind and size", kMarkListFormat, Block({MarkRecord(0, 1, 0, -9, 1)})},
      {"count 0", kMarkListFormat, Block({MarkRecord(0, 1, 0, 1, 100)})},
      {"count 7", kMarkListFormat, Block({MarkRecord(0, 1, 0, 1, 7)})},
      {"colour 25", kMarkListFormat, Block({MarkRecord(0, 1, 0, 1, 2501)})},
      {"segment below -1", kMarkListFormat, Block({MarkRecord(0, 1, -2, 1, 1)})},
      {"segment beyond the table", kMarkListFormat, Block({MarkRecord(0, 1, 9001, 2, 1)})},
      {"angle arc without its third point", kMarkListFormat, Block({MarkRecord(0, 1, -1, 3, 1)})},
      {"conic B kind 3", kConicListBFormat, Block({ConicRecord(0, 1, 2, 4, 3)})},
      {"conic B text without its zero", kConicListBFormat, Block({noTerminator})},
      {"conic B colour -1", kConicListBFormat, Block({ConicRecord(0, 1, 2, -1, 0)})},
      {"conic B point beyond the table", kConicListBFormat, Block({ConicRecord(0, 1, 7878, 4, 0)})},
      {"conic A kind 0", kConicListAFormat, Block({ConicRecord(0, 1, 1, 4, 0)})},
      {"conic C point negative", kConicListCFormat, Block({Conic5Record({0, 1, 2, 3, -1}, 4)})},
      {"conic C colour 25", kConicListCFormat, Block({Conic5Record({0, 1, 2, 3, 4}, 25)})},
  };
  for (const Case& c : cases) {
    KeptRecordList list(c.format);
    const std::vector<uint8_t> kept = c.format.recordSize == kMarkRecordSize ? Block({goodMark}) : Block({});
    BinReader first(kept);
    ASSERT_TRUE(list.Read(first)) << c.name;
    const std::vector<uint8_t> before = list.Bytes();
    BinReader in(c.block);
    EXPECT_FALSE(list.Read(in)) << c.name;
    EXPECT_FALSE(in.Ok()) << c.name;
    EXPECT_EQ(list.Bytes(), before) << c.name;
  }
}

TEST(KeptRecordList, SoundRecordsOfEveryKindAreRead) {
  struct Case {
    const char* name;
    const KeptRecordFormat& format;
    std::vector<uint8_t> record;
  };
  const Case cases[] = {
      {"tick, size 3.0, six ticks, colour 24", kMarkListFormat, MarkRecord(0, 7877, 9000, 1 + 200, 6 + 2400)},
      {"vector without its segment", kMarkListFormat, MarkRecord(3, 4, -1, 5, 1)},
      {"oriented arc", kMarkListFormat, MarkRecord(3, 4, 5, 6 + 10, 2)},
      {"focus and directrix", kConicListBFormat, ConicRecord(7, 8, 9, 0, 1, "0.5")},
      {"hyperbola, empty text", kConicListBFormat, ConicRecord(7, 8, 9, 24, 2, "")},
      {"conic A, 40 characters", kConicListAFormat, ConicRecord(0, 1, 1, 4, 4, std::string(40, '2'))},
      {"five points", kConicListCFormat, Conic5Record({0, 1, 2, 3, 7877}, 0)},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> block = Block({c.record, c.record});
    KeptRecordList list(c.format);
    BinReader in(block);
    ASSERT_TRUE(list.Read(in)) << c.name;
    EXPECT_EQ(list.Count(), 2) << c.name;
    BinWriter out;
    list.Write(out);
    EXPECT_EQ(out.Data(), block) << c.name;
  }
}

TEST_F(PlaneDocumentBlocks, AFileOfAnEarlierLayoutEndingAfterItsHistoryIsRefused) {
  // The history was last before the lists joined the document (and the settings blocks were not written yet).
  // Such a file is refused like a current one cut short.
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  const std::vector<uint8_t> saved = Bytes(Save(first, "staro.ql2"));
  BinWriter old;
  old.Bytes(saved.data(), kSettingsHeaderSize);
  old.I16(0);
  WriteHistoryBlock(old, first.History().DoneList());

  TKest2Win& reader = ReaderWindow();
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  EXPECT_EQ(ReadBytes(reader, old.Data()), ERR_CANNOT_OPEN);
  EXPECT_EQ(DocumentSnapshot(reader), before);
}

TEST_F(PlaneDocumentBlocks, EveryPrefixOfASavedFileIsRefusedWithTheWindowUnchanged) {
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  const std::vector<uint8_t> saved = Bytes(Save(first, "cijelo.ql2"));

  TKest2Win& reader = ReaderWindow();
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  for (size_t size = 0; size < saved.size(); ++size) {
    const std::vector<uint8_t> prefix(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_EQ(ReadBytes(reader, prefix), ERR_CANNOT_OPEN) << size;
    ASSERT_EQ(DocumentSnapshot(reader), before) << size;
  }
  // A byte too many is refused as well.
  std::vector<uint8_t> longer = saved;
  longer.push_back(0);
  EXPECT_EQ(ReadBytes(reader, longer), ERR_CANNOT_OPEN);
  EXPECT_EQ(DocumentSnapshot(reader), before);
  EXPECT_EQ(ReadBytes(reader, saved), 0);
}

TEST_F(PlaneDocumentBlocks, ABadCountInAnyListRefusesTheFileWithTheWindowUnchanged) {
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  const std::vector<uint8_t> saved = Bytes(Save(first, "brojevi.ql2"));

  // Where each list's count stands: the blocks follow the history one after the other.
  const std::vector<std::vector<uint8_t>> blocks = {
      TextBlock(first.Texts()),
      BlockBytes(first.Traces(), WriteTraces),
      BlockBytes(first.Fills(), WriteFillList),
      {0, 0},  // marks
      {0, 0},  // conic list B
      TextBlock(first.ValueTexts()),
      BlockBytes(first.Evaluator().Functions(), [](BinWriter& out, const UserFunctionLibrary& f) { f.Write(out); }),
      BlockBytes(first.Pictures(), [](BinWriter& out, const PictureList& p) { WritePictures(out, p); }),
      {0, 0},  // conic list C
      {0, 0},  // conic list A
  };
  const char* names[] = {"texts", "traces", "fills", "marks", "conics B", "measure texts", "user functions",
                         "pictures", "conics C", "conics A"};
  size_t at = HistoryAt(first) + 2 + 278 * first.History().DoneList().size();
  std::vector<size_t> countAt;
  for (const auto& block : blocks) {
    countAt.push_back(at);
    at += block.size();
  }
  ASSERT_EQ(at, saved.size());

  TKest2Win& reader = ReaderWindow();
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  for (size_t b = 0; b < blocks.size(); ++b) {
    const int16_t count = I16At(saved, countAt[b]);
    // The pictures store minus their number.
    const int16_t beyond = b == 7 ? static_cast<int16_t>(count - 1) : static_cast<int16_t>(count + 1);
    for (int16_t bad : {int16_t{-1}, beyond, int16_t{0x7fff}, int16_t{-0x8000}}) {
      if (b == 7 && bad == -1) continue;  // one picture in the newer form: the count as saved
      std::vector<uint8_t> bytes = saved;
      PutI16(bytes, countAt[b], bad);
      EXPECT_EQ(ReadBytes(reader, bytes), ERR_CANNOT_OPEN) << names[b] << " " << bad;
      EXPECT_EQ(DocumentSnapshot(reader), before) << names[b] << " " << bad;
    }
  }
}

TEST_F(PlaneDocumentBlocks, ANewerVersionIsRefusedUnreadAndTheOpenCommandShowsTheMessage) {
  TKest2Win& first = NewWindow();
  FillEveryList(first);
  std::vector<uint8_t> bytes = Bytes(Save(first, "novo.ql2"));
  TKest2Win& reader = ReaderWindow();
  const std::vector<uint8_t> before = DocumentSnapshot(reader);
  bytes[4] = TKest2Win::kFormatVersion + 1;  // the version follows the kind
  EXPECT_EQ(ReadBytes(reader, bytes), ERR_INCOMPATIBLE_VERSION);
  EXPECT_EQ(DocumentSnapshot(reader), before);

  // Through the open command a damaged file (a fill naming circle 1001) shows "ne mogu otvoriti datoteku".
  bytes[4] = TKest2Win::kFormatVersion;
  const std::vector<uint8_t> fills = BlockBytes(first.Fills(), WriteFillList);
  const size_t fill =
      HistoryAt(first) + 2 + 2 * 278 + TextBlock(first.Texts()).size() + BlockBytes(first.Traces(), WriteTraces).size();
  ASSERT_TRUE(std::equal(fills.begin(), fills.end(), bytes.begin() + static_cast<std::ptrdiff_t>(fill)));
  const size_t circleOfSecond = fill + 2 + 214 + 2 + 2 * 101;  // count, first record, ordinal, vertex slots
  ASSERT_EQ(bytes[circleOfSecond], 0);
  bytes[circleOfSecond] = 0xe9;  // 1001
  bytes[circleOfSecond + 1] = 0x03;
  const std::string damaged = folders_.Dir().File("ostecen.ql2");
  ASSERT_TRUE(WriteFileAtomically(damaged, bytes));
  backend_.QueueFileDialogAnswer(damaged);
  const size_t boxes = backend_.MessageBoxes().size();
  reader.ClearModified();
  const std::vector<uint8_t> unmodified = DocumentSnapshot(reader);
  reader.ExecuteCommand(CM_OPEN);
  ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(backend_.MessageBoxes().back().text, "ne mogu otvoriti datoteku\n" + damaged);
  EXPECT_EQ(DocumentSnapshot(reader), unmodified);
}

}  // namespace
