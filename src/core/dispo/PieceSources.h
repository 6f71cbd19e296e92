#pragma once

#include "core/dispo/DispoMovements.h"
#include "core/dispo/MovementStatements.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class DatabaseConnection;

// Where the pieces a position misses in its branch can come from: the other branches the user may choose,
// each with what its own day table leaves free over the position's period widened by the transport's lead
// time, a suggestion that takes them from the branches with the most to spare, and what is left to hire
// from outside. Each branch's movements are read with one statement per set for all asked articles.

inline constexpr int kDefaultLeadDays = 1;
inline constexpr int kMostLeadDays = 30;

struct SourcesRequest
{
    // Days before the period and after it that a transport needs: the other branch must spare the pieces
    // over the widened period.
    int leadDays = kDefaultLeadDays;
    // The branches the user may choose, as the branch table spells them; "*" and the empty entry are
    // skipped.
    QStringList branches;
    // Rows of lines not yet booked, with their articles as the database spells them: each counts in the
    // table of its own branch, as it would once written.
    std::vector<std::pair<QString, PositionRow>> notBooked;
};

// One short position or line: its article and branch as the database spells them.
struct SourceAsk
{
    QString artNr;
    QString branch;
    QDate from;
    QDate to;
    QDate firstShortDay;
    double missing = 0;
};

struct BranchSource
{
    QString branch;
    double lowestFree = 0; // the lowest Dispo of that branch's day table over the widened period
    QDate lowestDay;       // the first day with it
    double pieces = 0;     // what it can give: the lowest free figure when above 0, else none
};

struct SuggestedSource
{
    QString branch;
    double pieces = 0;
};

enum class IncomingKind
{
    Purchase,
    Production,
};

// A purchase or production order that brings pieces by the first short day, named where the display
// options leave its sum row off.
struct IncomingPieces
{
    IncomingKind kind = IncomingKind::Purchase;
    int number = 0; // BESTNR or the production order's AUFTRNR
    QDate day;      // the first day it counts on
    double pieces = 0;
};

struct PieceSources
{
    QDate from; // the widened period
    QDate to;
    std::vector<BranchSource> branches; // in the order of the user's branch list
    // Most to spare first, until the missing pieces are covered; without what an earlier position of the
    // same article over a period that meets this one was offered already.
    std::vector<SuggestedSource> suggestion;
    double subHire = 0; // what no branch can give
    std::vector<IncomingPieces> incoming;
};

enum class SourcesOutcome
{
    Found,
    ServerGone, // reported once: no answer
};

// One PieceSources per ask, in the same order. `base` carries options, branch rules and repair times;
// without multi-warehouse there is no other branch and everything missing is to hire. A failed
// statement is reported through the feedback (and the figures read without it), as in the shortage scan.
SourcesOutcome FindSources(DatabaseConnection& connection, const MovementContext& base, const QDate& today,
                           const SourcesRequest& request, const std::vector<SourceAsk>& asks,
                           std::vector<PieceSources>& sources);

// The suggestion for `missing` pieces from the branches' spare pieces: most first, ties in list order.
std::vector<SuggestedSource> SuggestSources(const std::vector<BranchSource>& branches, double missing,
                                            double& subHire);
