#pragma once

#include "core/commands/CommandText.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The lines of a request not yet booked, as a script, a spreadsheet or the web page writes them: CSV with
// a head (";" or "," between the fields) or JSON (an array of objects, or {"lines": [...]}). Fields:
// article, from, to, quantity, branch, and optionally lfdnr, timeFrom and timeTo. The head's names are
// compared without regard to case; the suite's column names (ARTNR, DATVON, DATBIS, AUFTRMENGE, FILIALE,
// LFDNR, ZEITVON, ZEITBIS) are taken too.

inline constexpr int kMostLinesCommandLine = 1000;
inline constexpr int kMostLinesService = 200;

struct TypedLine
{
    int line = 0; // from 1, the head not counted
    QString article;
    QString branch;
    int lfdNr = 0;
    QDate from;
    QDate to;
    QString timeFrom; // "hh:nn" or empty
    QString timeTo;
    double quantity = 0;
};

struct LinesRefusal
{
    QString message; // one line, naming the line where there is one
    FailKind kind = FailKind::Refused;
};

// Every line, or the first thing wrong with them. At most `mostLines` lines are taken.
std::optional<LinesRefusal> ReadTypedLines(const QByteArray& data, int mostLines,
                                           std::vector<TypedLine>& lines);

// Lines typed or pasted from a spreadsheet: tab-separated (";" when the first line has no tab), the head
// line optional; without one the fields come in the order article, from, to, quantity, branch, lfdnr,
// timeFrom, timeTo. Numbers as the German spreadsheet writes them (decimal comma).
std::optional<LinesRefusal> ReadPastedLines(const QString& text, int mostLines,
                                            std::vector<TypedLine>& lines);
