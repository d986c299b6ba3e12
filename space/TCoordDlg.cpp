/*
 * Keeps three coordinate edits, a slider and one point of the space figure in step. Changes of the
 * point pass through ApplyCoordinateTexts: the Apply button calls it directly, the slider first
 * writes its value into the current axis's edit, and the bound buttons call it before they move a
 * bound. The figure holds the point's place, while ranges_ holds the bounds and the value from
 * which SliderPosition places the thumb. Only the Apply button shows the status of a failed move.
 */
#include "space/TCoordDlg.h"

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/Resources.h"
#include "space/TKestQWin.h"

namespace {

// Each coordinate is read as at most 28 characters.
constexpr std::size_t kCoordinateLength = 28;
// A range narrower than this is no range.
constexpr Real kNarrowest = 1e-13L;

Real& Coordinate(Point3& p, int axis) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); }

}  // namespace

std::string CaptionWithLabel(DialogName dialog, const std::string& label) {
  const DialogResource* resource = FindDialogResource(dialog);
  const std::string caption = resource != nullptr && resource->caption != nullptr ? resource->caption : "";
  return caption + " " + label;
}

TCoordDlg::TCoordDlg(TKestQWin& window, int point)
    : TDlg(&window, DialogName{"XYZSLIDE"}), window_(window), point_(point) {
  // The window's bounds are widened where the point lies outside them, so the value starts within
  // its range: bounds -5 and 5 with a coordinate of 8 give -5 to 8.
  Point3 p = window_.Space().Position(point_);
  for (int axis = 0; axis < 3; ++axis) {
    Range& r = ranges_[axis];
    r.value = Coordinate(p, axis);
    r.left = std::fmin(Coordinate(window_.coordinateSliderLeft, axis), r.value);
    r.right = std::fmax(Coordinate(window_.coordinateSliderRight, axis), r.value);
  }
}

void TCoordDlg::SetupDialog() {
  TDlg::SetupDialog();
  SetTitle(CaptionWithLabel(DialogName{"XYZSLIDE"}, window_.Points().PointLabelText(point_)));
  for (int k = 0; k < 3; ++k) {
    SetTextLimit(XYZSLIDE::COORDINATES.At(k), static_cast<int>(kCoordinateLength));
    SetChecked(XYZSLIDE::AXES.At(k), k == 0);
  }
  SetScrollRange(XYZSLIDE::SLIDER, window_.sliderScale.steps, window_.sliderScale.pageStep);
  ShowPoint();
  SelectAxis(0);
}

void TCoordDlg::ShowPoint() {
  const Point3 p = window_.Space().Position(point_);
  const Real coordinates[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; ++k) {
    std::string text;
    window_.FormatMeasure(coordinates[k], text);
    SetControlText(XYZSLIDE::COORDINATES.At(k), text);
  }
}

int TCoordDlg::SliderPosition() const {
  const Range& r = ranges_[axis_];
  const Real width = r.right - r.left;
  // Negated so that a width that is not a number also ends here, before the division. With bounds
  // -2 and 6, value 0 and 100 steps, the result is 2 * 100 / 8 = 25.
  if (!(width >= kNarrowest)) return 0;
  return static_cast<int>(std::lround((r.value - r.left) * window_.sliderScale.steps / width));
}

void TCoordDlg::SelectAxis(int axis) {
  axis_ = axis;
  SetScrollPosition(XYZSLIDE::SLIDER, SliderPosition());
}

bool TCoordDlg::HandleButton(ControlId id) {
  switch (id) {
    case XYZSLIDE::APPLY: {
      const short status = ApplyCoordinateTexts();
      if (status == 0) {
        SetScrollPosition(XYZSLIDE::SLIDER, SliderPosition());
      } else {
        window_.ErrorBox(status);
      }
      return true;
    }
    case XYZSLIDE::SET_LOWER: SetBound(true); return true;
    case XYZSLIDE::SET_UPPER: SetBound(false); return true;
    default: return false;
  }
}

void TCoordDlg::OnControlChanged(ControlId id) {
  if (const int axis = XYZSLIDE::AXES.IndexOf(id); axis >= 0) {
    if (IsChecked(id)) SelectAxis(axis);
  } else if (id == XYZSLIDE::SLIDER) {
    TrackSlider(ScrollPosition(XYZSLIDE::SLIDER));
  }
}

short TCoordDlg::ApplyCoordinateTexts() {
  Point3 target = window_.Space().Position(point_);
  short failed = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string text = ControlText(XYZSLIDE::COORDINATES.At(k)).substr(0, kCoordinateLength);
    Real value = 0;
    short status = window_.Evaluator().EvaluateNumber(std::string_view(text), value);
    if (status < 0 || (status == 0 && !std::isfinite(value))) status = ERR_UNINTELLIGIBLE;
    if (status != 0) {
      failed = status;
    } else {
      Coordinate(target, k) = value;
    }
  }
  // Nothing has been moved so far: one bad edit leaves the point where it was, even when the other
  // two evaluate.
  if (failed != 0) return failed;
  const short moved = window_.MovePointTo(point_, target);
  if (moved != 0) return moved;
  Range& r = ranges_[axis_];
  r.value = Coordinate(target, axis_);
  r.left = std::fmin(r.left, r.value);
  r.right = std::fmax(r.right, r.value);
  window_.Space().RecomputeFacePlanes(-1);
  window_.SetModified();
  return 0;
}

void TCoordDlg::TrackSlider(int position) {
  const Range& r = ranges_[axis_];
  const int steps = window_.sliderScale.steps > 0 ? window_.sliderScale.steps : 1;
  const Real value = r.left + static_cast<Real>(position) / steps * (r.right - r.left);
  std::string text;
  window_.FormatMeasure(value, text);
  // The value goes through the edit's text, so the point takes the number as formatted, and the
  // other two edits are evaluated with it. ShowPoint then rewrites all three from the figure,
  // which also puts back the true place when the move was refused.
  SetControlText(XYZSLIDE::COORDINATES.At(axis_), text);
  ApplyCoordinateTexts();
  ShowPoint();
}

void TCoordDlg::SetBound(bool left) {
  if (ApplyCoordinateTexts() != 0) return;
  Range& r = ranges_[axis_];
  // A bound moves only if the range stays at least kNarrowest wide. From -5 to 5 with value 2, the
  // lower button gives 2 to 5.
  if (left && r.right >= r.value + kNarrowest) {
    r.left = r.value;
    SetScrollPosition(XYZSLIDE::SLIDER, 0);
  } else if (!left && r.value >= r.left + kNarrowest) {
    r.right = r.value;
    SetScrollPosition(XYZSLIDE::SLIDER, window_.sliderScale.steps);
  }
}
