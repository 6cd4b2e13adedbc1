/*
 * Keeps the passes sorted by order and runs each through the error boundary. Disposing a pass only
 * empties its entry; Draw erases emptied entries after its walk, so removal in the middle of a
 * frame does not disturb the loop.
 */
#include "platform/sdl/DrawPasses.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::platform::sdl {

rx::DisposablePtr DrawPasses::Add(int order, Pass pass) {
    if (!pass) {
        throw core::ArgumentNullError("pass");
    }
    auto entry = std::make_shared<Entry>(Entry{order, std::move(pass)});
    // upper_bound inserts behind equal orders: with 0, 10, 10 in the list, another 10 goes last
    // and a 5 goes second.
    auto position = std::upper_bound(entries_.begin(), entries_.end(), entry,
                                     [](const auto& a, const auto& b) { return a->order < b->order; });
    entries_.insert(position, entry);
    // Held weakly, so disposing after the entry has gone does nothing.
    std::weak_ptr<Entry> weak = entry;
    return rx::Disposable::Create([weak] {
        if (auto e = weak.lock()) {
            e->pass = nullptr;
        }
    });
}

void DrawPasses::Draw(render::Renderer& renderer, engine::ErrorBoundary& errors) {
    // The copy shares its entries with the list: a pass added during the walk first draws in the
    // next Draw, while one removed before its turn is skipped.
    const auto snapshot = entries_;  // a pass may add or remove passes
    for (const auto& entry : snapshot) {
        if (entry->pass) {
            // A pass may dispose itself, which empties the entry's function; this copy keeps the
            // running one alive.
            auto pass = entry->pass;
            errors.Run("draw pass", [&] { pass(renderer); });
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->pass; });
}

bool DrawPasses::IsEmpty() const {
    // Emptied entries stay until the next Draw, so the size of the list does not tell.
    return std::none_of(entries_.begin(), entries_.end(),
                        [](const auto& entry) { return entry->pass != nullptr; });
}

}  // namespace corvalla::platform::sdl
