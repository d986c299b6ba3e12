// The figure as an enhanced metafile: to the clipboard, or to an .emf file chosen in an ordinary save dialog.
#include <vector>

#include "base/FileIo.h"
#include "base/StatusCodes.h"
#include "docwin/PicturePrintout.h"
#include "draw/TOAKWinm.h"
#include "draw/pictures/FigureMetafile.h"
#include "draw/pictures/PicturePlacement.h"
#include "platform/MessageBox.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// Asks for the metafile's name (proposed from the document's) and whether an existing file may go.
bool ChooseMetafileFile(TOAKWinm& window) {
  FileDialogData& data = window.MetafileDialog();
  data.filter = ResourceString(STR_METAFILE_FILTER);
  data.defaultExtension = "emf";
  const std::string& document = window.DocumentPath();
  data.path = MetafileNameFor(window.HasName() && !document.empty() ? document : ResourceString(STR_UNTITLED));
  if (!RunSaveFileDialog(&window, data)) return false;
  return window.ConfirmOverwrite(data.path);
}

}  // namespace

bool TOAKWinm::FigureToMetafile(bool toClipboard) {
  const int multiplier = highResolution_ ? 9 : 1;
  metafileMultiplier_ = multiplier;
  if (!toClipboard && !ChooseMetafileFile(*this)) return false;

  metafileAbandoned_ = false;
  const DeviceSize client = ClientPictureSize();
  const PenOutput screenPens = GetPenOutput();
  PenOutput metafilePens = screenPens;
  metafilePens.metafile = true;
  metafilePens.metafileMultiplier = multiplier;
  SetPenOutput(metafilePens);
  const std::vector<uint8_t> bytes = WriteFigureMetafile(
      ScreenReferenceCaps(), {0, 0, client.width, client.height}, multiplier, applicationText_,
      DocumentTitle(),
      [&](DeviceContext& dc) {
        ScaleFontsForDevice(true, multiplier * 72);
        // The picture is what the screen shows: what lies beyond the drawing area is cut off, as on the screen.
        const int right = client.width * multiplier;
        const int bottom = client.height * multiplier;
        const DevicePoint corners[] = {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}};
        dc.SaveState();
        dc.SetClipPolygon(corners, FillMode::Alternate);
        DrawOnMetafile(dc);
        dc.RestoreState();
        if (GetPrintFormat().framePicture != 0) {
          DrawPictureFrame(dc, {0, 0, client.width * multiplier, client.height * multiplier},
                           PrinterPenWidth() * multiplier);
        }
        ScaleFontsForDevice(false, 0);
      });
  SetPenOutput(screenPens);
  metafileMultiplier_ = 1;
  if (metafileAbandoned_) return false;

  std::optional<EmfPicture> picture = EmfPicture::FromBytes(bytes);
  if (!picture) {
    ErrorBox(ERR_CANNOT_COPY);
    return false;
  }
  if (toClipboard) {
    CurrentBackend().SetClipboardMetafile(*picture);
    return true;
  }
  if (!WriteFileAtomically(metafileDialog_.path, bytes)) {
    ErrorBox(ERR_CANNOT_SAVE);
    return false;
  }
  MessageBox(this, ResourceString(STR_METAFILE_SAVED), ResourceString(STR_SUCCESS));
  return true;
}
