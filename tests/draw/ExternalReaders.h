#pragma once
// Runs the programs that check exported files (readers nobody here wrote) and keeps the exported files under
// <build>/exports for a look afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace export_check {

inline std::filesystem::path ExportFolder() {
  const std::filesystem::path folder = std::filesystem::path(QUELMAR_BUILD_DIR) / "exports";
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::filesystem::path WriteExport(const std::string& name, const std::string& text) {
  const std::filesystem::path path = ExportFolder() / name;
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path;
}

inline bool ToolInstalled(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; true when it exits with 0. The command's output goes to `log`.
inline bool Run(const std::string& command, const std::filesystem::path& log) {
  const std::string line = command + " > '" + log.string() + "' 2>&1";
  return std::system(line.c_str()) == 0;
}

// The text with every line feed preceded by a carriage return, as the exports end their lines.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A copy of an SVG file with the SVG 1.1 document type after its XML declaration, for the validator.
inline std::string WithSvgDoctype(const std::string& svg) {
  const std::size_t afterDeclaration = svg.find("\r\n") + 2;
  return svg.substr(0, afterDeclaration) +
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\r\n" +
         svg.substr(afterDeclaration);
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a reader said about an export: empty when it accepted the file; `missing` names a reader that is not
// installed (the check was not made).
struct ReaderVerdict {
  std::string missing;
  std::string failure;
};

// xmllint --valid on a copy with the SVG 1.1 document type, then rsvg-convert to a PNG; files named after `name`.
inline ReaderVerdict CheckSvgWithReaders(const std::string& name, const std::string& svg) {
  ReaderVerdict verdict;
  if (!ToolInstalled("xmllint")) return {"xmllint (libxml2-utils)", ""};
  const std::filesystem::path copy = WriteExport(name + "-doctype.svg", WithSvgDoctype(svg));
  const std::filesystem::path log = ExportFolder() / (name + "-readers.log");
  if (!Run("xmllint --noout --nonet --valid '" + copy.string() + "'", log)) return {"", ReadText(log)};
  if (!ToolInstalled("rsvg-convert")) return {"rsvg-convert (librsvg2-bin)", ""};
  const std::filesystem::path file = WriteExport(name + ".svg", svg);
  const std::filesystem::path png = ExportFolder() / (name + ".png");
  if (!Run("rsvg-convert -f png -o '" + png.string() + "' '" + file.string() + "'", log)) return {"", ReadText(log)};
  return verdict;
}

// Plain TeX on a driver that inputs `tex` (both written under `name`), with a private TeX home.
inline ReaderVerdict CheckPictexWithTex(const std::string& name, const std::string& tex) {
  if (!ToolInstalled("tex")) return {"tex (texlive-pictures)", ""};
  WriteExport(name + ".tex", tex);
  WriteExport(name + "-driver.tex", "\\input " + name + ".tex\n\\bye\n");
  const std::filesystem::path folder = ExportFolder();
  const std::filesystem::path texHome = folder / "texhome";
  std::filesystem::create_directories(texHome);
  const std::string command = "cd '" + folder.string() + "' && HOME='" + texHome.string() + "' TEXMFVAR='" +
                              texHome.string() + "' TEXMFCONFIG='" + texHome.string() +
                              "' tex -interaction=nonstopmode -halt-on-error " + name + "-driver.tex";
  const std::filesystem::path log = folder / (name + "-run.log");
  if (!Run(command, log)) return {"", ReadText(log)};
  return {};
}

}  // namespace export_check
