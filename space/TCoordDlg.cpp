#include "space/TCoordDlg.h"

#include <cmath>
#include <string>

#include "base/StatusCodes.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "space/TKestQWin.h"

namespace {

constexpr int kFirstEdit = 211;
constexpr int kFirstRadio = 251;
constexpr int kSlider = 295;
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
    SetTextLimit(kFirstEdit + k, static_cast<int>(kCoordinateLength));
    SetChecked(kFirstRadio + k, k == 0);
  }
  SetScrollRange(kSlider, window_.sliderScale.steps, window_.sliderScale.pageStep);
  ShowPoint();
  SelectAxis(0);
}

void TCoordDlg::ShowPoint() {
  const Point3 p = window_.Space().Position(point_);
  const Real coordinates[3] = {p.x, p.y, p.z};
  for (int k = 0; k < 3; ++k) {
    std::string text;
    window_.FormatMeasure(coordinates[k], text);
    SetControlText(kFirstEdit + k, text);
  }
}

int TCoordDlg::SliderPosition() const {
  const Range& r = ranges_[axis_];
  const Real width = r.right - r.left;
  if (!(width >= kNarrowest)) return 0;
  return static_cast<int>(std::lround((r.value - r.left) * window_.sliderScale.steps / width));
}

void TCoordDlg::SelectAxis(int axis) {
  axis_ = axis;
  SetScrollPosition(kSlider, SliderPosition());
}

bool TCoordDlg::HandleButton(int id) {
  switch (id) {
    case CM_APPLY: {
      const short status = ApplyCoordinateTexts();
      if (status == 0) {
        SetScrollPosition(kSlider, SliderPosition());
      } else {
        window_.ErrorBox(status);
      }
      return true;
    }
    case CM_SET_LOWER_BOUND: SetBound(true); return true;
    case CM_SET_UPPER_BOUND: SetBound(false); return true;
    default: return false;
  }
}

void TCoordDlg::OnControlChanged(int id) {
  if (id >= kFirstRadio && id < kFirstRadio + 3) {
    if (IsChecked(id)) SelectAxis(id - kFirstRadio);
  } else if (id == kSlider) {
    TrackSlider(ScrollPosition(kSlider));
  }
}

short TCoordDlg::ApplyCoordinateTexts() {
  Point3 target = window_.Space().Position(point_);
  short failed = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string text = ControlText(kFirstEdit + k).substr(0, kCoordinateLength);
    Real value = 0;
    short status = window_.Evaluator().EvaluateNumber(std::string_view(text), value);
    if (status < 0 || (status == 0 && !std::isfinite(value))) status = ERR_UNINTELLIGIBLE;
    if (status != 0) {
      failed = status;
    } else {
      Coordinate(target, k) = value;
    }
  }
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
  SetControlText(kFirstEdit + axis_, text);
  ApplyCoordinateTexts();
  ShowPoint();
}

void TCoordDlg::SetBound(bool left) {
  if (ApplyCoordinateTexts() != 0) return;
  Range& r = ranges_[axis_];
  if (left && r.right >= r.value + kNarrowest) {
    r.left = r.value;
    SetScrollPosition(kSlider, 0);
  } else if (!left && r.value >= r.left + kNarrowest) {
    r.right = r.value;
    SetScrollPosition(kSlider, window_.sliderScale.steps);
  }
}
