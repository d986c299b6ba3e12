/*
 * Makes the parentless frame that serves as the application's main window.
 */
#include "frame/TKest.h"

#include "frame/TKestFrame.h"

void TKest::InitMainWindow() { SetMainWindow(std::make_unique<TKestFrame>(nullptr, "Quelmar")); }
