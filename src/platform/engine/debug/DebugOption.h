#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace corvalla::platform::engine::debug {

// The controls an option of the debug console can have.
struct DebugButton {
    std::function<void()> action;
};
struct DebugLabel {
    std::function<std::string()> text;  // read every time the console draws
};
struct DebugToggle {
    std::function<bool()> get;
    std::function<void(bool)> set;
};
struct DebugInteger {
    std::function<int()> get;
    std::function<void(int)> set;
};
struct DebugNumber {
    std::function<double()> get;
    std::function<void(double)> set;
};
// One of a fixed list of names (an enumeration); get and set use the index into choices.
struct DebugChoice {
    std::vector<std::string> choices;
    std::function<int()> get;
    std::function<void(int)> set;
};

using DebugControl =
    std::variant<DebugButton, DebugLabel, DebugToggle, DebugInteger, DebugNumber, DebugChoice>;

// One line of a debug console container.
struct DebugOption {
    std::string label;  // empty for labels
    int sortOrder = 0;
    DebugControl control;
};

// What the console shows under one category name: the options of every container of that
// name, in ascending sort order, ties in the order they were added.
struct DebugCategory {
    std::string name;
    std::vector<DebugOption> options;
};

}  // namespace corvalla::platform::engine::debug
