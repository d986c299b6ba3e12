/*
 * Carries a macro figure's conics into a target figure: a stored record is decoded, its points are
 * exchanged for their images under the mapping, and the result is encoded into a fresh record for
 * the target's list, while the macro's own lists are only read.
 */
#include "plane/model/MacroConics.h"

#include <vector>

#include "figure/RecordIo.h"
#include "plane/model/Conics.h"

int CarryMacroConics(const KeptPlaneLists& macro, KeptPlaneLists& target, const MacroMapping& map) {
  int carried = 0;
  for (int i = 0; i < macro.conicsB.Count(); ++i) {
    ConicNode node = DecodeConicNode(macro.conicsB.Record(i));
    const short a = map.Point(node.a);
    const short b = map.Point(node.b);
    const short c = map.Point(node.c);
    // One point without an image (a negative number) drops the whole conic, uncounted.
    if (a < 0 || b < 0 || c < 0) continue;
    node.a = a;
    node.b = b;
    node.c = c;
    // Encoding leaves the link bytes alone, so the zeroed buffer gives the new node a zero link.
    std::vector<uint8_t> record(kConicNodeSize, 0);
    EncodeConicNode(node, record.data());
    target.conicsB.Prepend(record.data());
    ++carried;
  }
  for (int i = 0; i < macro.conicsC.Count(); ++i) {
    const Conic5Node original = DecodeConic5Node(macro.conicsC.Record(i));
    Conic5Node node;
    InitConic5Node(node);
    bool mapped = true;
    for (int k = 0; k < 5 && mapped; ++k) {
      node.points[k] = map.Point(original.points[k]);
      mapped = node.points[k] >= 0;
    }
    if (!mapped) continue;
    // Only points and colour cross over; the coefficients belong to the old points.
    node.colour = original.colour;
    std::vector<uint8_t> record(CONIC5_NODE_FILE_SIZE, 0);
    EncodeConic5Node(node, record.data());
    target.conicsC.Prepend(record.data());
    ++carried;
  }
  return carried;
}
