/*
 * Sizes the metafile frame from the client rectangle, lets the caller's function draw into the
 * writer, and returns the finished bytes; drawing has to be complete before Finish is called.
 */
#include "draw/pictures/FigureMetafile.h"

#include "draw/pictures/PicturePlacement.h"
#include "platform/EmfWriter.h"

std::vector<uint8_t> WriteFigureMetafile(const DeviceCaps& screen, const DeviceRect& client, int multiplier,
                                         const std::string& applicationText, const std::string& documentName,
                                         const std::function<void(DeviceContext&)>& draw) {
  const emf::Rect32 frame = FigureMetafileFrame(client, FigureMetafileScale(screen, multiplier));
  EmfWriter writer(screen, frame, FigureMetafileDescription(applicationText, documentName));
  draw(writer);
  return writer.Finish();
}
