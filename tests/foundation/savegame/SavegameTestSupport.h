/*
 * Gives savegame tests a self-removing directory, fixed answers for path and version, a savegame
 * with two values, and a parser that turns it into JSON and back. Tests change the savegame's
 * public fields between saves and compare what comes back from the file. The parser writes version
 * 1, so a version provider used without migrations should answer 1 as well.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "foundation/savegame/ICurrentSavegameVersionProvider.h"
#include "foundation/savegame/ISavegame.h"
#include "foundation/savegame/ISavegameJsonParser.h"
#include "foundation/savegame/ISavegamePathProvider.h"

namespace corvalla::foundation::savegame::testing {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running at once apart, and the counter keeps
        // directories within one process apart. A leftover from an earlier process with the same
        // id is removed first.
        path_ = std::filesystem::temp_directory_path() /
                ("corvalla-savegame-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Two copies would both remove the same directory; declaring these also rules out moves.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        // The overload with an error code doesn't report a failed removal by throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class FixedPathProvider final : public ISavegamePathProvider {
public:
    explicit FixedPathProvider(std::filesystem::path directory) : directory_(std::move(directory)) {}
    // Only joins the path; creating the directory is left to the writer.
    std::filesystem::path GetCompleteInternalPath() const override { return directory_ / "savegame.json"; }
    std::filesystem::path GetDirectoryPath() const override { return directory_; }

private:
    std::filesystem::path directory_;
};

class FixedVersionProvider final : public ICurrentSavegameVersionProvider {
public:
    explicit FixedVersionProvider(int version) : version_(version) {}
    int Version() const override { return version_; }

private:
    int version_;
};

// A savegame of two records' worth: a stamp set before full saves and a cash amount.
class TestSavegame final : public ISavegame {
public:
    TestSavegame(std::string id, std::int64_t stamp, double cash) : id(std::move(id)), stamp(stamp), cash(cash) {}

    std::string id;
    std::int64_t stamp;
    double cash;
};

// {"Id", "Version": 1, "Data": {"Stamp", "Cash"}}. Can be told to fail.
class TestSavegameParser final : public ISavegameJsonParser {
public:
    // Fails for as long as the flag is set. Cash isn't checked, so refusing a NaN is left to the
    // code that handles the result.
    Json Serialize(const ISavegame& savegame) const override {
        if (failSerialize) {
            throw std::runtime_error("The savegame could not be serialised.");
        }
        const auto& game = dynamic_cast<const TestSavegame&>(savegame);
        return Json{{"Id", game.id}, {"Version", 1}, {"Data", Json{{"Stamp", game.stamp}, {"Cash", game.cash}}}};
    }

    std::shared_ptr<ISavegame> Deserialize(const std::string& jsonString) const override {
        const Json root = SavegameJsonText::Parse(jsonString);
        // A missing key throws instead of yielding a default value. The version isn't read here.
        const Json& data = root.at("Data");
        return std::make_shared<TestSavegame>(root.at("Id").get<std::string>(), data.at("Stamp").get<std::int64_t>(),
                                              data.at("Cash").get<double>());
    }

    bool failSerialize = false;
};

}  // namespace corvalla::foundation::savegame::testing
