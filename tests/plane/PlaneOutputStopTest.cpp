// The outputs of a figure with a long trace (SVG, PiCTeX, the metafile on the clipboard or in a file, the printed
// page) let the events through while they walk it: Q stops the output and closing the window ends it, and either
// way nothing is delivered: the target file keeps its bytes, no half-written file is left beside it, the clipboard
// and the printer get nothing, and no message is shown. A short trace is still delivered whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

enum class Output { Svg, Pictex, MetafileFile, MetafileClipboard, Print };
enum class Interruption { None, KeyQ, WindowClosed };

struct OutputCase {
  Output output;
  const char* name;
  const char* file;  // the target file, none for the clipboard and the printer
};

constexpr OutputCase kOutputs[] = {
    {Output::Svg, "svg", "lik.svg"},
    {Output::Pictex, "pictex", "lik.tex"},
    {Output::MetafileFile, "metafile file", "lik.emf"},
    {Output::MetafileClipboard, "metafile clipboard", nullptr},
    {Output::Print, "print", nullptr},
};

const std::vector<uint8_t> kOldBytes = {'s', 't', 'a', 'r', 'o'};

class PlaneOutputStop : public PlaneWindowsTest {
 protected:
  // The triangle ABC with side 3 + # and the circle about A through B, and a trace of B while # runs from 0.5 to
  // 1.5 in `steps` steps, drawing the whole figure at each.
  TKest2Win& TraceWindow(int16_t steps) {
    TKest2Win& window = ShownWindow();
    window.Evaluator().Parameters()[PARAM_HASH].value = 1;
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4", "5"})), 0);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    TraceNode node;
    InitTraceNode(node, 2, kTraceDriverAnimationParameter, PARAM_HASH, 1, 0.5L, 1.5L, steps, 4, 1);
    window.Traces().push_back(node);
    return window;
  }

  // Scripts the dialogs of the output and runs its command; `delivered` says whether the success message (for the
  // files) is expected.
  void RunOutput(TKest2Win& window, const OutputCase& output) {
    const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
    if (!path.empty()) {
      backend_.QueueFileDialogAnswer(path);
      // The file is there already: the user lets it go.
      backend_.QueueDialog(DialogScript("YNCMBOX").Press(CM_YES));
    }
    int command = 0;
    switch (output.output) {
      case Output::Svg:
        backend_.QueueDialog(DialogScript("SVG").Press(1));
        command = CM_SVG_FILE;
        break;
      case Output::Pictex:
        backend_.QueueDialog(DialogScript("PICTEX").Check(253).Press(1));
        command = CM_PICTEX_FILE;
        break;
      case Output::MetafileFile:
        command = CM_SAVE_METAFILE;
        break;
      case Output::MetafileClipboard:
        command = CM_COPY_TO_CLIPBOARD;
        break;
      case Output::Print: {
        HeadlessBackend::PrintDialogAnswer answer;
        answer.confirm = true;
        answer.settings.printerName = "ured";
        backend_.QueuePrintDialogAnswer(answer);
        command = CM_PRINT;
        break;
      }
    }
    window.ExecuteCommand(command);
  }

  std::vector<std::string> FolderFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folders_.Dir().Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Q pressed during the walk, or the window closed under it, ends each output with nothing delivered.
TEST_F(PlaneOutputStop, AnInterruptedOutputDeliversNothingAndLeavesNoFileBehind) {
  for (const OutputCase& output : kOutputs) {
    for (const Interruption interruption : {Interruption::KeyQ, Interruption::WindowClosed}) {
      SCOPED_TRACE(std::string(output.name) + (interruption == Interruption::KeyQ ? " / Q" : " / closed"));
      TKest2Win& window = TraceWindow(32767);
      const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
      if (!path.empty()) ASSERT_TRUE(WriteFileAtomically(path, kOldBytes));
      const std::vector<std::string> filesBefore = FolderFiles();
      const size_t boxesBefore = backend_.MessageBoxes().size();
      const size_t jobsBefore = backend_.PrintedJobs().size();
      if (interruption == Interruption::KeyQ) {
        backend_.PressKey(window, 'Q', 0, 'q');
      } else {
        backend_.Post([&window] { window.Destroy(); });
      }

      RunOutput(window, output);

      if (!path.empty()) EXPECT_EQ(Bytes(path), kOldBytes);
      EXPECT_EQ(FolderFiles(), filesBefore);
      EXPECT_EQ(backend_.MessageBoxes().size(), boxesBefore);
      EXPECT_FALSE(backend_.ClipboardHasMetafile());
      if (output.output == Output::Print) {
        ASSERT_EQ(backend_.PrintedJobs().size(), jobsBefore + 1);
        EXPECT_FALSE(backend_.PrintedJobs().back().finished);
      }
      EXPECT_FALSE(window.CollectsKeys());
      EXPECT_EQ(window.PendingKeys().Size(), 0u);
      if (interruption == Interruption::KeyQ) {
        EXPECT_TRUE(window.IsCreated());
        EXPECT_EQ(window.Title(), "lik");
      } else {
        EXPECT_FALSE(window.IsCreated());
      }
      backend_.ProcessEvents();
      EXPECT_EQ(backend_.PendingInput(), 0u);
      if (!path.empty()) std::filesystem::remove(path);
    }
  }
}

// Without a stop, each output of a short trace is delivered whole.
TEST_F(PlaneOutputStop, AnOutputThatRunsToItsEndIsDelivered) {
  for (const OutputCase& output : kOutputs) {
    SCOPED_TRACE(output.name);
    TKest2Win& window = TraceWindow(5);
    const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
    if (!path.empty()) ASSERT_TRUE(WriteFileAtomically(path, kOldBytes));
    const size_t jobsBefore = backend_.PrintedJobs().size();
    const size_t boxesBefore = backend_.MessageBoxes().size();

    RunOutput(window, output);

    if (!path.empty()) {
      EXPECT_GT(Bytes(path).size(), kOldBytes.size());
      // "saved" is said.
      EXPECT_EQ(backend_.MessageBoxes().size(), boxesBefore + 1);
    }
    if (output.output == Output::MetafileClipboard) EXPECT_TRUE(backend_.ClipboardHasMetafile());
    if (output.output == Output::Print) {
      ASSERT_EQ(backend_.PrintedJobs().size(), jobsBefore + 1);
      EXPECT_TRUE(backend_.PrintedJobs().back().finished);
    }
    EXPECT_FALSE(window.CollectsKeys());
    EXPECT_EQ(window.Title(), "lik");
  }
}

}  // namespace
