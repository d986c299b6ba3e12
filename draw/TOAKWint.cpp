/*
 * Keeps the window's free texts and draws, edits, drags, reads and writes them. A text's left and
 * top may be stored relative to an anchor, so methods work on an absolute copy and convert it back
 * before storing. Drawing on the screen also measures each text and writes its right and bottom
 * edges back, and printing later centres the text in that box. Each change of view here runs
 * through WithExtentsReported, so that texts can be adapted to the new extents.
 */
#include "draw/TOAKWint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "docwin/Palette.h"
#include "docwin/RubberBoxDrag.h"
#include "draw/TTextDlg.h"
#include "platform/Dialog.h"
#include "platform/LogicalFont.h"
#include "resources/CommandIds.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "shell/MessageBoxes.h"

namespace {

// The font slot whose face and size a new text starts with.
constexpr int kNewTextFontSlot = 4;

// A free text as TeX prints it literally, in text mode: every space kept, TeX's special characters as the
// characters themselves, those the text fonts lack taken from the math or typewriter fonts. Free texts are plain
// texts, shown on the screen as typed; a '%' or an unmatched brace must not break the file around them.
std::string TexLiteral(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    switch (ch) {
      case ' ': out += "\\ "; break;
      case '%': out += "\\%"; break;
      case '#': out += "\\#"; break;
      case '$': out += "\\$"; break;
      case '&': out += "\\&"; break;
      // The character is taken by its ASCII code from the typewriter font; the braces confine the
      // font change to this one character.
      case '_': out += "{\\tt\\char95}"; break;
      case '^': out += "{\\tt\\char94}"; break;
      case '~': out += "{\\tt\\char126}"; break;
      case '{': out += "$\\{$"; break;
      case '}': out += "$\\}$"; break;
      case '\\': out += "$\\backslash$"; break;
      case '<': out += "$<$"; break;
      case '>': out += "$>$"; break;
      case '|': out += "$|$"; break;
      case '-':
        // Two hyphens stay two hyphens, not a dash.
        out += '-';
        // The empty group keeps TeX from joining the pair into a dash: "--" becomes -{}- and "---"
        // becomes -{}-{}-. The last hyphen of a run gets none.
        if (i + 1 < text.size() && text[i + 1] == '-') out += "{}";
        break;
      default: out += ch; break;
    }
  }
  return out;
}

}  // namespace

// The anchor table has its full size from the start, filled with zeros, so it can be copied even
// if no list was ever filled.
TOAKWint::TOAKWint(Window* parent, const std::string& title)
    : CommandLayer(parent, title), anchorTable_(static_cast<size_t>(kAnchorTableSize), 0) {}

TOAKWint::~TOAKWint() = default;

CommandTable<TOAKWint> TOAKWint::Commands() {
  static constexpr CommandEntry<TOAKWint> kTable[] = {
      {CM_DELETE_TEXTS, &TOAKWint::CmDeleteTexts, &TOAKWint::CeAnyText},
      {CM_TOGGLE_TEXT_FLAG, &TOAKWint::CmToggleTextFlag, &TOAKWint::CeAnyText},
  };
  return kTable;
}

void TOAKWint::FillAnchorList(Dialog& dialog, ControlId listId, int16_t currentAnchor) {
  (void)dialog;
  (void)listId;
  (void)currentAnchor;
}

void TOAKWint::DrawExportedPicture(Canvas& canvas) {
  // The base draws first, so the texts lie on top of its picture.
  TGridWin::DrawExportedPicture(canvas);
  DrawTexts(canvas, 0);
}

// The new half sizes come first, then the old ones. Both have the same type, so the compiler will
// not notice a swap.
void TOAKWint::ViewExtentsChanged(Point2 newHalf, Point2 oldHalf) { RescaleFrameTexts(texts_, newHalf, oldHalf); }

Point2 TOAKWint::AnchorPoint(int16_t anchor) const {
  (void)anchor;
  return {0, 0};
}

template <class Change>
void TOAKWint::WithExtentsReported(Change change) {
  // Read before the change runs, because afterwards the view only knows its new size. The report
  // is made even when the size stayed the same.
  const Point2 oldHalf = GetView().HalfSizes();
  change();
  ViewExtentsChanged(GetView().HalfSizes(), oldHalf);
}

void TOAKWint::PopView() {
  // The base must be named here and in the methods below; the plain name would call this method
  // again without end.
  WithExtentsReported([this] { TGridWin::PopView(); });
}

void TOAKWint::SetViewCentre(Real cx, Real cy, Real halfWidth) {
  WithExtentsReported([&] { TGridWin::SetViewCentre(cx, cy, halfWidth); });
}

void TOAKWint::SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) {
  WithExtentsReported([&] { TGridWin::SetViewBox(cx, cy, halfWidth, halfHeight, exact); });
}

void TOAKWint::ResetView() {
  WithExtentsReported([this] { TGridWin::ResetView(); });
}

AnchorPointFunction TOAKWint::AnchorPoints() const {
  // The function holds `this`, so it must not outlive the window.
  return [this](int16_t anchor) { return AnchorPoint(anchor); };
}

void TOAKWint::MakeTextAbsolute(TextItem& item) const { ::MakeTextAbsolute(item, GetView(), AnchorPoints()); }

void TOAKWint::MakeTextRelative(TextItem& item) const { ::MakeTextRelative(item, GetView(), AnchorPoints()); }

std::optional<TextHit> TOAKWint::TextItemAt(DevicePoint point, const TextList* list) const {
  // A null list means the window's own texts.
  return ::TextItemAt(list != nullptr ? *list : texts_, GetView(), AnchorPoints(), point);
}

void TOAKWint::DrawTexts(Canvas& canvas, int backgroundSlot) {
  if (texts_.empty()) return;
  const PenOutput& output = GetPenOutput();
  // A slot outside the table falls back to slot 0, so the index below is in range.
  const int slot = backgroundSlot >= 0 && backgroundSlot < kColorSlotCount ? backgroundSlot : 0;
  // A metafile without a coloured background keeps its texts transparent.
  const bool boxesShown = ColoredBackground() || !output.metafile;
  const ColorRef background = PaletteColor(ColorSlots()[static_cast<std::size_t>(slot)]);
  for (TextItem& item : texts_) DrawOneText(canvas, item, boxesShown, background);
}

void TOAKWint::DrawOneText(Canvas& canvas, TextItem& stored, bool boxesShown, ColorRef background) {
  const PenOutput& output = GetPenOutput();
  // The printing code sets the pens' output or the document's printing flag; the page knows its colours.
  const bool printing = output.printing || Printing();
  const bool monochrome = printing && (!output.colorPrinter || !canvas.Caps().color);
  // A copy, since the size is changed for the device while the stored font keeps its screen size.
  LogFontRecord font = stored.font;
  const int points = std::abs(static_cast<int>(stored.pointSize));
  if (output.metafile) {
    // The screen's font, enlarged with the picture: a metafile shows its texts as large as the window does.
    const auto scaled = [&](int32_t pixels) {
      // Multiplied in 64 bits and clamped before narrowing, so large sizes cannot overflow. With a
      // multiplier of 9, a height of -16 becomes -144.
      return static_cast<int32_t>(std::clamp<int64_t>(int64_t{pixels} * output.metafileMultiplier, -kMaxFontPixels,
                                                      kMaxFontPixels));
    };
    font.height = scaled(font.height);
    font.width = scaled(font.width);
  } else if (printing) {
    // A point is 1/72 inch: 12 points at 600 pixels per inch give 12 * 600 / 72 = 100, stored as
    // -100. The negative sign asks for character height, not cell height.
    font.height = -(points * canvas.Caps().logPixelsY / 72);
  }

  // The conversion is done on a copy, so that an anchored text keeps its relative numbers in the
  // list.
  TextItem item = stored;
  MakeTextAbsolute(item);
  const DeviceSize extent = canvas.TextExtent(font, item.text);
  const View& view = GetView();
  DevicePoint position{view.WorldToScreenX(item.leftX), view.WorldToScreenY(item.topY)};
  if (printing) {
    // The printer's font may run wider or narrower than the screen's, so the text is centred on
    // its stored box: a centre at 300 and a width of 80 put the left edge at 260.
    position = {view.WorldToScreenX((item.leftX + item.rightX) / 2) - extent.width / 2,
                view.WorldToScreenY((item.bottomY + item.topY) / 2) - extent.height / 2};
  }
  // A text that starts left of or above the origin is not drawn on the canvas; the typeset form
  // below depends on `visible` alone.
  if (position.x >= 0 && position.y >= 0 && item.visible != 0) {
    const bool opaque = stored.transparent == 0 && boxesShown;
    // Turned texts get no box, only their cells.
    const bool box = opaque && item.font.escapement == 0;
    CanvasText text;
    text.text = item.text;
    text.at = position;
    text.font = font;
    text.colour = monochrome ? MakeRgb(0, 0, 0) : stored.colour;
    text.box = box ? TextBox::Filled : opaque ? TextBox::Cells : TextBox::None;
    text.boxColour = background;
    text.exportSize = item.pointSize;
    text.exportBox = box ? extent : DeviceSize{};
    text.exportAngle = item.font.escapement;
    canvas.Text(text);
  }
  // PiCTeX puts the text at the centre of its box, wherever that is, as the screen shows it.
  if (item.visible != 0) {
    const std::string literal = TexLiteral(item.text);
    canvas.Typeset({literal, {(item.leftX + item.rightX) / 2, (item.bottomY + item.topY) / 2}, "", false});
  }
  if (!printing) {
    // Skipped when printing, whose extent belongs to the printer's font. The edges are stored as
    // plain world coordinates, even for an anchored text.
    stored.rightX = view.ScreenToWorldX(position.x + extent.width);
    stored.bottomY = view.ScreenToWorldY(position.y + extent.height);
  }
}

bool TOAKWint::EditTextAt(DevicePoint point) {
  const View& view = GetView();
  const FontSlot& slot = Fonts()[kNewTextFontSlot];
  TextItem edited;
  edited.font = slot.font;
  edited.pointSize = static_cast<int16_t>(slot.pointSize);
  edited.colour = 0;
  edited.ordinal = 0;
  edited.anchor = kAnchorWorld;
  edited.leftX = edited.rightX = view.ScreenToWorldX(point.x);
  edited.topY = edited.bottomY = view.ScreenToWorldY(point.y);

  const std::optional<TextHit> hit = TextItemAt(point);
  // A click on a text edits that one. Elsewhere the last text in the list serves as the pattern,
  // so a new text starts with its wording, look and anchor but keeps the clicked position.
  const TextItem* model = hit ? &texts_[hit->index] : (texts_.empty() ? nullptr : &texts_.back());
  if (model != nullptr) {
    edited.transparent = model->transparent;
    edited.text = model->text;
    edited.colour = model->colour;
    edited.font = model->font;
    edited.pointSize = model->pointSize;
    edited.anchor = model->anchor;
    if (hit) {
      edited.leftX = model->leftX;
      edited.rightX = model->rightX;
      edited.bottomY = model->bottomY;
      edited.topY = model->topY;
      MakeTextAbsolute(edited);
    } else {
      // Only what the dialog is given; a text that is really added gets its final ordinal from the
      // list size below.
      edited.ordinal = static_cast<int16_t>(model->ordinal + 1);
    }
  }

  // The dialog works on the local copy, so cancelling leaves the list untouched.
  TTextDlg dialog(*this, edited);
  if (dialog.Execute() != kIdOk) return false;
  // Emptying an existing text is the way to delete it here.
  if (edited.text.empty()) {
    if (!hit) return false;  // an empty new text is no text
    ::DeleteTextItem(texts_, hit->index);
  } else {
    MakeTextRelative(edited);
    if (hit) {
      TextItem& target = texts_[hit->index];
      // These fields were not copied into `edited`, so they are taken from the old entry before it
      // is overwritten.
      edited.ordinal = target.ordinal;
      edited.nextLink = target.nextLink;
      edited.displayMode = target.displayMode;
      target = edited;
    } else {
      // The index the text is about to get: the fourth text receives 3.
      edited.ordinal = static_cast<int16_t>(texts_.size());
      texts_.push_back(edited);
    }
  }
  TextsChanged();
  return true;
}

bool TOAKWint::DragText(DevicePoint point) {
  const std::optional<TextHit> hit = TextItemAt(point);
  if (!hit) return false;
  TextItem& stored = texts_[hit->index];
  TextItem item = stored;
  MakeTextAbsolute(item);
  const View& view = GetView();
  const DevicePoint start{view.WorldToScreenX(item.leftX), view.WorldToScreenY(item.topY)};
  const DevicePoint end =
      DragRubberBox(*this, start, hit->grabOffset, {hit->size.x, hit->size.y}, item.font.escapement);
  // Without this early return, going from pixels back to world coordinates could nudge a text that
  // was not moved.
  if (end == start) return true;  // dropped where it was, or outside the picture: the text stays exactly there
  const Point2 shift{view.ScreenToWorldX(end.x) - item.leftX, view.ScreenToWorldY(end.y) - item.topY};
  item.leftX += shift.x;
  item.topY += shift.y;
  MakeTextRelative(item);
  // Only the corner is taken from the converted copy. The right and bottom edges are kept in world
  // coordinates and so move by the world shift: a right edge at 3.0 moved by 0.5 ends at 3.5.
  stored.leftX = item.leftX;
  stored.topY = item.topY;
  // The box moves along, so that the text is found at its new place before the next drawing measures it.
  stored.rightX += shift.x;
  stored.bottomY += shift.y;
  SetModified();
  InvalidateLayer(0);
  return true;
}

void TOAKWint::WriteTexts(const TextList& list) { WriteTextList(OpenFile().Out(), list); }

// Fills the caller's list only; the window's texts stay in place until TakeOverTexts.
bool TOAKWint::ReadTexts(bool markVisible, TextList& list) { return ReadTextList(OpenFile().In(), markVisible, list); }

void TOAKWint::TakeOverTexts(TextList list) {
  texts_ = std::move(list);
  InvalidateLayer(0);
}

void TOAKWint::DeleteTextItem(size_t index) { ::DeleteTextItem(texts_, index); }

void TOAKWint::ClearTextItems() { texts_.clear(); }

void TOAKWint::TextsChanged() {
  SetModified();
  InvalidateLayer(0);
  Invalidate();
}

void TOAKWint::CmDeleteTexts() {
  // Any answer other than yes keeps the texts.
  if (AskBox(ResourceStringOrEmpty(STR_CAREFUL), ResourceStringOrEmpty(STR_DELETE_ALL_TEXTS), 1) != kIdYes) return;
  ClearTextItems();
  TextsChanged();
}

void TOAKWint::CmToggleTextFlag() {
  // Unlike TextsChanged, this redraws without marking the document as modified.
  ToggleTextVisibility(texts_);
  InvalidateLayer(0);
  Invalidate();
}
