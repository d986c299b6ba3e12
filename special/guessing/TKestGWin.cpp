/*
 * Runs the guessing exercise on top of the plane window. A new example is entered as ordinary
 * construction steps, which are then fixed as the start of the history; each later transformation
 * is compared with the blue vertices through the point images it recorded. The code relies on the
 * red vertices being points 0 to 2 and the blue ones 3 to 5. A hint is a one-time request, raised
 * by its command and dropped once the overlay has painted it.
 */
#include "special/guessing/TKestGWin.h"

#include <algorithm>
#include <array>

#include "base/NumberText.h"
#include "base/PaletteColours.h"
#include "base/Random.h"
#include "base/StatusCodes.h"
#include "docwin/Palette.h"
#include "figure/LabelCode.h"
#include "figure/StepCodes.h"
#include "figwin/PointDrawing.h"
#include "figwin/PointDrawingSegments.h"
#include "kernel/Vector2.h"
#include "platform/Backend.h"
#include "resources/CommandIds.h"
#include "base/TextEncoding.h"
#include "docwin/StringResource.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "special/guessing/GuessHint.h"
#include "special/guessing/TGuessDlg.h"

namespace {

// The blue vertices get letters from G to Z.
constexpr int kFirstBlueLetter = 6;
// Letter numbers start from A = 0, so 6 + 0..19 covers 6 to 25, G to Z.
constexpr int kBlueLetters = 20;
constexpr int kCoordinateWidth = 19;
constexpr int kCoordinateDecimals = 17;
// The hint's label stands right-aligned this many pixels from the top-right corner.
constexpr int kHintMargin = 15;
constexpr int kArrowSizeIndex = 3;
// Cosine and sine of 30 degrees, the angle between the arrow's shaft and each barb.
constexpr Real kArrowCos = 0.866L;
constexpr Real kArrowSin = 0.5L;
constexpr int kBackgroundSlot = 0;

// The corners are three consecutive points beginning at `first`; -1 ends the list.
FillPolygon TriangleFill(int16_t ordinal, int16_t first, int16_t colour) {
  FillPolygon fill;
  fill.ordinal = ordinal;
  for (int16_t k = 0; k < 3; ++k) fill.points[k] = static_cast<int16_t>(first + k);
  fill.points[3] = -1;
  fill.color = colour;
  return fill;
}

}  // namespace

TKestGWin::TKestGWin(Window* parent, const std::string& title) : CommandLayer(parent, title, 0, 0) {
  AssignMenu(MenuName{"GUESSMENU"});
  LoadAccelerators(AcceleratorName{"GUESSMENU"});
  SetSettingsFileName("qlg.ini");
  SetMainHelpName("QLGHELP");
}

CommandTable<TKestGWin> TKestGWin::Commands() {
  static constexpr CommandEntry<TKestGWin> kTable[] = {
      {CM_NEW_EXAMPLE, &TKestGWin::CmNewExample, nullptr},
      {CM_GUESS_HINT, &TKestGWin::CmGuessHint, nullptr},
      {CM_GUESS_KINDS, &TKestGWin::CmGuessKinds, nullptr},
  };
  return kTable;
}

void TKestGWin::SetupWindow() {
  TKestEWin::SetupWindow();
  // The example is laid out from the view's centre and half sizes, so the view must be computed
  // first.
  RecomputeView();
  MakeGuessExample();
}

void TKestGWin::MakeGuessExample() {
  // The document is emptied first so that the new vertices become points 0 to 5, the numbers which
  // the sides, the fills, the success test and the hint use.
  ClearDocument();
  attempts_ = 0;
  solved_ = false;
  hint_ = false;
  const View& view = GetView();
  const GuessExample example = ::MakeGuessExample(view.Centre(), view.HalfSizes().x, view.HalfSizes().y,
                                                  allowed_, [] { return NextRandom(); });
  kind_ = example.kind;
  BaseFigure& figure = Figure();
  // Coordinates enter the step as text, so the figure holds the vertices as formatted here and not
  // the exact values computed.
  const auto place = [&figure](Point2 p) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_POINT_FROM_COORDINATES);
    std::string x, y;
    FormatReal(p.x, kCoordinateWidth, kCoordinateDecimals, x);
    FormatReal(p.y, kCoordinateWidth, kCoordinateDecimals, y);
    SetStepTextPiece(step, 0, x);
    SetStepTextPiece(step, 1, y);
    figure.ExecuteNewStep(step);
  };
  for (const Point2& p : example.red) place(p);
  for (const Point2& p : example.blue) place(p);
  const short sides[6][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}};
  for (const auto& side : sides) {
    ConstructionStep step;
    NewConstructionStep(step, STEP_SEGMENTS, side[0], side[1]);
    StoreStepPen(step, 3, figure.CurrentPen());
    figure.ExecuteNewStep(step);
  }
  // The blue vertices bear three different letters from G to Z.
  std::array<int, 3> letters{-1, -1, -1};
  // A letter already given is drawn again. Unset entries are -1, which no draw can equal, so the
  // first vertex accepts its first letter.
  for (std::size_t i = 0; i < 3; ++i) {
    int letter = 0;
    do {
      letter = kFirstBlueLetter + NextRandom() % kBlueLetters;
    } while (letter == letters[0] || letter == letters[1]);
    letters[i] = letter;
    const short point = static_cast<short>(3 + i);
    ConstructionStep step;
    NewConstructionStep(step, STEP_RELABEL, Points().LabelRecord(point).code, point, static_cast<short>(letter));
    figure.ExecuteNewStep(step);
  }
  Fills().push_back(TriangleFill(0, 0, PALETTE_RED));
  // This must stay the second fill: success recolours the entry at index 1.
  Fills().push_back(TriangleFill(1, 3, PALETTE_BLUE));
  // Done after the last step of the example, so that the fixed part of the history covers the
  // points, sides and letters but nothing the user adds.
  if (!History().DoneList().empty()) History().SetFixedPrefix(History().DoneList().back().sequence);
  SetDocumentPath(Cp1250ToPath(StringResource(STR_GUESS_TASK)), false);
  UpdateCaption(false);
  // Building the example runs ordinary steps; the modified mark is cleared after them so that a
  // fresh example does not count as the user's change.
  ClearModified();
  InvalidateLayer(kBackgroundLayer);
  Invalidate();
  RefreshMenuChecks(true);
}

namespace {

// The word the hint writes beside the element it draws for a kind of transformation.
StringId HintWord(int kind) {
  switch (kind) {
    case GUESS_REFLECTION: return STR_HINT_REFLECT;
    case GUESS_ROTATION: return STR_HINT_ROTATE;
    case GUESS_GLIDE_REFLECTION: return STR_HINT_GLIDE;
    case GUESS_DILATION: return STR_HINT_DILATE;
    case GUESS_SPIRAL_SIMILARITY: return STR_HINT_SPIRAL;
    default: return STR_HINT_TRANSLATE;
  }
}

}  // namespace

std::string TKestGWin::AttemptCaption(int attempts) {
  // One, twenty-one, ... take the singular; every other count the genitive plural.
  const bool singular = attempts % 10 == 1 && attempts % 100 != 11;
  return " (" + std::to_string(attempts) + " " +
         StringResource(singular ? STR_GUESS_ATTEMPT : STR_GUESS_ATTEMPTS) + ")";
}

void TKestGWin::NoteTransformApplied() {
  ++attempts_;
  // The map of the transformation just applied: TransformPoints made it afresh for every point.
  std::array<int, 3> images{};
  for (int i = 0; i < 3; ++i) images[static_cast<std::size_t>(i)] = Points().ImageOf(i);
  const BaseFigure& figure = Figure();
  // A thousandth of a pixel in figure units, so the tolerance follows the zoom and only absorbs
  // rounding.
  const Real tolerance = 0.001L * GetView().UnitsPerPixel().x;
  // Success is kept once reached: later transformations still raise the count, but the caption
  // goes on reporting success.
  if (!solved_ && GuessSucceeded(images, [&figure](int p) { return figure.Plane(p); }, tolerance)) {
    solved_ = true;
    // The size is checked because the fill list may no longer hold both triangles.
    if (Fills().size() > 1) Fills()[1].color = PALETTE_RED;
    InvalidateLayer(kFigureLayer);
  }
  const std::string success = " : " + StringResource(STR_GUESS_SUCCESS);
  UpdateCaption(false, (solved_ ? success : AttemptCaption(attempts_)).c_str());
}

int TKestGWin::EditPointCoordinates(int point) {
  // These are the six vertices of the example; moving one would break the relation that the hint
  // and the success test depend on.
  if (point >= 0 && point <= 5) return ERR_CANNOT_EDIT;
  return TKestEWin::EditPointCoordinates(point);
}

void TKestGWin::CmGuessHint() {
  // Only a request is recorded here; the drawing happens when the invalidated overlay is painted.
  hint_ = true;
  InvalidateLayer(kOverlayLayer);
  Invalidate();
}

void TKestGWin::CmGuessKinds() {
  // The dialog edits a copy, taken over on OK. The example on show keeps its kind; the new set
  // applies from the next one.
  GuessKinds kinds = allowed_;
  TGuessDlg dialog(*this, kinds);
  if (dialog.Execute() == kIdOk) allowed_ = kinds;
}

void TKestGWin::PaintOverlay(Canvas& canvas, int flags) {
  // The hint goes first, so the ordinary overlay is drawn over it.
  PaintGuessHint(canvas);
  TKestEWin::PaintOverlay(canvas, flags);
}

void TKestGWin::DrawHintArrow(Canvas& canvas, Point2 P, Point2 Q, const PenSpec& pen) {
  const int screenWidth = CurrentBackend().Screen().width;
  // The setting counts thousandths of the screen width, turned into pixels and then into figure
  // units: 10 on a screen 1920 wide gives 19.2 pixels at every zoom.
  const Real length = MarkSizeSettings()[kArrowSizeIndex] * screenWidth / 1000.0L * GetView().UnitsPerPixel().x;
  DrawSegmentInView(*this, canvas, P, Q, pen);
  Point2 e = Q - P;
  // When the direction cannot be scaled to that length, the shaft stays without a head.
  if (!SetLength2(e, length)) return;
  const Point2 across{-e.y, e.x};
  DrawSegmentInView(*this, canvas, Q + e * -kArrowCos - across * kArrowSin, Q, pen);
  DrawSegmentInView(*this, canvas, Q + e * -kArrowCos + across * kArrowSin, Q, pen);
}

void TKestGWin::PaintFromLayers(DeviceContext& dc, int flags) {
  // The request must survive until the whole repaint is over, since the overlay may be painted
  // several times within it. PaintGuessHint therefore only notes that it drew, and hint_ is
  // cleared afterwards; a repaint that leaves the overlay alone keeps the request waiting.
  hintPainted_ = false;
  inRepaint_ = true;
  CommandLayer<TKestGWin, TKestEWin>::PaintFromLayers(dc, flags);
  inRepaint_ = false;
  if (hintPainted_) hint_ = false;
}

void TKestGWin::PaintGuessHint(Canvas& canvas) {
  // The construction needs all six vertices, so the last point number must be at least 5.
  if (!hint_ || Points().LastPoint() < 5) return;
  // The hint shows until the overlay is drawn again: after this paint, or after the repaint under way.
  if (inRepaint_) {
    hintPainted_ = true;
  } else {
    hint_ = false;
  }
  std::array<Point2, 6> P;
  // Positions are read from the figure at paint time, not from the generated example.
  for (int i = 0; i < 6; ++i) P[static_cast<std::size_t>(i)] = Figure().Plane(i);
  const GuessHint hint = HintOfExample(kind_, P, GetView().Corners());
  const bool wide = kind_ == GUESS_TRANSLATION || kind_ == GUESS_REFLECTION || kind_ == GUESS_GLIDE_REFLECTION;
  const PenSpec pen{PALETTE_BLACK, static_cast<short>(wide ? 2 : 1), 0};
  CanvasStateScope scope(canvas);
  if (hint.shape == GuessHint::kArrow) DrawHintArrow(canvas, hint.from, hint.to, pen);
  if (hint.shape == GuessHint::kAxis) {
    // The axis is lengthened a thousandfold both ways so that it crosses the view although its two
    // known points may lie close together.
    const Point2 d = hint.to - hint.from;
    DrawSegmentInView(*this, canvas, hint.from - d * 1000, hint.to + d * 1000, pen);
  }
  const std::string label = ResourceStringOrEmpty(HintWord(kind_));
  const int width = GetView().PictureWidth();
  const int height = GetView().PictureHeight();
  CanvasText text;
  text.font = FontSlotAt(kLabelFontSlot).font;
  text.colour = PaletteColor(PALETTE_RED);
  text.box = TextBox::Cells;
  text.boxColour = PaletteColor(ColorSlotAt(kBackgroundSlot).index);
  text.text = label;
  text.at = {width - kHintMargin, kHintMargin};
  text.h = -1;
  text.v = -1;
  canvas.Text(text);
  const bool centred = kind_ == GUESS_ROTATION || kind_ == GUESS_DILATION || kind_ == GUESS_SPIRAL_SIMILARITY;
  // The word above is drawn even when no element was found; what follows concerns only kinds with
  // a centre, and only when one exists.
  if (!centred || hint.shape != GuessHint::kCentre) return;
  // A centre outside the view cannot be marked, so a message in the lower left corner says so
  // instead.
  if (!GetView().InView(hint.centre)) {
    const std::string away = ResourceStringOrEmpty(STR_HINT_CENTRE_AWAY);
    text.text = away;
    text.at = {kHintMargin, height - kHintMargin};
    text.h = 1;
    text.v = 1;
    canvas.Text(text);
    return;
  }
  const int grain = figureOptions.grainSize > 0 ? figureOptions.grainSize : 1;
  // The radius grows with the grain size and the canvas width: grain 5 on 1100 pixels gives n =
  // 250 and radius 1250 / 250 = 5. The lower bounds of 1 prevent a division by zero for grains
  // above 1250 and a marker of radius 0.
  const int n = std::max(1, 1250 / grain);
  const int radius = std::max(1, (canvas.Caps().horzRes + 150) / n);
  canvas.SetPen({CreateScaledPen(PaletteColor(PALETTE_BLACK), 1, PenStyle::Solid), PenSpec{PALETTE_BLACK, 1, 0}});
  canvas.SetBrush({DeviceBrush::Solid(PaletteColor(PALETTE_BLACK)), PALETTE_BLACK, 0});
  canvas.Marker(hint.centre, MarkerShape::FilledDisc, radius);
}
