#pragma once
// The canvas of a device context: a picture layer of the screen, a printer page, a metafile or an off-screen
// picture. World points go through the view to device pixels. Pens and brushes reach the device context only when
// they change, and the device context's own state is given back when the canvas goes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "draw/Canvas.h"

// Decides, primitive by primitive, which of a paint's primitives a device canvas puts on the device. The canvas
// gives each primitive a fingerprint of everything that decides its pixels (its kind, coordinates, pen, brush,
// raster operation, text and font) and says whether it only puts down whole pixels of its own colours (the copy
// raster operation): such a primitive gives the same pixels over any picture. A primitive the sieve holds back
// still changes the device's drawing state as it would have, so the ones drawn after it look the same.
class PrimitiveSieve {
 public:
  virtual ~PrimitiveSieve() = default;
  // True: the primitive is drawn.
  virtual bool Pass(uint64_t fingerprint, bool replaces) = 0;
  // A sieve that asks for it is told, before each primitive, a device rectangle (the right and bottom edges not
  // included) that holds every pixel the primitive may draw (a few more are fine). A primitive it is not told of
  // may draw anywhere.
  bool WantsArea() const { return wantsArea_; }
  // Asked, while the sieve wants areas, once the next primitive's fingerprint is known and before its rectangle is
  // worked out: false when the sieve has no use for that primitive's rectangle (it holds the primitive back
  // whatever it is), so that the canvas need not work it out.
  virtual bool WantsAreaOf(uint64_t fingerprint) const {
    (void)fingerprint;
    return true;
  }
  virtual void Area(const DeviceRect& area) { (void)area; }
  // Told after the rectangle of a straight line: its end pixels, so that a sieve may cover a slanted line more
  // closely than by the rectangle (the rectangle's margins hold the pen's width).
  virtual void Line(DevicePoint from, DevicePoint to) {
    (void)from;
    (void)to;
  }
  // Told after the rectangle of an arc: the ring between two ellipses about (centreX, centreY) with the half-axes
  // given, in device pixels, that holds every point of it, and how many pixels the pen reaches beyond a point, so
  // that a sieve may cover a large arc more closely than by the rectangle.
  struct Ring {
    double centreX = 0;
    double centreY = 0;
    double outerX = 0;
    double outerY = 0;
    double innerX = 0;
    double innerY = 0;
    int margin = 0;
  };
  virtual void Arc(const Ring& ring) { (void)ring; }
  // Told after the rectangle of a filled polygon: its corners, so that a sieve may cover a slanted polygon more
  // closely than by the rectangle (the rectangle's margins hold the pen's width). They last until the next call.
  virtual void Polygon(std::span<const DevicePoint> corners) { (void)corners; }
  // Told after the rectangle of a primitive that puts down every pixel of it, each of its own colour (a plain
  // colour or a picture put down whole), so that a sieve may know what it leaves of the picture under it: nothing.
  virtual void Filled() {}

 protected:
  void AskForArea() { wantsArea_ = true; }
  void StopAskingForArea() { wantsArea_ = false; }

 private:
  bool wantsArea_ = false;
};

class DeviceCanvas : public Canvas {
 public:
  // On `paper` (a printer page) the fills are polygons cut to the view and drawn with the pen, and arcs are the
  // device's own arcs; elsewhere fills are cut to the picture and drawn without an outline, and arcs are chords of
  // at most half a pixel's sagitta.
  DeviceCanvas(DeviceContext& dc, const View& view, bool paper = false);
  ~DeviceCanvas() override;

  DeviceContext& Context() { return dc_; }
  // Every primitive from here on goes through the sieve (none: all are drawn).
  void SetSieve(PrimitiveSieve* sieve) { sieve_ = sieve; }

 protected:
  void DrawLine(Point2 P, Point2 Q, bool endPixel) override;
  void DrawBeginPolyline(Point2 first) override;
  void DrawPolylineTo(Point2 next) override;
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override;
  void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) override;
  void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) override;
  void DrawFillPolygon(std::span<const Point2> points, bool clip) override;
  void DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,
                    bool outlineLeavesView) override;
  void DrawText(const CanvasText& text) override;
  void DrawOnDevice(const std::function<void(DeviceContext&)>& draw) override;
  void DrawPicture(const DeviceRect& area, ColorRef plain,
                   const std::function<void(Bitmap&, const DeviceRect&)>& paint) override;

 private:
  DevicePoint ToDevice(Point2 p) const;         // rounded, not clamped
  DevicePoint ToPicture(Point2 p) const;        // the view's mapping, one pixel beyond the picture at most
  void Segment(Point2 P, Point2 Q, bool endPixel = false);
  void ApplyPen(const DevicePen& pen);
  void ApplyBrush(const DeviceBrush& brush);
  void ApplyRasterOp(RasterOp op);
  void ApplyStyle();
  // True when there is a sieve and it holds the primitive back; `op` is the raster operation it is drawn with.
  bool HeldBack(uint64_t fingerprint, RasterOp op);
  // The same for a straight line from `from` to `to` in the current pen, telling a sieve that asks for it where the
  // line draws.
  bool LineHeldBack(uint64_t fingerprint, Point2 from, Point2 to);
  // The same for pixels put down whole over `area` (told to a sieve that asks for it): all of one plain colour, or
  // a picture's.
  bool PixelsHeldBack(const DeviceRect& area, bool plain, uint64_t fingerprint);
  // Tells a sieve that asks for it that the next primitive draws between the device columns `left` and `right`
  // and the rows `top` and `bottom` (all drawn on), `margin` more on each side.
  // `fingerprint` is the primitive's own (HeldBack's).
  bool AreaWanted(uint64_t fingerprint) const {
    return sieve_ != nullptr && sieve_->WantsArea() && sieve_->WantsAreaOf(fingerprint);
  }
  void TellArea(Real left, Real right, Real top, Real bottom, int margin);
  int PenMargin(const DevicePen& pen) const;
  void TellPolygonArea(std::span<const DevicePoint> pixels, int margin);
  uint64_t PolygonFingerprint(std::span<const DevicePoint> pixels, bool outlined) const;

  static uint64_t NewPlayFingerprint();
  // The fingerprint of a text's font, stirred into the text's as one value.
  uint64_t FontFingerprint(const LogFontRecord& font);

  PrimitiveSieve* sieve_ = nullptr;
  // The fonts a paint's texts came in last (they come in two or three), with their fingerprints.
  struct FontPrint {
    LogFontRecord font;
    uint64_t print = 0;
  };
  std::array<std::optional<FontPrint>, 3> fontPrints_;
  std::size_t nextFontPrint_ = 0;

  DeviceContext& dc_;
  bool paper_;
  Point2 last_;
  std::optional<DevicePen> pen_;
  std::optional<DeviceBrush> brush_;
  std::optional<RasterOp> rasterOp_;
  std::vector<DeviceLine> chords_;  // an arc's chords, kept to be filled again by the next arc
};
