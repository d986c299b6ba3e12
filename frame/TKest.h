#pragma once
// The application object; its main window is the frame "Quelmar".
#include "platform/Application.h"

class TKest : public Application {
 public:
  void InitMainWindow() override;
};
