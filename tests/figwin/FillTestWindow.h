#pragma once
// A fill-layer window on the headless back end: its picture is 500 x 500 pixels showing [-5, 5] x [-5, 5] (0.02
// world units per pixel), and its figure points are a plain array the test fills.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "figure/FigurePointArrays.h"
#include "figwin/TFillWin.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/RecordingDeviceContext.h"
#include "resources/ControlIds.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/support/RecordedCanvas.h"
#include "tests/support/TempDir.h"

// [-5, 5] x [-5, 5] on 500 x 500 pixels: 0.02 world units per pixel.
inline View StandardView() {
  View view;
  view.SetPicture(500, 500);
  view.Recompute();
  return view;
}

// The exported SVG valid SVG 1.1 for xmllint and drawn by rsvg-convert (files under <build>/exports named after
// `name`).
inline void ExpectSvgValidates(const std::string& name, const std::string& svg) {
  const export_check::ReaderVerdict verdict = export_check::CheckSvgWithReaders(name, svg);
  if (!verdict.missing.empty()) GTEST_SKIP() << verdict.missing << " is not installed";
  EXPECT_TRUE(verdict.failure.empty()) << verdict.failure;
}

// The PiCTeX text kept as <build>/exports/<name>.tex and compiled by `engine` through `driver`
// (<name>-driver.tex), or on its own when the driver is empty.
inline void ExpectTexCompiles(const std::string& name, const std::string& text, const std::string& engine,
                              const std::string& driver) {
  if (!export_check::ToolInstalled(engine)) GTEST_SKIP() << engine << " is not installed (texlive-pictures)";
  const std::filesystem::path folder = export_check::ExportFolder();
  export_check::WriteExport(name + ".tex", text);
  const std::string main = driver.empty() ? name : name + "-driver";
  if (!driver.empty()) export_check::WriteExport(main + ".tex", driver);
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  const std::filesystem::path log = folder / (name + "-run.log");
  EXPECT_TRUE(export_check::Run("cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                                    texHome.string() + "' " + engine + " -interaction=nonstopmode -halt-on-error " +
                                    main + ".tex </dev/null",
                                log))
      << export_check::ReadText(log);
}

class TTestFillWin : public TFillWin {
 public:
  using TFillWin::TFillWin;
  DeviceSize ClientPictureSize() const override { return {500, 500}; }
  FillPointSource FillPoints() const override {
    return {arrays.PlanePoints(), arrays.PlanePointCount(), arrays.PointAlive(), arrays.HyperbolicFlag != 0,
            arrays.SphericalFlag != 0, arrays.Model()};
  }
  FigurePointArrays arrays;
};

class FillWindowTest : public testing::Test {
 protected:
  FillWindowTest() {
    SetCurrentBackend(&backend_);
    window_ = std::make_unique<TTestFillWin>(nullptr, "lik");
    window_->Create();
    window_->RecomputeView();
    window_->arrays.AdoptPlanePoints(std::make_unique<Point2[]>(POINT_CAPACITY), POINT_CAPACITY);
  }
  ~FillWindowTest() override {
    window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // Point i at p, alive.
  void SetPoint(int i, Point2 p) {
    window_->arrays.PlanePoints()[i] = p;
    window_->arrays.PointAlive()[i] = 1;
  }

  std::string File(const std::string& name) const { return folders_.Dir().File(name); }

  // The canvas of the open export, measured on `measure`.
  std::unique_ptr<Canvas> ExportCanvas(DeviceContext& measure) {
    std::unique_ptr<Canvas> canvas = window_->ExportCanvas(measure);
    EXPECT_NE(canvas, nullptr);
    return canvas;
  }
  // The arc about Z from S through `angle` radians with the figure pen of `pen`.
  void Arc(Canvas& canvas, Point2 Z, Point2 S, Real angle, const PenSpec& pen) {
    CanvasStateScope scope(canvas);
    canvas.SetPen(window_->FigurePen(pen));
    window_->DrawArcAroundCentre(canvas, Z, S, angle);
  }

  // Opens an SVG export of the whole picture, or a PiCTeX export of the given mode (251 .. 254) 10 cm wide.
  void OpenSvg(const std::string& path) {
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
    ASSERT_TRUE(window_->OpenSvgFile());
  }
  void OpenPictex(const std::string& path, ControlId modeButton) {
    backend_.QueueFileDialogAnswer(path);
    backend_.QueueDialog(DialogScript("PICTEX").Type(PICTEX::WIDTH, "10").Check(modeButton).Press(kOkButton));
    ASSERT_TRUE(window_->OpenPictexFile(false));
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TTestFillWin> window_;
};
