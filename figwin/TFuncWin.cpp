#include "figwin/TFuncWin.h"

TFuncWin::TFuncWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TFuncWin::~TFuncWin() = default;

CommandTable<TFuncWin> TFuncWin::Commands() { return {}; }
