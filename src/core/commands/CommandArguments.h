#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

// The command-line front end's own options beside the program's "/K=", "/U=", "/P=".
struct CommandArguments
{
    QStringList programOptions; // every "/…" argument, read like the program's command line
    QString article;
    QDate from;
    QDate to;
    QString branch;
    int lfdnr = 0;
    QDate today;                     // the current date of the whole computation
    std::optional<QStringList> show; // central keys of the display options that are on
    QString format = QStringLiteral("table");
    bool version = false;
    bool help = false;

    // "search", "shortages", "free", "order-check", "check-lines" or "branch-stock" when the first argument
    // that is not a
    // "/" option names that command; empty for the day table.
    QString command;
    std::optional<QString> text; // --text: the search text
    QString field;               // --field: a result column searched alone (empty: every text field)
    QStringList group;           // --group "TOP[/GRP[/SUB]]" split into its levels
    bool inactive = false;       // --inactive: only inactive articles
    QString html;                // branch-stock --html: the page's file
    QString pdf;                 // branch-stock --pdf: the printed list's file
    int min = 1;                 // free --min: the pieces an article must have free on every day
    int order = 0;               // order-check --order: the order number (0: not given)
    int limit = 0;               // search --limit: at most this many articles (0: all)
    QString lines;               // check-lines --lines: the file of lines, "-" (or not given) standard input
    // check-lines: the lines themselves when the caller has them already (the service's request body).
    std::optional<QByteArray> linesData;
    int mostLines = 1000;        // check-lines: at most this many lines
    bool sources = false;        // order-check --sources: where the missing pieces can come from
    std::optional<int> leadDays; // --lead-days: the transport's days before and after the period
};

// Parses the arguments (without the program name). On a bad argument returns nothing and sets
// `error` to a one-line German message.
std::optional<CommandArguments> ParseCommandArguments(const QStringList& arguments, const QDate& today,
                                                      QString& error);

// A date as a script or a request writes it: ISO "2026-12-14", or day first as the window's date fields
// take it ("14.12.2026", "14/12/2026", "14-12-2026", "14,12,26", "14122026"), in every language; never
// month first. Invalid for anything else, a day the calendar lacks or a date without its year.
QDate DateFromArgumentText(const QString& text);
