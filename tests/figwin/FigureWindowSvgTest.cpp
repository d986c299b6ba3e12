#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "tests/draw/ExternalReaders.h"
#include "tests/figwin/FigureWindowFixture.h"

namespace {

using FigureWindowSvgTest = FigureWindowFixture;

constexpr int kSvgFileCommand = 87;

// The SVG command of a figure window writes the axes, the grid and the free texts through the ordinary drawing
// code into a file that readers nobody here wrote accept.
TEST_F(FigureWindowSvgTest, CommandWritesTheAxesAndTextsToAValidFile) {
  window_->axes.shown = true;
  TextItem text;
  text.text = "kut \xE8 & <x>";
  text.leftX = 1;
  text.topY = 1;
  window_->Texts().push_back(text);

  const std::string path = folders_.Dir().File("lik.svg");
  backend_.QueueFileDialogAnswer(path);
  backend_.QueueDialog(DialogScript("SVG").Press(kOkButton));
  backend_.QueueMessageBoxAnswer(1);
  ASSERT_TRUE(window_->HandleCommand(kSvgFileCommand));

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_NE(svg.find("<line"), std::string::npos) << "no axes in the file";
  EXPECT_NE(svg.find("kut \xC4\x8D &amp; &lt;x&gt;"), std::string::npos) << "the text is missing or not escaped";
  const export_check::ReaderVerdict verdict = export_check::CheckSvgWithReaders("figure-window", svg);
  if (!verdict.missing.empty()) GTEST_SKIP() << verdict.missing << " is not installed";
  EXPECT_TRUE(verdict.failure.empty()) << verdict.failure;
}

}  // namespace
