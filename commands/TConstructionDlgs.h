#pragma once
// The dialogs of the attribute, copy, ring and arc constructions. The line and circle attribute dialogs (LINEATT,
// CIRCATT) are modal and made for each use; the copy (COPY), ring (CIRRING) and circle-or-arc (CENRAD) dialogs are
// modeless, made once by their command and kept, with an undo button that undoes their own kind of step. Each
// refusal is shown and leaves the dialog open with its texts.
#include <cstdint>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "shell/TDlg.h"

class BaseFigure;
class TKest11Win;

// Fills a list or combo box of the dialog with one line per alive circle of the figure (its description); returns
// the circle of each line.
std::vector<int> FillCircleList(Dialog& dialog, int listId, const BaseFigure& figure);

// Colour, style and thickness of listed lines or circles.
class TAttrDlg : public TDlg {
 public:
  static constexpr int kStyleName = 231;
  static constexpr int kThickness = 211;
  static constexpr int kColour = 207;
  static constexpr int kStyle = 701;
  static constexpr int kApply = 91;
  static constexpr int kUndo = 98;
  // The colour slot the dialogs edit.
  static constexpr int kColourSlot = 7;

  TAttrDlg(TKest11Win& window, const char* resource);
  int Style() const { return style_; }
  void NextStyle();
  // The thickness typed: false (14 shown) for one that is negative or no whole number.
  bool ReadThickness(short& width);

 protected:
  void SetupDialog() override;
  void Ok() override {}
  bool HandleButton(int id) override;
  // "primijeni": the step of the chosen objects; returns the status shown.
  virtual short Apply() = 0;

  TKest11Win& window_;

 private:
  void ShowStyleName();
  int style_ = 0;
};

class TLineAttrDlg : public TAttrDlg {
 public:
  static constexpr int kLines = 212;
  explicit TLineAttrDlg(TKest11Win& window) : TAttrDlg(window, "LINEATT") {}
  short Apply() override;

 protected:
  void SetupDialog() override;
};

class TCircAttrDlg : public TAttrDlg {
 public:
  static constexpr int kCircles = 293;
  explicit TCircAttrDlg(TKest11Win& window) : TAttrDlg(window, "CIRCATT") {}
  short Apply() override;

 protected:
  void SetupDialog() override;

 private:
  std::vector<int> circles_;
};

// A modeless construction dialog of a figure window, made once and kept: Enter does nothing, cancel hides it.
class TKeptConstructionDlg : public TDlg {
 public:
  TKeptConstructionDlg(TKest11Win& window, const char* resource);

 protected:
  void Ok() override {}
  void Cancel() override { HideDialog(); }

  TKest11Win& window_;
};

// An enlarged (and turned) copy of listed points and their objects.
class TCopyDlg : public TKeptConstructionDlg {
 public:
  static constexpr int kVertices = 211;
  static constexpr int kFactor = 212;
  static constexpr int kRotate = 271;
  static constexpr int kCopy = 91;
  static constexpr int kUndo = 98;

  explicit TCopyDlg(TKest11Win& window);
  // Puts the figure's label range into the vertex text.
  void ProposeVertices();
  short MakeCopy();

 protected:
  void SetupDialog() override;
  bool HandleButton(int id) override;
};

// A chain or closed ring of circles about an inner circle.
class TRingDlg : public TKeptConstructionDlg {
 public:
  static constexpr int kInner = 211;
  static constexpr int kInnerPrompt = 231;
  static constexpr int kOuter = 212;
  static constexpr int kOuterPrompt = 232;
  static constexpr int kCount = 295;
  static constexpr int kClosed = 271;
  static constexpr int kCongruent = 272;
  static constexpr int kDraw = 91;
  static constexpr int kUndo = 98;

  explicit TRingDlg(TKest11Win& window);
  void UpdateRingOptions();
  short DrawRing();
  bool UndoEnabled() const;

 protected:
  void SetupDialog() override;
  bool HandleButton(int id) override;
};

// A circle or an arc about a centre: through a point, of a radius, between two points, or of an angle.
class TArcDlg : public TKeptConstructionDlg {
 public:
  static constexpr int kCentre = 211;
  static constexpr int kThrough = 212;
  static constexpr int kRadius = 213;
  static constexpr int kStart = 214;
  static constexpr int kEnd = 215;
  static constexpr int kAngle = 216;
  static constexpr int kModeThrough = 251;
  static constexpr int kModeRadius = 252;
  static constexpr int kModeEnd = 253;
  static constexpr int kModeAngle = 254;
  static constexpr int kCounterClockwise = 271;
  static constexpr int kDraw = 91;
  static constexpr int kUndo = 98;

  explicit TArcDlg(TKest11Win& window);
  short Draw();
  // Undoes the newest step the dialog made; nothing when it made none.
  void Undo();
  const std::vector<StepCode>& Made() const { return made_; }

 protected:
  void SetupDialog() override;
  void OnControlChanged(int id) override;
  bool HandleButton(int id) override;

 private:
  std::vector<StepCode> made_;
};
