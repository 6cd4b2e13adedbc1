/*
 * Reuses views by moving them between a free list and their users. Spawn takes a free view or
 * makes one, resets and activates it, and leaves a callback in the caller's bag; Despawn, reached
 * from that callback or from DespawnIfSpawned, deactivates the view and puts it back. The lists
 * and the spawn numbers live in a shared State that the callbacks hold only weakly, so a bag may
 * end after the pool has gone.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/logging/ILogger.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "shell/views/IPooledView.h"
#include "shell/views/IViewPool.h"
#include "shell/views/ViewTemplate.h"

namespace corvalla::shell::views {

// IViewPool over a view template, bound in a scope (TemplateInstallerExtensions::BindViewPool).
// Its instances are made through the scope's container and kept under one object of the scope's
// scene named after the view type followed by "Pool"; initialSize of them are made at once.
// A spawn's bag returns that spawn only, and a view that never came from this pool is refused
// with a log line rather than taken in.
template <class TView>
class ViewPool final : public IViewPool<TView> {
public:
    using Interfaces = platform::di::Interfaces<IViewPool<TView>>;
    using Dependencies =
        platform::di::Deps<platform::di::Context, platform::engine::Scene, foundation::logging::ILogger,
                           platform::di::Arg<ViewTemplate<TView>>, platform::di::Arg<int>>;

    // Throws ArgumentOutOfRangeError for a negative initialSize.
    ViewPool(platform::di::Context& context, std::shared_ptr<platform::engine::Scene> scene,
             std::shared_ptr<foundation::logging::ILogger> logger, ViewTemplate<TView> viewTemplate,
             int initialSize)
        : state_(
              std::make_shared<State>(context.weak_from_this(), std::move(logger), std::move(viewTemplate))) {
        if (!scene) {
            throw platform::core::ArgumentNullError("scene");
        }
        // The logger parameter was moved into the state above, so the stored pointer is the one to
        // check.
        if (!state_->logger) {
            throw platform::core::ArgumentNullError("logger");
        }
        if (initialSize < 0) {
            throw platform::core::ArgumentOutOfRangeError("initialSize",
                                                          "A pool cannot start with fewer than 0 views");
        }
        // Must exist before the loop below, because Make places each new view under it.
        state_->group = scene->CreateObject(ShortName() + "Pool");
        for (int i = 0; i < initialSize; ++i) {
            state_->free.push_back(state_->Make());
        }
    }

    // Only the free list is consulted, so a null view or one from elsewhere also counts as
    // spawned.
    bool IsSpawned(const std::shared_ptr<TView>& view) const override { return !state_->IsFree(view); }

    void DespawnIfSpawned(const std::shared_ptr<TView>& view) override { state_->Despawn(view); }

    std::shared_ptr<TView> Spawn(foundation::lifetime::IDisposer& disposer) override {
        std::shared_ptr<TView> view = state_->TakeFree();
        // Reset while the view is still inactive, so it does not become active with its last
        // user's content. Views that do not implement IPooledView skip this step.
        if (auto pooled = std::dynamic_pointer_cast<IPooledView>(view)) {
            pooled->ResetView();
        }
        if (auto object = view->GetSceneObject()) {
            object->SetActive(true);
        }
        // The bag returns this spawn only: a view returned early and spawned again for someone
        // else stays with its new owner.
        const std::uint64_t spawn = ++state_->spawns;
        // Say a view is spawned as 1, returned early and spawned again as 2. When the first bag
        // ends, 2 differs from 1 and the view stays; when the second ends, 2 matches and it is
        // returned.
        state_->currentSpawn[view.get()] = spawn;
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<TView> weakView = view;
        // Comes after the activation and the numbering, because a bag that has already ended can
        // run the callback at once: it then finds its number and the view ends up inactive and
        // free.
        foundation::lifetime::DisposerExtensionsUtil::OnDisposal(disposer, [weakState, weakView, spawn] {
            auto state = weakState.lock();
            auto spawned = weakView.lock();
            // The number still matches if the view was returned early and not spawned again;
            // Despawn then sees that it is free and does nothing.
            if (state && spawned && state->currentSpawn[spawned.get()] == spawn) {
                state->Despawn(spawned);
            }
        });
        return view;
    }

    // Counts each instance made so far, including those destroyed since, as members is not pruned.
    std::size_t TotalCount() const { return state_->members.size(); }
    // Views destroyed while free are still counted until the next spawn drops them.
    std::size_t FreeCount() const { return state_->free.size(); }

private:
    struct State {
        State(std::weak_ptr<platform::di::Context> owner, std::shared_ptr<foundation::logging::ILogger> log,
              ViewTemplate<TView> made)
            : context(std::move(owner)), logger(std::move(log)), viewTemplate(std::move(made)) {}

        std::weak_ptr<platform::di::Context> context;
        std::shared_ptr<foundation::logging::ILogger> logger;
        ViewTemplate<TView> viewTemplate;
        std::shared_ptr<platform::engine::SceneObject> group;
        // Weak, so that remembering a view for the membership check does not keep it alive.
        std::vector<std::weak_ptr<TView>> members;  // every instance this pool made
        std::vector<std::shared_ptr<TView>> free;
        // Keyed by address and overwritten at each spawn. Numbers start at 1, so the 0 that a
        // missing key yields matches no spawn.
        std::map<const TView*, std::uint64_t> currentSpawn;  // the latest spawn of each instance
        std::uint64_t spawns = 0;

        // Gives an inactive view that is listed as a member but not as free: the constructor adds
        // it to the free list, while TakeFree hands it straight out. Throws when the context has
        // ended.
        std::shared_ptr<TView> Make() {
            auto owner = context.lock();
            if (!owner) {
                throw platform::core::InvalidOperationError("The view pool of '" + viewTemplate.Name() +
                                                            "' outlived its context");
            }
            auto view = viewTemplate.Instantiate(*owner, group);
            if (auto object = view->GetSceneObject()) {
                object->SetActive(false);
            }
            members.push_back(view);
            return view;
        }

        std::shared_ptr<TView> TakeFree() {
            // Free views can be destroyed from outside, for example along with their parent
            // object; they are dropped here so that Spawn does not hand one out.
            std::erase_if(free, [](const std::shared_ptr<TView>& view) { return IsGone(view); });
            if (free.empty()) {
                return Make();
            }
            // The view returned last is reused first.
            auto view = free.back();
            free.pop_back();
            return view;
        }

        bool IsFree(const std::shared_ptr<TView>& view) const {
            return std::find(free.begin(), free.end(), view) != free.end();
        }

        bool IsMember(const std::shared_ptr<TView>& view) const {
            // An expired member locks to null and would equal a null view, so Despawn rules out
            // null before asking.
            return std::any_of(members.begin(), members.end(),
                               [&](const std::weak_ptr<TView>& member) { return member.lock() == view; });
        }

        void Despawn(const std::shared_ptr<TView>& view) {
            // The free check stops a second return from listing a view twice, which would give it
            // to two users. The gone check also guarantees the object used below.
            if (IsGone(view) || IsFree(view)) {
                return;
            }
            if (!IsMember(view)) {
                foundation::logging::LoggerExtensions::Error(
                    *logger,
                    "A view that did not come from the pool of '{0}' cannot be despawned into it; ignored.",
                    viewTemplate.Name());
                return;
            }
            auto object = view->GetSceneObject();
            object->SetActive(false);
            // A user may have moved the view under another parent. If the group itself is gone,
            // the view keeps its parent and still becomes free.
            if (group && !group->IsDestroyed() && object->Parent() != group) {
                object->SetParent(group, false);
            }
            free.push_back(view);
        }

        static bool IsGone(const std::shared_ptr<TView>& view) {
            if (!view) {
                return true;
            }
            auto object = view->GetSceneObject();
            return !object || object->IsDestroyed();
        }
    };

    static std::string ShortName() {
        const std::string& name = platform::di::TypeName<TView>();
        // Keeps what follows the last separator: in "a::b::CoinView" it is found at 4, so the name
        // from 6 on is "CoinView" and the group is called "CoinViewPool".
        const auto separator = name.rfind("::");
        return separator == std::string::npos ? name : name.substr(separator + 2);
    }

    std::shared_ptr<State> state_;
};

}  // namespace corvalla::shell::views
