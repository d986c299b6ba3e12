#pragma once
// The camera's values in the settings file of a window on the space view layer (the space and spherical windows):
// the eye, the zoom factor and the turning step, in slots 0..4 of the second real area. Restoring takes each only
// when it is sound: an eye neither too close nor too far, a zoom factor of at least 1e-13, a turning step of at
// least 1e-13 and below 7 in size.
#include "docwin/SettingsFile.h"
#include "space/TSpaceViewWin.h"

void StoreCameraSettings(const TSpaceViewWin& window, SettingsAreas& areas);
void RestoreCameraSettings(TSpaceViewWin& window, const SettingsAreas& areas);
