#pragma once
// The first layer of every document window: the document's file, its caption and the message boxes.
#include "platform/Window.h"

#include <string>

class TFileMsgWin : public Window {
 public:
  TFileMsgWin(Window* parent, const std::string& title);

  // Set by the main frame before the window is created.
  bool openLast = false;            // load the last document of this kind when started without a file
  std::string startupFileName;      // the file that the window's set-up loads

  // The about box of the program.
  void ShowAboutBox();
};
