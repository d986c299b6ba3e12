#pragma once
// The grid window layer: the grid and view dialogs (modeless), zoom steps, the last view, equal scales, the
// default view and a random point in the view. Until a deeper layer paints a figure, the window shows its
// background with the axes and the grid.
#include <memory>
#include <string>

#include "draw/GridDialogs.h"
#include "draw/TOAKWing.h"
#include "platform/CommandRouting.h"

class TGridWin : public CommandLayer<TGridWin, TOAKWing> {
 public:
  TGridWin(Window* parent, const std::string& title);
  ~TGridWin() override;

  static CommandTable<TGridWin> Commands();

  // The view dialog follows every change of the view while it is on screen.
  void RecomputeView() override;
  // A world point drawn at random inside the view.
  Point2 RandomPointInView() const;

  // The dialog resources; the figure windows show the view dialog without the corner controls (VIEWCEN).
  DialogName viewDialogResource = DialogName{"VIEWALL"};
  DialogName gridDialogResource = DialogName{"SETGRID"};
  TGridDlg* GridDialog() const { return gridDialog_.get(); }
  TViewDlg* ViewDialog() const { return viewDialog_.get(); }

  // The grid dialog: filled from the window once, when it is made; read back by "primijeni". ApplyGridDialog
  // returns true when the axes or the grid must be drawn anew. Entries that are no number or out of range are
  // ignored and the setting stays.
  void FillGridDialog(TGridDlg& dialog);
  void ShowTickIntervals();
  bool ApplyGridDialog();
  void CmApplyGridDialog();
  // The view dialog: shows the view; reads and checks what was typed (a message for an error). ReadViewDialog is
  // true only for a sound request that differs from the current view.
  void FillViewDialog(bool select);
  bool ReadViewDialog(Point2& centre, Point2& halfSizes, bool& exact);
  void ApplyViewDialog();
  // The axes or grid settings changed: sizes, modified flag, the axes drawn anew.
  void MarkAxesChanged();

  // The SVG export: the file and its settings are asked for, then the picture is drawn into it by the ordinary
  // drawing code (DrawExportedPicture) and the file is written.
  void ExportSvg() override;
  // What an export shows: here the axes and the grid; deeper layers add what they draw.
  virtual void DrawExportedPicture(Canvas& canvas) { DrawAxesAndGrid(canvas); }

 protected:
  void Paint(DeviceContext& dc, const DeviceRect& area) override;
  // The dialogs go with the window.
  void CleanupWindow() override;

 private:
  void CmZoomOut() { ZoomView(true); }
  void CmZoomIn() { ZoomView(false); }
  void CmLastView() { PopView(); }
  void CeLastView(CommandState& state) const { state.enabled = GetView().StackDepth() > 0; }
  void CmEqualScales();
  void CeEqualScales(CommandState& state) const { state.enabled = GetView().CornerMode(); }
  void CmDefaultView();
  void CmGridSettings();
  void CmView();
  void DestroyDialogs();

  std::unique_ptr<TGridDlg> gridDialog_;
  std::unique_ptr<TViewDlg> viewDialog_;
};
