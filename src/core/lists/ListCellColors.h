#pragma once

#include <QDate>

// The colour rules of the movement lists: one background and one text colour per cell, decided from
// the cell's row. Colours are 0xBBGGRR; scWindow stands for the list's own background.

struct CellColors
{
    int background = 0;
    int text = 0;
    bool bold = false;
};

// What the order list's rules read of a row. An invalid date is the suite's zero date, before any day.
struct OrderListRowFacts
{
    int herkunft = 0; // 1: workshop order
    int statusNr = 0;
    int prio = 0;
    int miAuftrag = 0;
    QDate datBis;
};

enum class OrderListColumnKind
{
    Plain,
    DatBis,
    FertigIstDat, // its text is drawn in the background colour
};

CellColors OrderListCellColors(const OrderListRowFacts& row, OrderListColumnKind column,
                               const QDate& periodStart, const QDate& today);

// What the day list's rules read of a row.
struct DayListRowFacts
{
    int statusNr = 0;
    int prio = 0;
    int sonderStatus = 0;
    int miAuftrag = 0;
    int kennzMieteVerkauf = 0;
    QDate datBis;
};

enum class DayListColumnKind
{
    Plain,
    DatBis,
    AuftrMenge, // bold
};

CellColors DayListCellColors(const DayListRowFacts& row, DayListColumnKind column, const QDate& day,
                             const QDate& today);

// The workshop list: grey text for status 5, a yellow planned finish once it has passed.
CellColors WorkshopListCellColors(int statusNr, bool fertigSollDatColumn, const QDate& fertigSollDat,
                                  const QDate& today);
