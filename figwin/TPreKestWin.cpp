/*
 * Settles who owns the window's figure at construction, so figure_ is never null afterwards.
 */
#include "figwin/TPreKestWin.h"

TPreKestWin::TPreKestWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure)
    : TOAKWinm(parent, title), figure_(figure ? std::move(figure) : std::make_unique<BaseFigure>()) {}

TPreKestWin::~TPreKestWin() = default;
