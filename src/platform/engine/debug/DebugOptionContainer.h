/*
 * Holds the options of one owner under a category name that is fixed at construction. Two flags
 * decide whether additions count: one set for life by the constructor, one raised by Dispose and
 * not lowered again. The read accessors serve DebugOptions, which merges the containers for the
 * console.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/debug/DebugOption.h"
#include "platform/engine/debug/IDebugOptionContainer.h"

namespace corvalla::platform::engine::debug {

// The container DebugOptions hands out. An inert one (release builds) drops every option.
class DebugOptionContainer final : public IDebugOptionContainer {
public:
    DebugOptionContainer(std::string category, bool inert);

    const std::string& Category() const { return category_; }
    bool IsDisposed() const { return disposed_; }
    // A reference to the live list: a later addition or Dispose() can invalidate its elements, so
    // DebugOptions copies them.
    const std::vector<DebugOption>& Options() const { return options_; }

    void AddButton(std::string label, std::function<void()> action, int sortOrder = 0) override;
    void AddLabel(std::function<std::string()> text, int sortOrder = 0) override;
    void AddToggle(std::string label, std::function<bool()> get, std::function<void(bool)> set,
                   int sortOrder = 0) override;
    void AddInteger(std::string label, std::function<int()> get, std::function<void(int)> set,
                    int sortOrder = 0) override;
    void AddNumber(std::string label, std::function<double()> get, std::function<void(double)> set,
                   int sortOrder = 0) override;
    void AddChoice(std::string label, std::vector<std::string> choices, std::function<int()> get,
                   std::function<void(int)> set, int sortOrder = 0) override;
    // Removes the options from the console; later additions are dropped.
    void Dispose() override;

private:
    // The one gate of all adders; either flag alone closes it.
    bool Accepts() const { return !inert_ && !disposed_; }
    // Stores without any check, so callers must have passed Accepts() and validated the callbacks.
    void Add(std::string label, int sortOrder, DebugControl control);

    std::string category_;
    bool inert_;
    bool disposed_ = false;
    std::vector<DebugOption> options_;
};

}  // namespace corvalla::platform::engine::debug
