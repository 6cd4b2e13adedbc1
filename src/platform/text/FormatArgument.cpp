/*
 * Turns the value held by an argument into text by visiting its variant: numbers and dates go to
 * their culture-aware formatters, while the other kinds ignore the placeholder's format.
 */
#include "platform/text/FormatArgument.h"

#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"

namespace corvalla::platform::text {
namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Lets the compiler deduce the lambda types from the braces at the call.
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

std::string FormatArgument::ToText(std::string_view format, const Culture& culture) const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool value) { return std::string(value ? "True" : "False"); },
                          [](const std::string& value) { return value; },
                          [&](const time::DateTime& value) { return FormatDateTime(value, format, culture); },
                          [](const time::TimeSpan& value) { return value.ToString(); },
                          [&](auto number) { return FormatNumber(number, format, culture); },
                      },
                      value_);
}

}  // namespace corvalla::platform::text
