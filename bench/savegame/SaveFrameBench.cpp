// Frame times of a headless engine run that saves every third frame (the rate of
// `--time-scale 100`), with the savegame written as before (serialised and written on the main
// thread: temporary file, fsync, rename, directory fsync, all inside the frame) and as now
// (serialised on the main thread, written by the background file writer). One benchmark
// iteration is one frame; frame_median_ms and frame_p99_ms are over every frame of the run, and
// save_frame_* over the frames that saved. Both sides save the same document, of the size of a
// played game's savegame, to the same kind of file in the temporary directory.
//
// Disk timings depend on the machine and on what else it is doing: compare the rows of one run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegameFileWriter.h"
#include "foundation/savegame/LocalSavegameFileWriter.h"
#include "foundation/savegame/LocalSaver.h"
#include "foundation/savegame/SavegameFileError.h"
#include "platform/engine/BackgroundFileWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileSystem.h"

namespace {

namespace fsave = corvalla::foundation::savegame;
using corvalla::platform::engine::BackgroundFileWriter;
using corvalla::platform::engine::Engine;
using corvalla::platform::engine::FileSystem;
using corvalla::platform::engine::FrameHook;

// A savegame of a played restaurant's shape: records of rooms, tables, components and staff.
class BenchSavegame final : public fsave::ISavegame {
public:
    BenchSavegame() {
        using Json = fsave::ISavegameJsonParser::Json;
        Json rooms = Json::array();
        for (int room = 0; room < 4; ++room) {
            Json components = Json::array();
            for (int component = 0; component < 24; ++component) {
                components.push_back({{"Id", "Component" + std::to_string(component)},
                                      {"Level", component % 7},
                                      {"Unlocked", component % 3 != 0},
                                      {"Look", component % 4}});
            }
            Json tables = Json::array();
            for (int table = 0; table < 10; ++table) {
                tables.push_back({{"Id", table}, {"Level", table % 5}, {"Unlocked", true}, {"Dirty", table % 2 == 0}});
            }
            rooms.push_back({{"Id", "Room" + std::to_string(room)},
                             {"Unlocked", true},
                             {"Components", components},
                             {"Tables", tables},
                             {"Staff", {{"Waiter", 4}, {"Chef", 3}, {"Cleaner", 2}}}});
        }
        document = {{"Id", "bench"},
                    {"Version", 2},
                    {"Data",
                     {{"CashSavegame", {{"Cash", 1234567.25}}},
                      {"ApplicationTimeSavegame", {{"LastSavedTimeStamp", 638712345678901234}}},
                      {"Rooms", rooms}}}};
    }
    fsave::ISavegameJsonParser::Json document;
};

class BenchParser final : public fsave::ISavegameJsonParser {
public:
    Json Serialize(const fsave::ISavegame& savegame) const override {
        return static_cast<const BenchSavegame&>(savegame).document;
    }
    std::shared_ptr<fsave::ISavegame> Deserialize(const std::string&) const override { return nullptr; }
};

class TemporaryPaths final : public fsave::ISavegamePathProvider {
public:
    TemporaryPaths()
        : directory_(std::filesystem::temp_directory_path() / ("corvalla-save-bench-" + std::to_string(::getpid()))) {}
    ~TemporaryPaths() override {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::filesystem::path GetCompleteInternalPath() const override { return directory_ / "savegame.json"; }
    std::filesystem::path GetDirectoryPath() const override { return directory_; }

private:
    std::filesystem::path directory_;
};

// The file writer as it was before the writer thread: the whole save inside the caller's frame.
class InFrameFileWriter final : public fsave::ISavegameFileWriter {
public:
    InFrameFileWriter(std::shared_ptr<fsave::ISavegameJsonParser> parser,
                      std::shared_ptr<fsave::ISavegamePathProvider> paths)
        : parser_(std::move(parser)), paths_(std::move(paths)) {}

    void WriteSavegame(const fsave::ISavegame& data) override {
        const auto directory = paths_->GetDirectoryPath();
        if (!FileSystem::Exists(directory)) {
            if (auto made = FileSystem::CreateDirectories(directory); !made) {
                throw fsave::SavegameFileError(made.Error());
            }
        }
        const std::string text = parser_->ToJson(data);
        if (auto written = FileSystem::WriteAllTextAtomic(paths_->GetCompleteInternalPath(), text); !written) {
            throw fsave::SavegameFileError(written.Error());
        }
    }

private:
    std::shared_ptr<fsave::ISavegameJsonParser> parser_;
    std::shared_ptr<fsave::ISavegamePathProvider> paths_;
};

class CountingLogger final : public corvalla::foundation::logging::ILogger {
public:
    void Log(corvalla::foundation::logging::LogLevel, std::string_view, std::exception_ptr,
             std::string_view) override {
        ++lines;
    }
    bool LogEnabled(corvalla::foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(corvalla::foundation::logging::LogLevel) override {}
    int lines = 0;
};

constexpr int kFramesPerSave = 3;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

template <bool kWriterThread>
void SaveEveryThirdFrame(benchmark::State& state) {
    Engine engine;
    auto parser = std::make_shared<BenchParser>();
    auto paths = std::make_shared<TemporaryPaths>();
    auto logger = std::make_shared<CountingLogger>();
    std::shared_ptr<fsave::ISavegameFileWriter> writer;
    if constexpr (kWriterThread) {
        writer = std::make_shared<fsave::LocalSavegameFileWriter>(
            parser, paths, std::make_shared<BackgroundFileWriter>(engine.MainThread()), logger);
    } else {
        writer = std::make_shared<InFrameFileWriter>(parser, paths);
    }
    fsave::LocalSaver saver(writer, 5);
    BenchSavegame savegame;
    state.counters["savegame_bytes"] = static_cast<double>(parser->ToJson(savegame).size());

    int frame = 0;
    auto hook = engine.AddHook(FrameHook::Render, [&] {
        if (++frame % kFramesPerSave == 0) {
            saver.Save(savegame);
        }
    });
    engine.RunFrames(kFramesPerSave);  // warm-up: the directory exists, the first file is written

    std::vector<double> frames;
    std::vector<double> saveFrames;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine.RunFrame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(took.count());
        frames.push_back(took.count() * 1000.0);
        if (frame % kFramesPerSave == 0) {
            saveFrames.push_back(took.count() * 1000.0);
        }
    }
    saver.Flush();
    state.counters["frame_median_ms"] = Percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
    state.counters["save_frame_median_ms"] = Percentile(saveFrames, 0.5);
    state.counters["save_frame_p99_ms"] = Percentile(saveFrames, 0.99);
    state.counters["errors_logged"] = logger->lines;
    hook->Dispose();
}

BENCHMARK(SaveEveryThirdFrame<false>)->Name("Save/InFrame")->UseManualTime()->Iterations(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveEveryThirdFrame<true>)->Name("Save/WriterThread")->UseManualTime()->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
