#pragma once
// Metafiles for the tests: a scene drawn through any surface, and hand-made metafiles with records that this
// program does not write itself (mapping modes, 16-bit points, paths) as other programs put them on the clipboard.
#include "platform/DeviceContext.h"
#include "platform/EmfRecords.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace emftest {

// A 1000 by 800 pixel screen of 250 by 200 mm: 4 pixels per millimetre, 25 hundredths of a millimetre a pixel.
DeviceCaps ExactScreen();

// Lines, a polyline, a polygon, shapes, arcs, text, pixels and a clipped part, in a 400 by 300 area.
void DrawScene(DeviceContext& dc);

// Builds a metafile record by record; Finish adds the header (with the given handle count and frame) and EOF.
class Builder {
 public:
  void Record(uint32_t type, std::initializer_list<uint32_t> values);
  void Raw(uint32_t type, const std::vector<uint8_t>& payload);
  std::vector<uint8_t> Finish(const emf::Rect32& frame, uint16_t handles, int deviceWidth = 1000,
                              int deviceHeight = 800, int mmWidth = 250, int mmHeight = 200) const;

 private:
  std::vector<uint8_t> body_;
  uint32_t records_ = 0;
};

std::string TempPath(const std::string& name);

}  // namespace emftest
