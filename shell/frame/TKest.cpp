/*
 * Makes a parentless TKestFrame the main window of the application.
 */
#include "shell/frame/TKest.h"

#include "shell/frame/TKestFrame.h"

void TKest::InitMainWindow() { SetMainWindow(std::make_unique<TKestFrame>(nullptr, "Quelmar")); }
