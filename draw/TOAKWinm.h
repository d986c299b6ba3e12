#pragma once
// The picture layer: metafile pictures pasted into the drawing, placed, sized, anchored, dragged and kept in the
// document; the figure copied to the clipboard or saved as a metafile.
//
// The pictures live in a PictureList (draw/pictures/), anchored ones relative to their anchor point; this layer
// hands the list operations its view. A document class writes the pictures with WritePictures after its texts,
// reads them with ReadPictures into a fresh list, and takes that over with TakeOverPictures once the whole file
// was read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "draw/TOAKWint.h"
#include "draw/pictures/PictureList.h"
#include "platform/CommandRouting.h"
#include "platform/FileDialog.h"

class Dialog;

class TOAKWinm : public CommandLayer<TOAKWinm, TOAKWint> {
 public:
  TOAKWinm(Window* parent, const std::string& title);
  ~TOAKWinm() override;

  // Virtual operations of this layer, in the order of their slots.
  // Draws the whole figure into a metafile surface at MetafileMultiplier() times the screen. Nothing here.
  virtual void DrawOnMetafile(DeviceContext& dc) { (void)dc; }
  // Whether there is a figure to export (enables copy, save as metafile and high resolution). False here.
  virtual bool CanExportPicture() const { return false; }

  // Anchors of pictures: whether the window offers objects, the anchor list of the picture dialog (returns the
  // object index of each row), and an object's world point (false when there is none: the picture then stays
  // where its numbers say). By default those of the free texts (anchorsAvailable, FillAnchorList, AnchorPoint).
  virtual bool PictureAnchorsAvailable() const;
  virtual std::vector<int32_t> FillPictureAnchorList(Dialog& dialog, int listId, int32_t currentAnchor);
  virtual bool PictureAnchorPoint(int32_t anchor, Point2& out) const;

  // The check mark of the high-resolution command, then the base's.
  void RefreshMenuChecks(bool redrawMenuBar) override;

  // The pictures, in list order, and the view the list operations work in.
  PictureList& Pictures() { return pictures_; }
  const PictureList& Pictures() const { return pictures_; }
  const PictureView& PictureViewOfWindow() const;

  // A click in paste mode: edits the picture under the device point in METADLG, or pastes the clipboard's
  // metafile there. True when the pictures changed.
  bool PictureClick(DevicePoint point);
  // Moves the picture under the device point with the rubber box; false when there is none.
  bool DragPicture(DevicePoint point);
  // Plays every picture into its place (after the figure, by every paint, print and metafile path).
  // The pictures have a form only on devices: the exports leave them out.
  void DrawPictures(Canvas& canvas);
  // The clipboard's metafile, checked; none (with the message shown) when it holds none or a damaged one.
  std::shared_ptr<const EmfPicture> PasteMetafileFromClipboard();
  void FreePictureItems();
  void DeletePictureItem(int index);

  // The picture block on the open document file.
  void WritePictures();
  // Reads a block into `list`; false refuses the file (the reader is failed as well).
  bool ReadPictures(PictureList& list);
  void TakeOverPictures(PictureList list);

  // The figure as a metafile, at nine times the screen with high resolution: to the clipboard, or to a file
  // chosen in the save dialog (with the overwrite question). True when it was delivered.
  bool FigureToMetafile(bool toClipboard);
  // Called by a DrawOnMetafile that stopped part way (the user's Q, or the window closed under it): the metafile
  // under way is dropped, with nothing delivered and nothing said.
  void AbandonMetafile() { metafileAbandoned_ = true; }
  bool HighResolution() const { return highResolution_; }
  void SetHighResolution(bool on);
  // 1, or 9 while a high-resolution metafile is drawn.
  int MetafileMultiplier() const { return metafileMultiplier_; }
  // The first part of a metafile's description, set by each window kind (at most 19 characters are kept).
  void SetApplicationText(const std::string& text);
  const std::string& ApplicationText() const { return applicationText_; }
  FileDialogData& MetafileDialog() { return metafileDialog_; }

  static CommandTable<TOAKWinm> Commands();

 protected:
  void CleanupWindow() override;

 private:
  class WindowPictureView;
  // The pictures changed: the document is modified, layer 0 is drawn again.
  void PicturesChanged();
  // Runs METADLG on the picture at `index` (absolute) and carries out what the user chose.
  bool EditPicture(int index);
  bool PastePictureAt(DevicePoint point);

  void CmCopyToClipboard();
  void CmSaveMetafile();
  void CmHighResolution();
  void CeExport(CommandState& state) const { state.enabled = CanExportPicture(); }
  void CeHighResolution(CommandState& state) const;

  bool highResolution_ = false;
  PictureList pictures_;
  std::string applicationText_;
  FileDialogData metafileDialog_;
  int metafileMultiplier_ = 1;
  bool metafileAbandoned_ = false;
  std::unique_ptr<WindowPictureView> pictureView_;
};

// The screen as a metafile's reference device: its pixels, millimetres and pixels per inch.
DeviceCaps ScreenReferenceCaps();
