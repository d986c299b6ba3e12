/*
 * Runs the main window: it opens document windows from menu commands, dropped files and names
 * handed over by another start, and keeps its placement and two toggles in a file between runs.
 * Set-up restores that state and posts the start-up work to the event loop; clean-up writes the
 * state back. Numbered menu commands and file names meet in OpenNumberedWindow, and the windows
 * for commands and files all pass through StartWindow, which fills in their fields before creating
 * them.
 */
#include "frame/TKestFrame.h"

#include "docwin/TOAKWin.h"
#include "base/FileIo.h"
#include "base/Paths.h"
#include "base/Random.h"
#include "docwin/TTipsDlg.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "shell/MessageBoxes.h"
#include "resources/StringIds.h"
#include "frame/PlacementFile.h"
#include "frame/ProgramEntry.h"
#include "frame/FrameDocumentKinds.h"
#include "frame/PlaneBaseSolidWindow.h"
#include "frame/TBackGrnd.h"
#include "special/guessing/TKestGWin.h"
#include "special/tessellations/TKestTWin.h"
#include "special/tessellations/TKestUWin.h"
#include "special/colours/TRGBWin.h"
#include "special/graph/TGraphWin.h"
#include "sphere/tessellation/TKestWWin.h"


CommandTable<TKestFrame> TKestFrame::Commands() {
  static constexpr CommandEntry<TKestFrame> kTable[] = {
      {CM_NEW_2D_WINDOW, &TKestFrame::CmNewNumbered<kPlane>, nullptr},
      {CM_NEW_3D_WINDOW, &TKestFrame::CmNewNumbered<kSpace>, nullptr},
      {CM_NEW_VORONOI_WINDOW, &TKestFrame::CmNewNumbered<kVoronoi>, nullptr},
      {CM_NEW_GUESS_WINDOW, &TKestFrame::CmNewGuess, nullptr},
      {CM_NEW_TESSELLATION_WINDOW, &TKestFrame::CmNewTessellation, nullptr},
      {CM_NEW_KITES_WINDOW, &TKestFrame::CmNewNumbered<kKites>, nullptr},
      {CM_NEW_RHOMBS_WINDOW, &TKestFrame::CmNewNumbered<kRhombs>, nullptr},
      {CM_NEW_RGB_WINDOW, &TKestFrame::CmNewRgb, nullptr},
      {CM_NEW_HYPERBOLIC_WINDOW, &TKestFrame::CmNewNumbered<kHyperbolic>, nullptr},
      {CM_NEW_HYPERBOLIC_TESSELLATION_WINDOW, &TKestFrame::CmNewHyperbolicTessellation, nullptr},
      {CM_NEW_SPHERICAL_WINDOW, &TKestFrame::CmNewNumbered<kSpherical>, nullptr},
      {CM_NEW_SPHERICAL_TESSELLATION_WINDOW, &TKestFrame::CmNewSphericalTessellation, nullptr},
      {CM_OPEN_LAST, &TKestFrame::CmOpenLast, nullptr},
      {CM_USE_SUGGESTED, &TKestFrame::CmUseSuggested, nullptr},
      {CM_TIPS, &TKestFrame::CmTips, nullptr},
      {CM_HELP, &TKestFrame::CmHelp, nullptr},
      {CM_ABOUT, &TKestFrame::CmAbout, nullptr},
      {CM_EXIT, &TKestFrame::CmExit, nullptr},
  };
  return kTable;
}

TKestFrame::TKestFrame(Window* parent, const std::string& title)
    : CommandLayer(parent, title, WindowKind::Frame) {
  client_ = Adopt(std::make_unique<TBackGrnd>(this));
  AssignMenu(MenuName{"KESTMENU"});
  const int32_t r1 = NextRandom();
  const int32_t r2 = NextRandom();
  // Used when set-up can read no placement file. For example, r2 = 250 gives x = 100 + 50 = 150,
  // and r1 = 45 gives y = 20 + 5 = 25.
  InitWindowPlacement(placement_, 100 + r2 % 200, 20 + r1 % 40, 200, 120, 0);
  windowsDirectory_ = UserSettingsDirectory();
  startDirectory_ = CurrentDirectoryWithSlash();
  // The plane windows send their solids to new space windows through the frame.
  InstallPlaneBaseSolidOpener();
  // The figure windows make their graph windows through the frame's program.
  InstallGraphWindowMaker();
}

TKestFrame::~TKestFrame() = default;

void TKestFrame::SetupWindow() {
  // Announce the running instance: a later start hands its file name over through this channel.
  if (instanceServer_.Listen()) {
    instanceServer_.ServeOnEventLoop([this](const std::string& name) { HandleInstanceMessage(name); });
  }
  LoadAccelerators(AcceleratorName{"KESTMENU"});
  if (client_->Create() && Native() != nullptr) Native()->SetClient(client_->Native());

  maximizePending_ = false;
  if (auto saved = ReadPlacementFile(windowsDirectory_ + placementFile_)) {
    placement_ = saved->placement;
    openLast_ = saved->openLast;
    useSuggested_ = saved->useSuggested;
    // Kept apart from placement_, so a frame saved maximised is still maximised when the test
    // below rejects its saved rectangle and the fallback, whose flag is 0, replaces it.
    maximizePending_ = placement_.maximized != 0;
  }
  // The test also covers the constructor's random placement, which may not fit a small screen when
  // no file was read.
  if (!IsPlacementValid(placement_, CurrentBackend().Screen())) placement_ = FallbackPlacement();
  SetFrame({placement_.x, placement_.y, placement_.width, placement_.height});
  RefreshToggleChecks();
  AcceptDroppedFiles(true);

  // The frame keeps this window hidden and uses it only to show the help text and the about box
  // (CmHelp, CmAbout).
  hiddenWindow_ = Adopt(std::make_unique<TOAKWin>(this, "name.ext"));
  hiddenWindow_->Create();
  hiddenWindow_->Hide();

  // Needs the final placement_, so it comes after the validity test: a frame at (20, 10) puts the
  // tip at (70, 90). The flag must likewise be read before the dialog is made, because its
  // constructor takes it.
  tipPosition_ = {placement_.x + 50, placement_.y + 80};
  ReadTipFlag();
  tipsDialog_ = std::make_unique<TTipsDlg>(this, DialogName{"TIPS"}, STR_TIPS, tipFlag_ != 0,
                                           startDirectory_ + "ql.tip", &tipPosition_, -1, 0);
  // A dialog that could not be created is dropped, so every later use of tipsDialog_ tests for
  // null first.
  if (!tipsDialog_->Create()) tipsDialog_.reset();
  // Maximising, the tip of the day and opening the start-up file wait until the event loop runs, once the frame
  // is on the screen: the tip shown before it would stand under it.
  PostTask([this] { RunStartupWork(); });
}

// The leading `::` picks the free function; without it the name would find this member, which
// takes no argument.
void TKestFrame::ReadTipFlag() { tipFlag_ = ::ReadTipFlag(startDirectory_ + "ql.tip") ? 1 : 0; }

void TKestFrame::CleanupWindow() {
  if (tipsDialog_ != nullptr) tipsDialog_->Destroy();
  FramePlacementRecord record;
  const ScreenRect frame = Frame();
  // Saves where the frame stands now. placement_ still holds the values from set-up, as moving or
  // resizing the frame does not update it here.
  InitWindowPlacement(record.placement, frame.x, frame.y, frame.width, frame.height, IsMaximized() ? 1 : 0);
  record.openLast = openLast_;
  record.useSuggested = useSuggested_;
  WritePlacementFile(windowsDirectory_ + placementFile_, record);  // a failure here is not reported
  instanceServer_.Close();
}

void TKestFrame::RunStartupWork() {
  if (maximizePending_) {
    maximizePending_ = false;
    ShowMaximized();
  }
  if (tipsDialog_ != nullptr && tipsDialog_->ShowAtStart()) tipsDialog_->ShowDialog();
  if (!StartupFileName.empty()) {
    // The copy is needed because the global is emptied before the opening starts; the name is
    // therefore opened once only.
    const std::string name = StartupFileName;
    StartupFileName.clear();
    OpenDocumentByExtension(name);
  }
}

void TKestFrame::RefreshToggleChecks() {
  GetMenu().Check(CM_USE_SUGGESTED, useSuggested_ != 0);
  GetMenu().Check(CM_OPEN_LAST, openLast_ != 0);
}

// Leaves at most one toggle on, and both may be off. From the defaults (open last 0, use suggested
// 1) the first call gives 1 and 0, the second 0 and 0. CmUseSuggested mirrors this.
void TKestFrame::CmOpenLast() {
  openLast_ = openLast_ ? 0 : 1;
  if (useSuggested_) useSuggested_ = 0;
  RefreshToggleChecks();
}

void TKestFrame::CmUseSuggested() {
  useSuggested_ = useSuggested_ ? 0 : 1;
  if (openLast_) openLast_ = 0;
  RefreshToggleChecks();
}

std::string TKestFrame::UntitledTitle(std::optional<Counter> counter, const char* extension) const {
  std::string title = ResourceStringOrEmpty(STR_UNTITLED);
  // The counter holds the windows opened so far, so with two plane windows behind it the title
  // gets the number 3.
  if (counter) title += std::to_string(counters_[*counter] + 1);
  return title + extension;
}

bool TKestFrame::StartWindow(TOAKWin* window, std::optional<bool> notebook, bool openLast, bool readSettings,
                             const std::string& startupFile) {
  // All fields are set before Create, because the status of the start-up file is asked for
  // straight after it.
  if (notebook) window->notebookEnabled = *notebook;
  window->openLast = openLast;
  window->readSettings = readSettings;
  window->startupFileName = startupFile;
  window->Create();
  if (!startupFile.empty() && window->StartupFileStatus() != 0) {
    // A file that cannot be read opens no window: the user hears which file and why, as from the file dialog.
    const int16_t status = window->StartupFileStatus();
    window->SetWriteSettings(false);  // it was never on screen: its settings stay as they were
    window->Destroy();
    ::FileErrorBox(this, status, startupFile);
    return false;
  }
  window->Show();
  return true;
}

void TKestFrame::OpenNumberedWindow(Counter kind, const std::string& fileName) {
  const NumberedDocumentKind& row = NumberedDocumentKindOf(kind);
  auto* window = Adopt(row.make(this, UntitledTitle(kind, row.extension)));
  // Settings are read only if the row allows it and "use suggested" is off. The title already
  // carries the next number, but the counter rises only on success, so a file that fails to open
  // leaves its number to the next window. Closing a window gives no number back.
  if (StartWindow(window, row.notebook, OpenLast(), row.settingsUnlessSuggested && !UseSuggested(), fileName)) {
    ++counters_[kind];
  }
}

void TKestFrame::CmNewGuess() {
  auto* window = Adopt(std::make_unique<TKestGWin>(this, ResourceStringOrEmpty(STR_GUESS_CAPTION)));
  StartWindow(window, std::nullopt, false, !UseSuggested(), "");
}

// The three tessellation commands open windows whose titles carry no number, so they touch no
// counter, and they turn off both settings and "open last" whatever the toggles say.
void TKestFrame::CmNewTessellation() {
  auto* window = Adopt(std::make_unique<TKestTWin>(this, UntitledTitle(std::nullopt, ".ql2")));
  StartWindow(window, std::nullopt, false, false, "");
}

void TKestFrame::CmNewHyperbolicTessellation() {
  auto* window = Adopt(std::make_unique<TKestUWin>(this, UntitledTitle(std::nullopt, ".qlh")));
  StartWindow(window, std::nullopt, false, false, "");
}

void TKestFrame::CmNewSphericalTessellation() {
  auto* window = Adopt(std::make_unique<TKestWWin>(this, UntitledTitle(std::nullopt, ".qls")));
  StartWindow(window, std::nullopt, false, false, "");
}

void TKestFrame::CmNewRgb() {
  std::string title = ResourceStringOrEmpty(STR_DEMO_CAPTION);
  if (title.size() > 50) title.resize(50);
  auto* window = Adopt(std::make_unique<TRGBWin>(this, title));
  // Unlike the other unnumbered windows, this one has its notebook choice set by the frame: false
  // here is a value, while nullopt would keep the window's own.
  StartWindow(window, false, false, !UseSuggested(), "");
}

void TKestFrame::OpenDocumentByExtension(const std::string& fileName) {
  // The kind comes from the extension of the file's own name: folders may hold dots of their own.
  const size_t slash = fileName.find_last_of('/');
  const std::string title = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const size_t dot = title.find_last_of('.');
  // Only a dot followed by exactly three characters passes: "a.ql2" has size 5 and its dot at 1,
  // and 5 - 1 = 4. A bare ".ql2" has its dot at 0 and is ignored.
  if (dot == std::string::npos || dot == 0 || title.size() - dot != 4) return;
  // Comes before the lookup, so a three-character extension that no row knows still raises the
  // frame, though no window opens.
  BringToTop();
  if (const NumberedDocumentKind* row = NumberedDocumentKindOfExtension(title.substr(dot))) {
    OpenNumberedWindow(row->counter, fileName);
  }
}

void TKestFrame::OnDropFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) OpenDocumentByExtension(path);
}

void TKestFrame::HandleInstanceMessage(const std::string& fileName) {
  if (IsMinimized()) Restore();
  BringToTop();
  // A second start without a file hands over an empty name, which only brings the frame forward.
  if (fileName.size() > 1) OpenDocumentByExtension(fileName);
}

void TKestFrame::CmTips() {
  if (tipsDialog_ == nullptr) return;
  tipsDialog_->ShowDialog();
  // The dialog is shown first and then moved on, so each use of the command asks for another tip.
  tipsDialog_->CmTipNext();
}

void TKestFrame::CmHelp() {
  if (hiddenWindow_ != nullptr) hiddenWindow_->ShowHelpText(TextName{"PROGHELP"}, nullptr);
}

void TKestFrame::CmAbout() {
  if (hiddenWindow_ != nullptr) hiddenWindow_->ShowAboutBox();
}

void TKestFrame::CmExit() { CloseWindow(); }
