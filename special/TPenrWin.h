#pragma once
// The Penrose tiling window: kites and darts (mode 0) or thick and thin rhombs (mode 1). A drawing window with
// fills but no construction history: its document is the list of tile records of its patch, which the engine
// (special/penrose/) replays into vertices, edges and tiles. The user attaches tiles with the mouse, loads patches
// from the atlas, shows Ammann bars and decorating arcs, recolours tiles, and saves ".kit" or ".rho" files.
//
// The picture is kept in two layers: layer 1 holds the background and the tiling, layer 0 a copy of it with the
// texts and pictures over it. A change of the tiling redraws both; a text or picture edit only layer 0.
#include <cstdint>
#include <memory>
#include <string>

#include "figwin/TFillWin.h"
#include "special/PenrosePainter.h"
#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseFile.h"
#include "special/penrose/PenroseTiling.h"

class TPenrWin : public CommandLayer<TPenrWin, TFillWin> {
 public:
  TPenrWin(Window* parent, const std::string& title, int mode);
  ~TPenrWin() override;

  static CommandTable<TPenrWin> Commands();

  int Mode() const { return mode_; }
  const PenroseTiling& Tiling() const { return tiling_; }
  // The display options and the engine's two switches, which the engine takes at each click.
  const PenroseDisplay& Display() const { return display_; }

  // The picture layers.
  static constexpr int kOverlayLayer = 0;
  static constexpr int kTilingLayer = 1;

  // The document: a ".kit" or ".rho" file (status 0, or 11 for any file this window cannot take, which then
  // leaves the window as it was).
  int16_t ReadDocument() override;
  bool WriteDocument() override;
  void ClearDocument() override;
  std::unique_ptr<TOAKWin> MakeBatchDocument() override;
  // Replaces the document by an atlas patch, fitted into the window, not modified.
  void LoadAtlasPatch(AtlasPatchId id);

  // The mouse tools' actions at a device point.
  // Attach tool: a tile of `kind` (0 kite or thick rhomb, 1 dart or thin rhomb) on the boundary edge nearest the
  // click; a refusal shows its message and leaves the patch as it was.
  void AttachTileAtClick(int kind, DevicePoint point);
  // Recolour tool: the tile under the point takes colour slot 6 (in the fully coloured scheme only).
  void RecolorTileAt(DevicePoint point);
  // The view centred on the point; the old view can be brought back.
  void CentreViewAt(DevicePoint point);

  // The view around the patch: keep false fits it afresh, true widens the current view only as far as the
  // patch needs.
  void FitViewToTiling(bool keep);

  // The tiling as every output draws it: fills, curves, bars and edges.
  void PaintTilingLayers(Canvas& canvas);
  // The same for an output to a file, the clipboard or the printer, which the user can stop: the window lets the
  // events through meanwhile (its WorkScope), with "pritisni Q za prekid" in the caption, and Q or a close of the
  // window ends the drawing part way. True when it was stopped: the output then delivers nothing.
  bool PaintTilingForOutput(Canvas& canvas);
  // The texts and pictures over the tiling.
  void DrawPenroseOverlay(Canvas& canvas);
  // The pens and brushes of the output now being drawn.
  PenrosePaintStyle PaintStyle() const;
  // Paints the stale layers into the window's picture at once and shows it.
  void RepaintNow();

  // Drawing-window slots.
  void RecomputeView() override;
  void FitPictureToClient() override;
  void RefreshMenuChecks(bool redrawMenuBar) override;
  void ColorSlotChanged(int32_t refreshKind) override;
  void SetMouseToolMode(int16_t mode) override;
  bool DrawOnPrinter(DeviceContext& dc, const PicturePlacement& picture) override;
  bool DrawBitmapCopy(DeviceContext& dc) override;
  void ExportSvg() override;

 protected:
  void SetupWindow() override;
  void CleanupWindow() override;
  void Paint(DeviceContext& dc, const DeviceRect& area) override;
  void OnMouseDown(const MouseEvent& event) override;

 private:
  // Both layers, or only the texts and pictures, are drawn again at the next paint.
  void TilingChanged();
  void OverlayChanged();
  // A display switch changed: the menu checks and both layers anew. ToggleDisplay flips the switch first.
  void DisplayChanged();
  void ToggleDisplay(bool& shown);
  void PaintPenrose(DeviceContext& dc);
  // The window's values in its settings file: restored at set-up (when the file was read and is this kind's),
  // stored at clean-up.
  void RestoreSettings();
  void StoreSettings();
  void CollectBody(TilingDocumentBody& body) const;
  void TakeOverBody(const TilingDocumentBody& body);

  // Commands.
  // The atlas commands, by their place in the atlas; asked to save first.
  void CmPatch(int index);
  void CePatch(int index, CommandState& state) const;
  void CmUndoPenrose();
  void CeUndoPenrose(CommandState& state) const;
  void CmRedoPenrose();
  void CeRedoPenrose(CommandState& state) const;
  void CmRotatePenrose();
  void CmRestoreWindowPenrose() { FitViewToTiling(false); }
  void CmAmmannFamily(int index);
  void CeAmmannFamily(int index, CommandState& state) const;
  void CmAmmannAllFamilies();
  void CmHideAmmannBars();
  void CmHideTiling();
  void CeHideTiling(CommandState& state) const { state.checked = display_.tilesHidden; }
  void CmCurves();
  void CeCurves(CommandState& state) const { state.checked = display_.curves; }
  void CmTileFills();
  void CeTileFills(CommandState& state) const { state.checked = !display_.dottedBars; }
  int ChosenScheme() const;
  void ChooseScheme(int id);
  void CmForcedTiling();
  void CeForcedTiling(CommandState& state) const { state.checked = display_.forcedTiling; }
  void CmMatchingCheck();
  void CeMatchingCheck(CommandState& state) const { state.checked = display_.matchingCheck; }
  void CmToolAttachTiles() { SetMouseToolMode(kPenroseToolAttach); }
  void CeToolAttachTiles(CommandState& state) const { state.checked = MouseToolMode() == kPenroseToolAttach; }
  void CmToolRecolorTiles();
  void CeToolRecolorTiles(CommandState& state) const;
  void CmToolTextPenrose() { SetMouseToolMode(kPenroseToolTexts); }
  void CeToolTextPenrose(CommandState& state) const { state.checked = MouseToolMode() == kPenroseToolTexts; }
  void CmToolPastePenrose() { SetMouseToolMode(kPenroseToolPictures); }
  void CeToolPastePenrose(CommandState& state) const { state.checked = MouseToolMode() == kPenroseToolPictures; }
  void CmTileCounts();
  void CmPictexFilePenrose();
  // The tiling and the texts into the export under way (SVG or PiCTeX), dropped when the user stops it.
  void WriteExportedTiling();

  int mode_;
  PenroseTiling tiling_;
  PenroseDisplay display_;
  bool firstPaint_ = true;
};
