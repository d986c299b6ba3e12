#include "figwin/TFillWin.h"

TFillWin::TFillWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TFillWin::~TFillWin() = default;

CommandTable<TFillWin> TFillWin::Commands() { return {}; }
