#pragma once
// What users of a Linux desktop expect from the program's standard dialogs and boxes: Qt's own texts in Croatian,
// and message boxes wide enough for their caption and their lines.
#include <QString>

class QMessageBox;
class QTranslator;

// Loads Qt's own Croatian texts (the standard dialogs and buttons) from Qt's translations folder and installs
// them. Null when they are not installed; the dialogs then stay in Qt's default language.
QTranslator* InstallCroatianQtTexts();

// Gives the box the width that shows its caption on a title bar with its buttons, and each of its lines without
// wrapping (within the screen). Call after the text, caption and icon are set.
void FitMessageBoxWidth(QMessageBox& box);
