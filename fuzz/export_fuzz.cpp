// SVG and PiCTeX exports of hostile documents: a plane or hyperbolic window either refuses the document and stays
// as it was, or takes it and exports it through its own commands (the dialogs answered as a user would). The SVG
// file must be well-formed XML in UTF-8 and the PiCTeX file a whole picture; neither may hold a number that is not
// finite. Every promise is checked on the bytes as they reach the disk.
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/XmlCheck.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/ControlIds.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<TKest2Win*> ExportWindows() {
  static std::vector<TKest2Win*> windows = HarnessWindows<TKest2Win>({0, 1}, [](int hyperbolic) {
    return new TKest2Win(nullptr, "fuzz", hyperbolic);
  });
  static bool placed = false;
  if (!placed) {
    for (TKest2Win* window : windows) window->SetFrame({0, 0, 200, 160});
    placed = true;
  }
  return windows;
}

HeadlessBackend& Headless() { return static_cast<HeadlessBackend&>(CurrentBackend()); }

// The text of the export the window wrote to `path` after its dialogs were answered.
std::string Exported(const std::string& path) {
  const std::vector<uint8_t> bytes = FileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Whether a piece of an export's numbers reads "nan" or "inf" (in any case, signed or not).
bool HoldsNonFinite(std::string piece) {
  for (char& c : piece) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return piece.find("nan") != std::string::npos || piece.find("inf") != std::string::npos;
}

// The values of the SVG attributes that hold numbers (texts and font names may say anything).
bool SvgNumbersFinite(const std::string& svg) {
  static const char* const kNumeric[] = {" x=", " y=", " x1=", " y1=", " x2=", " y2=", " cx=", " cy=", " r=",
                                         " rx=", " ry=", " width=", " height=", " points=", " d=",
                                         " stroke-width=", " font-size=", " transform="};
  for (const char* name : kNumeric) {
    for (std::size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
      const std::size_t open = at + std::char_traits<char>::length(name);
      if (open >= svg.size() || (svg[open] != '"' && svg[open] != '\'')) continue;
      const std::size_t close = svg.find(svg[open], open + 1);
      if (close == std::string::npos) return false;
      if (HoldsNonFinite(svg.substr(open + 1, close - open - 1))) return false;
    }
  }
  return true;
}

// The PiCTeX picture outside its brace groups (where the texts stand): the commands and their numbers.
bool PictexNumbersFinite(const std::string& picture) {
  std::string outside;
  int depth = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '\\' && i + 1 < picture.size()) {
      if (depth == 0) {
        outside += c;
        outside += picture[i + 1];
      }
      ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (depth == 0) outside += c;
    if (c == '}' && depth > 0) --depth;
  }
  return !HoldsNonFinite(outside);
}

void ExportSvg(TKest2Win& window) {
  const std::string path = ScratchFile("export.svg");
  std::filesystem::remove(path);
  Headless().QueueFileDialogAnswer(path);
  Headless().QueueDialog(DialogScript("SVG").Press(kOkButton));
  window.ExportSvg();
  const std::string svg = Exported(path);
  const std::string fault = XmlFault(svg);
  if (!fault.empty()) std::fprintf(stderr, "fuzz: the SVG file: %s\n", fault.c_str());
  Require(fault.empty(), "the SVG export is well-formed XML in UTF-8");
  Require(svg.rfind("</svg>\r\n") == svg.size() - 8, "the SVG export ends with its closing tag");
  Require(SvgNumbersFinite(svg), "the SVG export writes finite numbers only");
}

void ExportPictex(TKest2Win& window, int mode) {
  const std::string path = ScratchFile("export.tex");
  std::filesystem::remove(path);
  Headless().QueueFileDialogAnswer(path);
  DialogScript script("PICTEX");
  // The four modes of the dialog: its radio buttons.
  script.Check(PICTEX::MODES.At(mode));
  Headless().QueueDialog(script.Press(kOkButton));
  const std::size_t boxesBefore = Headless().MessageBoxes().size();
  window.CmPictexFile();
  if (!std::filesystem::exists(path)) {
    // A view whose units no number can hold is refused with a message, and no file is written.
    Require(Headless().MessageBoxes().size() > boxesBefore, "a PiCTeX export not written says why");
    return;
  }
  const std::string tex = Exported(path);
  const std::size_t begin = tex.find("\\beginpicture\r\n");
  const std::size_t end = tex.rfind("\\endpicture");
  Require(begin != std::string::npos && end != std::string::npos && begin < end,
          "the PiCTeX export holds one whole picture");
  for (const char c : tex) {
    const auto byte = static_cast<unsigned char>(c);
    Require(byte >= 0x20 || c == '\r' || c == '\n' || c == '\t', "the PiCTeX export holds no control character");
  }
  Require(PictexNumbersFinite(tex.substr(begin, end - begin)), "the PiCTeX export writes finite numbers only");
}

// How many figures the exports' walk of the traces rebuilds. A walk costs that many whole replays by design (a
// user stops a long one with Q, tested with the trace walk itself); past this bound the harness does not export,
// so that an input's time stays within libFuzzer's limit under the sanitizers.
constexpr std::size_t kMostTraceValues = 4000;

std::size_t TraceValues(const TKest2Win& window) {
  std::size_t values = 0;
  for (const TraceNode& node : window.Traces()) values += static_cast<std::size_t>(TraceValueCount(node));
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TKest2Win*> windows = ExportWindows();
  if (size < 1) return 0;
  // The first byte picks the window and the PiCTeX mode; the rest is the document.
  TKest2Win& window = *windows[data[0] & 1u];
  const int mode = (data[0] >> 1) & 3;
  const std::string input = ScratchFile("input");
  PutFile(input, data + 1, size - 1);
  if (!OpensOrStaysAsItWas(window, input)) return 0;
  if (TraceValues(window) > kMostTraceValues) return 0;
  ExportSvg(window);
  ExportPictex(window, mode);
  Headless().ForgetPromptRecords();
  return 0;
}
