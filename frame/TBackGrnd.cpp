/*
 * Gives the frame's client child window its fixed background colour.
 */
#include "frame/TBackGrnd.h"

TBackGrnd::TBackGrnd(Window* parent) : Window(parent, "", WindowKind::Child) { SetBackgroundColor(kColor); }
