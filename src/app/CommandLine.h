#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvalla::app {

// The game's command line.
struct CommandLineOptions {
    enum class Action : int { Run = 0, Help = 1, Version = 2 };

    Action action = Action::Run;
    // No window and no audio; every frame lasts 1/60 s and frames run as fast as they can. Frames
    // are drawn only when a screenshot is asked for.
    bool headless = false;
    // Savegame and preferences here instead of the XDG directories.
    std::optional<std::filesystem::path> dataDirectory;
    float timeScale = 1.0f;
    // Quit through the normal quit path (which saves) after this many seconds of frame time.
    std::optional<double> quitAfterSeconds;
    // Run exactly this many frames of the fixed 1/60 s step (window or not), then quit the same way.
    std::optional<long long> frames;
    // The last frame as a PNG at quit.
    std::optional<std::filesystem::path> screenshotFile;
    // Opens this panel ("settings", "rate-us", "feedback") once the game scene runs: for looking at a panel, mostly
    // together with --screenshot.
    std::optional<std::string> openPanel;
};

// Reads the arguments after the program name: "--name value" or "--name=value".
class CommandLine {
public:
    struct Result {
        std::optional<CommandLineOptions> options;  // empty when the arguments are bad
        std::string error;                          // why, when they are
    };

    static Result Parse(const std::vector<std::string>& arguments);
    static Result Parse(int argc, const char* const* argv);

    // The usage text that --help prints, program being the name it was started as.
    static std::string Usage(const std::string& program);
};

}  // namespace corvalla::app
