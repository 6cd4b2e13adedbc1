#pragma once

#include <memory>

#include "platform/di/Installer.h"
#include "shell/design/DesignTables.h"

namespace corvalla::app {

// Binds the game-time data source and the 27 design tables as instances under their own types,
// in the order of DesignTables (the data source first). Only importers ask for them.
class DataAssetInstaller final : public platform::di::IInstaller {
public:
    // Throws ArgumentNullError without tables.
    explicit DataAssetInstaller(std::shared_ptr<shell::design::DesignTables> tables);

    void InstallBindings(platform::di::Context& context) override;

private:
    std::shared_ptr<shell::design::DesignTables> tables_;
};

}  // namespace corvalla::app
