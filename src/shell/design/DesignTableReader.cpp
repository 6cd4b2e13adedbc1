/*
 * Checks the outer shape of a table document and returns its row list as a reference into `root`,
 * which therefore has to stay alive while the rows are read.
 */
#include "shell/design/DesignTableReader.h"

namespace corvalla::shell::design {

const nlohmann::json& DesignTableReader::RowList(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        DesignJson::Fail(source, "must be an object holding \"Params\", the list of rows");
    }
    // Runs before the list is fetched, so a misspelt "params" is reported as an unknown key and
    // not as a missing "Params".
    for (const auto& item : root.items()) {
        if (item.key() != "Params") {
            DesignJson::Fail(source,
                             fmt::format("unknown key \"{}\" (a table holds only \"Params\")", item.key()));
        }
    }
    return DesignJson::RequireList(root, "Params", source);
}

}  // namespace corvalla::shell::design
