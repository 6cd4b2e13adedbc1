/*
 * Takes a layout from file to text, to JSON, to a checked WorldLayout, each entry point handing on
 * to the next. The first stage that fails throws, so a later stage can rely on the earlier ones.
 * The source name travels along only to be named in the error.
 */
#include "actors/layout/WorldLayoutLoader.h"

#include <string>

#include "actors/layout/LayoutError.h"
#include "actors/layout/WorldLayoutParser.h"
#include "actors/layout/WorldLayoutValidator.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/TextExcerpt.h"

namespace corvalla::actors::layout {

WorldLayout WorldLayoutLoader::LoadFile(const std::filesystem::path& path,
                                        const LayoutRequirements& requirements) {
    using platform::core::BoundedInput;
    std::string text;
    if (const auto failure = BoundedInput::ReadRegularFile(path, BoundedInput::MaxDataFileBytes, text);
        failure.code) {
        throw LayoutError(path.string(), {"the file cannot be opened: " +
                                          BoundedInput::Describe(failure, BoundedInput::MaxDataFileBytes)});
    }
    return FromText(text, requirements, path.string());
}

WorldLayout WorldLayoutLoader::FromText(const std::string& text, const LayoutRequirements& requirements,
                                        const std::string& source) {
    // Tested on the raw text, before the parser builds a document from it.
    if (platform::core::BoundedInput::JsonNestsDeeperThan(text)) {
        throw LayoutError(source, {platform::core::BoundedInput::TooDeepText()});
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // The parser's message can quote the input, so only an excerpt of it goes into the error.
        throw LayoutError(source, {"not valid JSON: " + platform::core::TextExcerpt::Of(error.what(), 200)});
    }
    return FromJson(document, requirements, source);
}

WorldLayout WorldLayoutLoader::FromJson(const nlohmann::json& document,
                                        const LayoutRequirements& requirements, const std::string& source) {
    std::vector<std::string> problems;
    WorldLayout layout = WorldLayoutParser::Parse(document, problems);
    if (!problems.empty()) {
        throw LayoutError(source, std::move(problems));  // checking a half-read layout only adds noise
    }
    // The list is empty here and can take the second stage's findings. The validator sees only
    // layouts that were read without a problem.
    problems = WorldLayoutValidator::Check(layout, requirements);
    if (!problems.empty()) {
        throw LayoutError(source, std::move(problems));
    }
    return layout;
}

}  // namespace corvalla::actors::layout
