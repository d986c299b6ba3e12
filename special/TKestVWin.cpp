#include "special/TKestVWin.h"

#include "plane/PlaneDocumentFile.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

TKestVWin::TKestVWin(Window* parent, const std::string& title) : TKest2Win(parent, title, 0) {
  SetFileKind(VORONOI_FILE_KIND, kFormatVersion);
  SetDocumentFilter(ResourceStringOrEmpty(STR_VORONOI_FILE_FILTER), "vor");
  // The Voronoi window keeps no settings file of its own, and does not write the plane window's.
  SetSettingsFileName("");
}
