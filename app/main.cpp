// The program: the main frame "Quelmar" on the Qt back end.
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtDisplayCheck.h"
#include "frame/ProgramEntry.h"

#include <cstdio>

int main(int argc, char** argv) {
  return OwlMain(argc, argv, [&argc, argv]() -> std::unique_ptr<Backend> {
    // Without a display Qt would end the program with a page of plugin advice: one line says it instead.
    if (const std::string reason = MissingDisplayReason(); !reason.empty()) {
      std::fprintf(stderr, "%s\n", reason.c_str());
      return nullptr;
    }
    return std::make_unique<QtBackend>(argc, argv);
  });
}
