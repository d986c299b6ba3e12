// The lists after the history of a plane or hyperbolic document (texts, traces, fills, marks, conics, measure
// texts, user functions, pictures). What is read is written back, and those bytes read again and write the same
// bytes; marks and conics, which the program keeps as read, come back unchanged.
#include "fuzz/support/FuzzSupport.h"
#include "plane/PlaneDocumentBlocks.h"

namespace {

bool SameKept(const KeptPlaneLists& a, const KeptPlaneLists& b) {
  return a.marks.Bytes() == b.marks.Bytes() && a.conicsB.Bytes() == b.conicsB.Bytes() &&
         a.conicsC.Bytes() == b.conicsC.Bytes() && a.conicsA.Bytes() == b.conicsA.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BinReader in(data, size);
  PlaneFigureLists lists;
  if (!ReadPlaneFigureLists(in, lists)) {
    Require(!in.Ok(), "a refused list fails the reader");
    return 0;
  }
  BinWriter out;
  WritePlaneFigureLists(out, lists);
  BinReader again(out.Data());
  PlaneFigureLists reread;
  Require(ReadPlaneFigureLists(again, reread), "written lists are read again");
  Require(again.Remaining() == 0, "the lists are read to their end");
  Require(SameKept(lists.kept, reread.kept), "marks and conics read back unchanged");
  Require(reread.texts.size() == lists.texts.size() && reread.pictures.size() == lists.pictures.size() &&
              reread.functions.Count() == lists.functions.Count(),
          "the same number of texts, pictures and functions read back");
  BinWriter second;
  WritePlaneFigureLists(second, reread);
  Require(second.Data() == out.Data(), "the second write gives the same bytes");
  return 0;
}
