#include "figwin/TFillWin.h"

TFillWin::TFillWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : CommandLayer(parent, title, std::move(figure)) {}

TFillWin::~TFillWin() = default;

CommandTable<TFillWin> TFillWin::Commands() { return {}; }
