#pragma once
// The step layer of the space windows: the space steps themselves live in the space figure (SpaceSteps.h); this
// layer runs a new one as its creating command does and reads typed faces.
#include <string>

#include "platform/CommandRouting.h"
#include "space/TKestPWin.h"

class TKestPSWin : public CommandLayer<TKestPSWin, TKestPWin> {
 public:
  TKestPSWin(Window* parent, const std::string& title);
  ~TKestPSWin() override;

  static CommandTable<TKestPSWin> Commands();

  // Runs a new step on its first run. Committed: the scene box, the view fit and a repaint follow. Failed: the
  // placeholder points it reserved are taken back, so nothing of it remains, and the message is shown. The
  // status.
  short RunNewStep(const ConstructionStep& step);
  // The labels of the text as a face (see SpaceFigure::ParseFaceText).
  int ParseFaceText(const std::string& text, Face& face) const { return Space().ParseFaceText(text, face); }
};
