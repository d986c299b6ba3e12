#pragma once
// The colour picker: a small pop-up window with a grid of the 25 palette colours. A click on a cell stores its
// index in the variable being edited and tells the owner, which redraws what uses the colour.
#include "docwin/TPreWin.h"
#include "resources/CommandIds.h"

#include <string>

class TOAKWin;

class TColWin : public CommandLayer<TColWin, TPreWin> {
 public:
  explicit TColWin(TOAKWin& owner);

  // What the picker edits next: the variable, the refresh kind reported to the owner, the caption (a string, or
  // with no string `captionText`, or with neither the background's caption).
  void SetTarget(int16_t* variable, int32_t refreshKind, StringId caption, std::string captionText);
  int16_t* EditedVariable() const { return variable_; }
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }

  void Paint(DeviceContext& dc, const DeviceRect& area) override;
  // A left click at the client point: picks the cell's colour, if it holds one.
  void PickAt(int x, int y);
  void OnMouseDown(const MouseEvent& event) override;
  // Draws the picker's picture into its layer 0 (and shows the caption).
  void DrawPicker(DeviceContext& dc);
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }

  // CM_CLOSE hides the picker; the owner keeps it for the next colour.
  static CommandTable<TColWin> Commands();
  bool NeedsSaving() const override { return false; }

 protected:
  void SetupWindow() override;

 private:
  void CmClose();

  TOAKWin& owner_;
  int16_t* variable_ = nullptr;
  int32_t refreshKind_ = -1;
  StringId caption_;
  std::string captionText_;
  int cellWidth_ = 1;
  int cellHeight_ = 1;
  bool hidden_ = false;
};

// A rectangle filled with the palette colour, outlined in black or not; the surface's pen and brush are kept.
void DrawPaletteRectangle(DeviceContext& dc, int left, int top, int right, int bottom, int index, bool outline);
