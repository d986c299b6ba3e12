// The Penrose window's documents: ".kit" and ".rho" files (the settings header, the tiling's blocks, the texts,
// the pictures and the notebook), a new document and the atlas patches.
#include <cmath>
#include <string>
#include <utility>

#include "base/StatusCodes.h"
#include "docwin/NumberFormat.h"
#include "docwin/Palette.h"
#include "docwin/TNoteWin.h"
#include "special/TPenrWin.h"

void TPenrWin::CollectBody(TilingDocumentBody& body) const {
  const View& view = GetView();
  body.decimals = GetNumberFormat().decimals;
  body.mouseTool = MouseToolMode();
  body.startAngle = static_cast<int16_t>(tiling_.StartAngle());
  body.dottedLineColour = drawing.dottedLineColor;
  body.pictexHeader = static_cast<int16_t>(pictexSettings.mode);
  body.printThickness = PrinterPenWidth();
  body.display = display_;
  body.centreX = view.Centre().x;
  body.centreY = view.Centre().y;
  body.halfWidth = view.HalfSizes().x;
  body.zoom = viewSteps.zoomFactor;
  body.records = tiling_.Records();
}

void TPenrWin::TakeOverBody(const TilingDocumentBody& body) {
  NumberFormat format = GetNumberFormat();
  format.decimals = body.decimals;
  format.fieldWidth = FieldWidthForDecimals(format.decimals, format.scientific);
  SetNumberFormat(format);
  drawing.dottedLineColor = body.dottedLineColour;
  pictexSettings.mode = body.pictexHeader;
  if (body.printThickness >= 0) SetPrinterPenWidth(body.printThickness);
  if (std::isfinite(body.zoom) && body.zoom >= 1e-13L) viewSteps.zoomFactor = body.zoom;
  display_ = body.display;
  // A file may pair the recolour tool with grey or white tiles, which cannot be recoloured.
  const bool recolourable = display_.colourScheme == 0 || body.mouseTool != kPenroseToolRecolour;
  SetMouseToolMode(recolourable ? body.mouseTool : kPenroseToolAttach);

  // The view is the file's: the patch is not fitted into it.
  View& view = GetView();
  view.SetViewCentre(body.centreX, body.centreY, body.halfWidth);
  view.ClearViewStack();
  RecomputeView();
  SetBackgroundColor(PaletteColor(ColorSlotAt(0).index));
  tiling_.LoadRecords(body.startAngle, body.records);
  RefreshMenuChecks(true);
  TilingChanged();
}

bool TPenrWin::WriteDocument() {
  return WriteFramedDocument([this](BinWriter& out) {
    TilingDocumentBody body;
    CollectBody(body);
    WriteTilingBody(out, body);
    WriteTexts(Texts());
    WritePictures();
    bool hasNotebook = false;
    std::string notebook;
    CollectNotebook(hasNotebook, notebook);
    // The tiling files always end with the notebook's block, empty when there is none.
    out.CountedString(notebook);
  });
}

int16_t TPenrWin::ReadDocument() {
  TilingDocumentBody body;
  TextList texts;
  PictureList pictures;
  std::string notebook;
  const int16_t status = ReadFramedDocument(
      [&](BinReader& in, int32_t /*version*/) {
        if (!ReadTilingBody(in, body) || !ReadTexts(false, texts) || !ReadPictures(pictures) ||
            !TNoteWin::ReadNotebookBlock(in, notebook)) {
          in.Fail();
        }
      },
      [&] {
        TakeOverBody(body);
        TakeOverTexts(std::move(texts));
        TakeOverPictures(std::move(pictures));
        TakeOverNotebook(true, std::move(notebook));
      });
  // A file of a later format is one this window cannot open, like any other.
  return status == ERR_INCOMPATIBLE_VERSION ? int16_t{ERR_CANNOT_OPEN} : status;
}

void TPenrWin::ClearDocument() {
  TFillWin::ClearDocument();
  ResetProtection();
  ClearTextItems();
  FreePictureItems();
  ForgetKeptNotebook();
  GetView().ResetView();
  RecomputeView();
  TilingChanged();
  ClearModified();
}

std::unique_ptr<TOAKWin> TPenrWin::MakeBatchDocument() {
  return std::make_unique<TPenrWin>(nullptr, DocumentTitle(), mode_);
}

void TPenrWin::LoadAtlasPatch(AtlasPatchId id) {
  const AtlasPatch patch = AtlasPatchFor(mode_, id);
  if (patch.steps.empty()) return;
  ClearDocument();
  tiling_.LoadRecords(patch.startAngle, AtlasRecords(patch));
  FitViewToTiling(false);
  RefreshMenuChecks(false);
  TilingChanged();
  ClearModified();
}
