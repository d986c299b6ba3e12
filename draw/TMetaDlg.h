#pragma once
// The picture dialog METADLG ("uređivanje grafike"): the size of a pasted picture in centimetres, its
// transparency and its anchor, and the operations cut, copy, delete and stretch over the view. It works on a
// picture whose rectangle is absolute and leaves the operation the user chose in its result.
#include "draw/pictures/PictureList.h"
#include "draw/pictures/PicturePlacement.h"
#include "shell/TDlg.h"

#include <cstdint>
#include <functional>
#include <vector>

class TFileMsgWin;

// What the dialog needs of the window around the picture.
struct PictureDialogContext {
  int pixelsPerInch = 96;
  DeviceRect deviceRect;           // the picture on the screen now
  long double unitsPerPixelX = 1;  // world units per pixel of the view
  long double unitsPerPixelY = 1;
  ViewExtent view;                 // the view rectangle in world coordinates
  bool anchorsAvailable = false;
  // Fills the anchor list (control `listId`) and returns the object index of each of its rows.
  std::function<std::vector<int32_t>(Dialog& dialog, ControlId listId, int32_t current)> fillAnchorList;
};

class TMetaDlg : public TDlg {
 public:
  // Execute returns kIdOk (changes taken into `picture`), kIdCancel, or one of CM_CUT, CM_COPY and
  // CM_DELETE (the picture untouched).
  TMetaDlg(TFileMsgWin& window, PictureItem& picture, PictureDialogContext context);

 protected:
  void SetupDialog() override;
  void Ok() override;
  bool HandleButton(ControlId id) override;

 private:
  // The anchor the dialog's controls choose.
  int32_t ChosenAnchor() const;

  TFileMsgWin& window_;
  PictureItem& picture_;
  PictureDialogContext context_;
  std::vector<int32_t> rowAnchors_;
};
