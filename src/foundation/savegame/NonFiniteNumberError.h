#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace corvalla::foundation::savegame {

// A savegame that holds NaN or an infinity, which JSON cannot express; it is not written.
class NonFiniteNumberError : public std::runtime_error {
public:
    explicit NonFiniteNumberError(std::string path)
        : std::runtime_error("The savegame holds a number that is not finite at \"" + path +
                             "\"; it is not written."),
          path_(std::move(path)) {}

    // The JSON pointer of the number, e.g. "/Data/CashSavegame/Cash".
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace corvalla::foundation::savegame
