/*
 * Checks two small helpers: a bundle that exposes one model through a reading and a writing
 * interface, and a sprite table that looks rows up by key. The tests cover the ordinary results as
 * well as a null model, a model lacking an interface, a missing key and a duplicate key.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "foundation/extensions/AbstractProviderModifierBundle.h"
#include "foundation/extensions/SpriteConfig.h"
#include "foundation/extensions/SpriteMap.h"

namespace corvalla::foundation::extensions {
namespace {

struct IReader {
    virtual ~IReader() = default;
};
struct IWriter {
    virtual ~IWriter() = default;
};
struct Model : IReader, IWriter {};
struct ReadOnlyModel : IReader {};

// Leaves the concrete type open, so that it can also be an interface whose object may or may not
// support writing.
template <typename TConcrete>
struct Bundle : AbstractProviderModifierBundle<IReader, IWriter, TConcrete> {
    explicit Bundle(std::shared_ptr<TConcrete> model)
        : AbstractProviderModifierBundle<IReader, IWriter, TConcrete>(model) {}
};

TEST(AbstractProviderModifierBundleTest, OneModelServesBothSides) {
    auto model = std::make_shared<Model>();
    Bundle<Model> bundle(model);
    // The two bases sit at different places inside the model, so each side is compared with the
    // pointer cast to its own interface.
    EXPECT_EQ(bundle.Provider().get(), static_cast<IReader*>(model.get()));
    EXPECT_EQ(bundle.Modifier().get(), static_cast<IWriter*>(model.get()));

    Bundle<Model> empty(nullptr);
    EXPECT_EQ(empty.Provider(), nullptr);
    EXPECT_EQ(empty.Modifier(), nullptr);
}

TEST(AbstractProviderModifierBundleTest, ModelLackingAnInterfaceIsRefused) {
    std::shared_ptr<IReader> readOnly = std::make_shared<ReadOnlyModel>();
    // The static type is only IReader, so whether the object can also write shows at run time.
    EXPECT_THROW(Bundle<IReader>{readOnly}, std::bad_cast);
    std::shared_ptr<IReader> full = std::make_shared<Model>();
    EXPECT_NE(Bundle<IReader>{full}.Modifier(), nullptr);
}

enum class Stat : int { Cash = 0, Time = 1, Power = 2 };
using Row = SpriteMap<Stat, std::string>;

TEST(AbstractProviderModifierBundleTest, SpriteConfigLooksUpRowsByKey) {
    SpriteConfig<Row, Stat> config({{Stat::Cash, "coin"}, {Stat::Time, "clock"}});
    EXPECT_EQ(config.GetSprite(Stat::Time), "clock");
    EXPECT_THROW(config.GetSprite(Stat::Power), std::out_of_range);

    // Building a table with a repeated key succeeds; the error comes when Sprites is asked for.
    SpriteConfig<Row, Stat> duplicated({{Stat::Cash, "coin"}, {Stat::Cash, "bill"}});
    EXPECT_THROW(duplicated.Sprites(), platform::core::ArgumentError);
}

}  // namespace
}  // namespace corvalla::foundation::extensions
