#include "core/dispo/PeakToolTip.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QDate kDay(2026, 3, 10);

int Ms(int hours, int minutes)
{
    return (hours * 60 + minutes) * 60 * 1000;
}

TATAuftr Item(DayItemKind kind, int number, double quantity, QDate from, int fromMs, QDate to, int toMs)
{
    TATAuftr item;
    item.kind = kind;
    item.iTClass_AuftrNr = number;
    item.dTClass_DatumVon = from;
    item.dTClass_ZeitVon = fromMs;
    item.dTClass_DatumBis = to;
    item.dTClass_ZeitBis = toMs;
    item.dbTClass_Verfuegbare_Gesammt_Menge = quantity;
    return item;
}

TATAuftr SameDay(DayItemKind kind, int number, double quantity, int fromMs, int toMs)
{
    return Item(kind, number, quantity, kDay, fromMs, kDay, toMs);
}

TEST(PeakToolTip, NamesTheFirstBusiestHalfHourAndItsMovements)
{
    struct Case
    {
        const char* name;
        std::vector<TATAuftr> items;
        const char* expected;
    };
    const Case cases[] = {
        {"orders meeting at noon, a repair all day, a transport without pieces",
         {SameDay(DayItemKind::Position, 4711, 5, Ms(8, 0), Ms(12, 0)),
          SameDay(DayItemKind::Position, 4712, 5, Ms(12, 0), Ms(16, 0)),
          Item(DayItemKind::Repair, 12, 1, kDay.addDays(-3), 0, kDay.addDays(2), kTime2359Ms),
          Item(DayItemKind::Transport, 5, 0, kDay.addDays(-1), 0, kDay.addDays(1), 0)},
         "Spitze 11:30–12:00 Uhr: 11 Stück belegt\nAuftrag 4711: 5 Stück\nAuftrag 4712: 5 Stück\n"
         "Werkstatt 12: 1 Stück"},
        {"an order over the whole day peaks in the first half hour",
         {Item(DayItemKind::Position, 1, 2.5, kDay.addDays(-1), Ms(9, 0), kDay.addDays(1), Ms(9, 0))},
         "Spitze 00:00–00:30 Uhr: 2,5 Stück belegt\nAuftrag 1: 2,5 Stück"},
        {"the last half hour ends at 23:59",
         {SameDay(DayItemKind::Position, 7, 1, Ms(20, 0), Ms(22, 0)),
          SameDay(DayItemKind::Position, 8, 3, kTime2359Ms, kTime2359Ms)},
         "Spitze 23:30–23:59 Uhr: 3 Stück belegt\nAuftrag 8: 3 Stück"},
        {"an order ending in the morning is not active in the later peak",
         {Item(DayItemKind::Position, 20, 4, kDay.addDays(-2), Ms(8, 0), kDay, Ms(10, 0)),
          SameDay(DayItemKind::Position, 21, 6, Ms(11, 0), Ms(13, 0))},
         "Spitze 10:30–11:00 Uhr: 6 Stück belegt\nAuftrag 21: 6 Stück"},
        {"nothing occupied", {Item(DayItemKind::Purchase, 3, 0, kDay, 0, kDay, kTime2359Ms)}, ""},
        {"no items", {}, ""},
    };
    for (const Case& c : cases) {
        TATDispo day;
        day.Datum = kDay;
        day.Auftraege = c.items;
        EXPECT_EQ(PeakToolTip(day), QString::fromUtf8(c.expected)) << c.name;
    }
}

} // namespace
