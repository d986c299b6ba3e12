#pragma once
// A plane window on the Qt back end (offscreen in CI), made, framed and shown as the program shows one, for the
// tests that look at what it paints or compare it with an export. The window goes before the back end does.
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
