#include "kernel/VolumeAndSurface.h"

#include <cmath>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/ConvexHull3.h"
#include "kernel/Vector3.h"

void VolumeAndSurface(const Point3* points, short n, Real& result, bool volumeFlag, RandomRealSource& random) {
  result = 0;
  if (points == nullptr || n < 1) return;
  // The centroid lies inside or on the hull, whatever points are interior.
  Point3 apex;
  for (short i = 0; i < n; ++i) apex = apex + points[i];
  apex = apex * (Real(1.0) / n);
  const std::vector<Face> faces = ConvexHull3(points, n, random);
  Point3 scratch[FACE_VERTEX_SLOTS];
  for (const Face& face : faces) {
    for (short s = 0; s < face.vertexCount; ++s) scratch[s] = points[face.vertices[s]];
    result += PyramidVolume3(apex, scratch, face.vertexCount, volumeFlag);
  }
}

Real PyramidVolume3(Point3 apex, const Point3* polygon, int count, bool volumeFlag) {
  if (count < 3) return 0;
  Point3 normal;
  for (int i = 1; i + 1 < count; ++i) {
    Point3 term;
    Cross3(term, polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
    normal = normal + term;
  }
  const Real area = 0.5 * std::sqrt(Dot3(normal, normal));
  if (!volumeFlag) return area;
  if (!Normalize3(normal)) return 0;
  // The height of the apex above the face's plane times the base area over three.
  return std::fabs(Dot3(normal, apex - polygon[0])) * area / 3.0;
}
