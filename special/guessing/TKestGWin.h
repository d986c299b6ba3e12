#pragma once
// The transformation-guessing exercise: a red triangle and a blue one, the blue one the image of the red one under
// a hidden transformation of one of six kinds; the user finds it with the ordinary transformation commands. Each
// transformation counts as an attempt in the caption; one that maps the red vertices onto the blue ones in order
// succeeds and turns the blue triangle red. The example's steps begin the history and are hidden from the user:
// they cannot be undone and are not listed.
#include <string>

#include "plane/TKestEWin.h"
#include "special/guessing/GuessExample.h"

class TKestGWin : public CommandLayer<TKestGWin, TKestEWin> {
 public:
  TKestGWin(Window* parent, const std::string& title);
  static CommandTable<TKestGWin> Commands();

  // The window never asks to save: an example is made anew every time.
  bool CanClose() override { return true; }
  // A new example (F2): the previous one, its attempts and whatever was built on it are gone.
  void MakeGuessExample();
  // After every committed transformation: one attempt more, the caption says how many or that it succeeded.
  void NoteTransformApplied() override;
  // The example's points cannot be edited (18); others as in the plane window.
  int EditPointCoordinates(int point) override;
  // The hint over the overlay, once after the hint command: every paint of the overlay in the next repaint
  // draws it (a layer may walk its paint more than once), the repaints after it do not.
  void PaintOverlay(Canvas& canvas, int flags) override;
  void PaintFromLayers(DeviceContext& dc, int flags) override;

  int AttemptCount() const { return attempts_; }
  int Kind() const { return kind_; }
  bool Solved() const { return solved_; }
  const GuessKinds& AllowedKinds() const { return allowed_; }
  void SetAllowedKinds(const GuessKinds& kinds) { allowed_ = kinds; }
  // The caption for `attempts` failed attempts: "... (1 pokušaj)", "... (3 pokušaja)".
  static std::string AttemptCaption(int attempts);

 protected:
  void SetupWindow() override;

 private:
  void CmNewExample() { MakeGuessExample(); }
  void CmGuessHint();
  void CmGuessKinds();
  void PaintGuessHint(Canvas& canvas);
  void DrawHintArrow(Canvas& canvas, Point2 P, Point2 Q, const PenSpec& pen);

  int attempts_ = 0;
  int kind_ = GUESS_TRANSLATION;
  bool solved_ = false;
  GuessKinds allowed_ = kDefaultGuessKinds;
  bool hint_ = false;
  bool inRepaint_ = false;
  bool hintPainted_ = false;  // in the repaint under way
};
