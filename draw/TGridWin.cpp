#include "draw/TGridWin.h"

TGridWin::TGridWin(Window* parent, const std::string& title) : CommandLayer(parent, title) {}

TGridWin::~TGridWin() = default;

CommandTable<TGridWin> TGridWin::Commands() { return {}; }
