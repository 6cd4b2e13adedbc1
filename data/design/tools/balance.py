#!/usr/bin/env python3
"""Corvalla's balancing sheet: every value of the design tables, and the curves that make the
component tables. Run it to rewrite the JSON tables next to this folder:

    python3 data/design/tools/balance.py            # writes data/design/*.json
    python3 data/design/tools/pacing.py             # prints the pacing of a simulated player

Edit the numbers here, not the generated JSON, so the curves stay consistent.
"""
import json
import os
import sys

# Area types and table types, as the game numbers them.
DINING, CLEANING, KITCHEN, PARKING, LOBBY, POWER, OFFICE, BATHROOM, MILKSHAKE = range(1, 10)
SMALL, BIG = 0, 1
WAITER, CLEANER, CHEF, HOST = 1, 2, 3, 4
CASH = 0  # CostType of every price: the game has one currency


def nice(price):
    """Rounds a price to a number a player reads at a glance."""
    for limit, step in ((100, 1), (1_000, 5), (10_000, 50), (100_000, 500), (1_000_000, 5_000)):
        if price < limit:
            return round(price / step) * step
    return round(price / 50_000) * 50_000


class Component:
    """One upgradeable component: rows for levels 0..top.

    Levels up to `start` are free and owned by a new game (0 = not owned); each later level costs
    first_price * growth^(n - 1) for the n-th paid level. `values[level]` is the component's value
    at that level (not an increase over the level below). Power need: 0 at level 0, then
    power_base at level 1 and power_step more per further level.
    """

    def __init__(self, cid, start, top, first_price, growth, values, power_base=0, power_step=0):
        assert len(values) == top + 1, (cid, len(values), top)
        self.cid, self.start, self.top = cid, start, top
        self.first_price, self.growth = first_price, growth
        self.values = values
        self.power_base, self.power_step = power_base, power_step

    def cost(self, level):
        if level <= self.start:
            return 0
        return nice(self.first_price * self.growth ** (level - self.start - 1))

    def power(self, level):
        return 0 if level == 0 else self.power_base + self.power_step * (level - 1)

    def experience(self, level):
        # Levels a new game already owns grant nothing, so five stars stay reachable.
        return 0 if level <= self.start else 4 + level


VALUE_EXPONENT = 1.15  # cash values grow as v1 * level^1.15: slower than the prices


def cash_values(v1, top, whole=False):
    values = [0]
    for level in range(1, top + 1):
        value = v1 * level ** VALUE_EXPONENT
        values.append(int(round(value)) if whole else round(value, 2 if value < 100 else 0))
    return values


def share_values(start, total, top):
    """Shares of a duration saved, rising evenly to `total` at the top level. A component owned
    from the start saves nothing at its free level."""
    if start == 0:
        return [0.0] + [round(total * level / top, 3) for level in range(1, top + 1)]
    return [0.0, 0.0] + [round(total * (level - 1) / (top - 1), 3) for level in range(2, top + 1)]


def cash_components(sheet, growth, top, value_scale=1.0, price_scale=1.0, whole=False):
    return [Component(cid, start, top, first * price_scale, growth, cash_values(v1 * value_scale, top, whole), pb, ps)
            for cid, start, first, v1, pb, ps in sheet]


def share_components(sheet, growth, top):
    return [Component(cid, start, top, first, growth, share_values(start, total, top), pb, ps)
            for cid, start, first, total, pb, ps in sheet]


# ------------------------------------------------------------------------------------ components
# Cash components: id, start level, price of the first paid level, value at level 1,
# power at level 1, power per further level.

TABLE_SHEET = [
    (1, 1, 20, 4.0, 0, 0),      # Table
    (2, 1, 15, 2.0, 0, 0),      # Seat: the start-game tutorial's first upgrade
    (3, 1, 30, 2.0, 0, 0),      # Seat
    (4, 0, 90, 3.0, 0, 0),      # Plates
    (5, 0, 400, 5.0, 0, 0),     # Condiments
    (6, 0, 1800, 8.0, 0, 0),    # Drinks
    (7, 0, 6000, 13.0, 0, 0),   # Decoration
    (8, 0, 20000, 20.0, 0, 0),  # Drink Cooler
]
SMALL_TABLE = cash_components(TABLE_SHEET, 1.6, 10)
BIG_TABLE = cash_components(TABLE_SHEET, 1.6, 10, value_scale=2.2, price_scale=2.5)  # groups of four pay more

KITCHEN_SHEET = [
    (1, 1, 40, 5, 3, 1),        # Ovens
    (2, 1, 70, 3, 2, 1),        # Chopping Station
    (3, 0, 220, 4, 2, 1),       # Refrigerator
    (4, 0, 1000, 6, 2, 1),      # Refrigerator
    (5, 0, 4500, 9, 2, 1),      # Cupboards
    (6, 0, 15000, 14, 3, 1),    # Sink
    (7, 0, 40000, 22, 3, 2),    # Ventilation
    (8, 0, 100000, 34, 4, 2),   # Herb Garden
]
KITCHEN_COMPONENTS = cash_components(KITCHEN_SHEET, 1.6, 10, whole=True)  # the kitchen's values are whole cash

BATHROOM_SHEET = [
    (1, 1, 60, 2.0, 3, 1),      # Stalls (toilet 1, usable from the start)
    (2, 0, 300, 2.0, 3, 1),     # Stalls (toilet 2)
    (3, 1, 45, 1.0, 2, 1),      # Sink (wash basin 1, usable from the start)
    (4, 0, 200, 1.0, 2, 1),     # Sink
    (5, 0, 800, 1.5, 2, 1),     # Sink
    (6, 0, 2500, 3.0, 1, 1),    # Hand Towels
    (7, 0, 9000, 5.0, 2, 1),    # Ventilation
    (8, 0, 30000, 8.0, 1, 1),   # Decoration
    (9, 0, 100000, 12.0, 2, 1), # Hand Dryer
]
BATHROOM_COMPONENTS = cash_components(BATHROOM_SHEET, 1.62, 8)

# Share components: id, start level, price of the first paid level, share saved at the top level,
# power at level 1, power per further level. Each room's shares add up to 60 % at most, so its
# durations never reach zero.
LOBBY_SHEET = [
    (1, 1, 60, 0.12, 2, 1),     # Desk
    (2, 0, 150, 0.08, 1, 1),    # Computer
    (3, 0, 400, 0.08, 1, 1),    # Computer
    (4, 0, 1200, 0.06, 1, 1),   # Phone
    (5, 0, 3500, 0.06, 1, 1),   # Phone
    (6, 0, 10000, 0.05, 1, 1),  # Decoration
    (7, 0, 30000, 0.07, 2, 1),  # TV
    (8, 0, 90000, 0.08, 2, 1),  # Jukebox
]
LOBBY_COMPONENTS = share_components(LOBBY_SHEET, 1.72, 8)

CLEANING_SHEET = [
    (1, 1, 150, 0.15, 2, 1),    # Vacuum
    (2, 0, 400, 0.15, 1, 1),    # Vacuum
    (3, 0, 1500, 0.15, 1, 1),   # Trolley
    (4, 0, 5000, 0.15, 1, 1),   # Products
]
CLEANING_COMPONENTS = share_components(CLEANING_SHEET, 1.8, 6)

# Generators: power supplied per level. The big one runs from the start; the small ones are bought.
# At their top levels they supply about a quarter more than every other component needs at its top.
GENERATORS = [
    Component(1, 1, 10, 350, 1.85, [0, 14, 22, 30, 39, 48, 58, 68, 79, 90, 102]),  # Big Generator
    Component(2, 0, 8, 40, 1.85, [0, 8, 14, 21, 29, 38, 48, 59, 70]),              # Small Generator (tutorial)
    Component(3, 0, 8, 1500, 1.85, [0, 10, 18, 27, 37, 48, 60, 72, 85]),           # Small Generator
    Component(4, 0, 8, 12000, 1.85, [0, 12, 21, 31, 42, 54, 67, 81, 96]),          # Small Generator
]

# ------------------------------------------------------------------------------------ the day
TICK_SECONDS = 1.0           # one game minute per real second: a game day lasts 24 real minutes
OPEN_AT, CLOSE_AT = 360, 1380  # 06:00 to 23:00
START_AT = 540               # a new game starts at 09:00, during opening hours and every shift
PHASES = [  # (phase, first minute, last minute); Dawn 0, Morning 1, Midday 2, Afternoon 3, Evening 4, Night 5
    (5, 0, 239), (0, 240, 419), (1, 420, 659), (2, 660, 839), (3, 840, 1079), (4, 1080, 1259), (5, 1260, 1440)]

# ------------------------------------------------------------------------------------ economy
START_CASH = 150
LOBBY_INCOME = 3             # per welcomed group; upgrades make the lobby faster, not richer
WELCOME_SECONDS, EAT_SECONDS, COOK_SECONDS, CLEAN_SECONDS, TOILET_SECONDS = 8, 12, 12, 8, 5
SPAWN_SECONDS = 6
TOILET_CHANCE = 40           # percent of groups that visit the restroom
SMALL_TABLE_PRICES = [0, 400]                        # the first small table is open from the start
BIG_TABLE_PRICES = [2500, 15000, 120000, 600000]
ROOM_PRICES = {DINING: 0, CLEANING: 0, KITCHEN: 0, PARKING: 250000, LOBBY: 0, POWER: 0, OFFICE: 0,
               BATHROOM: 75, MILKSHAKE: 500000}
START_UNLOCKED = {DINING, CLEANING, KITCHEN, LOBBY, POWER, OFFICE}  # the restroom is the tutorial's
STAFF = {  # hire, daily wage, min, max, shift start, shift end, commute minutes
    WAITER: (150, 50, 1, 4, 360, 1380, 30),
    CLEANER: (120, 20, 1, 3, 240, 720, 30),   # cleans before opening: from Dawn, while tables stay clean
    CHEF: (200, 60, 1, 3, 360, 1380, 30),
    HOST: (600, 80, 1, 2, 360, 1380, 30),
}
IDLE_FACTORS = [0.30, 0.35, 0.40, 0.45, 0.50, 0.60]  # by star rating 0..5


def component_rows(area, components, price="Cost", value="ValueIncrease", power="PowerConsumption",
                   area_column="AreaId", id_column="ComponentId"):
    rows = []
    for component in components:
        for level in range(component.top + 1):
            row = {area_column: area, id_column: component.cid, "Level": level, "CostType": CASH,
                   price: component.cost(level), value: component.values[level]}
            if power:
                row[power] = component.power(level)
            row["ExperienceGain"] = component.experience(level)
            rows.append(row)
    return rows


def tables():
    return {
        "ActorBehaviourEntity": [{"PostBillDelaySeconds": 1.5, "ToiletDecisionSuccessChance": TOILET_CHANCE,
                                  "ManagerIdleMinSeconds": 4, "ManagerIdleMaxSeconds": 10}],
        "ActorEntity": [  # speeds in world units per second; patience in seconds
            {"ActorType": 0, "MoveSpeed": 1.6, "MaxWaitTimeSeconds": 60},   # guests
            {"ActorType": 1, "MoveSpeed": 2.2, "MaxWaitTimeSeconds": 60},   # staff
            {"ActorType": 2, "MoveSpeed": 1.3, "MaxWaitTimeSeconds": 90},   # VIP guest
            {"ActorType": 3, "MoveSpeed": 1.0, "MaxWaitTimeSeconds": 30},   # manager
        ],
        "AdCampaignEntity": [{"MaxBoostTimeInSeconds": 14400, "BoostTimeInSeconds": 1800, "BoostFactor": 2}],
        "AreaBaseValuesEntity": [
            {"AreaId": DINING, "IncomeAmount": 0, "DurationSeconds": EAT_SECONDS},
            {"AreaId": CLEANING, "IncomeAmount": 0, "DurationSeconds": CLEAN_SECONDS},
            {"AreaId": KITCHEN, "IncomeAmount": 0, "DurationSeconds": COOK_SECONDS},
            {"AreaId": PARKING, "IncomeAmount": 0, "DurationSeconds": 0},
            {"AreaId": LOBBY, "IncomeAmount": LOBBY_INCOME, "DurationSeconds": WELCOME_SECONDS},
            {"AreaId": POWER, "IncomeAmount": 0, "DurationSeconds": 0},
            {"AreaId": OFFICE, "IncomeAmount": 0, "DurationSeconds": 0},
            {"AreaId": BATHROOM, "IncomeAmount": 0, "DurationSeconds": TOILET_SECONDS},
            {"AreaId": MILKSHAKE, "IncomeAmount": 0, "DurationSeconds": 0},
        ],
        "AreaStaffEntity": [
            {"StaffType": kind, "HireCost": hire, "DailyWage": wage, "MinStaff": low, "MaxStaff": high,
             "StartShiftAtMinute": start, "EndShiftAtMinute": end, "CommuteMinutes": commute}
            for kind, (hire, wage, low, high, start, end, commute) in sorted(STAFF.items())],
        "BathroomEntity": component_rows(BATHROOM, BATHROOM_COMPONENTS),
        "BigTableEntity": component_rows(DINING, BIG_TABLE),
        "CleaningEntity": component_rows(CLEANING, CLEANING_COMPONENTS),
        "CollectibleCashEntity": [{"TapJarIntervalSeconds": 15, "TapJarCashFactor": 2, "MaxCashAmount": 100}],
        "CustomerSpawnGlobalParamEntity": [{"UseDynamic": True, "SpawnIntervalSeconds": SPAWN_SECONDS}],
        "CustomerSpawnSizesEntity": [{"TableType": SMALL, "EntityCount": 2}, {"TableType": BIG, "EntityCount": 4}],
        "CustomerThroughputEntity": [{"WaiterWalkTimeSeconds": 8, "CustomerWalkTimeSeconds": 8}],
        "DynamicCustomerSpawnEntity": [{"MinWeight": 0.1}],
        "IdleEarningFactorsEntity": [{"StarLevel": s, "IdleCashFactor": f} for s, f in enumerate(IDLE_FACTORS)],
        "IdleTimeEntity": [{"MinIdleSeconds": 60, "MaxIdleSeconds": 14400}],
        "InitialValuesEntity": [{"StartCashAmount": START_CASH, "StartAtMinute": START_AT}],
        "InstantCashCharacterEntity": [{"MinDailyIncomeFactor": 1.0, "MaxDailyIncomeFactor": 2.0,
                                        "SpawnIntervalHours": 4, "AvailableForSeconds": 90}],
        "KitchenEntity": component_rows(KITCHEN, KITCHEN_COMPONENTS, price="UpgradeCost"),
        "LobbyEntity": component_rows(LOBBY, LOBBY_COMPONENTS, value="CycleSpeed", power="PowerCost"),
        "OpeningHoursEntity": [{"OpenAtMinute": OPEN_AT, "CloseAtMinute": CLOSE_AT,
                                "EntranceOpensAtMinutes": 210, "EntranceClosesAtMinutes": 0}],
        "PowerGeneratorEntity": component_rows(POWER, GENERATORS, value="PowerGain", power=None,
                                               area_column="AreaID", id_column="ComponentID"),
        "RoomsEntity": [{"AreaId": area, "Cost": ROOM_PRICES[area], "StartUnlocked": area in START_UNLOCKED}
                        for area in range(DINING, MILKSHAKE + 1)],
        "SmallTableEntity": component_rows(DINING, SMALL_TABLE),
        "StaticCustomerSpawnEntity": [{"TableType": SMALL, "Weight": 2}, {"TableType": BIG, "Weight": 1}],
        "TablesEntity": [{"TableType": SMALL, "ActorSlots": 2}, {"TableType": BIG, "ActorSlots": 4}],
        "TableUnlockCostsEntity":
            [{"TableType": SMALL, "Slot": n, "UnlockCost": p} for n, p in enumerate(SMALL_TABLE_PRICES, 1)]
            + [{"TableType": BIG, "Slot": n, "UnlockCost": p} for n, p in enumerate(BIG_TABLE_PRICES, 1)],
        "TimeSkipEntity": [{"StartAtMinute": 1380, "EndAtMinute": 1439, "RemindAtMinute": 1410, "SkipToMinute": 300}],
    }


def game_time():
    return {"TickIntervalSeconds": TICK_SECONDS,
            "GameTimeRanges": [{"Phase": p, "MinuteRange": {"From": f, "To": t}} for p, f, t in PHASES]}


def write(directory):
    for name, rows in tables().items():
        with open(os.path.join(directory, name + ".json"), "w") as file:
            file.write('{"Params": [\n' + ",\n".join("  " + json.dumps(row) for row in rows) + "\n]}\n")
    with open(os.path.join(directory, "GameTimeDataSource.json"), "w") as file:
        file.write(json.dumps(game_time(), indent=2) + "\n")


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    write(target)
    print("wrote", len(tables()) + 1, "design assets to", os.path.normpath(target))
