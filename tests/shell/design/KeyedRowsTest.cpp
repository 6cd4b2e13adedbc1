/*
 * Checks how design rows are found by key, through an index built once or a single search, and how
 * the first row of a table is taken. Each refusal must name the table, so that a data mistake can
 * be traced to its file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableRows.h"
#include "shell/design/InitialValuesEntity.h"
#include "shell/design/KeyedRows.h"
#include "shell/design/TablesEntity.h"

namespace corvalla::shell::design {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Lookups take an enum like this or a plain int. Huge has no row in any table below and serves as
// the missing key.
enum class TableKind : int { Small = 0, Big = 1, Huge = 2 };

TEST(KeyedRowsTest, LooksUpRowsByKeyInAnyOrder) {
    // The rows stand in the order 1, 0. A lookup by position would give 4 for Small, while the
    // lookup by key gives 2.
    TablesEntity tables{{{1, 4}, {0, 2}}};
    auto rows = IndexByKey(tables);
    EXPECT_EQ(rows.Get(TableKind::Small).ActorSlots, 2);
    EXPECT_EQ(rows.Get(1).ActorSlots, 4);
    EXPECT_TRUE(rows.Contains(TableKind::Big));
    EXPECT_FALSE(rows.Contains(TableKind::Huge));
    EXPECT_EQ(FindByKey(tables, TableKind::Big).ActorSlots, 4);
}

TEST(KeyedRowsTest, DuplicateAndMissingKeysNameTheTableAndKey) {
    // Key 0 appears with 2 and with 3. Building the index refuses this outright instead of picking
    // one of them.
    TablesEntity duplicated{{{0, 2}, {1, 4}, {0, 3}}};
    EXPECT_THAT([&] { IndexByKey(duplicated); },
                ThrowsMessage<DuplicateKeyError>(HasSubstr("TablesEntity holds key 0 in more than one row (file TablesEntity.json, column TableType)")));

    TablesEntity tables{{{0, 2}}};
    auto rows = IndexByKey(tables);
    EXPECT_THAT([&] { rows.Get(TableKind::Huge); },
                ThrowsMessage<KeyNotFoundError>(HasSubstr("TablesEntity has no row for key 2 (file TablesEntity.json, column TableType)")));
    EXPECT_THAT([&] { FindByKey(tables, 1); }, ThrowsMessage<KeyNotFoundError>(HasSubstr("TablesEntity")));
    // An empty keyed table indexes fine; every lookup fails.
    EXPECT_THROW(IndexByKey(TablesEntity{}).Get(0), KeyNotFoundError);
}

TEST(KeyedRowsTest, FirstRowIsRequiredAndLaterRowsAreIgnored) {
    // The second row differs in both columns, so taking it by mistake would give 0 instead of 540.
    InitialValuesEntity values{{{150.0, 540}, {999.0, 0}}};
    EXPECT_EQ(FirstRow(values).StartAtMinute, 540);
    EXPECT_THAT([] { FirstRow(InitialValuesEntity{}); },
                ThrowsMessage<DesignTableError>(HasSubstr("InitialValuesEntity has no rows")));
}

}  // namespace
}  // namespace corvalla::shell::design
