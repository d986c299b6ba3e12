// The PiCTeX and SVG exports of a drawing window: file and settings dialogs, the writers' life, and the file
// written in one piece (beside the target, then renamed) when the export closes.
#include <memory>
#include <string>
#include <vector>

#include "docwin/Palette.h"
#include "draw/ExportDialogs.h"
#include "draw/PictexCanvas.h"
#include "draw/SvgCanvas.h"
#include "draw/TOAKWing.h"
#include "draw/pictures/PicturePlacement.h"
#include "base/FileIo.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/StatusCodes.h"

namespace {

// Asks for the export file: an ordinary save dialog (any new name), then the overwrite question. The name proposed
// is the document's with the export's extension, in the document's folder; "bezimena" for a document never saved.
bool ChooseExportFile(TOAKWing& window, FileDialogData& data, StringId filter, const char* extension) {
  data.filter = ResourceString(filter);
  data.defaultExtension = extension;
  const std::string& document = window.DocumentPath();
  data.path = ExportNameFor(window.HasName() && !document.empty() ? document : ResourceString(STR_UNTITLED), extension);
  if (!RunSaveFileDialog(&window, data)) return false;
  return window.ConfirmOverwrite(data.path);
}

// An export writer's whole text once it has written its closing; the writer is done with.
template <typename Writer>
std::string ClosedText(std::unique_ptr<Writer>& writer) {
  writer->WriteClosing();
  std::string text = writer->Text();
  writer.reset();
  return text;
}

}  // namespace

bool TOAKWing::WriteExport(const std::string& path, const std::string& text, StringId success) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  if (!WriteFileAtomically(path, bytes)) {
    ErrorBox(ERR_CANNOT_SAVE);
    return false;
  }
  MessageBox(this, ResourceString(success), ResourceString(STR_SUCCESS));
  return true;
}

bool TOAKWing::OpenPictexFile(bool withBlankRadius) {
  if (PictexActive() || SvgActive()) return false;
  pictexFile_.path.clear();
  if (!ChooseExportFile(*this, pictexFile_, STR_PICTEX_FILE_FILTER, "tex")) return false;
  PictexSettings settings = pictexSettings;
  settings.boxNumber = 1;
  settings.blankFactor = 0;
  TTeXDlg dialog(*this, settings);
  if (dialog.Execute() != kIdOk) return false;
  pictexSettings.mode = settings.mode;
  pictexSettings.widthCm = settings.widthCm;
  RecomputeView();
  Real blankRadius = 0;
  if (withBlankRadius) {
    const DeviceSize letter = LetterExtent();
    blankRadius = PictexBlankRadius(letter.width, letter.height, settings.blankFactor, GetView().UnitsPerPixel().x);
  }
  // Coordinates in the window's own number format, as every number it shows.
  const MeasureFormat format{GetNumberFormat().fieldWidth, GetNumberFormat().decimals};
  pictex_ = std::make_unique<PictexWriter>(GetView(), format, settings, blankRadius);
  if (!pictex_->UnitsExpressible()) {
    pictex_.reset();
    ErrorBox(ERR_CONTRADICTORY_DATA);
    return false;
  }
  exportPath_ = pictexFile_.path;
  if (!pictex_->WriteHeader()) ErrorBox(ERR_CONTRADICTORY_DATA);
  return true;
}

bool TOAKWing::ClosePictexFile() {
  if (!PictexActive()) return false;
  return WriteExport(exportPath_, ClosedText(pictex_), STR_PICTEX_SAVED);
}

bool TOAKWing::OpenSvgFile() {
  if (PictexActive() || SvgActive()) return false;
  svgFile_.path.clear();
  if (!ChooseExportFile(*this, svgFile_, STR_SVG_FILE_FILTER, "svg")) return false;
  RecomputeView();
  int32_t width = GetView().PictureWidth();
  int32_t height = GetView().PictureHeight();
  TSVGDlg dialog(*this, width, height);
  if (dialog.Execute() != kIdOk) return false;
  const std::string title = DocumentTitle();
  svg_ = std::make_unique<SvgWriter>(GetView());
  svg_->WriteProlog(width, height, title, PaletteColor(ColorSlots()[0]));
  exportPath_ = svgFile_.path;
  return true;
}

bool TOAKWing::CloseSvgFile() {
  if (!SvgActive()) return false;
  return WriteExport(exportPath_, ClosedText(svg_), STR_SVG_SAVED);
}

void TOAKWing::AbandonExport() {
  pictex_.reset();
  svg_.reset();
}

std::unique_ptr<Canvas> TOAKWing::ExportCanvas(DeviceContext& measure) {
  if (pictex_) return std::make_unique<PictexCanvas>(GetView(), *pictex_, measure);
  if (svg_) return std::make_unique<SvgCanvas>(GetView(), *svg_, measure);
  return nullptr;
}
