#pragma once
// The shaded display mode of the space window: every pixel of the picture casts a ray from the eye through its
// point of the picture plane; the nearest face or solid round surface it meets gives the pixel its palette colour,
// and the angle between the ray and the surface's normal its brightness (a headlight at the eye):
// ambient + diffuse |cos a|, 50 to 100 with the default lights, 100 being the palette colour itself. A ray that
// meets nothing keeps the background.
//
// Faces are rejected by their pixel box, then by the polygon of their projected vertices, before any plane
// arithmetic; spheres (also cut ones), disks and the lateral surfaces of cylinders, frusta and cones are met in
// closed form. Transparent faces and surfaces, and those that do not exist, are left out. Nothing is allocated per
// pixel.
#include <array>
#include <cstdint>

#include "base/Real.h"
#include "kernel/Face.h"
#include "kernel/Point.h"
#include "kernel/PolygonTests2.h"
#include "space/SpaceFigure.h"

class Bitmap;
class Canvas;
class TKestPWin;

struct ShadedPixel {
  int16_t colour = 0;        // palette index
  int16_t brightness = 100;  // 0 .. 100 of the palette colour
};

struct ShadingLights {
  Real ambient = 50;
  Real diffuse = 50;
};

class SpaceShader {
 public:
  // Reads the window's figure, eye, view and pixel table as they are now (after ProjectAllPoints).
  explicit SpaceShader(TKestPWin& window, ShadingLights lights = {});

  // Whether there is anything to shade: a face or a round surface.
  bool HasSomethingToShade() const;
  ShadedPixel ShadePixel(int x, int y);
  // Whether pixel (x, y) lies inside the projected polygon of face `face` (false below 3 vertices).
  bool PixelInFacePolygon(int x, int y, int face);
  // The whole picture (the bitmap's size) into the bitmap, each pixel its palette colour scaled by its brightness.
  void Paint(Bitmap& picture);

 private:
  // The pixels a round surface may cover: the projection of the box around it (every pixel when a corner of that
  // box is not in front of the eye). Made once per picture, so that most pixels skip most surfaces.
  struct PixelBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;
    bool everywhere = true;
  };
  void ComputeSurfaceBoxes();
  bool MayCover(int surface) const;
  void Meet(Real t, int16_t colour, Real brightness);
  void MeetFaces();
  void MeetRoundSurfaces();

  TKestPWin& window_;
  ShadingLights lights_;
  Point3 eye_;
  int16_t background_ = 0;
  IntPoint2 vertices_[FACE_VERTEX_SLOTS + 1] = {};
  // The picture plane's point of pixel (0, 0) and its steps to the next pixel right and down.
  Point3 origin_;
  Point3 stepX_;
  Point3 stepY_;
  // The ray of the pixel being shaded and its nearest hit so far.
  int x_ = 0;
  int y_ = 0;
  Point3 V_;
  Real k_ = 0;
  Real nearest_ = 0;
  ShadedPixel hit_;
  std::array<PixelBox, ROUND_SURFACE_CAPACITY> surfaceBoxes_;
};

// The shaded picture of the window's figure painted into the canvas's device (nothing for a figure with neither
// faces nor round surfaces, and nothing on canvases without a device, such as PiCTeX).
void PaintShadedPicture(TKestPWin& window, Canvas& canvas);
