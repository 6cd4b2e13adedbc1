/*
 * Turns the argument list into options, or into an error text at the first argument it can't
 * accept. Plain flags are handled in the parse loop itself; an option with a value is looked up in
 * a table whose setter checks the text and stores it. The number helpers report bad text as an
 * empty optional, and the setter words the message. A new valued option needs a field, a table
 * entry and a line in the usage text.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace corvalla::app {

namespace {

using Options = CommandLineOptions;

// A finite number, the whole text; nothing otherwise.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [position, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "2x" leaves position short of the
    // end and is refused. It also reads "inf" and "nan"; NaN must be stopped here because it would
    // pass the setters' range checks, where every comparison with it is false.
    if (error != std::errc{} || position != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number of at least one, the whole text; nothing otherwise.
std::optional<long long> ParseCount(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [position, error] = std::from_chars(text.data(), end, value);
    // "12.5" stops at the point and fails the end test, "0" fails the minimum, and a number too
    // large for long long comes back as an error.
    if (error != std::errc{} || position != end || value < 1) {
        return std::nullopt;
    }
    return value;
}

// The screenshot is always a PNG: a name that says otherwise would mislead whoever opens it.
bool EndsWithPng(const std::string& name) {
    constexpr std::string_view kExtension = ".png";
    // A bare ".png" has no name before the extension and is refused, which also keeps the
    // subtraction below from wrapping on shorter names.
    if (name.size() <= kExtension.size()) {
        return false;
    }
    const std::string_view tail = std::string_view(name).substr(name.size() - kExtension.size());
    // Only the name's side is lowered, so kExtension must stay in lower case. "shot.PNG" passes.
    return std::equal(tail.begin(), tail.end(), kExtension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Stores the option's value; returns the error text or empty.
using ValueSetter = std::function<std::string(Options&, const std::string&)>;

// Built at the first call and shared afterwards. Setters write to the options passed in, so the
// table holds no state of a particular parse.
const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
    static const std::map<std::string, ValueSetter, std::less<>> options{
        {"--data-dir",
         [](Options& o, const std::string& value) -> std::string {
             if (value.empty()) {
                 return "--data-dir needs a directory";
             }
             o.dataDirectory = value;
             return {};
         }},
        {"--time-scale",
         [](Options& o, const std::string& value) -> std::string {
             auto number = ParseNumber(value);
             // Both ends are allowed: 0 and 100 pass, -0.5 and 100.5 don't.
             if (!number || *number < 0.0 || *number > 100.0) {
                 return "--time-scale needs a number from 0 to 100, not \"" + value + "\"";
             }
             o.timeScale = static_cast<float>(*number);
             return {};
         }},
        {"--quit-after",
         [](Options& o, const std::string& value) -> std::string {
             auto number = ParseNumber(value);
             if (!number || *number < 0.0) {
                 return "--quit-after needs a number of seconds (0 or more), not \"" + value + "\"";
             }
             o.quitAfterSeconds = *number;
             return {};
         }},
        {"--frames",
         [](Options& o, const std::string& value) -> std::string {
             auto count = ParseCount(value);
             if (!count) {
                 return "--frames needs a whole number of frames (1 or more), not \"" + value + "\"";
             }
             o.frames = *count;
             return {};
         }},
        {"--screenshot",
         [](Options& o, const std::string& value) -> std::string {
             if (value.empty()) {
                 return "--screenshot needs a file name";
             }
             if (!EndsWithPng(value)) {
                 return "--screenshot writes a PNG file: its name must end in .png, not \"" + value + "\"";
             }
             o.screenshotFile = value;
             return {};
         }},
        {"--open-panel",
         [](Options& o, const std::string& value) -> std::string {
             // These names are matched exactly, capitals included. The list is repeated in the
             // message below and in the usage text, so the three must change together.
             if (value != "settings" && value != "rate-us" && value != "feedback") {
                 return "--open-panel knows the panels settings, rate-us and feedback, not \"" + value + "\"";
             }
             o.openPanel = value;
             return {};
         }},
    };
    return options;
}

CommandLine::Result Fail(std::string error) {
    return CommandLine::Result{std::nullopt, std::move(error)};
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a bad argument further along still fails. Of --help
            // and --version, the last one given decides the action.
            options.action = Options::Action::Help;
            continue;
        }
        if (argument == "--version") {
            options.action = Options::Action::Version;
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        const auto equals = argument.find('=');
        // Without an equals sign, find gives npos and substr takes the whole argument. For
        // "--time-scale=2" the sign is at index 12, which leaves "--time-scale" as the name.
        const std::string name = argument.substr(0, equals);
        auto option = ValueOptions().find(name);
        if (option == ValueOptions().end()) {
            // A flag given a value, such as "--headless=1", also ends here, because flags are
            // matched whole and are not in the table.
            return Fail("unknown argument \"" + argument + "\"");
        }
        std::string value;
        if (equals != std::string::npos) {
            // Only the first equals sign separates, so a value may contain more: "--data-dir=a=b"
            // gives "a=b". Nothing after the sign gives an empty value, which the setters refuse.
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Advancing i consumes the value, so the loop doesn't read it as an option. It is
            // taken whatever it looks like: in "--time-scale -1" the "-1" reaches the setter,
            // which refuses it.
            value = arguments[++i];
        } else {
            return Fail(name + " needs a value");
        }
        // An empty text means the value was stored. A repeated option overwrites the earlier
        // value.
        if (std::string error = option->second(options, value); !error.empty()) {
            return Fail(error);
        }
    }
    return Result{options, {}};
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return Parse(arguments);
}

std::string CommandLine::Usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "\n"
           "Options:\n"
           "  --headless             no window and no audio; every frame lasts 1/60 s and the\n"
           "                         game runs as fast as the machine allows; frames are not\n"
           "                         drawn unless --screenshot asks for the last one\n"
           "  --data-dir DIR         keep the savegame and preferences in DIR instead of\n"
           "                         $XDG_DATA_HOME/corvalla and $XDG_CONFIG_HOME/corvalla\n"
           "  --time-scale X         run the game's clock X times as fast (0 to 100; default 1)\n"
           "  --quit-after SECONDS   quit (and save) after SECONDS of frame time\n"
           "  --frames N             run exactly N frames of 1/60 s each as fast as they can go,\n"
           "                         then quit (and save) and print the frame rate; for\n"
           "                         simulations and benchmarks\n"
           "  --screenshot FILE.png  write the last frame as a PNG file when quitting\n"
           "  --open-panel NAME      open the panel NAME (settings, rate-us, feedback)\n"
           "                         once the game runs\n"
           "  --version              print the version and exit\n"
           "  --help, -h             print this help and exit\n";
}

}  // namespace corvalla::app
