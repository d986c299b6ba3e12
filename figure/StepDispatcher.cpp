#include "figure/StepDispatcher.h"

#include "figure/StepCodeTable.h"
#include "figure/TextBuffer.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

short DispatchStep(StepExecutor& executor, StepCode code, TextBuffer* historyLine) {
  const StepCodeEntry* entry = FindStepCode(code);
  if (!entry) {
    if (historyLine) {
      historyLine->Assign(ResourceStringOrEmpty(STR_IMPOSSIBLE_STEP));
    }
    return ERR_UNKNOWN_KIND;
  }
  if (entry->kind == StepExecutorKind::LibrarySolid) return executor.BuildLibrarySolid(code, historyLine);
  return (executor.*(entry->executor))(historyLine);
}
