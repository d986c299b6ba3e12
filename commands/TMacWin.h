#pragma once
// The macro layer of every figure window. A figure defines a macro (its variables, the points they map onto when
// the macro is applied again, a range of its history) with the definition dialog MACDEF. A macro window is a
// companion document window opened from a figure window (its target): the user builds or loads the macro figure
// in it and applies the macro to the target (F5), applies it again with the last results as the next variables
// (F4) and takes back the last application (F6). An application copies the range of steps into the target's
// history with every reference carried over (figure/MacroRemap.h); a step that cannot be carried over or made in
// the target undoes the whole application. The target may close at any time: the macro window notices and leaves
// it alone.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commands/FigureDocumentBlocks.h"
#include "commands/TKest11Win.h"
#include "figure/MacroDefinition.h"
#include "figure/MacroRemap.h"
#include "platform/CommandRouting.h"

class TMacWin : public CommandLayer<TMacWin, TKest11Win> {
 public:
  TMacWin(Window* parent, const std::string& title, std::unique_ptr<BaseFigure> figure = nullptr);
  ~TMacWin() override;

  static CommandTable<TMacWin> Commands();

  // The macro this figure defines (figure data, stored in its document).
  MacroDefinition& Macro() { return macro_; }
  const MacroDefinition& Macro() const { return macro_; }
  // "makro(AB)-->(BM)" or "nedefiniran makro" (figure/MacroDefinition.h).
  std::string MacroCaptionText() const { return MacroCaption(macro_, Points()); }
  // A macro window shows its macro caption as its caption; another figure window shows the macro it defines after
  // its document's title.
  void UpdateMacroCaption();
  // The caption of a macro window is its macro caption; other windows as their base layer makes it, followed by
  // their macro when they define one.
  void UpdateCaption(bool saving, const char* extra = nullptr) override;
  // A new figure defines no macro.
  void ClearDocument() override;

  // What every figure document keeps of its window alike (commands/FigureDocumentBlocks.h), in the order a
  // document read whole is taken over: collecting walks the blocks into the document, taking over walks them
  // back.
  static std::span<const FigureDocumentBlock> DocumentBlocks();
  void CollectFigureDocument(FigureDocumentView document);
  void TakeOverFigureDocument(FigureDocumentView document);

  // The definition command (1121): the history in the dialog MACDEF, then the variables, the points they map
  // onto and the range taken over; no variable among the typed labels is reported (132) and the rest is kept.
  void DefineMacro();

  // Opens the macro window of this window (1114): a new empty window of the window kind, captioned "makro",
  // whose target is this window. Null when the kind has none (the layer's own answer).
  virtual TMacWin* OpenMacroWindow() { return nullptr; }
  // Makes this window, not yet created, the macro window of `target`.
  void BecomeMacroWindowOf(TMacWin& target);
  // The parent of this window's macro window: the owner of the document windows (the main frame), so that the
  // macro window outlives this one, or this window when it has none.
  Window* MacroWindowOwner() { return Parent() != nullptr ? Parent() : this; }
  // The window kinds' OpenMacroWindow ends here: `window`, made for this window with MacroWindowOwner() as its
  // parent, is adopted by that parent, created, given what its kind needs (`prepare`, may be empty), placed beside
  // this window and shown, unmodified and captioned by its macro. Null when it could not be created.
  TMacWin* ShowMacroWindow(std::unique_ptr<TMacWin> window, const std::function<void(TMacWin&)>& prepare);
  bool IsMacroWindow() const { return isMacroWindow_; }
  // The target while it is open; null when this is no macro window or the target has closed.
  TMacWin* MacroTarget() const;
  // Where a macro window opens beside its target's frame: at the target's left edge, a little below its top,
  // three quarters of the left edge wide and high, but never smaller than a usable window.
  static ScreenRect MacroWindowFrame(const ScreenRect& target, int lowerBy);
  static constexpr int kSmallestMacroWindow = 320;

  // The application (on a macro window). PrepareMacroMapping maps the variables onto target points: those the
  // user types (proposed: the target's last points) or, when reapplying, the images that the last application
  // gave to the map-onto points. Returns 0 when mapped, a status to show, or kSilentStop (cancelled, too few
  // labels typed).
  static constexpr short kSilentStop = -1;
  short PrepareMacroMapping(bool reapply);
  // Copies the macro's steps into the target; on failure the target is put back exactly as it was and the status
  // is returned (shown by the commands). 0 on success.
  short ApplyMacro();
  // F5, F4: the mapping, then the application; a status is shown.
  void CmApplyMacro();
  void CmReapplyMacro();
  // F6: takes back the last application when the target has not changed since. Returns the status shown (0 when
  // the application was taken back).
  short UndoMacro();
  // Whether the map-onto points of the last application have images for every variable.
  bool AutomaticTargetsExist() const;
  // The target's last step number before and after each application (-1: no step).
  const std::vector<short>& MacroMarks() const { return macroMarks_; }
  const MacroMapping& Mapping() const { return mapping_; }

  // What a window kind carries over besides the steps and fills (the plane windows' conic lists), onto the target,
  // after a successful application; nothing here.
  virtual void CarryMacroLists(TMacWin& target) { (void)target; }
  // A way to put back, later, the lists of this window that an application of a macro onto it may change (the
  // plane windows' conic lists); empty when there are none.
  virtual std::function<void()> KeepMacroLists() { return {}; }

  // Runs a rewritten macro step in the target as a new step; on return the macro figure stands after the step
  // (step `index` of this window's history). Windows with round surfaces give the surfaces the step makes fresh
  // ids in the target and enter them into the surface map. The status of the step.
  virtual short RunMacroStep(TMacWin& target, ConstructionStep& step, std::size_t index);
  // The figure's counter of round-surface ids, which a failed application puts back; windows without round
  // surfaces have none.
  virtual short MacroSurfaceIds() const { return 0; }
  virtual void SetMacroSurfaceIds(short counter) { (void)counter; }

 protected:
  void CleanupWindow() override;
  // The mapping of the application under way, for the window kinds' own parts of it.
  MacroMapping& CurrentMapping() { return mapping_; }

 private:
  void CmDefineMacro() { DefineMacro(); }
  void CmOpenMacroWindow() { OpenMacroWindow(); }
  void CmUndoMacro() {
    if (const short status = UndoMacro(); status > 0) ErrorBox(status);
  }
  void CeDefineMacro(CommandState& state) const { state.enabled = !History().DoneList().empty(); }
  void CeOpenMacroWindow(CommandState& state) const {
    state.enabled = !isMacroWindow_ && !History().DoneList().empty();
  }
  void CeApplyMacro(CommandState& state) const;
  // A figure window that defines a macro applies it from a macro window: the user is told how.
  void ShowHowMacrosApply();
  bool DefinesMacro() const { return MacroDefinition::Count(macro_.variables) > 0; }
  void CeReapplyMacro(CommandState& state) const;
  void CeUndoMacro(CommandState& state) const;
  // The target's fills whose points (polygons) or centre and a point (circle regions) have images.
  void CarryFills(TMacWin& target) const;
  void ShowApplicationResult(short status);

  // The target as it stood before an application, besides its steps: a failed application and F6 after a whole
  // one put it back, view included.
  struct TargetBefore {
    std::vector<FillPolygon> fills;
    View view;
    short surfaceIds = 0;
    bool windowModified = false;
    bool figureModified = false;
    std::function<void()> putBackLists;
  };
  static TargetBefore KeepTarget(TMacWin& target);
  static void PutBackTarget(TMacWin& target, const TargetBefore& before);

  MacroDefinition macro_;
  bool isMacroWindow_ = false;
  // Whether this window told its user, after the first definition, where a macro is applied.
  bool toldHowMacrosApply_ = false;
  // The target's lifetime token: empty when the target has closed.
  std::weak_ptr<TMacWin*> target_;
  // This window's own token, handed to the macro windows that target it; cleared when it closes.
  std::shared_ptr<TMacWin*> lifetime_ = std::make_shared<TMacWin*>(this);
  std::vector<short> macroMarks_;
  // One per application still standing, as macroMarks_ holds two.
  std::vector<TargetBefore> applied_;
  MacroMapping mapping_;
};
