// The program: the main frame "Quelmar" on the Qt back end.
#include "platform/qt/QtBackend.h"
#include "shell/frame/ProgramEntry.h"

int main(int argc, char** argv) {
  return OwlMain(argc, argv, [&argc, argv]() -> std::unique_ptr<Backend> {
    return std::make_unique<QtBackend>(argc, argv);
  });
}
