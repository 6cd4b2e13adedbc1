#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/promises/IPromise.h"
#include "foundation/promises/PromiseFacade.h"
#include "foundation/promises/RejectedPromise.h"
#include "foundation/promises/ResolvedPromise.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::promises {

template <typename A, typename E>
using PromisePtr = std::shared_ptr<IPromise<A, E>>;

template <typename A, typename E>
using FacadePtr = std::shared_ptr<PromiseFacade<A, E>>;

// Any promise held by shared pointer: IPromise<A, E> or one of its implementations.
template <typename P>
concept PromiseHandle = requires {
    typename P::element_type::ValueType;
    typename P::element_type::ErrorType;
}
&&std::derived_from<typename P::element_type,
                    IPromise<typename P::element_type::ValueType, typename P::element_type::ErrorType>>;

template <PromiseHandle P>
using ValueOf = typename P::element_type::ValueType;
template <PromiseHandle P>
using ErrorOf = typename P::element_type::ErrorType;

// Making and combining promises. Everything runs at once, in the calling thread.
struct Promise {
    template <typename A, typename E>
    using ResolveAction = std::function<void(const A&)>;
    template <typename A, typename E>
    using RejectAction = std::function<void(const E&)>;

    // A new promise; executor is called at once with its resolve and reject actions.
    template <typename A, typename E>
    static FacadePtr<A, E> Create(
        const std::function<void(ResolveAction<A, E>, RejectAction<A, E>)>& executor) {
        auto facade = std::make_shared<PromiseFacade<A, E>>();
        executor([facade](const A& value) { facade->Resolve(value); },
                 [facade](const E& reason) { facade->Reject(reason); });
        return facade;
    }

    // A new promise; resolver is called at once with it as resolver only (it cannot reject).
    template <typename A, typename E>
    static FacadePtr<A, E> Create(
        const std::function<void(const std::shared_ptr<IResolver<A, E>>&)>& resolver) {
        auto facade = std::make_shared<PromiseFacade<A, E>>();
        resolver(facade);
        return facade;
    }

    // Settled from the start.
    template <typename A, typename E>
    static PromisePtr<A, E> Resolve(A value) {
        return std::make_shared<ResolvedPromise<A, E>>(std::move(value));
    }
    template <typename A, typename E>
    static PromisePtr<A, E> Reject(E reason) {
        return std::make_shared<RejectedPromise<A, E>>(std::move(reason));
    }

    // A promise of onResolve(value). An error passes through unchanged, or without it becomes a
    // value with catchReject(error).
    template <PromiseHandle P, typename OnResolve>
    static auto ThenSelect(const P& promise, OnResolve onResolve) {
        using B = std::remove_cvref_t<std::invoke_result_t<OnResolve&, const ValueOf<P>&>>;
        return ThenSelect(promise, std::move(onResolve), std::function<B(const ErrorOf<P>&)>());
    }
    template <PromiseHandle P, typename OnResolve, typename CatchReject>
    static auto ThenSelect(const P& promise, OnResolve onResolve, CatchReject catchReject) {
        using A = ValueOf<P>;
        using E = ErrorOf<P>;
        using B = std::remove_cvref_t<std::invoke_result_t<OnResolve&, const A&>>;
        std::function<B(const E&)> catcher = std::move(catchReject);
        auto result = std::make_shared<PromiseFacade<B, E>>();
        typename IPromise<A, E>::RejectCallback onReject = [result](const E& error) {
            result->Reject(error);
        };
        if (catcher) {
            onReject = [result, catcher](const E& error) { result->Resolve(catcher(error)); };
        }
        RequirePromise(promise)->Then(
            [result, onResolve](const A& value) { result->Resolve(onResolve(value)); }, std::move(onReject));
        return result;
    }

    // A promise settled like the promise that onResolve(value) returns. An error passes through
    // unchanged, or is handed to catchReject, whose promise is followed the same way.
    template <PromiseHandle P, typename OnResolve>
    static auto ThenContinueWith(const P& promise, OnResolve onResolve) {
        using Next = std::remove_cvref_t<std::invoke_result_t<OnResolve&, const ValueOf<P>&>>;
        return ThenContinueWith(promise, std::move(onResolve), std::function<Next(const ErrorOf<P>&)>());
    }
    template <PromiseHandle P, typename OnResolve, typename CatchReject>
    static auto ThenContinueWith(const P& promise, OnResolve onResolve, CatchReject catchReject) {
        using A = ValueOf<P>;
        using E = ErrorOf<P>;
        using Next = std::remove_cvref_t<std::invoke_result_t<OnResolve&, const A&>>;
        static_assert(PromiseHandle<Next>, "onResolve must return a promise");
        static_assert(std::same_as<ErrorOf<Next>, E>, "the next promise must have the same error type");
        using B = ValueOf<Next>;
        std::function<Next(const E&)> catcher = std::move(catchReject);
        auto result = std::make_shared<PromiseFacade<B, E>>();
        auto follow = [result](const Next& next) {
            RequirePromise(next)->Then([result](const B& value) { result->Resolve(value); },
                                       [result](const E& error) { result->Reject(error); });
        };
        typename IPromise<A, E>::RejectCallback onReject = [result](const E& error) {
            result->Reject(error);
        };
        if (catcher) {
            onReject = [follow, catcher](const E& error) { follow(catcher(error)); };
        }
        RequirePromise(promise)->Then([follow, onResolve](const A& value) { follow(onResolve(value)); },
                                      std::move(onReject));
        return result;
    }

    // Registers catchReject as the error callback, with a value callback that does nothing.
    // Returns the promise itself, as Then does.
    template <PromiseHandle P, typename CatchReject>
    static P Handle(const P& promise, CatchReject catchReject) {
        RequirePromise(promise)->Then(
            [](const ValueOf<P>&) {},
            typename IPromise<ValueOf<P>, ErrorOf<P>>::RejectCallback(std::move(catchReject)));
        return promise;
    }

    // A promise of the value, or of catchReject(error); never rejected.
    template <PromiseHandle P, typename CatchReject>
    static FacadePtr<ValueOf<P>, ErrorOf<P>> Catch(const P& promise, CatchReject catchReject) {
        using A = ValueOf<P>;
        using E = ErrorOf<P>;
        return Create<A, E>([&](const std::shared_ptr<IResolver<A, E>>& resolver) {
            RequirePromise(promise)->Then(
                [resolver](const A& value) { resolver->Resolve(value); },
                [resolver, catchReject](const E& error) { resolver->Resolve(catchReject(error)); });
        });
    }

private:
    template <PromiseHandle P>
    static const P& RequirePromise(const P& promise) {
        if (!promise) {
            throw platform::core::ArgumentNullError("promise");
        }
        return promise;
    }
};

}  // namespace corvalla::foundation::promises
