#include "figwin/TKestWin.h"

TKestWin::TKestWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TKestWin::~TKestWin() = default;

CommandTable<TKestWin> TKestWin::Commands() { return {}; }
