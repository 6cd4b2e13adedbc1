#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/Dependencies.h"

namespace corvalla::platform::di {

class Context;

// The base of every container factory (what BindFactory accepts).
class FactoryBase {
public:
    virtual ~FactoryBase() = default;
};

// Makes TConcrete through the context the factory is bound in: the per-instance Args... fill
// TConcrete's di::Arg<...> parameters in order, the rest is injected. Products are post-injected
// but neither hooked nor held by the context: the caller owns and drives them.
//
//   class TableModel {
//   public:
//       using Dependencies = di::Deps<di::Arg<TableType>, di::Arg<int>, ILogger>;
//       TableModel(TableType type, int index, std::shared_ptr<ILogger> logger);
//       using Factory = di::Factory<TableModel, TableType, int>;
//   };
//   c.BindFactory<TableModel::Factory>();
//   ... factory->Create(TableType::Small, 2);
//
// A class's header needs only this declaration; the definitions come with the container
// (platform/di/Context.h), which the installer that binds the factory includes.
//
// A factory with logic of its own derives from the base (`class Factory : public
// di::Factory<...>`) and overrides Create; Create is virtual so tests can stub it.
template <class TInterface, class TConcrete, class... Args>
class InterfaceFactory : public FactoryBase {
    static_assert(std::is_convertible_v<TConcrete*, TInterface*>,
                  "InterfaceFactory<I, C, ...>: C must derive publicly from I");

public:
    using Dependencies = Deps<Context>;

    explicit InterfaceFactory(Context& context);

    virtual std::shared_ptr<TInterface> Create(Args... args);

protected:
    // The context the factory is bound in, kept alive for the call.
    std::shared_ptr<Context> Owner() const;

private:
    std::weak_ptr<Context> context_;
    std::string contextName_;
};

template <class T, class... Args>
using Factory = InterfaceFactory<T, T, Args...>;

}  // namespace corvalla::platform::di
