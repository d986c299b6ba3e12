#pragma once
// The step dispatcher, the history templates, the object tables and the base step executors.
#include <string>

#include "figwin/TKestWin.h"
#include "platform/CommandRouting.h"

class TKest09Win : public CommandLayer<TKest09Win, TKestWin> {
 public:
  TKest09Win(Window* parent, const std::string& title);
  ~TKest09Win() override;

  static CommandTable<TKest09Win> Commands();
};
