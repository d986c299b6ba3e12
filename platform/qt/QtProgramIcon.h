#pragma once
// The program's icon, drawn here rather than loaded: a triangle inscribed in a circle over a light square. The
// frames carry it, and a dialog's icon static (icon=...) shows it.
#include <QIcon>
#include <QPixmap>

QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();
