#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/Context.h"

namespace corvalla::platform::di {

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
// A factory with logic of its own derives from the base (`class Factory : public
// di::Factory<...>`) and overrides Create; Create is virtual so tests can stub it.
template <class TInterface, class TConcrete, class... Args>
class InterfaceFactory : public FactoryBase {
    static_assert(std::is_convertible_v<TConcrete*, TInterface*>,
                  "InterfaceFactory<I, C, ...>: C must derive publicly from I");

public:
    using Dependencies = Deps<Context>;

    explicit InterfaceFactory(Context& context)
        : context_(context.weak_from_this()), contextName_(context.Name()) {}

    virtual std::shared_ptr<TInterface> Create(Args... args) {
        return Owner()->template Instantiate<TConcrete>(std::forward<Args>(args)...);
    }

protected:
    // The context the factory is bound in, kept alive for the call.
    std::shared_ptr<Context> Owner() const {
        auto context = context_.lock();
        if (!context) {
            throw ResolutionError("The factory of '" + TypeName<TConcrete>() + "': its context '" +
                                  contextName_ + "' no longer exists");
        }
        return context;
    }

private:
    std::weak_ptr<Context> context_;
    std::string contextName_;
};

template <class T, class... Args>
using Factory = InterfaceFactory<T, T, Args...>;

}  // namespace corvalla::platform::di
