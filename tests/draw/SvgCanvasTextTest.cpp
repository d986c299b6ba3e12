// A text drawn onto the SVG output: its face names, like the text, leave as UTF-8.
#include <gtest/gtest.h>

#include "base/TextEncoding.h"
#include "draw/SvgCanvas.h"
#include "platform/headless/RecordingDeviceContext.h"

namespace {

// The canvas is given its text and face name in CP1250, while the expected strings are UTF-8
// literals. The quotes inside the face name must become &quot;, or they would end the font-family
// attribute early; sans-serif follows as the fallback family.
TEST(SvgCanvasText, FaceWithCroatianLettersIsWrittenAsUtf8) {
  View view;
  view.SetPicture(200, 100);
  view.Recompute();
  RecordingDeviceContext device;
  SvgWriter svg{view};
  SvgCanvas canvas(view, svg, device);
  CanvasText text;
  const std::string word = Utf8ToCp1250("Š&ž");
  text.text = word;
  text.at = {20, 20};
  text.font.height = -16;
  text.font.SetFaceName(Utf8ToCp1250("Čvrsta \"Ćirilica\""));
  canvas.Text(text);
  const std::string& out = svg.Text();
  EXPECT_NE(out.find("font-family=\"Čvrsta &quot;Ćirilica&quot;, sans-serif\""), std::string::npos) << out;
  EXPECT_NE(out.find(">Š&amp;ž</text>"), std::string::npos) << out;
  EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(out)), out) << "the file is not UTF-8";
}

}  // namespace
