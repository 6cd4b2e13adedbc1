/*
 * Turns what a stream delivers into a list of strings that tests can compare whole. Watch
 * subscribes and appends to that list, with element text coming from stream operators, including
 * those defined here for units, pairs and vectors. Several watched streams on one recorder share
 * the list in order of arrival.
 */
#pragma once

#include <exception>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"

namespace corvalla::platform::rx {

inline std::ostream& operator<<(std::ostream& out, Unit) { return out << "()"; }

template <class T>
std::ostream& operator<<(std::ostream& out, const Pair<T>& pair) {
    return out << "(" << pair.Previous << "," << pair.Current << ")";
}

// Must stay declared ahead of Recorder: for a vector of ints, argument-dependent lookup searches
// only std and would not find this overload.
template <class T>
std::ostream& operator<<(std::ostream& out, const std::vector<T>& values) {
    out << "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i ? "," : "") << values[i];
    }
    return out << "]";
}

}  // namespace corvalla::platform::rx

namespace corvalla::platform::rx::testing {

// Records what a stream delivers as text: elements as written by operator<<, "C" for completion
// and "E:<message>" for an error.
class Recorder {
public:
    template <class T>
    DisposablePtr Watch(const Observable<T>& source) {
        // The callbacks hold a pointer to this recorder, so it must outlive any delivery from the
        // stream.
        return source.Subscribe(
            [this](const T& value) {
                std::ostringstream text;
                text << value;
                events_.push_back(text.str());
            },
            [this](std::exception_ptr error) {
                try {
                    // Rethrowing is the way to reach the message inside an exception_ptr. An
                    // exception not derived from std::exception leaves this handler.
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    events_.push_back(std::string("E:") + e.what());
                }
            },
            [this] { events_.push_back("C"); });
    }

    const std::vector<std::string>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

}  // namespace corvalla::platform::rx::testing
