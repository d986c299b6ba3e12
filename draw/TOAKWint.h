#pragma once
// The free-text layer: the drawing window's free texts, anchored to the world, the frame or an object, placed,
// edited, dragged, drawn in every back end and kept in the document.
//
// Texts are stored with their reference corner relative to the anchor (TextAnchors.h); every operation that needs
// world or device positions works on an absolute copy. The document classes write the texts with WriteTexts and
// read them with ReadTexts into a fresh list, which they take over with TakeOverTexts once the whole file was read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/TGridWin.h"
#include "draw/TextAnchors.h"
#include "draw/TextHitTest.h"
#include "draw/TextList.h"
#include "platform/CommandRouting.h"

class Dialog;

class TOAKWint : public CommandLayer<TOAKWint, TGridWin> {
 public:
  TOAKWint(Window* parent, const std::string& title);
  ~TOAKWint() override;

  // Virtual operations of this layer, in the order of their slots.
  // Fills list `listId` of the dialog with the objects a text or picture can be anchored to, fills the anchor
  // table (row to object index) and selects the row of `currentAnchor`. Nothing here: this layer has no objects.
  virtual void FillAnchorList(Dialog& dialog, ControlId listId, int16_t currentAnchor);
  // After every change of the view's half sizes: frame texts keep their place in the window.
  virtual void ViewExtentsChanged(Point2 newHalf, Point2 oldHalf);
  // The world position of an anchor object; (0, 0) in this layer.
  virtual Point2 AnchorPoint(int16_t anchor) const;

  // The view changes tell ViewExtentsChanged about the half sizes before and after.
  void PopView() override;
  void SetViewCentre(Real cx, Real cy, Real halfWidth) override;
  void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) override;
  void ResetView() override;

  // The texts, in list order.
  TextList& Texts() { return texts_; }
  const TextList& Texts() const { return texts_; }
  // Set by windows that offer objects as anchors.
  bool anchorsAvailable = false;
  // Row of the anchor list box to object index, kAnchorTableSize entries.
  std::vector<int16_t>& AnchorTable() { return anchorTable_; }
  const std::vector<int16_t>& AnchorTable() const { return anchorTable_; }

  // Anchoring with this window's view and anchor points.
  void MakeTextAbsolute(TextItem& item) const;
  void MakeTextRelative(TextItem& item) const;
  AnchorPointFunction AnchorPoints() const;

  // Draws the visible texts. `backgroundSlot` is the colour slot of opaque text backgrounds.
  void DrawTexts(Canvas& canvas, int backgroundSlot);
  // Exports show the free texts over the axes and the grid.
  void DrawExportedPicture(Canvas& canvas) override;
  // The first visible text of `list` (the free texts when none is given) whose box holds the device point.
  std::optional<TextHit> TextItemAt(DevicePoint point, const TextList* list = nullptr) const;
  // Edits the text under the device point in the dialog NEWTEXT, or makes a new one there modelled on the last
  // text. True when the texts changed.
  bool EditTextAt(DevicePoint point);
  // Moves the text under the device point with the rubber box; false when there is none. The caller repaints.
  bool DragText(DevicePoint point);

  // The text block on the open document file.
  void WriteTexts(const TextList& list);
  // Reads a block into `list`; false refuses the file (the list is then left as it was).
  bool ReadTexts(bool markVisible, TextList& list);
  // Takes texts read with a document over.
  void TakeOverTexts(TextList list);

  void DeleteTextItem(size_t index);
  void ClearTextItems();

  static CommandTable<TOAKWint> Commands();

 private:
  // Runs a view change and reports the change of the half sizes.
  template <class Change>
  void WithExtentsReported(Change change);
  // The texts changed: the document is modified, layer 0 is drawn again.
  void TextsChanged();
  void DrawOneText(Canvas& canvas, TextItem& item, bool boxesShown, ColorRef background);

  void CmDeleteTexts();
  void CmToggleTextFlag();
  void CeAnyText(CommandState& state) const { state.enabled = !texts_.empty(); }

  TextList texts_;
  std::vector<int16_t> anchorTable_;
};
