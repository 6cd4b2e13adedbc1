#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/engine/IUrlLauncher.h"

namespace corvalla::platform::engine {

// Starts xdg-open (or another program taking one address) without a shell: the address is one
// argument, so nothing in it is interpreted. Children are reaped as they finish.
class XdgOpenLauncher final : public IUrlLauncher {
public:
    explicit XdgOpenLauncher(std::string program = "xdg-open");
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    bool Launch(const std::string& url) override;

    // Reaps finished children without waiting; returns how many are still running.
    std::size_t ReapFinished();
    // Waits until every started child has ended (shutdown and tests).
    void WaitForChildren();

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace corvalla::platform::engine
