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
#include "resources/ControlIds.h"
#include "special/voronoi/TKestVWin.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

enum class Output { Svg, Pictex, MetafileFile, MetafileClipboard, Print };
// Q during the walk; the close box during the walk (the user then declines to save); the window destroyed
// outright under the walk (its frame going, say).
enum class Interruption { KeyQ, CloseBox, Destroyed };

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

// A Voronoi window as the fixture makes its windows.
struct VoronoiWindow : TKestVWin {
  VoronoiWindow(Window* parent, const std::string& title, int /*hyperbolic*/) : TKestVWin(parent, title) {}
};

const std::vector<uint8_t> kOldBytes = {'s', 't', 'a', 'r', 'o'};

class PlaneOutputStop : public PlaneWindowsTest {
 protected:
  // The triangle ABC with side 3 + # and the circle about A through B, and a trace of B while # runs from 0.5 to
  // 1.5 in `steps` steps, drawing the whole figure at each.
  template <class W = TKest2Win>
  TKest2Win& TraceWindow(int16_t steps) {
    TKest2Win& window = ShownWindow<W>();
    window.Evaluator().Parameters()[PARAM_HASH].value = 1;
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4", "5"})), 0);
    EXPECT_EQ(window.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
    TraceNode node;
    InitTraceNode(node, 2, kTraceDriverAnimationParameter, PARAM_HASH, 1, 0.5L, 1.5L, steps, 4, 1);
    window.Traces().push_back(node);
    return window;
  }

  // Scripts the dialogs of the output and runs its command; `after` scripts what follows it.
  void RunOutput(TKest2Win& window, const OutputCase& output, const std::function<void()>& after = {}) {
    const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
    if (!path.empty()) {
      backend_.QueueFileDialogAnswer(path);
      // The file is there already: the user lets it go.
      backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::YES));
    }
    int command = 0;
    switch (output.output) {
      case Output::Svg:
        backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
        command = CM_SVG_FILE;
        break;
      case Output::Pictex:
        backend_.QueueDialog(DialogScript("PICTEX").Check(PICTEX::MODES.At(2)).Press(kOkButton));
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
    if (after) after();
    window.ExecuteCommand(command);
  }

  // Runs the output with the interruption under way and checks that nothing came of it.
  void ExpectNothingDelivered(TKest2Win& window, const OutputCase& output, Interruption interruption) {
    const std::string path = output.file != nullptr ? folders_.Dir().File(output.file) : std::string();
    if (!path.empty()) ASSERT_TRUE(WriteFileAtomically(path, kOldBytes));
    const std::vector<std::string> filesBefore = FolderFiles();
    const size_t boxesBefore = backend_.MessageBoxes().size();
    const size_t jobsBefore = backend_.PrintedJobs().size();
    const size_t dialogsBefore = backend_.Dialogs().size();
    std::function<void()> after;
    switch (interruption) {
      case Interruption::KeyQ: backend_.PressKey(window, 'Q', 0, 'q'); break;
      case Interruption::CloseBox:
        backend_.Post([&window] { window.CloseWindow(); });
        // Asked once the output has ended: the changes are not saved.
        after = [this] { backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO)); };
        break;
      case Interruption::Destroyed: backend_.Post([&window] { window.Destroy(); }); break;
    }

    RunOutput(window, output, after);
    if (interruption == Interruption::CloseBox) {
      // The question comes from the event loop, after the output.
      EXPECT_TRUE(window.IsCreated());
      EXPECT_FALSE(window.Working());
      backend_.ProcessEvents();
      ASSERT_FALSE(backend_.Dialogs().empty());
      EXPECT_EQ(backend_.Dialogs().back().resource, "YNCMBOX");
      EXPECT_GT(backend_.Dialogs().size(), dialogsBefore);
    }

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
    for (const Interruption interruption : {Interruption::KeyQ, Interruption::CloseBox, Interruption::Destroyed}) {
      static constexpr const char* kNames[] = {" / Q", " / close box", " / destroyed"};
      SCOPED_TRACE(std::string(output.name) + kNames[static_cast<int>(interruption)]);
      ExpectNothingDelivered(TraceWindow(32767), output, interruption);
    }
  }
}

// The Voronoi window paints its cells as its figure: each of its outputs walks a long trace the same way.
TEST_F(PlaneOutputStop, TheVoronoiWindowsOutputsStopAsWell) {
  for (const OutputCase& output : kOutputs) {
    for (const Interruption interruption : {Interruption::KeyQ, Interruption::Destroyed}) {
      SCOPED_TRACE(std::string(output.name) + (interruption == Interruption::KeyQ ? " / Q" : " / destroyed"));
      ExpectNothingDelivered(TraceWindow<VoronoiWindow>(32767), output, interruption);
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
