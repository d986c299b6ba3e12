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
// pixel: the surfaces are prepared once per picture, and a row only looks at the surfaces whose projected boxes
// reach it (rows and stretches of a row that no face or surface reaches are the background at once).
#include <cstdint>
#include <vector>

#include "base/Real.h"
#include "kernel/Face.h"
#include "kernel/Point.h"
#include "kernel/PolygonTests2.h"
#include "platform/DeviceContext.h"
#include "space/model/SpaceFigure.h"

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
  ~SpaceShader();
  SpaceShader(const SpaceShader&) = delete;
  SpaceShader& operator=(const SpaceShader&) = delete;

  // Whether there is anything to shade: a face or a round surface.
  bool HasSomethingToShade() const;
  ShadedPixel ShadePixel(int x, int y);
  // Whether pixel (x, y) lies inside the projected polygon of face `face` (false below 3 vertices).
  bool PixelInFacePolygon(int x, int y, int face);
  // The whole picture (the bitmap's size) into the bitmap, each pixel its palette colour scaled by its brightness;
  // for a monochrome printer black or white, ordered-dithered to the darkness of the colour's grey level, darker
  // where the brightness is lower (the dither counted from the bitmap's top left pixel).
  void Paint(Bitmap& picture, bool monochrome = false);
  // The smallest rectangle of a picture of this size that holds every pixel a face or a round surface may cover
  // (empty when none may); Paint gives every pixel outside it the empty colour.
  DeviceRect CoveredArea(int width, int height);
  // The screen colour of a pixel that no ray meets: the background's palette colour itself.
  ColorRef EmptyColour() const;
  // The pixels of `area` (cut to the picture) as Paint makes them in colour; the others are left as they are.
  void PaintArea(Bitmap& picture, const DeviceRect& area);
  // The dither level (0 white .. 64 black) of a shaded pixel on a monochrome printer.
  static int DitherLevel(const ShadedPixel& pixel);

  // The pixels a round surface may cover: the projection of the box around it (every pixel when a corner of that
  // box is not in front of the eye).
  struct PixelBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;
    bool everywhere = true;
  };
  // A solid round surface as the rays of this picture meet it: what depends on the eye alone is worked out once
  // per picture, in doubles (the per-pixel arithmetic of the rays is done in doubles too).
  struct Prepared;
  struct RowFace;
  struct AffineCondition;

 private:
  void PrepareSurfaces();
  // The faces prepared and listed by bands for a picture of this height, once per height.
  void PrepareFacesOnce(int height);
  void PaintRows(Bitmap& picture, const DeviceRect& area, bool monochrome);
  // The prepared surfaces whose boxes reach row y, in surface order, into rowSurfaces_.
  void CollectRow(int y);
  ShadedPixel ShadeInRow(int x, int y);
  void Meet(Real t, int16_t colour, Real brightness);
  void MeetFaces();
  void MeetRoundSurfaces();
  // The whole picture's faces: prepared, listed per band of rows, and met by the rays of one row at a time.
  void PrepareFaces();
  void BucketFaces(int height);
  void ShadeFacesOfRow(int y, int32_t from, int32_t to);
  // A row without round surfaces, pixels from..to, by stretches: the faces' pixels in the row cut it into
  // stretches each covered by one set of faces; along a stretch every face's 1 / t and n . V are affine in x, so
  // where the conditions under which the quick pass is sure of one face (or of none) hold at both ends of a piece
  // they hold at every pixel between, and the piece takes that face without looking at its pixels one by one.
  // What cannot be decided so goes pixel by pixel.
  template <typename ColourOf>
  void PaintFaceRow(int y, int32_t from, int32_t to, uint32_t* row, uint32_t emptyArgb, const ColourOf& colourOf);
  // The pieces of stretch a..b, covered by the faces of active_, that are sure of one face or of none, into
  // pieces_ (the rest as pieces to shade pixel by pixel).
  void SplitStretch(int32_t a, int32_t b);
  // The conditions of face f alone along the row, on its side `side` of the eye: n . V clear of grazing and, for a
  // face in front, not nearly through the eye, into `out` (room for 2); returns how many.
  static int OwnConditions(const RowFace& f, double side, AffineCondition* out);
  // Face f's own conditions checked at both ends of its pixels a..b in the row (rowClear stays true only while
  // they hold over every stretch of its pixels, on one side of the eye).
  static void MarkClearOver(RowFace& f, int32_t a, int32_t b);
  // The quick pass over the faces of active_ at pixels a..b, into rowFace_ and rowUnsure_.
  void DecidePixelsOfActive(int32_t a, int32_t b);
  // Each face of row y's band with its pixels in the row within from..to: sets the face's row terms and calls
  // each(face, first, last) per stretch of its pixels.
  template <typename EachSpan>
  void ForEachFaceSpan(int y, int32_t from, int32_t to, const EachSpan& each);
  bool CastExactly(int x, int y);
  void MeetFace(const RowFace& f);
  ShadedPixel ShadeExactly(int x, int y);
  ShadedPixel ShadeAfterQuickPass(int x, int y);
  ShadedPixel ShadeInStretch(int x, int y);
  // The brightness of face f at pixel x of the row in doubles, or -1 where the doubles could truncate it
  // differently from the exact arithmetic.
  int QuickBrightness(const RowFace& f, int32_t x) const;
  // Pixels from..to of the row, all on face f for sure, into the row of colours: stretches of one brightness are
  // found from their ends (the brightness is monotonic on either side of one turning point of the row).
  template <typename ColourOf>
  void FillFaceRun(const RowFace& f, int32_t from, int32_t to, int y, uint32_t* row, const ColourOf& colourOf);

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
  std::vector<Prepared> surfaces_;
  std::vector<const Prepared*> rowSurfaces_;
  int row_ = -1;
  std::vector<RowFace> faces_;
  int facesPrepared_ = -1;  // the picture height the faces were prepared for
  std::vector<std::vector<int>> bands_;
  // The row being painted, in doubles: the ray of its pixel 0 and the step to the next pixel (a pixel's ray is
  // affine in x), the longest ray of its stretch, whether every ray of the stretch is long enough to shade, and
  // per pixel the nearest face so far (1 / t and the face) and whether the doubles cannot decide the pixel.
  double rowOrigin_[3] = {};
  double rowStep_[3] = {};
  double rowLongest_ = 0;
  bool rowLong_ = true;
  std::vector<double> rowInverseT_;
  std::vector<int> rowFace_;
  std::vector<uint8_t> rowUnsure_;
  // The stretch logic's scratch: the ends of the faces' pixels in the row, the faces covering the stretch (in face
  // order) and the decided pieces of the row.
  struct RowEvent;
  struct Piece;
  std::vector<RowEvent> events_;
  std::vector<int> active_;
  std::vector<Piece> pieces_;
  std::vector<Piece> pending_;
  std::vector<AffineCondition> conditions_;
  double ambientD_ = 0;
  double diffuseD_ = 0;
};

// The shaded picture of the window's figure painted into the canvas's device (nothing for a figure with neither
// faces nor round surfaces, and nothing on canvases without a device, such as PiCTeX), dithered while the window
// prints on a monochrome printer; in colour, the background's colour with the pixels that faces and surfaces may
// cover over it (Canvas::PutPicture).
void PaintShadedPicture(TKestPWin& window, Canvas& canvas);
