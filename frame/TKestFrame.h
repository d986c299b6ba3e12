#pragma once
// The main frame "Quelmar": the window menu that opens every kind of document window, the frame's placement
// and toggles, dropped files and the file names handed over by a second start.
#include "platform/CommandRouting.h"
#include "platform/SingleInstance.h"
#include "platform/Window.h"
#include "shell/DialogPlacement.h"
#include "base/WindowPlacement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class TTipsDlg;

class TBackGrnd;
class TOAKWin;

class TKestFrame : public CommandLayer<TKestFrame, Window> {
 public:
  TKestFrame(Window* parent, const std::string& title);
  ~TKestFrame() override;

  void SetupWindow() override;
  void CleanupWindow() override;
  void OnDropFiles(const std::vector<std::string>& paths) override;
  static CommandTable<TKestFrame> Commands();

  // Opens the file in a new document window of the kind its extension names; other files are ignored.
  void OpenDocumentByExtension(const std::string& fileName);
  // A file name handed over by a second start of the program.
  void HandleInstanceMessage(const std::string& fileName);

  // Window counters, one per kind with numbered untitled windows.
  enum Counter { kPlane, kSpace, kVoronoi, kHyperbolic, kKites, kRhombs, kSpherical, kCounterCount };
  int16_t WindowCount(Counter counter) const { return counters_[counter]; }

  bool OpenLast() const { return openLast_ != 0; }
  bool UseSuggested() const { return useSuggested_ != 0; }
  const WindowPlacement& Placement() const { return placement_; }
  const std::string& WindowsDirectory() const { return windowsDirectory_; }
  const std::string& StartDirectory() const { return startDirectory_; }
  bool TipFlag() const { return tipFlag_ != 0; }
  TTipsDlg* TipsDialog() const { return tipsDialog_.get(); }
  TOAKWin* HiddenWindow() const { return hiddenWindow_; }

  // Opens a new, numbered window of the kind (FrameDocumentKinds.h); the name is the start-up file (empty from the
  // menu).
  void OpenNumberedWindow(Counter kind, const std::string& fileName);

 private:
  // Maximising a frame saved maximised and opening the start-up file; posted at set-up.
  void RunStartupWork();
  // Handlers of the command table.
  template <Counter kind>
  void CmNewNumbered() { OpenNumberedWindow(kind, ""); }
  void CmNewGuess();
  void CmNewTessellation();
  void CmNewHyperbolicTessellation();
  void CmNewSphericalTessellation();
  void CmNewRgb();
  void CmOpenLast();
  void CmUseSuggested();
  void CmTips();
  void CmHelp();
  void CmAbout();
  void CmExit();

  // The untitled title: string 29, the counter plus one (when there is a counter) and the extension.
  std::string UntitledTitle(std::optional<Counter> counter, const char* extension) const;
  // Sets the base fields the frame hands to every new window, creates and shows it. `notebook` empty keeps the
  // window's own choice. A start-up file that cannot be read is reported and the window goes: false.
  bool StartWindow(TOAKWin* window, std::optional<bool> notebook, bool openLast, bool readSettings,
                   const std::string& startupFile);
  void RefreshToggleChecks();
  void ReadTipFlag();

  TBackGrnd* client_ = nullptr;
  TOAKWin* hiddenWindow_ = nullptr;
  std::string placementFile_ = "quelmar32.ini";
  uint8_t openLast_ = 0;
  uint8_t useSuggested_ = 1;
  WindowPlacement placement_{};
  bool maximizePending_ = false;
  std::array<int16_t, kCounterCount> counters_{};
  DialogPosition tipPosition_;
  std::unique_ptr<TTipsDlg> tipsDialog_;
  uint8_t tipFlag_ = 1;
  std::string windowsDirectory_;
  std::string startDirectory_;
  InstanceServer instanceServer_;
};
