#pragma once
// The plane or, with its flag set, the hyperbolic document window. Its document (plane/PlaneDocumentFile.h)
// holds the settings header, the window's settings, view and animation parameters, the point tables, the
// protection block, the construction history, the figure's lists and the optional graph state, notebook and
// conic lists; the figure is its history replayed.
#include "plane/PlaneDocumentFile.h"
#include "plane/TKestEWin.h"

#include <string>

class TKest2Win : public TKestEWin {
 public:
  TKest2Win(Window* parent, const std::string& title, int hyperbolic);

  bool IsHyperbolic() const { return hyperbolic_; }

  int16_t ReadDocument() override;
  bool WriteDocument() override;
  void ClearDocument() override;

  // Macros (TKest2WinMacro.cpp): the macro window is a new window of the same geometry beside this one, owned by
  // this window's owner; an application carries the conics of lists B and C whose points have images.
  TMacWin* OpenMacroWindow() override;
  void CarryMacroLists(TMacWin& target) override;

  // The format version of the plane document files.
  static constexpr int32_t kFormatVersion = PLANE_FILE_VERSION;

  // The window as a document: what a save writes, and a document read whole taken over (the figure replayed).
  // The parts every figure window keeps alike go through the shared blocks (commands/FigureDocumentBlocks.h).
  void CollectDocument(PlaneDocument& document);
  void TakeOverDocument(PlaneDocument& document);

  // The name a document stores for the background picture: the picture's path relative to the document's
  // folder (a pasted picture: the name it is saved under beside the document).
  std::string BackgroundPictureName() const;
  // Where a stored name may lead: a picture file (".bmp") named relative to the document's folder; of an absolute
  // name only its last part counts, in the document's folder. Empty when the name is no picture file's name.
  static std::string BackgroundPicturePath(const std::string& stored, const std::string& documentPath);

 protected:
  // Set-up restores the window's values from its settings file (when it was read) before the start-up document
  // opens; clean-up stores them for the file.
  void SetupWindow() override;
  void CleanupWindow() override;

 private:
  // Loads the background picture a document named; a missing or unreadable one is reported, the document stays.
  void LoadStoredBackground(const std::string& stored);
  // The window's values in the settings areas: stored, and restored with the values a damaged or older file
  // cannot give replaced by their defaults; true when the tool palette was shown.
  void StoreSettings();
  bool RestoreSettings();

  bool hyperbolic_;
  // What the document holds that the window does not use itself, kept so that a save writes it back.
  PlaneFileSettings keptSettings_ = PlaneDocument().settings;
  std::string keptTitle_;
  bool keptHasGraphState_ = false;
};
