// The marks of the plane figure: kept in the figure's lists, edited in the marks dialog (command 971) and painted
// as the last item of the figure layer, on every output.
#include "plane/MarkPainter.h"
#include "plane/TKestEWin.h"
#include "plane/TMarkDlg.h"

void TKestEWin::CmMarks() {
  TMarkDlg dialog(*this);
  dialog.Execute();
}

void TKestEWin::CeMarks(CommandState& state) const { state.enabled = Figure().Objects().segments.Last() > -1; }

void TKestEWin::MarksChanged() {
  InvalidateLayer(kFigureLayer);
  Invalidate();
  SetModified();
}

void TKestEWin::AddMark(const Mark& mark) {
  uint8_t record[MARK_RECORD_SIZE];
  EncodeMark(mark, record);
  PlaneLists().marks.Prepend(record);
  MarksChanged();
}

void TKestEWin::PaintMarks(Canvas& canvas) {
  const KeptRecordList& marks = PlaneLists().marks;
  if (marks.Empty()) return;
  markSizes_.Update(markScreenWidth_, GetView().UnitsPerPixel().x);
  CanvasStateScope scope(canvas);
  canvas.SetPickTag({});
  const MarkStyle style{markSizes_, axes.filledArrowheads, drawing.arrowheadWidthRatio, NegativeAngles(),
                        CounterclockwiseAngles()};
  const FigurePens pens = [this](const PenSpec& pen) { return FigurePen(pen); };
  for (int i = 0; i < marks.Count(); ++i) ::PaintMark(canvas, Figure(), DecodeMark(marks.Record(i)), style, pens);
}

