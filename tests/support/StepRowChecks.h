#pragma once
// Checks that every registry row of a figure must pass, for the tests of each kind of figure: what its history
// template reads of a step is in its operand slots, and a step whose operands name nothing of their kind fails
// with the row's status, which a message box can show, and reserves what each step is documented to make.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/BaseFigure.h"
#include "figure/HistoryTemplateTable.h"
#include "figure/StepCodes.h"
#include "figure/StepDispatcher.h"
#include "resources/Resources.h"

// What the template of a row reads of the step: "t1".."t3" (text pieces 0..2), "op0".."op5" (labels of the
// points of operands 0..5), "pen k" (the pen of operands k..k+2).
inline std::vector<std::string> TemplateReads(HistoryTemplate tpl) {
  std::vector<std::string> reads;
  std::size_t i = 0;
  while (i < tpl.size) {
    const short code = tpl.words[i++];
    if (code <= 0) break;
    if (code >= 1 && code <= 3) reads.push_back("t" + std::to_string(code));
    if (code == HT_CODE_WHOLE_TEXT || code == HT_CODE_PLANE_EQUATION) {
      for (const char* piece : {"t1", "t2", "t3"}) reads.push_back(piece);
    }
    if (code >= HT_CODE_OPERAND0_LABEL && code <= HT_CODE_OPERAND0_LABEL + 5) {
      reads.push_back("op" + std::to_string(code - HT_CODE_OPERAND0_LABEL));
    }
    if (code == HT_CODE_PEN && i < tpl.size) reads.push_back("pen " + std::to_string(tpl.words[i]));
    i += static_cast<std::size_t>(HistoryCodeArgumentCount(code));
  }
  return reads;
}

// Whether the row's operand slots (in any variant) names what the template reads.
inline bool SpecifiesRead(const StepRow& row, const std::string& read) {
  for (int s = 0; s < row.operands.count; ++s) {
    const OperandSlot& slot = row.operands.items[s];
    if (slot.IsText() && read == "t" + std::to_string(slot.first + 1)) return true;
    if (slot.kind == OperandKind::Pen && read == "pen " + std::to_string(slot.first)) return true;
    const bool point = slot.kind == OperandKind::Point || slot.kind == OperandKind::PointSlot ||
                       slot.kind == OperandKind::PointName;
    for (int k = 0; point && k < slot.MostEntries(); ++k) {
      if (read == "op" + std::to_string(slot.Entry(k))) return true;
    }
  }
  return false;
}

// Every template a figure's rows name reads only what the rows specify, and lists the row's code among the
// steps that render it.
inline void ExpectTemplatesMatchOperandSlots(const FigureModel& figure) {
  int templates = 0;
  const HistoryTemplateEntry* entries = AllHistoryTemplates(templates);
  figure.Steps().ForEachRow([&](const StepRow& row) {
    if (row.history == HT_COUNT) return;
    ASSERT_GE(row.history, 0);
    ASSERT_LT(row.history, templates);
    const HistoryTemplateEntry& entry = entries[row.history];
    bool listed = false;
    for (const short code : entry.stepCodes) listed = listed || code == row.code;
    EXPECT_TRUE(listed) << row.Name() << " renders a template of other steps";
    for (const std::string& read : TemplateReads(entry.words)) {
      EXPECT_TRUE(SpecifiesRead(row, read)) << row.Name() << ": its template reads " << read << " ("
                                            << (entry.words.notation ? entry.words.notation : "") << ")";
    }
  });
}

// The figure the malformed operands are tried on: points 0..4 alive and 5 a reserved placeholder; segment 0
// alive, 1 deleted; circle 0 alive, 1 deleted; equidistant curve 0 on segment 0 and point 2, curve 1 on the
// deleted segment; horocycle 0 alive.
inline void AddOperandFixture(BaseFigure& figure) {
  const Point3 where[5] = {{0, 0, 1}, {0.3, 0, 0.9}, {0, 0.3, 0.9}, {-0.3, 0.1, 0.9}, {0.1, -0.3, 0.9}};
  for (const Point3& p : where) {
    if (figure.Geo().PlanePoints()) {
      figure.Points().AddPlanePoint({p.x, p.y}, 1, -1);
    } else {
      figure.Points().AddSpacePoint(p, 1, -1);
    }
  }
  figure.AdjustObjectCounts(1, 0, 0, 0, 0);
  FigureObjectTables& objects = figure.Objects();
  for (int k = 0; k < 2; ++k) {
    InitSegmentRecord(*objects.segments.Append(), 0, 1, 1, 1, 1);
    InitCircleRecord(*objects.circles.Append(), 0, 1, 360, -1, -1);
    objects.circleRadii[static_cast<std::size_t>(k)] = figure.PointDistance(0, 1);
    SegmentRecord* curve = objects.hypercycles.Append();
    curve->alive = 1;
    objects.hypercycleCurves[static_cast<std::size_t>(k)].references[0] = static_cast<short>(k);
    objects.hypercycleCurves[static_cast<std::size_t>(k)].references[1] = 2;
  }
  objects.segments[1].alive = 0;
  objects.circles[1].alive = 0;
  objects.horocycles.Append()->alive = 1;
}

// A step of the row's code whose operands name what the fixture holds. A slot of a mode applies in the mode its
// earlier slots set (the first mode of its condition when none of them sets it).
inline ConstructionStep WellFormedStep(const StepRow& row, unsigned char variant) {
  ConstructionStep step;
  NewConstructionStep(step, row.code);
  step.variant = variant;
  short nextPoint = 0;
  bool set[STEP_OPERAND_COUNT] = {};
  for (int s = 0; s < row.operands.count; ++s) {
    const OperandSlot& slot = row.operands.items[s];
    if (!slot.AppliesTo(variant)) continue;
    if (slot.ifOperand >= 0) {
      if (!set[slot.ifOperand]) step.operands[slot.ifOperand] = slot.ifLow;
      if (!slot.AppliesTo(step)) continue;
    }
    // A count an earlier slot set (a range it must lie in) stands; a counted list fills as many entries.
    const bool countGiven = slot.counter >= 0 && set[slot.counter];
    if (!slot.IsText() && slot.kind != OperandKind::Pen) {
      for (int k = 0; k < slot.MostEntries() && slot.Entry(k) < STEP_OPERAND_COUNT; ++k) set[slot.Entry(k)] = true;
      if (slot.counter >= 0) set[slot.counter] = true;
    }
    short value = 0;
    switch (slot.kind) {
      case OperandKind::Point:
      case OperandKind::PointSlot: value = nextPoint++; break;
      case OperandKind::Label: value = 40; break;
      case OperandKind::Value: value = slot.low <= slot.high ? slot.low : 2; break;
      case OperandKind::Text:
      case OperandKind::Number: SetStepTextPiece(step, slot.first, "1"); continue;
      case OperandKind::LineText: continue;
      case OperandKind::Pen:
        for (int k = 0; k < 3; ++k) step.operands[slot.first + k] = 0;
        continue;
      default: value = 0; break;
    }
    switch (slot.list) {
      case OperandList::One: step.operands[slot.first] = value; break;
      case OperandList::UntilMinusOne:
        for (int k = 0; k < 3; ++k) step.operands[slot.Entry(k)] = static_cast<short>(value + k);
        step.operands[slot.Entry(3)] = -1;
        nextPoint = static_cast<short>(nextPoint + 2);
        break;
      case OperandList::WhileGuard:
        step.operands[slot.Entry(0)] = value;
        if (step.operands[slot.guard] < 0) step.operands[slot.guard] = 0;
        break;
      case OperandList::Counted: {
        if (!countGiven) step.operands[slot.counter] = 1;
        const int entries = step.operands[slot.counter] * slot.perCount + slot.extra;
        step.operands[slot.Entry(0)] = value;
        for (int k = 1; k < entries; ++k) {
          step.operands[slot.Entry(k)] = slot.kind == OperandKind::Point ? nextPoint++ : value;
        }
        break;
      }
    }
  }
  return step;
}

// Texts that read as no number.
inline const std::vector<std::string>& MalformedNumbers() {
  static const std::vector<std::string> texts = {"", "(1", "1+", "7/0"};
  return texts;
}

// The status a slot refuses with: its own, else 1 for a number and the row's for the others.
inline short SlotRefusal(const StepRow& row, const OperandSlot& slot) {
  if (slot.status != 0) return slot.status;
  return slot.kind == OperandKind::Number ? ERR_UNINTELLIGIBLE : row.refused;
}

// Values that name nothing of the slot's kind in the fixture (empty when the slot is not checked).
inline std::vector<short> MalformedValues(const OperandSlot& slot) {
  switch (slot.kind) {
    case OperandKind::Point: return {-1, -2, 5, 99, 7877, 32767, -32768};
    case OperandKind::PointSlot: return {-1, 6, 99, 32767};
    case OperandKind::Label: return {-1, 7878, 32767, -32768};
    case OperandKind::Segment:
    case OperandKind::Circle:
    case OperandKind::SegmentWithEnds:
    case OperandKind::CircleWithPoints: return {-1, 1, 2, 1000, 9000, 32767};
    case OperandKind::SegmentEntry:
    case OperandKind::CircleEntry: return {-2, 2, 1000, 9000, 32767};
    case OperandKind::Hypercycle:
    case OperandKind::Horocycle: return {-1, 1, 2, 25, 32767};
    case OperandKind::Value:
      if (slot.low > slot.high) return {};
      return {static_cast<short>(slot.low - 1), static_cast<short>(slot.high + 1)};
    default: return {};
  }
}

// Whether the fixture leaves the value refused by a slot of one operand.
inline bool FixtureRefuses(const OperandSlot& slot, short value) {
  switch (slot.kind) {
    case OperandKind::Point: return value < 0 || value > 4;
    case OperandKind::PointSlot: return value < 0 || value > 5;
    case OperandKind::Value: return slot.low <= slot.high && (value < slot.low || value > slot.high);
    default: {
      const std::vector<short> refused = MalformedValues(slot);
      return std::find(refused.begin(), refused.end(), value) != refused.end();
    }
  }
}

// The status the row refuses a step with whose operand `at` was made `value` for slot `swept`: that of the first
// slot applying to the step that refuses the value (the slots are checked in the row's order; an operand may be
// read by a slot of its mode before the slot of its kind).
inline short ExpectedRefusal(const StepRow& row, const ConstructionStep& bad, int swept, int at, short value) {
  for (int s = 0; s < row.operands.count; ++s) {
    const OperandSlot& slot = row.operands.items[s];
    if (s == swept) return SlotRefusal(row, slot);
    if (!SlotIsChecked(slot) || !slot.AppliesTo(bad)) continue;
    if (slot.list == OperandList::One && slot.first == at && !slot.IsText() && FixtureRefuses(slot, value)) {
      return SlotRefusal(row, slot);
    }
  }
  return row.refused;
}

// The objects a failed step of the code reserves, as each step is documented: points, segments, circles.
struct ExpectedReservation {
  int points = 0;
  int segments = 0;
  int circles = 0;
  int hypercycles = 0;
  int horocycles = 0;
};

inline ExpectedReservation DocumentedReservation(const ConstructionStep& step) {
  switch (step.code) {
    case STEP_TRIANGLE_AAA: case STEP_TRIANGLE_ASA: case STEP_TRIANGLE_SAS: case STEP_TRIANGLE_SSS:
    case STEP_TRIANGLE_HL:
      return {3, 3, 0};
    case STEP_PARALLELOGRAM_SAS: case STEP_KITE_SAS: case STEP_ISOSCELES_TRAPEZOID_SAS: return {4, 4, 0};
    case STEP_POLAR_TRIANGLE: return {3, 3, 0};
    case STEP_CIRCLE_CENTRE_POINT: return {0, 0, 1};
    case STEP_CIRCLE_CENTRE_RADIUS: return {1, 0, 1};
    case STEP_APOLLONIUS_CIRCLE: return {3, 0, 1};
    case STEP_SEGMENTS: case STEP_LINES: case STEP_RAYS: return {0, 1, 0};
    case STEP_POINT_ON_SEGMENT: case STEP_POINT_ON_CIRCLE_AT_ANGLE: case STEP_MOVABLE_POINT_ON_SEGMENT:
    case STEP_MOVABLE_POINT_ON_CIRCLE: case STEP_MOVABLE_POINT_ON_EQUIDISTANT: case STEP_MOVABLE_POINT_ON_HOROCYCLE:
    case STEP_POINT_ON_POLYGON: case STEP_POINT_FROM_COORDINATES: case STEP_RANDOM_POINT_ON_SEGMENT:
    case STEP_RANDOM_POINT_ON_CIRCLE:
      return {1, 0, 0};
    // The random and regular polygons' vertices and sides, as many as operand 0 says (at most a full point
    // table): on the fixture's six points there is room for 7872 more.
    // The polygon glued on a segment: n - 2 vertices and its sides, one fewer with a given side.
    case STEP_REGULAR_POLYGON_ON_SEGMENT: {
      const int n = step.operands[0];
      if (n < 3 || n > 7878) return {};
      return {n - 2, step.operands[3] >= 0 ? n - 1 : n, 0};
    }
    case STEP_RANDOM_POLYGON: case STEP_REGULAR_POLYGON: {
      const int k = std::clamp<int>(step.operands[0], 0, 7878);
      return {std::min(k, 7872), k, 0};
    }
    // The ring and the circle packings say in operands 2 and 3 how many points and circles they make.
    case STEP_CIRCLE_RING: case STEP_CIRCLES_IN_SQUARE: case STEP_CIRCLES_IN_TRIANGLE:
      return {step.operands[2], 0, step.operands[3]};
    // Lines, rays and curves through given points.
    case STEP_ANGLE_BISECTOR: case STEP_RAY_AT_ANGLE: case STEP_PERPENDICULAR: return {1, 1, 0};
    case STEP_POINCARE_LINK: return {3, 0, 1};
    case STEP_HYPERBOLIC_PARALLELS: return {2, 2, 0};
    case STEP_EQUIDISTANT_CURVE: return {0, 0, 0, 1, 0};
    case STEP_HOROCYCLE: return {0, 0, 0, 0, 1};
    case STEP_COMMON_PERPENDICULAR: return {2, 1, 0};
    // Meetings of lines and circles: one point of two lines, two points otherwise.
    case STEP_LINE_LINE_INTERSECTION: return {1, 0, 0};
    case STEP_LINE_CIRCLE_INTERSECTION: case STEP_CIRCLE_CIRCLE_INTERSECTION: case STEP_LINE_CONIC_INTERSECTION:
    case STEP_LINE_EQUIDISTANT_INTERSECTION: case STEP_CIRCLE_EQUIDISTANT_INTERSECTION:
    case STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION: case STEP_HOROCYCLE_HOROCYCLE_INTERSECTION:
    case STEP_LINE_HOROCYCLE_INTERSECTION: case STEP_CIRCLE_HOROCYCLE_INTERSECTION:
    case STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION:
      return {2, 0, 0};
    case STEP_CIRCUMCIRCLE: return {1, 0, 1};
    case STEP_NINE_POINT_CIRCLE: case STEP_INCIRCLE: case STEP_EXCIRCLE: return {4, 0, 1};
    case STEP_TANGENTS_FROM_POINT: case STEP_CONIC_TANGENTS_FROM_POINT: return {2, 2, 0};
    case STEP_TANGENT_AT_POINT: case STEP_VECTOR_SUM: return {1, 1, 0};
    case STEP_SEGMENT_LENGTH_DIRECTION: return {2, 1, 0};
    case STEP_COMMON_TANGENTS: return {4, 2, 0};
    case STEP_ARC_CENTRE_ENDS: return {0, 0, 1};
    case STEP_ARC_CENTRE_ANGLE: return {1, 0, 1};
    // Conics and equations: a point on a conic; a line or a circle with its two points.
    case STEP_POINT_ON_CONIC: return {1, 0, 0};
    case STEP_LINE_FROM_EQUATION: return {2, 1, 0};
    case STEP_CIRCLE_FROM_EQUATION: return {2, 0, 1};
    // The Soddy circles reserve what their first run counted: operand 11 points, operand 10 circles.
    case STEP_SODDY_CIRCLES:
      return {std::clamp<int>(step.operands[11], 0, 8), 0, std::clamp<int>(step.operands[10], 0, 2)};
    // The tangent circles: their three points and circles, and with operand 3 above 0 their Soddy circles' (both
    // before a first run counted them).
    case STEP_TANGENT_CIRCLES: {
      if (step.operands[3] <= 0) return {3, 0, 3};
      const bool counted = step.operands[10] >= 0;
      return {3 + (counted ? std::clamp<int>(step.operands[11], 0, 8) : 8), 0,
              3 + (counted ? std::clamp<int>(step.operands[10], 0, 2) : 2)};
    }
    // Points of a triangle.
    case STEP_POINT_IN_TRIANGLE: case STEP_INCENTRE: case STEP_POLYGON_CENTROID: case STEP_CIRCUMCENTRE:
    case STEP_FERMAT_POINT: case STEP_BROCARD_POINT: case STEP_ORTHOCENTRE:
      return {1, 0, 0};
    default: return {};
  }
}

// Every row of the figure that make() builds, tried with each malformed value of each checked operand in each
// variant (and each text that is no number for a number it reads): the step fails with the refusal of the slot
// that reads it, or of an earlier slot of the row that refuses the value (a status with a message), is not
// committed, reserves exactly what it is documented to make (all dead), and changes none of the objects that were
// there. After each try the reservation is taken back, as a creating command does. A kind of figure whose rows reserve otherwise than documented above passes its own
// reservations (`own` answers nullopt where the documented one holds).
using OwnReservation = std::function<std::optional<ExpectedReservation>(const ConstructionStep& step)>;
inline void ExpectMalformedOperandsRefused(const std::function<std::unique_ptr<BaseFigure>()>& make,
                                           const OwnReservation& own = {}) {
  // A refused step leaves the figure as it was (each try checks so, and its reservation is taken back): one figure
  // serves every row.
  const std::unique_ptr<BaseFigure> figure = make();
  AddOperandFixture(*figure);
  const ObjectCounts before = figure->CountObjects();
  const PenSpec pen = figure->Objects().segments[0].pen;
  int tried = 0;
  figure->Steps().ForEachRow([&](const StepRow& row) {
    EXPECT_NE(ResourceString(StatusMessageId(row.refused)), nullptr)
        << row.Name() << " refuses with status " << row.refused << ", which has no message";
    for (int s = 0; s < row.operands.count; ++s) {
      const short status = SlotRefusal(row, row.operands.items[s]);
      EXPECT_NE(ResourceString(StatusMessageId(status)), nullptr)
          << row.Name() << " slot " << s << " refuses with status " << status << ", which has no message";
    }
    for (const unsigned char variant : {0, 1}) {
      const ConstructionStep good = WellFormedStep(row, variant);
      for (int s = 0; s < row.operands.count; ++s) {
        const OperandSlot& slot = row.operands.items[s];
        if (!slot.AppliesTo(variant)) continue;
        if (!slot.AppliesTo(good)) continue;
        // (operand, value) pairs: the slot's operand, or its list's first entry, and a counted list's count; for a
        // number, (-1 - k, 0) for the k-th text that reads as none.
        std::vector<std::pair<int, short>> cases;
        for (const short value : MalformedValues(slot)) cases.emplace_back(slot.Entry(0), value);
        if (slot.list == OperandList::Counted) {
          cases.emplace_back(slot.counter, -1);
          cases.emplace_back(slot.counter, static_cast<short>(slot.most + 1));
        }
        if (slot.kind == OperandKind::Number) {
          for (std::size_t k = 0; k < MalformedNumbers().size(); ++k) cases.emplace_back(-1 - static_cast<int>(k), 0);
        }
        for (const auto& [at, value] : cases) {
          ConstructionStep bad = good;
          std::string what = std::string(row.Name()) + " variant " + std::to_string(variant);
          short refusal = SlotRefusal(row, slot);
          if (at < 0) {
            const std::string& text = MalformedNumbers()[static_cast<std::size_t>(-1 - at)];
            SetStepTextPiece(bad, slot.first, text);
            what += " text " + std::to_string(slot.first) + " = \"" + text + "\"";
          } else {
            bad.operands[at] = value;
            // A value that takes the step out of the slot's mode is no malformed operand of it.
            if (!slot.AppliesTo(bad)) continue;
            refusal = ExpectedRefusal(row, bad, s, at, value);
            what += " operand " + std::to_string(at) + " = " + std::to_string(value);
          }
          EXPECT_EQ(figure->ExecuteNewStep(bad), refusal) << what;
          EXPECT_TRUE(figure->History().DoneList().empty()) << what;
          const std::optional<ExpectedReservation> itsOwn = own ? own(bad) : std::nullopt;
          const ExpectedReservation expected = itsOwn ? *itsOwn : DocumentedReservation(bad);
          const ObjectCounts after = figure->CountObjects();
          const int points = before.last[RESERVED_POINTS];
          EXPECT_EQ(after.last[RESERVED_POINTS], points + expected.points) << what;
          EXPECT_EQ(after.last[RESERVED_SEGMENTS], before.last[RESERVED_SEGMENTS] + expected.segments) << what;
          EXPECT_EQ(after.last[RESERVED_CIRCLES], before.last[RESERVED_CIRCLES] + expected.circles) << what;
          EXPECT_EQ(after.last[RESERVED_HYPERCYCLES], before.last[RESERVED_HYPERCYCLES] + expected.hypercycles)
              << what;
          EXPECT_EQ(after.last[RESERVED_HOROCYCLES], before.last[RESERVED_HOROCYCLES] + expected.horocycles) << what;
          for (int p = points + 1; p <= after.last[RESERVED_POINTS]; ++p) EXPECT_FALSE(figure->Points().Alive(p));
          const FigureObjectTables& objects = figure->Objects();
          for (int i = 0; i <= objects.segments.Last(); ++i) EXPECT_EQ(objects.segments[i].alive, i == 0 ? 1 : 0);
          for (int i = 0; i <= objects.circles.Last(); ++i) EXPECT_EQ(objects.circles[i].alive, i == 0 ? 1 : 0);
          EXPECT_EQ(objects.segments[0].pen.color, pen.color) << what;
          EXPECT_EQ(objects.segments[0].pen.width, pen.width) << what;
          figure->AdjustObjectCounts(points - after.last[RESERVED_POINTS],
                                     before.last[RESERVED_SEGMENTS] - after.last[RESERVED_SEGMENTS],
                                     before.last[RESERVED_CIRCLES] - after.last[RESERVED_CIRCLES],
                                     before.last[RESERVED_HYPERCYCLES] - after.last[RESERVED_HYPERCYCLES],
                                     before.last[RESERVED_HOROCYCLES] - after.last[RESERVED_HOROCYCLES]);
          ++tried;
        }
      }
    }
  });
  EXPECT_GT(tried, 0);
}
