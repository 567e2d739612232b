// The sample program as a user starts it: headless and under Xvfb with an automation script
// that snapshots and dumps it, and the errors a bad script or a missing display give.
#include "layer_test.h"
#include "png_image.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string errors; // what the program wrote to stderr
};

// Environment changes for a child: a value sets the variable, nothing removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

std::vector<std::string> childEnvironment(const EnvChanges& changes)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.contains(entry.substr(0, entry.find('='))))
            env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            env.push_back(name + "=" + *value);
    }
    return env;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome run(std::vector<std::string> argv, const EnvChanges& changes, const fs::path& errorFile)
{
    std::vector<std::string> env = childEnvironment(changes);
    std::vector<char*> argp;
    for (std::string& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.errors = readFile(errorFile);
    return outcome;
}

bool xvfbAvailable()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        if (!dir.empty() && access((fs::path(dir) / "xvfb-run").c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// A scratch directory with a script for the sample; the sample's layer runs in a child
// process, the test's own layer gives the system colours to look for.
class SampleTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        dir = fs::path(::testing::TempDir()) / ("keltaris_sample_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    void TearDown() override
    {
        fs::remove_all(dir);
        LayerTest::TearDown();
    }

    fs::path writeScript(const std::string& text) const
    {
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << text;
        return script;
    }

    // Snapshots and dumps the sample after it has painted, then ends it.
    fs::path writeSnapshotScript() const
    {
        return writeScript("# let the sample paint\nwait 200\nsnapshot " + (dir / "shot.png").string() + "\ndump " +
                           (dir / "tree.txt").string() + "\nquit\n");
    }

    Outcome runSample(EnvChanges env, std::vector<std::string> prefix = {}) const
    {
        prefix.push_back(WIN16SAMPLE_PATH);
        return run(prefix, env, dir / "stderr.txt");
    }

    static bool contains(const PngImage& image, COLORREF colour)
    {
        return std::find(image.pixels.begin(), image.pixels.end(), colour) != image.pixels.end();
    }

    void expectSampleSnapshot(int width, int height) const
    {
        const std::optional<PngImage> image = readPng((dir / "shot.png").string());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        EXPECT_TRUE(contains(*image, GetSysColor(COLOR_ACTIVECAPTION))) << "no active caption";
        EXPECT_TRUE(contains(*image, RGB(200, 40, 40))) << "the painted shapes are missing";
        const std::string tree = readFile(dir / "tree.txt");
        EXPECT_NE(tree.find("KeltarisSample id=0 \"Keltaris sample\""), std::string::npos) << tree;
    }

    fs::path dir;
};

TEST_F(SampleTest, HeadlessScriptSnapshotsTheSample)
{
    const Outcome outcome = runSample({{"WIN16_DRIVER", "headless"},
                                       {"WIN16_SCREEN", "800x600"},
                                       {"WIN16_SCRIPT", writeSnapshotScript().string()}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    expectSampleSnapshot(800, 600);
}

TEST_F(SampleTest, RunsWithTheSdlDriverUnderXvfb)
{
    if (!xvfbAvailable())
        GTEST_SKIP() << "xvfb-run is not installed";
    // The X11 and D-Bus client libraries that SDL loads keep allocations past SDL_Quit, which
    // unloads them; the headless run above checks the layer's own leaks.
    const Outcome outcome = runSample({{"WIN16_DRIVER", "sdl"},
                                       {"WIN16_SCALE", "2"},
                                       {"WIN16_SCRIPT", writeSnapshotScript().string()},
                                       {"ASAN_OPTIONS", "detect_leaks=0"}},
                                      {"xvfb-run", "-a", "-s", "-screen 0 2100x1600x24"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    expectSampleSnapshot(1024, 768);
}

TEST_F(SampleTest, BadScriptLineStopsWithItsLineNumber)
{
    const fs::path script = writeScript("move 10 10\n\n# the next line is wrong\nclick 1 2 sideways\nquit\n");
    const Outcome outcome = runSample({{"WIN16_DRIVER", "headless"}, {"WIN16_SCRIPT", script.string()}});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.errors.find(script.string() + ":4: "), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("sideways"), std::string::npos) << outcome.errors;
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
}

TEST_F(SampleTest, SdlWithoutADisplaySuggestsHeadlessOrXvfb)
{
    // Without any display setting (SDL would fall back to its invisible driver), and with the
    // X11 driver asked for explicitly but no server to reach.
    for (std::optional<std::string> videoDriver : {std::optional<std::string>{}, std::optional<std::string>{"x11"}}) {
        const Outcome outcome = runSample({{"WIN16_DRIVER", "sdl"},
                                           {"DISPLAY", std::nullopt},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", videoDriver}});
        EXPECT_EQ(outcome.exitCode, 2) << videoDriver.value_or("(none)");
        EXPECT_NE(outcome.errors.find("WIN16_DRIVER=headless"), std::string::npos) << outcome.errors;
        EXPECT_NE(outcome.errors.find("Xvfb"), std::string::npos) << outcome.errors;
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    }
}

} // namespace
