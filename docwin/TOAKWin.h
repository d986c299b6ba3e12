#pragma once
// The drawing-window base: the layer under every figure, tiling and demo window. It frames the document files
// with the settings header, keeps the window kind's settings file, and loads documents.
//
// A document class writes with BeginDocumentWrite, its blocks on OpenFile().Out(), EndDocumentWrite; it reads with
// BeginDocumentRead (0: refused, 11; above FormatVersion(): AbandonDocumentRead, 8), its blocks from
// OpenFile().In() into a fresh state, then EndDocumentRead, which takes the header over only when every read
// succeeded; only then does the class replace its document with what it read.
#include "docwin/FontSlot.h"
#include "docwin/SettingsFile.h"
#include "docwin/SettingsHeader.h"
#include "docwin/TPreWin.h"

#include <array>
#include <string>
#include <vector>

class TColWin;

class TOAKWin : public TPreWin {
 public:
  TOAKWin(Window* parent, const std::string& title);
  ~TOAKWin() override;

  // Set by the main frame before the window is created.
  bool notebookEnabled = false;  // the window offers its notebook
  bool readSettings = true;      // start from the saved settings file rather than the built-in settings

  // Virtual operations of this layer, in the order of their slots.
  virtual void ClearDocument() {}
  virtual void PrintPicture() {}
  virtual void DecimalsChanged() {}
  virtual void EnableMenuItems() {}
  bool CanClose() override;
  virtual void ApplyPictureSize() {}
  virtual void FitPictureToClient() {}
  virtual void LoadBatchFile(const std::string& path);
  virtual Real PrintWidthInches() { return 3.0; }
  virtual void NewDocument() {}
  virtual void SetMouseToolMode(int16_t mode);
  // The check marks of the drawing window's menu (colour-change-modifies, coloured background, use-suggested),
  // then EnableMenuItems.
  virtual void RefreshMenuChecks(bool redrawMenuBar);

  int16_t LoadDocument() override;

  // Colours for the current output. While printing on a monochrome printer every index is its grey level.
  std::string ColorName(int index) const;  // string 30 + index
  // The palette colour, except that the background's own index is drawn black (white on a black background)
  // while the window is not printing.
  ColorRef ContrastingColor(int index) const;
  ColorRef DrawingColor(int index, bool avoidBackground) const;
  // The index itself when it is 1 to 24 and the output shows colours; otherwise 0.
  int OutputColorIndex(int index) const;
  bool Printing() const { return printing_; }
  void SetPrinting(bool on) { printing_ = on; }

  // The colour picker, made on first use and kept (hidden) for later edits. It edits the variable until it is
  // opened for another one; the variable must live as long as this window.
  void OpenColorPicker(int32_t captionId, int16_t* variable, int32_t refreshKind, const char* captionText);
  bool ColorPickerShown() const;
  void CloseColorPicker();
  TColWin* ColorPicker() const { return PickerAlive() ? picker_ : nullptr; }
  // The picker for colour slot 0 to 14.
  void EditColorSlot(int slot);
  // The picker changed a colour: the window redraws what uses it (refresh kind of the slot).
  virtual void ColorSlotChanged(int32_t refreshKind);

  bool HandleCommand(int id) override;

  // The settings header on the open document file. WriteSettingsHeader writes the window's own kind when `kind`
  // is 0 or less. ReadSettingsHeader reads into `header` (which starts as the window's current settings) and
  // returns the version, or 0 after closing the file when the header is refused.
  void WriteSettingsHeader(int32_t kind);
  int32_t ReadSettingsHeader(SettingsHeader& header);
  // What the header of this window would hold now, and taking a header over.
  SettingsHeader CurrentSettingsHeader(int32_t kind) const;
  void ApplySettingsHeader(const SettingsHeader& header);

  bool BeginDocumentWrite(const std::string& path, int32_t kind);
  bool EndDocumentWrite();
  int32_t BeginDocumentRead();
  bool EndDocumentRead();
  void AbandonDocumentRead();

  // The settings file of the window kind in the settings folder.
  bool SaveSettingsFile();
  bool LoadSettingsFile();
  std::string SettingsFilePath() const;

  // Shows a help text resource (code page 1250), cut at the end marker "???" and at 64000 characters.
  void ShowHelpText(TextName resource, const char* keyword);

  // State.
  bool SettingsRead() const { return settingsRead_; }
  bool WriteSettings() const { return writeSettings_; }
  void SetWriteSettings(bool on) { writeSettings_ = on; }
  bool ColorChangeModifies() const { return colorChangeModifies_; }
  int32_t AnimationDelay() const { return animationDelay_; }
  const std::array<int16_t, 10>& ColorCycle() const { return colorCycle_; }
  const std::vector<PaletteRgb>& LoadedPalette() const { return loadedPalette_; }
  SettingsAreas& Areas() { return areas_; }
  const SettingsAreas& Areas() const { return areas_; }
  int16_t MouseToolMode() const { return mouseToolMode_; }

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  // The placement read from a document is kept only when the window fits the screen with it.
  bool PlacementFitsScreen(const WindowPlacement& placement) const;

 private:
  bool PickerAlive() const;

  bool writeSettings_ = true;
  bool settingsRead_ = false;
  bool colorChangeModifies_ = true;
  bool coloredBackground_ = false;
  bool useSuggested_ = true;  // windows that this window opens read their settings files only when it is off
  bool eraseOnLoad_ = true;
  bool redrawMenuOnLoad_ = false;
  int16_t mouseToolMode_ = 0;
  int32_t animationDelay_ = 0;
  std::array<int16_t, 10> colorCycle_{24, 6, 7, 0, 10, 8, 13, 2, 14, 17};
  bool printing_ = false;
  TColWin* picker_ = nullptr;  // adopted: lives as long as this window
  std::vector<PaletteRgb> loadedPalette_;
  SettingsAreas areas_;
  SettingsHeader pendingHeader_;
};

// The part of a help text that is shown: up to the marker "???" and at most 64000 characters.
std::string HelpTextBody(const char* text);
