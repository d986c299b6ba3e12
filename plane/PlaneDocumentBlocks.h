#pragma once
// The lists a plane or hyperbolic document carries after its construction history, in the order of the file:
// free texts, traces, fills, marks, conic list B, measure texts, user functions, pictures, conic lists C and A.
// In a document the graph state and the notebook may stand between the pictures and conic list C, so the lists
// are also read and written in those two runs. The reader fills fresh lists, so a window takes them over only
// once the whole file was read.
#include <vector>

#include "base/BinaryIo.h"
#include "commands/FigureDocumentFile.h"
#include "plane/model/KeptRecordLists.h"

struct PlaneFigureLists : FigureDocumentLists {
  KeptPlaneLists kept;  // marks and conic lists B, C and A
};

void WritePlaneFigureLists(BinWriter& out, const PlaneFigureLists& lists);
// Reads the blocks into `lists`, which should be fresh. Every free text read becomes visible; measure texts keep
// their flag. Any damaged block fails the reader: false.
bool ReadPlaneFigureLists(BinReader& in, PlaneFigureLists& lists);

// The first run, free texts to pictures. Conic list B is written in its current form; it is read in the older
// form of 14-byte nodes (points, colour, kind and a link) when `oldConicsB` says so, each node then taking the
// eccentricity 1.0.
void WritePlaneListsToPictures(BinWriter& out, const PlaneFigureLists& lists);
bool ReadPlaneListsToPictures(BinReader& in, bool oldConicsB, PlaneFigureLists& lists);
