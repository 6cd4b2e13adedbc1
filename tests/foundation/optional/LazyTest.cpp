/*
 * Checks that Lazy and LazyDictionary create a value on first read and keep it, and that a
 * creation that throws is not remembered. The call counters show how often the factory ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/optional/Lazy.h"
#include "foundation/optional/LazyDictionary.h"

namespace corvalla::foundation::optional {
namespace {

TEST(LazyTest, CreatesOnFirstReadOnly) {
    int calls = 0;
    auto lazy = ToLazy([&] { return ++calls * 10; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lazy->Value(), 10);
    EXPECT_EQ(lazy->Value(), 10);
    // Initialize on a value that exists returns it without running the factory again.
    EXPECT_EQ(lazy->Initialize(), 10);
    EXPECT_EQ(calls, 1);
}

TEST(LazyTest, FailedCreationIsRetried) {
    int calls = 0;
    auto lazy = Lazy<std::string>::From([&]() -> std::string {
        if (++calls == 1) {
            throw std::runtime_error("not yet");
        }
        return "ready";
    });
    EXPECT_THROW(lazy->Value(), std::runtime_error);
    EXPECT_EQ(lazy->Value(), "ready");
    EXPECT_EQ(calls, 2);
}

// Null for key 0 counts as a stored value, so three reads of two keys make two calls. Key -1
// throws and stores nothing, so both of its reads call the factory, giving four.
TEST(LazyTest, DictionaryKeepsEachKeysValueIncludingNull) {
    int calls = 0;
    LazyDictionary<int, std::shared_ptr<int>> dictionary([&](const int& key) {
        ++calls;
        if (key < 0) {
            throw std::invalid_argument("negative");
        }
        return key == 0 ? nullptr : std::make_shared<int>(key);
    });
    EXPECT_EQ(dictionary[0], nullptr);
    EXPECT_EQ(dictionary[0], nullptr);
    EXPECT_EQ(*dictionary[4], 4);
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(dictionary[-1], std::invalid_argument);
    EXPECT_THROW(dictionary[-1], std::invalid_argument);
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace corvalla::foundation::optional
