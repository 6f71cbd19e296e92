/*
 * Checks the tool-tip text that PeakToolTip builds for one dispo day: the first half-hour slot
 * with the highest occupied quantity, its total, then one line per movement active in that slot.
 * Each test fills a TATDispo with TATAuftr items and compares the whole string. The first test
 * covers slot choice and edge cases; the second covers the label for each kind and status.
 */
#include "core/dispo/PeakToolTip.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Items that start before or end after this day fill every slot from the day's start or up to its
// end, as the multi-day cases expect.
const QDate kDay(2026, 3, 10);

// Gives milliseconds since midnight, the unit of the ZeitVon/ZeitBis fields; for example, Ms(8,
// 30) is 510 minutes, or 30,600,000 ms.
int Ms(int hours, int minutes)
{
    return (hours * 60 + minutes) * 60 * 1000;
}

// Sets only the fields the tool tip reads; with default status fields, a position is labelled
// plain "Auftrag".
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
    // A slot that only touches an item's start or end still counts it: orders ending and starting
    // at 12:00 both fall in 11:30–12:00. On a tie the earlier slot wins, and items with zero
    // pieces are left out.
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
        // Each case gets a fresh day, and its name is printed on failure; fromUtf8 keeps the en
        // dash and ü of the literals.
        EXPECT_EQ(PeakToolTip(day), QString::fromUtf8(c.expected)) << c.name;
    }
}

// An offer must not read as an order: every movement is named by its kind and status.
TEST(PeakToolTip, NamesEachMovementByItsKind)
{
    // Positions differ only by status and special status, which choose the label.
    const auto position = [](int number, int status, int special = 0) {
        TATAuftr item = SameDay(DayItemKind::Position, number, 1, Ms(8, 0), Ms(9, 0));
        item.iTClass_StatusNr = status;
        item.iTClass_fuer_Anzeige_SonderStatus = special;
        return item;
    };
    const auto other = [](DayItemKind kind, int number) {
        return SameDay(kind, number, 1, Ms(8, 0), Ms(9, 0));
    };
    TATDispo day;
    day.Datum = kDay;
    day.Auftraege = {position(10183, 3),
                     position(10184, 2),
                     position(10185, 4),
                     position(10186, 1),
                     position(10187, 6),
                     position(10188, 2, 1),
                     other(DayItemKind::Transport, 55),
                     other(DayItemKind::Repair, 12),
                     other(DayItemKind::Purchase, 300),
                     other(DayItemKind::Production, 77)};
    // All ten items take 08:00–09:00 at one piece each, so 07:30–08:00 is the first slot with 10.
    // The lines follow the order of Auftraege.
    EXPECT_EQ(PeakToolTip(day), QStringLiteral("Spitze 07:30–08:00 Uhr: 10 Stück belegt\n"
                                               "Angebot 10183: 1 Stück\n"
                                               "Auftrag 10184: 1 Stück\n"
                                               "Intern. Auftrag 10185: 1 Stück\n"
                                               "Auftrag 10186 (ausgegeben): 1 Stück\n"
                                               "Auftrag 10187 (abgeschlossen): 1 Stück\n"
                                               "Auftrag 10188 (Sonderstatus): 1 Stück\n"
                                               "Transport 55: 1 Stück\n"
                                               "Werkstatt 12: 1 Stück\n"
                                               "Bestellung 300: 1 Stück\n"
                                               "Fertigung 77: 1 Stück"));
}

} // namespace
