#include "plane/TKest2Win.h"

#include "resources/Resources.h"
#include "resources/StringIds.h"
#include "base/StatusCodes.h"
#include "figure/HistoryBlock.h"
#include "plane/PlaneDocumentBlocks.h"
#include "plane/PlanePointBlocks.h"

TKest2Win::TKest2Win(Window* parent, const std::string& title, int hyperbolic)
    : TKestEWin(parent, title, hyperbolic, 0), hyperbolic_(hyperbolic != 0) {
  if (hyperbolic_) {
    AssignMenu(MenuName{"KESHMENU"});
    LoadAccelerators(AcceleratorName{"KESHMENU"});
    SetFileKind(441, kFormatVersion);
    SetSettingsFileName("quelmarh.ini");
    SetMainHelpName("QLHHELP");
    SetDocumentFilter(ResourceStringOrEmpty(STR_HYPERBOLIC_FILE_FILTER), "qlh");
  } else {
    AssignMenu(MenuName{"KES2MENU"});
    LoadAccelerators(AcceleratorName{"KES2MENU"});
    SetFileKind(625, kFormatVersion);
    SetSettingsFileName("quelmar2.ini");
    SetMainHelpName("QL2HELP");
    SetDocumentFilter(ResourceStringOrEmpty(STR_PLANE_FILE_FILTER), "ql2");
  }
}

void TKest2Win::SetupWindow() {
  TKestEWin::SetupWindow();
  OpenStartupFile();
}

void TKest2Win::ClearDocument() {
  TKestEWin::ClearDocument();
  PlaneLists().Clear();
  ResetProtection();
  ClearModified();
}

bool TKest2Win::WriteDocument() {
  if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
  BinWriter& out = OpenFile().Out();
  out.I16(ProtectionFlags());
  WritePlanePointTables(out, Points());
  if (ProtectionFlags() > 0) WriteProtectionBlock();
  WriteHistoryBlock(out, History().DoneList());
  PlaneFigureLists lists;
  lists.texts = Texts();
  lists.traces = Traces();
  lists.fills = Fills();
  lists.measureTexts = ValueTexts();
  lists.functions = Evaluator().Functions();
  lists.pictures = Pictures();
  lists.kept = PlaneLists();
  WritePlaneFigureLists(out, lists);
  return EndDocumentWrite();
}

int16_t TKest2Win::ReadDocument() {
  const int32_t version = BeginDocumentRead();
  if (version == 0) return ERR_CANNOT_OPEN;
  if (version > kFormatVersion) {
    AbandonDocumentRead();
    return ERR_INCOMPATIBLE_VERSION;
  }
  BinReader& in = OpenFile().In();
  const int16_t flags = in.I16();
  PlanePointTables pointTables;
  ReadPlanePointTables(in, pointTables);
  ProtectionTexts protection;
  if (flags > 0) ReadProtectionBlock(protection);
  StepList steps;
  PlaneFigureLists lists;
  // Every block is read into fresh lists; a damaged one fails the reader and the window stays as it was.
  if (ReadHistoryBlock(in, steps)) ReadPlaneFigureLists(in, lists);
  if (!EndDocumentRead()) return ERR_CANNOT_OPEN;
  ClearDocument();
  TakeOverProtection(flags, protection);
  // The replay takes the free points' positions and the sliding points' parameters from the point tables.
  TakeOverPlanePointTables(Points(), pointTables);
  History().ReplaceDoneList(std::move(steps));
  TakeOverTexts(std::move(lists.texts));
  Traces() = std::move(lists.traces);
  Fills() = std::move(lists.fills);
  ValueTexts() = std::move(lists.measureTexts);
  Evaluator().Functions() = std::move(lists.functions);
  TakeOverPictures(std::move(lists.pictures));
  PlaneLists() = std::move(lists.kept);
  // The steps may call the user functions, so the figure is rebuilt after they are back.
  Figure().RebuildFigure(nullptr);
  for (int layer : {kBackgroundLayer, kFigureLayer, kOverlayLayer}) InvalidateLayer(layer);
  Invalidate();
  return 0;
}
