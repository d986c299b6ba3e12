#pragma once
// The state and logic that the figure layers of a document window own, without any window: the points and
// their labels, the construction history, the relabelling of the measure texts a window lends it, and the replay
// that rebuilds the figure and writes its numbered history text. A headless figure is one of these with the
// executors of its geometry overridden.
#include <functional>
#include <string>
#include <vector>

#include "figure/ConstructionHistory.h"
#include "figure/ExpressionEvaluator.h"
#include "figure/PointTables.h"
#include "figure/StepDispatcher.h"
#include "figure/StepExecutor.h"
#include "figure/UserFunctionHost.h"
#include "figure/UnsavedWork.h"

class FigureModel : public HistoryHost, public UserFunctionHost {
 public:
  // dimension 2 keeps plane coordinates, 3 space coordinates.
  explicit FigureModel(int dimension = 2);
  FigureModel(const FigureModel&) = delete;
  FigureModel& operator=(const FigureModel&) = delete;
  ~FigureModel() override = default;

  PointTables& Points() { return points_; }
  const PointTables& Points() const { return points_; }
  ConstructionHistory& History() { return history_; }
  const ConstructionHistory& History() const { return history_; }
  // The measure texts have one owner, the window that keeps them with their places and draws them; it lends
  // their expressions (every text that holds one) to the label renames, their values and the save question. A
  // figure that nothing lends texts to has none.
  using MeasureTextLender = std::function<void(const std::function<void(std::string&)>& visit)>;
  void SetMeasureTextLender(MeasureTextLender lender) { measureLender_ = std::move(lender); }
  // The evaluator of the figure's expressions, with its user functions and animation parameters. Windows plug
  // their label and object resolvers into it.
  ExpressionEvaluator& Evaluator() { return evaluator_; }
  const ExpressionEvaluator& Evaluator() const { return evaluator_; }
  // The value text of measure text i (" = ..." or " : ..."), as the figure shows it.
  std::string MeasureTextValue(std::size_t i);
  int Dimension() const { return dimension_; }
  bool FirstRun() const { return firstRun_; }
  bool RandomFigure() const { return randomFigure_; }
  void SetRandomFigure(bool on) { randomFigure_ = on; }
  const std::string& Title() const { return title_; }
  // The history's header (at most 59 characters; longer text is cut).
  void SetTitle(const std::string& title);

  // The figure protection, plugged in by the document window; without one everything is allowed.
  void SetPermissionCheck(std::function<bool(int)> check) { permission_ = std::move(check); }
  // The window that shows the figure: it hears about commits, undos and redos (to repaint), the modified flag,
  // and is asked for the protection as well. Null (the default) for a figure without a window.
  void SetWindowHost(HistoryHost* window) { window_ = window; }

  // A new, empty document: no steps, points, measure texts; not modified.
  void ClearDocument();

  // Runs a step as its creating command does: makes a copy of it the current step, executes it with the
  // first-run flag on and no history text, commits it on status 0 and drops it otherwise. Returns the status.
  short ExecuteNewStep(const ConstructionStep& step);
  // The same for a command that leaves the tables as they were when its step fails: whatever the failed step
  // made or reserved is taken back.
  short ExecuteCreatingStep(const ConstructionStep& step);
  // Replays the done list from empty tables: the one way a figure is rebuilt (undo, redo, a dragged point, a moved
  // parameter, a read document, the history text). With historyText, every step's history line (string 235
  // "nemoguć korak" when its executor wrote none) is appended as "NN: line" + CR LF, numbered with 2 digits
  // below step 100, 3 below 1000, else 4; steps up to the fixed prefix are not listed, and no line is added once
  // the text holds 64000 characters. A step that fails adds no live object and the replay goes on.
  void RebuildFigure(std::string* historyText);
  // The randomize command's replay: every step runs as on its first run, so the random steps draw new values and
  // keep them.
  void RebuildWithNewRandomValues();
  // Replays only the first `count` steps of the done list (the figure as it stood after them); the history
  // itself is not touched. A macro application looks up its references there.
  void RebuildFirstSteps(std::size_t count);
  std::string HistoryText();

  // The same replay taken a step at a time (a window's slow replay): BeginReplay clears the tables, each
  // ReplayNextStep runs one step (false when none was left), FinishReplay runs the rest at once and ends it. A
  // replay stays under way until it is finished or another one begins; a new step of a command finishes it
  // first, so no step is ever computed on a part of the figure. The history text, when given, must outlive it.
  void BeginReplay(std::string* historyText);
  bool ReplayNextStep();
  void FinishReplay();
  bool ReplayUnderWay() const { return replay_.underWay; }
  // Steps of the done list the replay under way has not run yet.
  int ReplayStepsLeft() const;
  // Counts the replays begun, so that a caller can tell whether its replay is still the one under way.
  unsigned ReplayGeneration() const { return replay_.generation; }

  // Relabel (input kind 12): two labels; neither names a point: 2; both the same point: 9; one names a point:
  // it takes the first label of the other text (none: 1); both: their labels are swapped. The measure texts
  // follow. Returns 0, or 142 when a measure text became too long (it then reads "[TOOLONG]").
  short SwapOrRenameLabels(const std::string& text1, const std::string& text2);
  // The answer of the new-label question for a point: no label: 1; the point's own label: -2 (nothing);
  // another point's label: 118; otherwise the point is relabelled (0, or 142 as above).
  short RelabelPointTo(int point, const std::string& answer);

  // The save question: modified and holding steps, measure texts or any of the further content.
  bool NeedsSaving() const;
  void SetOtherContent(const FigureContent& content) { otherContent_ = content; }
  bool Modified() const { return modified_; }
  void ClearModified() { modified_ = false; }

  // HistoryHost
  bool CheckPermission(int mask) override;
  void RenameLabelInMeasureTexts(LabelCode from, LabelCode to) override;
  void RebuildFigure() override { RebuildFigure(nullptr); }
  void AfterUndoRedo() override;
  void AfterCommit() override;
  void AfterFinishStep() override;
  void SetModified() override;

  // UserFunctionHost
  ExpressionEvaluator& FunctionEvaluator() override { return evaluator_; }
  void UserFunctionsChanged() override;
  void MarkFunctionsModified() override { SetModified(); }

  // The steps the figure computes. A figure binds its families when it is made; false when a family's rows
  // clash with what is bound already (nothing of that family is then bound).
  const StepRegistry& Steps() const { return steps_; }
  bool BindSteps(const StepFamily& family) { return steps_.Bind(family); }
  // The family's rows replace those bound for the same codes (StepRegistry::Rebind).
  bool RebindSteps(const StepFamily& family) { return steps_.Rebind(family); }

  // For the dispatcher: whether an operand of the kind names something of the figure (points and labels here,
  // the objects in the figures that have object tables), the last index of each table, and the reservation of
  // a failed step. Positive counts reserve dead entries at the end of each table, negative counts drop entries
  // from the end; nothing is reserved past a table's capacity and a drop never goes below an empty table. The
  // model keeps points only.
  virtual bool NamesObject(OperandKind kind, int value) const;
  virtual ObjectCounts CountObjects() const {
    ObjectCounts counts;
    counts.last[RESERVED_POINTS] = points_.LastPoint();
    return counts;
  }
  virtual void AdjustObjectCounts(int points, int segments, int circles, int hypercycles, int horocycles);
  // A replayed step brought to the last point, segment and circle its first run stored in it (its marks), never
  // below the counts `start` it began at; the points it adds are dead and without a label, so that later points
  // take the labels of the first run. The rows that keep their stored counts (KeepsStoredCounts) have a failed
  // replay brought here by the dispatcher; a space figure keeps its point count only.
  virtual void KeepStoredCounts(const ConstructionStep& step, const ObjectCounts& start);
  // 0 when the tables have room for what a step makes, else the reservation's status of the first table without
  // room (the points here; the figures with more tables check those too).
  virtual short RoomFor(const StepShare& share, const Reservation& reservation) const;

 protected:
  // Before a replay; windows with more tables extend it.
  virtual void ClearFigureTables();
  // Renames or swaps labels in the measure texts; returns how many texts became too long.
  virtual int RenameMeasureTexts(LabelCode from, LabelCode to);
  virtual int SwapMeasureTexts(LabelCode a, LabelCode b);
  // The step being executed or replayed.
  const ConstructionStep* Step() const { return history_.CurrentStep(); }

 private:
  short CommitLabelStep(StepCode code, short a0, short a1, short a2);
  // Every measure expression the lender holds.
  void ForEachMeasureText(const std::function<void(std::string&)>& visit);
  int MeasureTextCount() const;

  // The replay under way: the next step of the done list, the history text and its number width.
  struct ReplayState {
    bool underWay = false;
    std::size_t next = 0;
    std::string* text = nullptr;
    int width = 2;
    unsigned generation = 0;
  };

  int dimension_;
  ReplayState replay_;
  StepRegistry steps_;
  std::vector<Point2> planePoints_;
  std::vector<Point3> spacePoints_;
  std::vector<unsigned char> alive_;
  PointTables points_;
  ConstructionHistory history_;
  MeasureTextLender measureLender_;
  ExpressionEvaluator evaluator_;
  std::function<bool(int)> permission_;
  HistoryHost* window_ = nullptr;
  FigureContent otherContent_;
  std::string title_;
  bool modified_ = false;
  bool firstRun_ = false;
  bool randomFigure_ = false;
};
