#pragma once
// The expression evaluator and the user functions of a figure window.
#include <string>

#include "figwin/TFillWin.h"
#include "platform/CommandRouting.h"

class TFuncWin : public CommandLayer<TFuncWin, TFillWin> {
 public:
  TFuncWin(Window* parent, const std::string& title);
  ~TFuncWin() override;

  static CommandTable<TFuncWin> Commands();
};
