#pragma once
// A plane window on the Qt back end (offscreen in CI), made, framed and shown as the program shows one, for the
// tests that look at what it paints or compare it with an export. The window goes before the back end does.
#include "draw/TextItem.h"
#include "plane/TKest2Win.h"
#include "tests/support/QtBackendTest.h"

#include <QApplication>

#include <memory>

class QtPlaneWindowTest : public QtBackendTest {
 public:
  // Lets Qt deliver what the window posted (its paints and resizes).
  static void ServePostedEvents() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

 protected:
  ~QtPlaneWindowTest() override { CloseWindow(); }

  // A window of the Euclidean plane (hyperbolic 0) or the hyperbolic disk (1) in `frame`, shown; with `halfWidth`
  // above 0 its view is centred on the origin and reaches that far each side. A second call closes the first.
  TKest2Win& OpenWindow(int hyperbolic, const ScreenRect& frame, Real halfWidth = 0) {
    CloseWindow();
    window_ = std::make_unique<TKest2Win>(nullptr, "lik", hyperbolic);
    EXPECT_TRUE(window_->Create());
    window_->SetFrame(frame);
    window_->Show();
    ServePostedEvents();
    if (halfWidth > 0) {
      window_->GetView().SetViewCentre(0, 0, halfWidth);
      window_->RecomputeView();
    }
    return *window_;
  }

  // Puts the free text the screen comparisons draw into the window: "Pravokutnik ABCD" in 12-point Times New
  // Roman (16 pixels high), its top left corner at (-4.5, -3), in the empty lower left of a view of half width 5.
  void AddLowerLeftText() {
    TextItem note;
    note.text = "Pravokutnik ABCD";
    note.leftX = -4.5L;
    note.topY = -3;
    note.pointSize = 12;
    note.font.height = -16;
    note.font.SetFaceName("Times New Roman");
    window_->Texts().push_back(note);
  }

  // Paints the whole picture again, the background layer (fills, axes, texts) included.
  void RepaintWindow() {
    window_->InvalidateLayer(TKest10Win::kBackgroundLayer);
    window_->Invalidate();
    window_->PaintPicture();
    ServePostedEvents();
  }

  void CloseWindow() {
    if (!window_) return;
    window_->Destroy();
    ServePostedEvents();
    window_.reset();
  }

 private:
  std::unique_ptr<TKest2Win> window_;
};
