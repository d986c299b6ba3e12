// polygen: computes the solids of the polyhedra library and writes their tables as C++ source.
//   polygen OUTPUT          writes the tables to OUTPUT
//   polygen --check FILE    exits 0 when FILE holds exactly what the generator writes, else 1
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/FileIo.h"
#include "tools/polyhedra/Catalogue.h"
#include "tools/polyhedra/TableWriter.h"

using namespace polygen;

namespace {

// Counts the newlines before the first mismatch, so lines are numbered from 1: "a\nb" against
// "a\nc" gives 2. If one text is a prefix of the other, the result is the line where the shorter
// one ends; equal texts also get their last line, so main compares them first.
int FirstDifferentLine(const std::string& a, const std::string& b) {
  int line = 1;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) return line;
    line += a[i] == '\n';
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: polygen OUTPUT | polygen --check FILE\n");
    return 2;
  }
  std::vector<CatalogueEntry> entries = Catalogue();
  // Ascending stepCode, and within one code the higher variant first; entries equal in both keep
  // their catalogue order, which keeps the order handed to TablesSource repeatable.
  std::stable_sort(entries.begin(), entries.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
    return a.stepCode != b.stepCode ? a.stepCode < b.stepCode : a.variant > b.variant;
  });
  std::vector<GeneratedSolid> solids;
  for (const CatalogueEntry& entry : entries) {
    Solid solid = entry.build();
    // An empty vertex list means the entry has no construction. Failing here, before the output is
    // touched, leaves an existing file as it was.
    if (solid.vertices.empty()) {
      std::fprintf(stderr, "polygen: no construction for StepCode %d\n", entry.stepCode);
      return 1;
    }
    if (entry.regularFaces && !AllFacesRegularUnit(solid.vertices, solid.faces, 1e-12L)) {
      std::fprintf(stderr, "polygen: StepCode %d has a face that is not regular with edge 1\n", entry.stepCode);
      return 1;
    }
    // Stores a pointer into entries, so that vector must not be resized or re-sorted while solids
    // is in use.
    solids.push_back({&entry, std::move(solid)});
  }
  const std::string source = TablesSource(solids);
  // The path is the last argument in both modes: argv[1] when writing, argv[2] after --check.
  const std::string path = argv[argc - 1];
  if (check) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
      std::fprintf(stderr, "polygen: %s cannot be read\n", path.c_str());
      return 1;
    }
    const std::string current(bytes.begin(), bytes.end());
    if (current == source) return 0;
    std::fprintf(stderr, "polygen: %s differs from the generated tables from line %d on\n", path.c_str(),
                 FirstDifferentLine(current, source));
    return 1;
  }
  if (!WriteFileAtomically(path, std::vector<uint8_t>(source.begin(), source.end()))) {
    std::fprintf(stderr, "polygen: %s cannot be written\n", path.c_str());
    return 1;
  }
  return 0;
}
