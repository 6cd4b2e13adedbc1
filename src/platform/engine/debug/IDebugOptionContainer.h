#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rx/IDisposable.h"

namespace corvalla::platform::engine::debug {

// A group of debug console options that one owner (a cheat container) adds and removes
// together. Its options show while the container handle lives and until it is disposed; the
// console calls them on the main thread, behind the engine's error boundary.
// Empty functions throw ArgumentNullError (in debug builds; release builds ignore every call).
class IDebugOptionContainer : public rx::IDisposable {
public:
    virtual void AddButton(std::string label, std::function<void()> action, int sortOrder = 0) = 0;
    virtual void AddLabel(std::function<std::string()> text, int sortOrder = 0) = 0;
    virtual void AddToggle(std::string label, std::function<bool()> get, std::function<void(bool)> set,
                           int sortOrder = 0) = 0;
    virtual void AddInteger(std::string label, std::function<int()> get, std::function<void(int)> set,
                            int sortOrder = 0) = 0;
    virtual void AddNumber(std::string label, std::function<double()> get, std::function<void(double)> set,
                           int sortOrder = 0) = 0;
    // choices name the values 0 .. n - 1 (an enumeration's members, in order).
    virtual void AddChoice(std::string label, std::vector<std::string> choices, std::function<int()> get,
                           std::function<void(int)> set, int sortOrder = 0) = 0;
};

}  // namespace corvalla::platform::engine::debug
