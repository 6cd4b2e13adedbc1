#pragma once

#include <deque>
#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "world/dining_room/ITableQueueProvider.h"

namespace corvalla::world::dining_room {

// The queue behind the four table queues (kitchen, waiter, bill, cleaning). Starts empty with
// every game scene; nothing of it is saved. The queue does not own its tables (the dining room
// does, and each table's machine holds its queues): a table gone meanwhile is skipped.
class AbstractTableQueueModel : public foundation::lifetime::AbstractDisposableFeature,
                                public virtual ITableQueueProvider {
public:
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    platform::rx::Observable<platform::rx::Unit> OnTableQueued() const override {
        return onTableQueued_.AsObservable();
    }
    void Enqueue(std::shared_ptr<interactions::ITableInteractionProvider> interaction) override;
    bool TryDequeue(std::shared_ptr<interactions::ITableInteractionProvider>& interaction) override;
    void Clear() override { tableQueue_.clear(); }

    std::size_t Count() const { return tableQueue_.size(); }

protected:
    AbstractTableQueueModel();

private:
    using Entry = std::weak_ptr<interactions::ITableInteractionProvider>;

    std::deque<Entry> tableQueue_;
    platform::rx::Subject<platform::rx::Unit> onTableQueued_;
};

}  // namespace corvalla::world::dining_room
