#pragma once
// What the plane, space and spherical windows do alike with their document and settings files: the frame of a
// document's write and read, the open sliders and tool palette a document keeps, and the settings every figure
// window stores in its settings file, each kind in slots of its own.
#include <cstdint>

#include "commands/FigureDocumentFile.h"
#include "commands/TMacWin.h"
#include "docwin/SettingsFile.h"

// The window's document of kind Document: made by `collect` and written by `write` (false when the file could not
// be written).
template <typename Document, typename Collect, typename Write>
bool WriteFigureDocument(TMacWin& window, Collect collect, Write write) {
  return window.WriteFramedDocument([&](BinWriter& out) {
    Document document;
    collect(document);
    write(out, document);
  });
}

// A document of kind Document read whole by `read` and handed to `takeOver` only when all of it was read (0, or
// the status). The document read starts with what an older file does not store: the window's parameters and data
// column width.
template <typename Document, typename Read, typename TakeOver>
int16_t ReadFigureDocument(TMacWin& window, Read read, TakeOver takeOver) {
  Document document;
  return window.ReadFramedDocument(
      [&](BinReader& in, int32_t version) {
        document.parameters = window.Evaluator().Parameters();
        document.settings.shorts[FIGURE_SHORT_COLUMN_WIDTH] = window.figureOptions.dataColumnWidth;
        read(in, version, document);
      },
      [&] { takeOver(document); });
}

// The open sliders and the tool palette as the plane and spherical documents keep them in their flags: sliders
// 0..2 open in flags 10..12, sliders 3..5 closed in flags `hiddenFlag` on, the palette shown in flag 13.
// Reopening opens what the flags say was open, each slider showing its value; a window not yet created opens
// nothing.
void CollectOpenPanels(const TMacWin& window, std::array<uint8_t, FIGURE_FILE_FLAGS>& flags, int hiddenFlag);
void ReopenPanels(TMacWin& window, const std::array<uint8_t, FIGURE_FILE_FLAGS>& flags, int hiddenFlag);

// The view every figure window keeps in its document's view reals (centre and half width): collected from the
// window, and taken over from a document read whole.
void CollectDocumentView(const TMacWin& window, FigureFileReals& reals);
void TakeOverDocumentView(TMacWin& window, const FigureFileReals& reals);

// The settings the plane and spherical windows keep alike in their documents' settings blocks (the mouse tool,
// the view and the PLANE_SPHERE_ entries of figure/FigureFileLayout.h): collected from the window, and taken over
// from a document read whole. Taking over leaves to the window kind what it does in an order of its own: the view,
// the open panels, the mouse tool and the angle options.
void CollectPlaneSphereSettings(TMacWin& window, FigureSettingsArrays& settings);
void TakeOverPlaneSphereSettings(TMacWin& window, const FigureSettingsArrays& settings);

// The decimals shown, with the field width that goes with them.
void SetShownDecimals(TMacWin& window, int16_t decimals);

// Int slot k of a figure window's settings file: slots 0..20 in the second int area, the slots after them in the
// third.
int32_t& SettingsIntSlot(SettingsAreas& areas, int k);
// Whether a stored setting lies in low..high (a value outside keeps the window's own).
inline bool InSettingsRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Where a window kind keeps, in the second int area of its settings file, what every figure window stores there.
struct SharedSettingSlots {
  int mouseTool;
  int opaqueLabels;
  int colouredDottedLines;
  int dottedLineColour;
  int decimals;
  int showUnits;
  int toolPalette;
  // Whether a stored "no mouse tool" (0) comes back; the tools 120..128 always do.
  bool noToolComesBack;
};

// Restoring checks every value (one out of range keeps the window's own) and answers whether the tool palette was
// open.
void StoreSharedSettings(TMacWin& window, SettingsAreas& areas, const SharedSettingSlots& slots);
bool RestoreSharedSettings(TMacWin& window, const SettingsAreas& areas, const SharedSettingSlots& slots);
