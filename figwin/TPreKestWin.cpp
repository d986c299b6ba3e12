#include "figwin/TPreKestWin.h"

TPreKestWin::TPreKestWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TPreKestWin::~TPreKestWin() = default;

CommandTable<TPreKestWin> TPreKestWin::Commands() { return {}; }
