#include "actors/layout/WorldLayoutLoader.h"

#include <fstream>
#include <sstream>

#include "actors/layout/LayoutError.h"
#include "actors/layout/WorldLayoutParser.h"
#include "actors/layout/WorldLayoutValidator.h"

namespace corvalla::actors::layout {

WorldLayout WorldLayoutLoader::LoadFile(const std::filesystem::path& path,
                                        const LayoutRequirements& requirements) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw LayoutError(path.string(), {"the file cannot be opened"});
    }
    std::ostringstream text;
    text << file.rdbuf();
    return FromText(text.str(), requirements, path.string());
}

WorldLayout WorldLayoutLoader::FromText(const std::string& text, const LayoutRequirements& requirements,
                                        const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw LayoutError(source, {std::string("not valid JSON: ") + error.what()});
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
    problems = WorldLayoutValidator::Check(layout, requirements);
    if (!problems.empty()) {
        throw LayoutError(source, std::move(problems));
    }
    return layout;
}

}  // namespace corvalla::actors::layout
