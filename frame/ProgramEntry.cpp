#include "frame/ProgramEntry.h"

#include "base/Paths.h"
#include "base/Random.h"
#include "platform/SingleInstance.h"
#include "frame/TKest.h"

#include <ctime>

std::string StartupFileName;

std::string JoinCommandLine(int wordCount, const char* const* words) {
  std::string joined;
  for (int i = 1; i < wordCount; ++i) {
    if (i > 1) joined += ' ';
    joined += words[i];
  }
  return joined;
}

std::string AbsoluteFileName(const std::string& name, const std::string& currentDirectory) {
  if (name.empty() || name.front() == '/') return name;
  return currentDirectory + name;
}

int OwlMain(int wordCount, const char* const* words, const BackendFactory& makeBackend) {
  // A running instance has a current folder of its own: the name must not depend on this one's.
  const std::string name = AbsoluteFileName(JoinCommandLine(wordCount, words), CurrentDirectoryWithSlash());
  // A running instance takes the name and this process ends without a window.
  if (HandOverToRunningInstance(name)) return 0;

  SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
  StartupFileName = name;

  std::unique_ptr<Backend> backend = makeBackend();
  if (!backend) return 1;
  SetCurrentBackend(backend.get());
  int result = 0;
  {
    TKest application;
    result = application.Run();
  }
  SetCurrentBackend(nullptr);
  return result;
}
