#pragma once
// Reading plane and hyperbolic documents into a window that holds a figure of its own, so that a refused read can
// be seen to leave that figure, and a read one to replace it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/BinaryIo.h"
#include "draw/TextItem.h"
#include "figure/StepCodes.h"
#include "plane/PlaneDocumentFile.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

// Everything of a window that a document carries, its modified mark and its path, as bytes: a refused read must
// leave all of it as it was.
inline std::vector<uint8_t> DocumentSnapshot(TKest2Win& window) {
  BinWriter out;
  out.U8(window.IsModified() ? 1 : 0);
  out.CountedString(window.DocumentPath());
  PlaneDocument document;
  window.CollectDocument(document);
  WritePlaneDocument(out, document);
  return out.Data();
}

class PlaneDocumentReadTest : public PlaneWindowsTest {
 protected:
  // A modified window with a document of its own to read into: an equilateral triangle, a free text, a user
  // function G and a view about (3, 4).
  TKest2Win& ReaderWindow(int hyperbolic = 0) {
    TKest2Win& window = NewWindow(hyperbolic);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 0, 0, 0}, {"6", "6", "6"})), 0);
    TextItem own;
    own.text = "ostaje";
    own.leftX = 0;
    own.topY = 0;
    own.rightX = 2;
    own.bottomY = -0.5L;
    window.TakeOverTexts({own});
    window.Evaluator().Functions().Append("G", "X+1");
    window.GetView().SetViewCentre(3, 4, 9);
    window.SetDocumentPath(folders_.Dir().File(hyperbolic ? "svoj.qlh" : "svoj.ql2"), true);
    window.SetModified();
    return window;
  }

  // Reads `bytes`, written to `name` in the test's folder, as a document into `reader`; the status of the read.
  // A refused read leaves the reader its own path.
  int16_t ReadBytes(TKest2Win& reader, const std::vector<uint8_t>& bytes, const std::string& name = "in.ql2") {
    const std::string path = folders_.Dir().File(name);
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    const std::string own = reader.DocumentPath();
    reader.SetDocumentPath(path, true);
    const int16_t status = reader.ReadDocument();
    if (status != 0) reader.SetDocumentPath(own, true);
    return status;
  }
};
