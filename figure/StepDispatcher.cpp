#include "figure/StepDispatcher.h"

#include "figure/StepCodeTable.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"

short DispatchStep(StepExecutor& executor, StepCode code, TextBuffer* historyLine) {
  const StepCodeEntry* entry = FindStepCode(code);
  if (!entry) {
    if (historyLine) {
      const char* text = ResourceString(235);  // STRING_IMPOSSIBLE_STEP, "nemoguć korak"
      historyLine->Assign(text ? text : "");
    }
    return STATUS_UNHANDLED_STEP;
  }
  if (entry->kind == StepExecutorKind::LibrarySolid) return executor.BuildLibrarySolid(code, historyLine);
  return (executor.*(entry->executor))(historyLine);
}
