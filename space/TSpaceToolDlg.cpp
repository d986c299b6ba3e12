/*
 * Gives the window to TDlg and keeps it for derived dialogs.
 */
#include "space/TSpaceToolDlg.h"

#include "space/TKestQWin.h"

TSpaceToolDlg::TSpaceToolDlg(TKestQWin& window, DialogName resource) : TDlg(&window, resource), window_(window) {}
