#pragma once

#include "core/lists/PlannerTimeline.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Query;

// The day view: every order position (and, by option, workshop order) that occupies the article on one
// day, as a list, as bars on a 24-hour timeline, with day totals and an information box.

struct DayViewOptions
{
    bool offers = false;                   // chkAngebote
    bool workshopRows = false;             // chkWerkstattInAuftragstabelle
    bool workshopWithoutPreOrders = false; // chkWerkstattOhneVorAuftr
};

// The day list `qryAufPo` for `day`, one line per item.
QStringList DayViewStatement(const QString& artNr, const QDate& day, const QDate& today,
                             const DayViewOptions& options);
// The workshop list `qryRepAuf`: individually tracked pieces received by `day`, status below 6.
QStringList WorkshopListStatement(const QString& artNr, const QDate& day);

struct DayTotals
{
    int count = 0;       // "Anzahl Aufträge: "
    double quantity = 0; // "Gesamt-Tagesmenge:"
    double issued = 0;   // "Ausgegeben:"
};

struct DayTimeline
{
    TimelineData timeline;
    DayTotals totals;
};

// The width of one row (a column of the vertical day view) for `rows` rows in `viewWidth` pixels.
int DayRowWidth(int viewWidth, int rows);

// One bar per row of the open day list on a one-day timeline in 60-minute cells; the list is left on
// its first row. A time of day that cannot be read places the bar's start at 00:00 and its end at
// 23:59 instead of ending the load.
DayTimeline MakeDayTimeline(Query& qryAufPo, const QDate& day, int viewWidth);

// Totals and the info box's numbers: the shortest general form, German decimal comma.
QString DayNumberText(double value);

// The information box of the day list's current row, with its colours (0xBBGGRR).
struct DayInfoBox
{
    QStringList lines;
    int background = 0;
    int text = 0;
};
DayInfoBox DayViewInfoBox(const Query& qryAufPo, const QDate& day);

// The text of a workshop processing state (BEARBEITUNGSSTATUS 0..6); other codes as the number.
QString WorkshopProcessingText(int code);
