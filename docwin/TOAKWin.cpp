#include "docwin/TOAKWin.h"

#include "resources/CommandIds.h"
#include "platform/MessageBox.h"

#include <cstdint>
#include <cstring>

TOAKWin::TOAKWin(Window* parent, const std::string& title) : TPreWin(parent, title) {}

TOAKWin::~TOAKWin() = default;

void TOAKWin::SetupWindow() {
  TPreWin::SetupWindow();
  settingsRead_ = LoadSettingsFile();
  const WindowPlacement& placement = Placement();
  SetFrame({placement.x, placement.y, placement.width, placement.height});
}

void TOAKWin::CleanupWindow() {
  SaveSettingsFile();
  TPreWin::CleanupWindow();
}

bool TOAKWin::CanClose() { return QuerySaveChanges(); }

void TOAKWin::SetMouseToolMode(int16_t mode) {
  if (mode == mouseToolMode_) return;
  mouseToolMode_ = mode;
  RefreshMenuChecks(false);
}

void TOAKWin::RefreshMenuChecks(bool /*redrawMenuBar*/) {
  // The menu bar follows every change of the menu at once, so there is nothing more to redraw.
  GetMenu().Check(CM_COLOR_CHANGE_MODIFIES, colorChangeModifies_);
  GetMenu().Check(CM_COLORED_BACKGROUND, coloredBackground_);
  GetMenu().Check(CM_USE_SUGGESTED, useSuggested_);
  EnableMenuItems();
}

bool TOAKWin::PlacementFitsScreen(const WindowPlacement& placement) const {
  // The edges in 64 bits: a file's x and width may each be near the int32 limit.
  const int64_t right = int64_t{placement.x} + placement.width;
  const int64_t bottom = int64_t{placement.y} + placement.height;
  return placement.x >= 0 && placement.y >= 0 && placement.height >= 72 && placement.width >= 120 &&
         right <= ScreenWidth() && bottom <= ScreenHeight();
}

int16_t TOAKWin::LoadDocument() {
  // The document class reads into a fresh state and takes it over only when the whole file was read, so a
  // refused file leaves this window as it was.
  const int16_t status = ReadDocument();
  if (status > 0) return status;
  WindowPlacement placement = Placement();
  if (!PlacementFitsScreen(placement)) placement = DefaultPlacement();
  placement.maximized = 0;
  SetPlacement(placement);
  SetFrame({placement.x, placement.y, placement.width, placement.height});
  SetLastDocumentPath(DocumentPath());
  SetHasName(true);
  ClearModified();
  UpdateCaption(false);
  RefreshMenuChecks(redrawMenuOnLoad_);
  if (eraseOnLoad_) Invalidate();
  return 0;
}

void TOAKWin::LoadBatchFile(const std::string& path) {
  SetDocumentPath(path, HasName());
  // A batch file that cannot be read is printed as the cleared document.
  if (ReadDocument() > 0) ClearDocument();
  const WindowPlacement& placement = Placement();
  SetFrame({placement.x, placement.y, placement.width, placement.height});
  Hide();
  ClearModified();
}

std::string HelpTextBody(const char* text) {
  if (text == nullptr) return {};
  std::string body(text, strnlen(text, 64000));
  const size_t marker = body.find("???");
  if (marker != std::string::npos) body.resize(marker);
  return body;
}

void TOAKWin::ShowHelpText(TextName resource, const char* /*keyword*/) {
  const TextResource* help = FindTextResource(resource);
  if (help == nullptr) return;
  // Until the help text window exists, the text is shown in a message box.
  MessageBox(this, HelpTextBody(help->text), resource.name, MessageBoxButtons::Ok);
}
