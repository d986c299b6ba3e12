// The start script as a user meets it: installing is root's work, building and running are the user's; the
// build honours CMAKE_BUILD_PARALLEL_LEVEL. The script runs for real on a copy of the scripts folder, with the
// system's commands (id, dpkg-query, apt-get, sudo, runuser, cmake, nproc) replaced by stubs that log each call
// with the user it ran as.
#include "ProcessRun.h"

#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

void WriteStub(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/bash\n" << body;
  ::chmod(path.c_str(), 0755);
}

// A copy of the scripts in a scratch repository with stubs in front of the system's commands. Each stub appends
// "<command> as <user>: <arguments>" to the log; the user is the stubbed identity (root unless runuser or the
// test changed it).
class StartScript {
 public:
  StartScript() {
    std::filesystem::create_directories(dir_.File("repo/scripts"));
    std::filesystem::create_directories(dir_.File("bin"));
    for (const char* name : {"run.sh", "install-deps.sh"}) {
      std::filesystem::copy_file(std::string(QUELMAR_SOURCE_DIR) + "/scripts/" + name,
                                 dir_.File(std::string("repo/scripts/") + name));
    }
    const std::string log = dir_.File("log");
    const std::string who = "${STUB_USER:-root}";
    WriteStub(dir_.File("bin/id"), "if [ \"$1\" = -u ]; then [ \"" + who + "\" = root ] && echo 0 || echo 1000; "
                                   "else echo \"" + who + "\"; fi\n");
    WriteStub(dir_.File("bin/nproc"), "echo 8\n");
    // Every package is installed unless the test says otherwise.
    WriteStub(dir_.File("bin/dpkg-query"), "echo \"dpkg-query as " + who + ": $*\" >> " + log +
                                               "\n[ -n \"$STUB_MISSING\" ] && exit 1; echo 'install ok installed'\n");
    WriteStub(dir_.File("bin/apt-get"), "echo \"apt-get as " + who + ": $*\" >> " + log + "\n");
    WriteStub(dir_.File("bin/sudo"), "echo \"sudo as " + who + ": $*\" >> " + log + "\nSTUB_USER=root \"$@\"\n");
    WriteStub(dir_.File("bin/runuser"), "echo \"runuser as " + who + ": $*\" >> " + log +
                                            "\nuser=$2; shift 3; STUB_USER=$user \"$@\"\n");
    // The build makes a program that logs how it was started.
    WriteStub(dir_.File("bin/cmake"),
              "echo \"cmake as " + who + ": $* [level ${CMAKE_BUILD_PARALLEL_LEVEL:-none}]\" >> " + log + "\n"
              "if [ \"$1\" = -S ]; then mkdir -p \"$4\"; printf '#!/bin/bash\\necho \"quelmar as " + who +
              ": $*\" >> " + log + "\\n' > \"$4/quelmar\"; chmod +x \"$4/quelmar\"; fi\n");
  }

  // Runs run.sh with the arguments and the extra variables; returns its output.
  ProcessOutput Run(const std::vector<std::string>& arguments, const std::vector<std::string>& variables) {
    std::vector<std::string> words{"bash", dir_.File("repo/scripts/run.sh")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment{"PATH=" + dir_.File("bin") + ":/usr/bin:/bin", "HOME=" + dir_.Path()};
    environment.insert(environment.end(), variables.begin(), variables.end());
    return RunProcess(words, environment, dir_.Path());
  }

  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileText(dir_.File("log")));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The logged calls of one command.
  std::vector<std::string> Calls(const std::string& command) const {
    std::vector<std::string> found;
    for (const std::string& line : Log()) {
      if (line.rfind(command + " as ", 0) == 0) found.push_back(line);
    }
    return found;
  }

  std::string Folder() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

bool AllStartWith(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) != 0) return false;
  }
  return !lines.empty();
}

}  // namespace

TEST(StartScript, UnderSudoItInstallsAsRootAndBuildsAndRunsAsTheCaller) {
  StartScript script;
  const ProcessOutput run = script.Run({"lik.ql2"}, {"SUDO_USER=ana"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(script.Calls("dpkg-query").empty());
  EXPECT_TRUE(script.Calls("dpkg-query")[0].rfind("dpkg-query as root", 0) == 0) << "the package check is root's";
  EXPECT_TRUE(AllStartWith(script.Calls("cmake"), "cmake as ana:")) << ::testing::PrintToString(script.Log());
  EXPECT_EQ(script.Calls("quelmar"), (std::vector<std::string>{"quelmar as ana: lik.ql2"}));
  EXPECT_TRUE(script.Calls("apt-get").empty());
}

TEST(StartScript, AUserRunsWithoutRootWhenEverythingIsInstalled) {
  StartScript script;
  const ProcessOutput run = script.Run({"a b.ql2"}, {"STUB_USER=ivo"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(script.Calls("sudo").empty());
  EXPECT_TRUE(script.Calls("runuser").empty());
  EXPECT_EQ(script.Calls("quelmar"), (std::vector<std::string>{"quelmar as ivo: a b.ql2"}));
  EXPECT_EQ(run.err, "");
}

TEST(StartScript, AUserIsAskedForRootOnlyToInstall) {
  StartScript script;
  const ProcessOutput run = script.Run({}, {"STUB_USER=ivo", "STUB_MISSING=1"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(AllStartWith(script.Calls("apt-get"), "apt-get as root:"));
  EXPECT_FALSE(script.Calls("sudo").empty());
  EXPECT_TRUE(AllStartWith(script.Calls("cmake"), "cmake as ivo:"));
  EXPECT_EQ(script.Calls("quelmar"), (std::vector<std::string>{"quelmar as ivo: "}));
}

TEST(StartScript, RootWithoutSudoIsToldHowToRunAsAUser) {
  StartScript script;
  const ProcessOutput run = script.Run({}, {});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(script.Calls("quelmar").size(), 1u);
  EXPECT_NE(run.err.find("own user"), std::string::npos) << run.err;
}

TEST(StartScript, TheBuildHonoursTheParallelLevel) {
  struct Case {
    const char* name;
    std::vector<std::string> variables;
    const char* parallel;  // what the build is run with
  };
  const Case cases[] = {
      {"level set", {"STUB_USER=ivo", "CMAKE_BUILD_PARALLEL_LEVEL=2"}, "[level 2]"},
      {"level set under sudo", {"SUDO_USER=ana", "CMAKE_BUILD_PARALLEL_LEVEL=3"}, "[level 3]"},
      {"no level: one per processor", {"STUB_USER=ivo"}, "--parallel 8 [level none]"},
  };
  for (const Case& c : cases) {
    StartScript script;
    const ProcessOutput run = script.Run({}, c.variables);
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    std::string build;
    for (const std::string& call : script.Calls("cmake")) {
      if (call.find("--build") != std::string::npos) build = call;
    }
    EXPECT_NE(build.find(c.parallel), std::string::npos) << c.name << ": " << build;
    if (std::string(c.parallel).find("--parallel") == std::string::npos) {
      EXPECT_EQ(build.find("--parallel"), std::string::npos) << c.name << ": " << build;
    }
  }
}
