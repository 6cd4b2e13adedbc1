/*
 * Runs the real staff and cash objects in one dependency context over in-memory save records and
 * design rows, so that a test can move the clock and read what became of the cash and the staff.
 * The constructor fills the records, the cash and the clock, binds them, installs the staff
 * bindings, and starts the context before it resolves the two interfaces the tests use. The
 * destructor ends that context. The tests keep hold of the same record, clock and cash objects
 * that the context works on.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/staff/AllAreaStaffPersistence.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "economy/support/ClockStub.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/di/Context.h"
#include "platform/rx/ManualScheduler.h"

namespace corvalla::economy::staff::testing {

using Row = shell::design::AreaStaffEntity::Param;
using Record = shell::savegame::AreaStaffSavegame;

// {type, hire cost, daily wage, min, max, shift start, shift end, commute}
inline Row StaffRow(StaffType type, double wage, int minStaff = 1, int maxStaff = 5, double hireCost = 100) {
    // The arguments come in another order than the row: the hire cost is last here but second
    // there. StaffRow(Waiter, 50) gives a hire cost of 100, a wage of 50, one to five staff and a
    // shift from minute 480 (8:00) to 1020 (17:00), so minute 1021 is just past its end.
    return {static_cast<int>(type), hireCost, wage, minStaff, maxStaff, 480, 1020, 30};
}

// The staff of a game scene over stored records, design rows and a cash amount, with the clock in
// the test's hand (at minute 600 of the day, inside the shift, unless told otherwise).
class StaffRig {
public:
    StaffRig(std::vector<Row> rows, std::vector<Record> records, double cash, double startMinute = 600) {
        auto table = std::make_shared<shell::design::AreaStaffEntity>();
        table->Params = std::move(rows);
        staffRecord->AllAreaStaffSavegames = std::move(records);
        SetCash(cash);
        // Set before the context starts, so that the staff objects begin at this minute and not at
        // the stub's zero.
        clock->SetMinute(startMinute);

        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Bind<IAreaStaffData>().FromInstance(std::make_shared<AreaStaffImporter>(table));
        context->Bind<IAllAreaStaffPersistence>().FromInstance(
            std::make_shared<AllAreaStaffPersistence>(staffRecord));
        context->Bind<game_time::IGameTimeProvider>().FromInstance(clock);
        context->Bind<platform::rx::IScheduler>().FromInstance(scheduler);
        // One model stands behind both interfaces, so what is spent through the modifier shows in
        // the provider and in Cash().
        context->Bind<cash::ICashProvider, cash::ICashModifier>().FromInstance(cashModel);
        context->Install<AreaStaffInstaller>();
        // The cash persistence is not bound in the context, so it is initialized by hand here,
        // before Start.
        cashPersistence->Initialize();
        context->Start();
        collection = context->Resolve<IAreaStaffCollectionProvider>();
        payments = context->Resolve<IAreaStaffPaymentNotificationProvider>();
    }
    ~StaffRig() { context->End(); }

    double Cash() const { return cashModel->Amount().Value(); }
    void SetCash(double cash) { cashPersistence->Cash().SetValue(cash); }
    // The reference points into what the collection holds, so it must not be kept longer than the
    // rig.
    const IAreaStaffProvider& Provider(StaffType type) const {
        return *collection->AreaStaffBundlesByStaffType().at(type)->Provider();
    }
    IAreaStaffModifier& Modifier(StaffType type) const {
        return *collection->AreaStaffBundlesByStaffType().at(type)->Modifier();
    }
    int Hired(StaffType type) const { return Provider(type).HiredStaff().Value(); }
    std::vector<bool> HiredFlags(StaffType type) const {
        std::vector<bool> flags;
        for (const auto& member : Provider(type).StaffMembers().Items()) {
            flags.push_back(member->Provider()->IsHired().Value());
        }
        return flags;
    }

    // The initializers run in the order of declaration: the cash persistence needs the bag and the
    // cash record, and the cash model needs the persistence. Moving one above what it uses would
    // hand it an empty pointer.
    std::shared_ptr<foundation::lifetime::Disposer> bag = economy::testing::MakeBag();
    std::shared_ptr<shell::savegame::AllAreaStaffSavegame> staffRecord =
        std::make_shared<shell::savegame::AllAreaStaffSavegame>();
    std::shared_ptr<shell::savegame::CashSavegame> cashRecord =
        std::make_shared<shell::savegame::CashSavegame>();
    std::shared_ptr<cash::CashPersistence> cashPersistence =
        std::make_shared<cash::CashPersistence>(cashRecord, bag);
    std::shared_ptr<cash::CashModel> cashModel = std::make_shared<cash::CashModel>(
        cashPersistence, std::make_shared<economy::testing::RecordingLogger>());
    std::shared_ptr<economy::testing::ClockStub> clock = std::make_shared<economy::testing::ClockStub>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<IAreaStaffCollectionProvider> collection;
    std::shared_ptr<IAreaStaffPaymentNotificationProvider> payments;
};

}  // namespace corvalla::economy::staff::testing
