#!/usr/bin/env python3
"""A rough pacing check of the balancing sheet: a greedy player who always buys what raises the
income most per cash spent, playing one long first session and then three 20-minute sessions a
day, away at least four hours in between (the most idle time paid). It prints when the milestones
fall. The restaurant model is coarse (steady rates, no walking), so read the figures as pacing,
not as exact times.

    python3 data/design/tools/pacing.py
"""
import copy

from balance import *

TABLE_TURNOVER = 3 + COOK_SECONDS + 3 + EAT_SECONDS + 3 + 1.5  # walk, cook, serve, eat, bill, leave
WAITER_SECONDS_PER_GROUP = 6.0
AREAS = {KITCHEN: KITCHEN_COMPONENTS, LOBBY: LOBBY_COMPONENTS, CLEANING: CLEANING_COMPONENTS,
         BATHROOM: BATHROOM_COMPONENTS, POWER: GENERATORS}
TYPE_COMPONENTS = {SMALL: SMALL_TABLE, BIG: BIG_TABLE}


class Restaurant:
    def __init__(self):
        self.cash = START_CASH
        self.rooms = {area: area in START_UNLOCKED for area in range(DINING, MILKSHAKE + 1)}
        self.levels = {(area, c.cid): c.start for area, comps in AREAS.items() for c in comps}
        self.tables = [[SMALL, True], [SMALL, False]] + [[BIG, False] for _ in BIG_TABLE_PRICES]
        self.table_levels = [{c.cid: c.start for c in TYPE_COMPONENTS[t]} for t, _ in self.tables]
        self.staff = {kind: values[2] for kind, values in STAFF.items()}
        self.experience = 0
        self.minute = START_AT
        self.seconds = 0.0

    def value(self, area):
        return sum(AREAS[a][cid - 1].values[level] for (a, cid), level in self.levels.items() if a == area)

    def table_income(self, index):
        kind = self.tables[index][0]
        return sum(c.values[self.table_levels[index][c.cid]] for c in TYPE_COMPONENTS[kind])

    def spare_power(self):
        used = sum(AREAS[a][cid - 1].power(level) for (a, cid), level in self.levels.items()
                   if a != POWER and self.rooms[a])
        return int(self.value(POWER)) - used

    def max_experience(self):
        total = sum(c.experience(level) for comps in AREAS.values() for c in comps for level in range(c.top + 1))
        for kind, prices in ((SMALL, SMALL_TABLE_PRICES), (BIG, BIG_TABLE_PRICES)):
            total += len(prices) * sum(c.experience(l) for c in TYPE_COMPONENTS[kind] for l in range(c.top + 1))
        return total

    def stars(self):
        return min(5, int(self.experience / (self.max_experience() / 5)))

    def counts(self):
        return (sum(1 for t, u in self.tables if u and t == SMALL), sum(1 for t, u in self.tables if u and t == BIG))

    def average_income(self, kind):
        incomes = [self.table_income(i) for i, (t, u) in enumerate(self.tables) if u and t == kind]
        return sum(incomes) / len(incomes) if incomes else 0

    def rate(self):
        """Cash per real second while open: guests served times what a group pays, plus tips."""
        small, big = self.counts()
        weight_small, weight_big = max(small / (small + big), 0.1), max(big / (small + big), 0.1)
        share_big = weight_big / (weight_small + weight_big)
        welcome = (1 - self.value(LOBBY)) * WELCOME_SECONDS
        arrivals = min(1 / SPAWN_SECONDS, self.staff[HOST] / welcome)
        big_at_big = min(arrivals * share_big, big / TABLE_TURNOVER)
        small_at_small = min(arrivals * (1 - share_big), small / TABLE_TURNOVER)
        small_at_big = min(arrivals * (1 - share_big) - small_at_small, big / TABLE_TURNOVER - big_at_big)
        served = small_at_small + small_at_big + big_at_big
        staff_cap = min(self.staff[CHEF] / COOK_SECONDS, self.staff[WAITER] / WAITER_SECONDS_PER_GROUP)
        scale = min(1.0, staff_cap / served) if served else 0
        fee = self.value(BATHROOM) * TOILET_CHANCE / 100 if self.rooms[BATHROOM] else 0  # pairs only
        common = LOBBY_INCOME + self.value(KITCHEN)
        cash = scale * (small_at_small * (common + self.average_income(SMALL) + fee)
                        + small_at_big * (common + self.average_income(BIG) + fee)
                        + big_at_big * (common + self.average_income(BIG)))
        tips = min(2 * (small + big) / 15, 100 / 60)
        return cash + tips

    def idle_rate(self):
        """The game's own estimate of income per second while away, star factor included."""
        lobby_rate = 1 / ((1 - self.value(LOBBY)) * WELCOME_SECONDS)
        process = EAT_SECONDS + COOK_SECONDS / self.staff[CHEF] + 8 / self.staff[WAITER] + 8
        small, big = self.counts()
        weights = {SMALL: max(small / (small + big), 0.1), BIG: max(big / (small + big), 0.1)}
        unlocked = {SMALL: small, BIG: big}
        by_type = {k: min(lobby_rate, unlocked[k] / process * weights[k]) for k in (SMALL, BIG)}
        groups = min(lobby_rate, sum(by_type.values()) / 2)
        tables = 0
        for kind in (SMALL, BIG):
            if unlocked[kind]:
                incomes = [self.table_income(i) for i, (t, _) in enumerate(self.tables) if t == kind]
                tables += by_type[kind] * (sum(incomes) / len(incomes) + self.value(KITCHEN))
        restroom = groups * self.value(BATHROOM) * TOILET_CHANCE / 100
        return (lobby_rate * LOBBY_INCOME + tables + restroom) * IDLE_FACTORS[self.stars()]

    def daily_wages(self):
        return sum(STAFF[kind][1] * count for kind, count in self.staff.items())

    # --------------------------------------------------------------------------- purchases
    def offers(self):
        offers = []
        for (area, cid), level in self.levels.items():
            comp = AREAS[area][cid - 1]
            if level < comp.top and (self.rooms[area] or area == POWER):
                offers.append(("level", area, cid, comp.cost(level + 1), comp.power(level + 1) - comp.power(level),
                               comp.experience(level + 1)))
        for index, (kind, unlocked) in enumerate(self.tables):
            for comp in TYPE_COMPONENTS[kind] if unlocked else []:
                level = self.table_levels[index][comp.cid]
                if level < comp.top:
                    offers.append(("table level", index, comp.cid, comp.cost(level + 1), 0, comp.experience(level + 1)))
        for kind, prices in ((SMALL, SMALL_TABLE_PRICES), (BIG, BIG_TABLE_PRICES)):
            owned = self.counts()[kind]
            if owned < len(prices):
                offers.append(("table", kind, None, prices[owned], 0, 0))
        for area in (CLEANING, BATHROOM):
            if not self.rooms[area]:
                need = sum(c.power(c.start) for c in AREAS[area])
                offers.append(("room", area, None, ROOM_PRICES[area], need, 0))
        for kind in (WAITER, CHEF, HOST, CLEANER):
            if self.staff[kind] < STAFF[kind][3] and (kind != CLEANER or self.rooms[CLEANING]):
                offers.append(("hire", kind, None, STAFF[kind][0], 0, 0))
        return offers

    def buy(self, offer):
        kind, a, b = offer[:3]
        if kind == "level":
            self.levels[(a, b)] += 1
        elif kind == "table level":
            self.table_levels[a][b] += 1
        elif kind == "table":
            next(t for t in self.tables if t[0] == a and not t[1])[1] = True
        elif kind == "room":
            self.rooms[a] = True
        else:
            self.staff[a] += 1
        self.experience += offer[5]

    def gain(self, *offers):
        saved = copy.deepcopy(self.__dict__)
        before = self.rate()
        for offer in offers:
            self.buy(offer)
        after = self.rate()
        self.__dict__ = saved
        return after - before

    def choose(self):
        """The offer with the best income gain per cash; tables and staff are also judged in pairs,
        since a new table may need a new hand to pay off. A blocked best offer buys power first."""
        offers = self.offers()
        growth = [o for o in offers if o[0] in ("table", "hire")]
        best, blocked = None, None
        for offer in offers:
            if offer[0] == "level" and offer[1] == POWER:
                continue
            price = max(offer[3], 1)
            score = self.gain(offer) / price
            if offer[0] in ("table", "hire"):
                score = max([score] + [self.gain(offer, o) / (price + o[3]) for o in growth if o is not offer])
            if offer[0] == "room":
                score += 0.02 / price
            if offer[0] in ("level", "table level") and score <= 1e-12:
                score = 0.00002 * offer[5] / price  # no income of its own: bought for the stars
            if offer[4] <= self.spare_power():
                best = max(best, (score, offer)) if best else (score, offer)
            else:
                blocked = max(blocked, (score, offer)) if blocked else (score, offer)
        if blocked and (best is None or blocked[0] > best[0]):
            generators = [o for o in offers if o[0] == "level" and o[1] == POWER]
            if generators:
                return min(generators, key=lambda o: o[3])
        return best[1] if best else None

    # --------------------------------------------------------------------------- time
    def play_one_minute(self):
        self.minute = (self.minute + 1) % 1440
        if OPEN_AT < self.minute < CLOSE_AT:
            self.cash += self.rate() * TICK_SECONDS
        for kind, (_, wage, _, _, _, end, _) in STAFF.items():
            if self.minute == end + 1:
                self.cash -= min(self.cash, wage * self.staff[kind])
        self.seconds += TICK_SECONDS

    def return_after(self, seconds):
        seconds = min(seconds, 14400)
        days = seconds / TICK_SECONDS / 1440
        earned = round(days * (CLOSE_AT - OPEN_AT)) * TICK_SECONDS * self.idle_rate()
        wages = int(days) * self.daily_wages()
        self.cash += earned
        self.cash -= min(self.cash, wages)
        return earned, wages


def milestone(r, offer):
    kind, what = offer[0], offer[1]
    if kind == "table":
        return f"{'small' if what == SMALL else 'big'} table {r.counts()[what]}"
    if kind == "room":
        return "restroom" if what == BATHROOM else "cleaning room"
    if kind == "hire":
        return f"{ {WAITER: 'waiter', CLEANER: 'cleaner', CHEF: 'chef', HOST: 'host'}[what]} no. {r.staff[what]}"
    return "first upgrade"


def main():
    r = Restaurant()
    # The start-game tutorial: the seat upgrade, the restroom and the first small generator,
    # paid from the start cash and the tutorial group's lobby, table and kitchen incomes.
    for offer in (("table level", 0, 2, 0, 0, SMALL_TABLE[1].experience(2)), ("room", BATHROOM, None, 0, 0, 0),
                  ("level", POWER, 2, 0, 0, GENERATORS[1].experience(1))):
        r.buy(offer)
    r.cash = (START_CASH + LOBBY_INCOME + r.table_income(0) + r.value(KITCHEN) - SMALL_TABLE[1].cost(2)
              - ROOM_PRICES[BATHROOM] - GENERATORS[1].cost(1))
    r.seconds = 240
    print(f"after the tutorial: cash {r.cash:.0f}, power spare {r.spare_power()}")

    sessions = [(60, 5)] + [(20, 5), (20, 5), (20, 12)] * 40  # (minutes played, hours away)
    milestones = {}
    target = r.choose()
    day = 1
    for minutes, hours_away in sessions:
        end = r.seconds + minutes * 60
        while r.seconds < end:
            r.play_one_minute()
            while target and r.cash >= target[3]:
                r.cash -= target[3]
                r.buy(target)
                milestones.setdefault(milestone(r, target), (r.seconds, day))
                if r.stars():
                    milestones.setdefault(f"star {r.stars()}", (r.seconds, day))
                target = r.choose()
            if target is None:
                milestones.setdefault("everything bought", (r.seconds, day))
        r.return_after(hours_away * 3600)
        if hours_away == 12:
            print(f"day {day:2}: {r.seconds / 3600:5.1f} h played, {r.rate() * 60:8.0f}/min while open, "
                  f"away {r.idle_rate() * 60:7.0f}/min, stars {r.stars()}, wages {r.daily_wages()}/day")
            day += 1
    for name, (seconds, on_day) in sorted(milestones.items(), key=lambda item: item[1]):
        print(f"{seconds / 60:7.1f} min played (day {on_day:2})  {name}")


if __name__ == "__main__":
    main()
