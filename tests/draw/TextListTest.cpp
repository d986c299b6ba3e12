/*
 * Checks the text items of a drawing as file bytes, as an editable list, and as boxes placed on
 * and picked from the screen. The record tests encode an item and compare raw bytes at fixed
 * offsets, or read the bytes back and encode them again, so a field lost on either path shows as a
 * byte difference. The block tests feed whole, cut or patched images to ReadTextList and also look
 * at the caller's list after a refusal. The anchor and hit tests share one square view whose scale
 * lets the expected pixels be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "draw/TextEditRules.h"
#include "draw/TextHitTest.h"
#include "draw/TextList.h"
#include "draw/View.h"
#include "tests/support/Bytes.h"
#include "tests/support/RecordFiller.h"

namespace {

// The coordinates 1.5, -2.25, 0.125 and 7 are exact in binary, so they can be compared with
// EXPECT_EQ after a trip through the 80-bit format. The item is hidden on purpose: the block test
// needs a stored 0 to see whether reading turns it into 1.
TextItem SampleItem() {
  TextItem item;
  item.ordinal = 3;
  item.transparent = 1;
  // The two accented letters are written as byte escapes, so the encoding of the source file
  // cannot change what lands in the record.
  item.text = "Trokut \xe8\x9a";  // č and š in code page 1250
  item.colour = 0x00336699;
  item.leftX = 1.5L;
  item.rightX = -2.25L;
  item.bottomY = 0.125L;
  item.topY = 7;
  item.font.height = -17;
  item.font.escapement = 450;
  item.font.weight = 700;
  item.font.charSet = 238;
  item.font.SetFaceName("Arial");
  item.pointSize = 12;
  item.nextLink = 0x12345678;
  item.anchor = 42;
  item.visible = 0;
  item.displayMode = 2;
  return item;
}

std::vector<uint8_t> Encode(const TextItem& item) {
  BinWriter out;
  WriteTextItem(out, item);
  return out.Data();
}

// The fields are packed without padding: the text starts at the odd offset 3 and takes 61 bytes,
// which puts the colour at 64, and the 60-byte font at 108 ends where the point size begins, at
// 168. The reals lie in the order left, right, bottom, top, ten bytes each.
TEST(TextItemRecord, EveryFieldLiesAtItsOffset) {
  const std::vector<uint8_t> bytes = Encode(SampleItem());
  ASSERT_EQ(bytes.size(), kTextItemSize);
  EXPECT_EQ(I16At(bytes, 0), 3);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[3])), "Trokut \xe8\x9a");
  // Offset 63 is the last byte of the text field and must stay zero, because a reader looks for
  // the terminator inside the field.
  EXPECT_EQ(bytes[3 + 60], 0);
  EXPECT_EQ(I32At(bytes, 64), 0x00336699);
  EXPECT_EQ(Real80At(bytes, 68), 1.5L);
  EXPECT_EQ(Real80At(bytes, 78), -2.25L);
  EXPECT_EQ(Real80At(bytes, 88), 0.125L);
  EXPECT_EQ(Real80At(bytes, 98), 7.0L);
  // Inside the font the offsets are those of the Windows LOGFONTA structure: height 0, escapement
  // 8, weight 16, character set 23 and face name 28.
  EXPECT_EQ(I32At(bytes, 108), -17);       // font height
  EXPECT_EQ(I32At(bytes, 108 + 8), 450);   // escapement
  EXPECT_EQ(I32At(bytes, 108 + 16), 700);  // weight
  EXPECT_EQ(bytes[108 + 23], 238);         // character set
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[108 + 28])), "Arial");
  EXPECT_EQ(I16At(bytes, 168), 12);
  EXPECT_EQ(I32At(bytes, 170), 0x12345678);
  EXPECT_EQ(I16At(bytes, 174), 42);
  EXPECT_EQ(bytes[176], 0);
  EXPECT_EQ(I16At(bytes, 177), 2);
}

// The face name is kept byte for byte, bytes after its terminator too; one that fills its 32 bytes ends inside
// them when read.
TEST(TextItemRecord, TheFaceNameKeepsItsBytesAndEndsInsideItsField) {
  const size_t face = 108 + 28;
  std::vector<uint8_t> bytes = Encode(SampleItem());
  // The five letters take bytes 0 to 4 and the zero byte 5, so this one lies in the unused tail.
  // The name must still read as "Arial", while a reader that cleared the tail would fail the byte
  // comparison below.
  bytes[face + 6] = 'z';  // after "Arial" and its zero
  BinReader in(bytes);
  const TextItem read = ReadTextItem(in);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(read.font.FaceName(), "Arial");
  EXPECT_EQ(Encode(read), bytes);

  // With no zero in the field, reading has to put one in the last byte. The name then has 31
  // characters, and this is the case where writing the item again does not give back the input
  // bytes.
  for (size_t i = 0; i < 32; ++i) bytes[face + i] = 'Q';
  BinReader full(bytes);
  const TextItem cut = ReadTextItem(full);
  ASSERT_TRUE(full.Ok());
  EXPECT_EQ(cut.font.FaceName(), std::string(31, 'Q'));
  EXPECT_EQ(Encode(cut)[face + 31], 0);
}

// A value of its own in every field, the font's too, comes back from the file.
TEST(TextItemRecord, EveryFieldSurvivesTheFile) {
  const TextItem filled = FilledRecord<TextItem>();
  // Anchors have a restricted range (the block tests refuse -3 and 8000), so the generated value
  // is checked before the test relies on it.
  ASSERT_TRUE(IsValidAnchor(filled.anchor));
  const std::vector<uint8_t> bytes = Encode(filled);
  BinReader in(bytes);
  const TextItem read = ReadTextItem(in);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(read.text, filled.text);
  EXPECT_EQ(read.colour, filled.colour);
  EXPECT_EQ(read.font, filled.font);
  EXPECT_EQ(read.displayMode, filled.displayMode);
  // Comparing the encoded bytes also covers the fields that are not compared by name above.
  EXPECT_EQ(Encode(read), bytes);
}

// The record keeps its size whatever the text length: of 75 characters 60 are written and the 61st
// byte is left for the terminator, so the fields behind the text do not move.
TEST(TextItemRecord, LongTextIsCutToSixtyCharacters) {
  TextItem item = SampleItem();
  item.text = std::string(75, 'x');
  const std::vector<uint8_t> bytes = Encode(item);
  ASSERT_EQ(bytes.size(), kTextItemSize);
  BinReader in(bytes);
  EXPECT_EQ(ReadTextItem(in).text, std::string(60, 'x'));
  EXPECT_TRUE(in.Ok());
}

TEST(TextListBlock, RoundTripIsByteExactAndKeepsStoredFlagsUnlessMarkedVisible) {
  // The second item differs from the first in ordinal, anchor, visibility and text, so records
  // that were swapped or repeated would show up.
  TextList list{SampleItem(), SampleItem()};
  list[1].ordinal = 4;
  list[1].anchor = kAnchorFrame;
  list[1].visible = 1;
  list[1].text = "";
  BinWriter out;
  WriteTextList(out, list);
  // A block is a 16-bit count followed by that many records, with nothing after them.
  ASSERT_EQ(out.Size(), 2 + 2 * kTextItemSize);
  EXPECT_EQ(I16At(out.Data(), 0), 2);

  // Marking turns the first item's stored 0 into 1 and leaves the second item's 1 alone.
  for (bool markVisible : {false, true}) {
    BinReader in(out.Data());
    TextList read;
    ASSERT_TRUE(ReadTextList(in, markVisible, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].visible, markVisible ? 1 : 0);
    EXPECT_EQ(read[1].visible, 1);
    // The reader must stop exactly at the end of the block, otherwise data stored behind it would
    // be read from the wrong place.
    EXPECT_EQ(in.Remaining(), 0u);
    // Only the unmarked list can match the original bytes, since marking has changed the first
    // item's visible flag.
    if (!markVisible) {
      BinWriter again;
      WriteTextList(again, read);
      EXPECT_EQ(again.Data(), out.Data());
    }
  }
}

TEST(TextListBlock, CountZeroReadsAsAnEmptyList) {
  BinWriter out;
  WriteTextList(out, {});
  ASSERT_EQ(out.Size(), 2u);
  BinReader in(out.Data());
  // The list starts with an item in it, so the test tells replacing the contents from merely
  // adding nothing to them.
  TextList read{SampleItem()};
  ASSERT_TRUE(ReadTextList(in, true, read));
  EXPECT_TRUE(read.empty());
}

// Every cut of a valid block refuses it and leaves the caller's list as it was.
TEST(TextListBlock, EveryTruncationRefusesTheBlock) {
  BinWriter out;
  WriteTextList(out, {SampleItem(), SampleItem()});
  const std::vector<uint8_t>& full = out.Data();
  // The sizes include 0 and 1, where the count itself is incomplete, and the cut right behind the
  // first record, where one whole item has already been read before the block turns out to be
  // short.
  for (size_t size = 0; size < full.size(); ++size) {
    BinReader in(full.data(), size);
    TextList kept{SampleItem()};
    EXPECT_FALSE(ReadTextList(in, true, kept)) << "size " << size;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, SampleItem().text);
  }
}

// Each case patches one field of a valid one-record block, so a refusal can be put down to that
// field alone.
TEST(TextListBlock, BadCountsAnchorsAndUnterminatedTextsRefuseTheBlock) {
  BinWriter good;
  WriteTextList(good, {SampleItem()});
  struct Case {
    const char* name;
    // Counted from the start of the block: 2 bytes for the count plus the offset inside the
    // record.
    size_t offset;
    std::vector<uint8_t> bytes;
  };
  // The bytes are little endian: 0x40 0x1f is 0x1f40 = 8000, one past the highest anchor, and 0x67
  // 0x06 is 0x0667 = 1639, one past the largest point size. The font limits hold for the
  // magnitude, so INT32_MIN is refused as well, a value whose negation does not fit in 32 bits.
  const std::vector<Case> cases = {
      {"count -1", 0, {0xff, 0xff}},
      {"count -32768", 0, {0x00, 0x80}},
      {"count 2 with one record", 0, {0x02, 0x00}},
      {"count 32767", 0, {0xff, 0x7f}},
      {"anchor -3", 2 + 174, {0xfd, 0xff}},
      {"anchor 8000", 2 + 174, {0x40, 0x1f}},
      {"anchor -32768", 2 + 174, {0x00, 0x80}},
      {"font 2^30 pixels wide", 2 + 108 + 4, {0x00, 0x00, 0x00, 0x40}},
      {"font INT32_MIN pixels high", 2 + 108, {0x00, 0x00, 0x00, 0x80}},
      {"font 16385 pixels high", 2 + 108, {0x01, 0x40, 0x00, 0x00}},
      {"font of 1639 points", 2 + 168, {0x67, 0x06}},
      {"font of -32768 points", 2 + 168, {0x00, 0x80}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good.Data();
    std::memcpy(&bytes[c.offset], c.bytes.data(), c.bytes.size());
    BinReader in(bytes);
    // Two items are kept here because the block holds one: a read that had already replaced the
    // list would change its size.
    TextList kept{SampleItem(), SampleItem()};
    EXPECT_FALSE(ReadTextList(in, false, kept)) << c.name;
    EXPECT_EQ(kept.size(), 2u) << c.name;
  }

  std::vector<uint8_t> unterminated = good.Data();
  // The whole text field is filled, so it holds no terminator. Unlike a full face name, which is
  // shortened, such a text refuses the block.
  std::memset(&unterminated[2 + 3], 'a', kTextFieldSize);
  BinReader in(unterminated);
  TextList kept;
  EXPECT_FALSE(ReadTextList(in, false, kept));
}

TEST(TextListBlock, EveryValidAnchorIsAccepted) {
  // Both special anchors and the two ends of the object range 0 to 7999. The int16_t braces give
  // the list one element type; a plain 0 would stop the loop's type from being deduced.
  for (int16_t anchor : {kAnchorFrame, kAnchorWorld, int16_t{0}, int16_t{7999}}) {
    TextItem item = SampleItem();
    item.anchor = anchor;
    BinWriter out;
    WriteTextList(out, {item});
    BinReader in(out.Data());
    TextList read;
    ASSERT_TRUE(ReadTextList(in, false, read)) << anchor;
    EXPECT_EQ(read[0].anchor, anchor);
  }
}

TEST(TextListBlock, FontsUpToTheLargestTheWorkbenchDrawsAreAccepted) {
  // These are the last accepted values, with both signs: 16385 pixels and 1639 points are refused
  // above. Height and width take opposite signs, so each is tried as a negative number.
  for (const auto& [height, width, points] : {std::tuple{-16384, 16384, 1638}, std::tuple{16384, -16384, -1638}}) {
    TextItem item = SampleItem();
    item.font.height = height;
    item.font.width = width;
    item.pointSize = static_cast<int16_t>(points);
    BinWriter out;
    WriteTextList(out, {item});
    BinReader in(out.Data());
    TextList read;
    ASSERT_TRUE(ReadTextList(in, false, read)) << height;
    EXPECT_EQ(read[0].font, item.font);
    EXPECT_EQ(read[0].pointSize, points);
  }
}

TEST(TextListEditing, DeletionRenumbersAndToggleFollowsTheFirstText) {
  // The four copies all carry ordinal 3, so the numbers 0 to 3 can only come from RenumberTexts.
  TextList list(4, SampleItem());
  RenumberTexts(list);
  list[2].text = "treći";
  // Removing index 1 moves the marked text from index 2 to 1, and the ordinals close up to 0, 1,
  // 2.
  DeleteTextItem(list, 1);
  ASSERT_EQ(list.size(), 3u);
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].ordinal, static_cast<int16_t>(i));
  EXPECT_EQ(list[1].text, "treći");
  DeleteTextItem(list, 7);  // nothing there
  EXPECT_EQ(list.size(), 3u);

  // The first text is hidden, so the toggle shows the whole list. The third was already visible
  // and stays so, which flipping each item separately would not give.
  list[0].visible = 0;
  list[1].visible = 0;
  list[2].visible = 1;
  ToggleTextVisibility(list);
  for (const TextItem& item : list) EXPECT_EQ(item.visible, 1);
  ToggleTextVisibility(list);
  for (const TextItem& item : list) EXPECT_EQ(item.visible, 0);
}

// The origin falls on pixel (250, 250) and screen y grows downwards, so world (2, -1) is pixel
// (250 + 100, 250 + 50) = (350, 300).
View SquareView() {
  View view;
  view.SetPicture(500, 500);
  view.Recompute();  // -5 .. 5, 50 pixels per unit
  return view;
}

TEST(TextAnchors, AbsoluteAndRelativeMoveOnlyTheReferenceCorner) {
  View view = SquareView();
  view.SetViewCentre(2, 3, 5);
  // Stands in for the drawing's objects: anchor 4 gives the point (40, -1).
  const AnchorPointFunction objects = [](int16_t anchor) { return Point2{10.0L * anchor, -1}; };
  struct Case {
    int16_t anchor;
    Real dx, dy;
  };
  // A world text is not shifted, a frame text is shifted by the view centre (2, 3), and an object
  // text by its object's point. For the frame case the corner goes from (1, 2) to (3, 5) and back,
  // while rightX and bottomY stay at 5 and 6.
  for (const Case& c : {Case{kAnchorWorld, 0, 0}, Case{kAnchorFrame, 2, 3}, Case{4, 40, -1}}) {
    TextItem item;
    item.anchor = c.anchor;
    item.leftX = 1;
    item.topY = 2;
    item.rightX = 5;
    item.bottomY = 6;
    MakeTextAbsolute(item, view, objects);
    EXPECT_EQ(item.leftX, 1 + c.dx) << c.anchor;
    EXPECT_EQ(item.topY, 2 + c.dy) << c.anchor;
    EXPECT_EQ(item.rightX, 5);
    EXPECT_EQ(item.bottomY, 6);
    MakeTextRelative(item, view, objects);
    EXPECT_EQ(item.leftX, 1);
    EXPECT_EQ(item.topY, 2);
  }
  TextItem object;
  object.anchor = 4;
  // When no object answers for the anchor, the shift is zero.
  MakeTextAbsolute(object, view, NoAnchorObjects);
  EXPECT_EQ(object.leftX, 0);
}

// Zooming keeps a frame text on its pixel while a world text moves with the drawing.
TEST(TextAnchors, ZoomKeepsFrameTextsOnTheirPixel) {
  View view = SquareView();
  TextList list(2);
  list[0].anchor = kAnchorFrame;
  list[1].anchor = kAnchorWorld;
  for (TextItem& item : list) {
    item.leftX = 2;
    item.topY = -1;
  }
  // Works on a copy, because MakeTextAbsolute changes the item it is given. The view is captured
  // by reference, so calls after the zoom use the new scale.
  auto screen = [&](const TextItem& relative) {
    TextItem item = relative;
    MakeTextAbsolute(item, view, NoAnchorObjects);
    return DevicePoint{view.WorldToScreenX(item.leftX), view.WorldToScreenY(item.topY)};
  };
  const DevicePoint frameBefore = screen(list[0]);
  const DevicePoint worldBefore = screen(list[1]);
  EXPECT_EQ(frameBefore, (DevicePoint{350, 300}));

  // The old half sizes must be copied before the view changes; RescaleFrameTexts needs both to
  // form the ratio.
  const Point2 oldHalf = view.HalfSizes();
  view.SetViewCentre(1, 1, 2.5L);
  // The halves shrink from 5 to 2.5, so the frame text's offset goes from (2, -1) to (1, -0.5). At
  // 100 pixels per unit that is again 100 right of and 50 below the middle. The world text keeps x
  // = 350 by coincidence, but its y goes from 300 to 450.
  RescaleFrameTexts(list, view.HalfSizes(), oldHalf);
  EXPECT_EQ(screen(list[0]), frameBefore);
  EXPECT_FALSE(screen(list[1]) == worldBefore);
  EXPECT_EQ(list[1].leftX, 2);

  // With zero old sizes there is no ratio, and the offset stays at the 1 that the previous call
  // left.
  RescaleFrameTexts(list, view.HalfSizes(), Point2{0, 0});  // no division by zero
  EXPECT_EQ(list[0].leftX, 1);
}

// The offset is measured in pixels from the reference corner. Points on the border are outside, so
// x must lie between 0 and 40 and y between 0 and 10, ends excluded.
TEST(TextHitTest, AxisParallelBoxIsStrict) {
  struct Case {
    DevicePoint offset;
    bool inside;
  };
  const DevicePoint size{40, 10};
  for (const Case& c : {Case{{1, 1}, true}, Case{{39, 9}, true}, Case{{0, 5}, false}, Case{{40, 5}, false},
                        Case{{20, 0}, false}, Case{{20, 10}, false}, Case{{-3, 4}, false}}) {
    EXPECT_EQ(InsideTextBox(c.offset, size, 0), c.inside) << c.offset.x << "," << c.offset.y;
  }
}

TEST(TextHitTest, TurnedBoxFollowsItsAngle) {
  DevicePoint along;
  DevicePoint down;
  // The angle is in tenths of a degree, counterclockwise on a screen whose y grows downwards. A
  // quarter turn therefore takes the base line from (40, 0) to (0, -40) and the height from (0,
  // 10) to (10, 0).
  RotatedBoxEdges({40, 10}, 900, along, down);
  EXPECT_EQ(along, (DevicePoint{0, -40}));
  EXPECT_EQ(down, (DevicePoint{10, 0}));
  struct Case {
    int32_t escapement;
    DevicePoint offset;
    bool inside;
  };
  // A point is inside when its parts along both turned edges are. For 45 degrees, (17, -10) lies
  // about 19.1 along the text and 4.9 below its base edge, inside 40 by 10; (30, 5) lies 24.7
  // below and is outside.
  const std::vector<Case> cases = {
      {900, {5, -20}, true},    // up the turned base line
      {900, {20, 5}, false},    // where the unturned box would be
      {900, {5, 20}, false},
      {-900, {-5, 20}, true},   // turned clockwise: the text runs downwards
      {-900, {5, -20}, false},
      {450, {17, -10}, true},   // along the diagonal, a little below it
      {450, {30, 5}, false},
      {1800, {-20, -5}, true},  // upside down
      {1800, {20, 5}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsideTextBox(c.offset, {40, 10}, c.escapement), c.inside)
        << c.escapement << " at " << c.offset.x << "," << c.offset.y;
  }
}

TEST(TextHitTest, FirstVisibleTextUnderThePointIsFound) {
  const View view = SquareView();
  TextItem text;
  text.leftX = 0;  // pixel 250
  text.topY = 0;   // pixel 250
  text.rightX = 2;
  text.bottomY = -0.5L;
  // Three texts share one corner: the first is hidden, the second lies flat and the third is
  // turned to run upwards.
  TextList list{text, text, text};
  list[0].visible = 0;
  list[2].font.escapement = 900;

  // The point is 10 right of and 5 below the corner at (250, 250). The hidden text is passed over,
  // and the box is 2 * 50 = 100 by 0.5 * 50 = 25 pixels.
  const std::optional<TextHit> hit = TextItemAt(list, view, NoAnchorObjects, {260, 255});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->index, 1u);
  EXPECT_EQ(hit->grabOffset, (DevicePoint{10, 5}));
  EXPECT_EQ(hit->size, (DevicePoint{100, 25}));

  // At 50 pixels above the corner the flat text is missed, while the turned one reaches 100 up and
  // 25 to the right.
  const std::optional<TextHit> turned = TextItemAt(list, view, NoAnchorObjects, {260, 200});
  ASSERT_TRUE(turned.has_value());
  EXPECT_EQ(turned->index, 2u);
  EXPECT_FALSE(TextItemAt(list, view, NoAnchorObjects, {100, 100}).has_value());

  list[1].visible = 0;
  list[2].visible = 0;
  EXPECT_FALSE(TextItemAt(list, view, NoAnchorObjects, {260, 255}).has_value());
}

}  // namespace


namespace {

// The remainder keeps the sign of the input, so -370 gives -100 and not 3500. The nine-billion
// cases do not fit in 32 bits, so whole turns must be taken off before the value is narrowed.
TEST(TextEditRules, AnglesAreStoredInTenthsWithinOneTurn) {
  struct Case {
    int64_t degrees;
    int32_t tenths;
  };
  for (const Case& c : {Case{0, 0}, Case{10, 100}, Case{370, 100}, Case{359, 3590}, Case{360, 0}, Case{-30, -300},
                        Case{-370, -100}, Case{720, 0}, Case{9000000000LL, 0}, Case{-9000000010LL, -100}}) {
    EXPECT_EQ(EscapementFromDegrees(c.degrees), c.tenths) << c.degrees;
  }
  // Going back, halves round away from zero: -25 tenths give -3 and 355 give 36.
  for (const Case& c : {Case{0, 0}, Case{45, 450}, Case{-3, -25}, Case{36, 355}, Case{359, 3590}}) {
    EXPECT_EQ(DegreesFromEscapement(c.tenths), c.degrees) << c.tenths;
  }
}

TEST(TextEditRules, HyphensBecomeTheChosenCharacterOnlyForCodesOneTo255) {
  struct Case {
    int64_t code;
    const char* expected;
  };
  // The literals are split after each escape because b and c are hexadecimal digits and would
  // otherwise be taken into the escape.
  for (const Case& c : {Case{150, "a\x96" "b\x96" "c"}, Case{1, "a\x01" "b\x01" "c"}, Case{255, "a\xff" "b\xff" "c"},
                        Case{0, "a-b-c"}, Case{256, "a-b-c"}, Case{-45, "a-b-c"}}) {
    EXPECT_EQ(ReplaceHyphens("a-b-c", c.code), c.expected) << c.code;
  }
  // Typed text stops at 59 characters, one fewer than the 60 a record can hold.
  EXPECT_EQ(TypedText(std::string(70, 'z')).size(), 59u);
  EXPECT_EQ(TypedText("kratko"), "kratko");
}

}  // namespace
