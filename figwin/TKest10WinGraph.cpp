// The graph window of the figure window: made on first use, told when the figure moves, kept in the document.
#include "base/StatusCodes.h"
#include "figwin/LinkedGraph.h"
#include "figwin/TKest10Win.h"

namespace {

// A graph plots one measure against another.
constexpr std::size_t kMeasuresNeeded = 2;

}  // namespace

void TKest10Win::CmGraphWindow() {
  if (graph_ == nullptr) {
    if (ValueTexts().size() < kMeasuresNeeded) {
      ErrorBox(ERR_TWO_MEASURES_NEEDED);
      return;
    }
    graph_ = MakeLinkedGraph(*this);
    if (graph_ == nullptr) return;
    graph_->ApplyGraphState(GraphStateOfFigure());
  }
  graph_->GraphWindow().Show();
  graph_->RepaintGraphNow();
}

void TKest10Win::ForgetLinkedGraph(const LinkedGraph* graph) {
  if (graph_ == graph) graph_ = nullptr;
}

bool TKest10Win::SaveGraphWindowState() {
  if (graph_ == nullptr) return false;
  graph_->StoreGraphState(GraphStateOfFigure());
  return true;
}

void TKest10Win::RepaintLinkedGraph() {
  if (graph_ != nullptr) graph_->RepaintGraphNow();
}

void TKest10Win::RecordLinkedGraphPoint() {
  if (graph_ == nullptr) return;
  graph_->RecordTrailPoint();
  graph_->RepaintGraphNow();
}

void TKest10Win::ClearLinkedGraphTrail() {
  if (graph_ != nullptr) graph_->ClearGraphTrail();
}

void TKest10Win::FitLinkedGraphAxes() {
  if (graph_ != nullptr) graph_->FitAxesToParameter(-1);
}
