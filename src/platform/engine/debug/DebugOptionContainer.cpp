/*
 * Collects debug options as label, sort order and control, in the order they are added. Each
 * public adder first asks whether the container still takes options, then checks its callbacks,
 * then wraps them in the matching control type and passes it to Add. Sorting is left to
 * DebugOptions, which reads the list.
 */
#include "platform/engine/debug/DebugOptionContainer.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine::debug {

namespace {

// Works for every std::function signature used here, because it needs only the test for emptiness.
template <class F>
void Require(const F& function, const char* paramName) {
    if (!function) {
        throw core::ArgumentNullError(paramName);
    }
}

}  // namespace

DebugOptionContainer::DebugOptionContainer(std::string category, bool inert)
    : category_(std::move(category)), inert_(inert) {}

void DebugOptionContainer::Add(std::string label, int sortOrder, DebugControl control) {
    options_.push_back(DebugOption{std::move(label), sortOrder, std::move(control)});
}

void DebugOptionContainer::AddButton(std::string label, std::function<void()> action, int sortOrder) {
    // Tested before the callbacks, so an inert or disposed container returns quietly even for an
    // empty function instead of throwing.
    if (!Accepts()) {
        return;
    }
    Require(action, "action");
    Add(std::move(label), sortOrder, DebugButton{std::move(action)});
}

void DebugOptionContainer::AddLabel(std::function<std::string()> text, int sortOrder) {
    if (!Accepts()) {
        return;
    }
    Require(text, "text");
    // A label control has no caption of its own; what it displays comes from the callback.
    Add({}, sortOrder, DebugLabel{std::move(text)});
}

void DebugOptionContainer::AddToggle(std::string label, std::function<bool()> get,
                                     std::function<void(bool)> set, int sortOrder) {
    if (!Accepts()) {
        return;
    }
    Require(get, "get");
    Require(set, "set");
    Add(std::move(label), sortOrder, DebugToggle{std::move(get), std::move(set)});
}

void DebugOptionContainer::AddInteger(std::string label, std::function<int()> get,
                                      std::function<void(int)> set, int sortOrder) {
    if (!Accepts()) {
        return;
    }
    Require(get, "get");
    Require(set, "set");
    Add(std::move(label), sortOrder, DebugInteger{std::move(get), std::move(set)});
}

void DebugOptionContainer::AddNumber(std::string label, std::function<double()> get,
                                     std::function<void(double)> set, int sortOrder) {
    if (!Accepts()) {
        return;
    }
    Require(get, "get");
    Require(set, "set");
    Add(std::move(label), sortOrder, DebugNumber{std::move(get), std::move(set)});
}

void DebugOptionContainer::AddChoice(std::string label, std::vector<std::string> choices,
                                     std::function<int()> get, std::function<void(int)> set, int sortOrder) {
    if (!Accepts()) {
        return;
    }
    Require(get, "get");
    Require(set, "set");
    // With no choices there would be no valid index for get and set. The label is moved only
    // afterwards, so the message can still use it.
    if (choices.empty()) {
        throw core::ArgumentError("A debug choice needs at least one choice: " + label);
    }
    Add(std::move(label), sortOrder, DebugChoice{std::move(choices), std::move(get), std::move(set)});
}

void DebugOptionContainer::Dispose() {
    // The flag outlives the cleared list: later additions are refused, and
    // DebugOptions::Categories() drops the container from its registry.
    disposed_ = true;
    options_.clear();
}

}  // namespace corvalla::platform::engine::debug
