/*
 * Runs check-lines: reads the input bytes, parses them into typed lines, resolves each article and
 * branch against the database with the user's branch rights, checks them as one order and prints
 * the result as JSON, CSV or a table. Each stage that fails reports through Fail and returns
 * kCommandFailed before the next one runs. ResolveTypedLines offers the resolution stage on its
 * own and clears the lines it filled when it refuses.
 */
#include "core/commands/CheckLinesCommand.h"

#include "core/app/Session.h"
#include "core/commands/CheckLinesInput.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandDispoOptions.h"
#include "core/commands/CommandOutput.h"
#include "core/commands/CommandText.h"
#include "core/commands/OrderCheckCommand.h"
#include "core/commands/RunCommand.h"
#include "core/commands/SourcesOutput.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/OrderCheckTexts.h"
#include "core/dispo/StoredKeys.h"
#include "core/reports/BranchList.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(CheckLinesCommand)
};

// A thousand lines of a spreadsheet are far below this; anything larger is no list of lines.
constexpr qint64 kMostInputBytes = 4 * 1024 * 1024;

// Lines given in memory win over a file; an empty name or "-" reads standard input.
std::optional<QByteArray> ReadInput(const CommandArguments& arguments)
{
    if (arguments.linesData)
        return *arguments.linesData;
    QFile file;
    const bool standardInput = arguments.lines.isEmpty() || arguments.lines == QLatin1String("-");
    // The comma operator sets the file name before opening it.
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(arguments.lines), file.open(QIODevice::ReadOnly));
    if (!opened) {
        Fail(Text::tr("Die Datei \"%1\" kann nicht gelesen werden: %2")
                 .arg(arguments.lines, file.errorString()));
        return std::nullopt;
    }
    // One byte past the limit is read so that too long input shows: 4194304 bytes pass, 4194305
    // are refused.
    QByteArray data = file.read(kMostInputBytes + 1);
    if (data.size() > kMostInputBytes) {
        Fail(Text::tr("Die Zeilen sind länger als %1 MB.").arg(kMostInputBytes / (1024 * 1024)));
        return std::nullopt;
    }
    // A read error is checked only after the size check; standard input is named "-".
    if (file.error() != QFileDevice::NoError) {
        Fail(Text::tr("Die Datei \"%1\" kann nicht gelesen werden: %2")
                 .arg(standardInput ? QStringLiteral("-") : arguments.lines, file.errorString()));
        return std::nullopt;
    }
    return data;
}

bool NamesBranch(const Session& session, const QString& branch)
{
    // Only a multi-warehouse installation names branches; an empty branch or "*" names none, so
    // the line keeps its branch text unchecked.
    return session.bMultiLager && !branch.isEmpty() && branch != QLatin1String("*");
}

struct Refusal
{
    QString message;
    // Refused unless a case sets NotFound or Forbidden.
    FailKind kind = FailKind::Refused;
};

QString AtLine(int line, const QString& message)
{
    return Text::tr("Zeile %1: %2").arg(line).arg(message);
}

// Articles and branches as the database spells them, each asked once; the user's branch rights as for
// every other command. The first line that names something wrong is refused.
std::optional<Refusal> TakeLines(DatabaseConnection& connection, const Session& session,
                                 const std::vector<TypedLine>& typed, std::vector<CheckLine>& lines)
{
    // Each article and each named branch is listed once, in first-seen order, with the statements
    // its lookup needs.
    QStringList articles, branches;
    std::vector<QStringList> statements;
    const BranchListInput input = BranchListInputOf(session);
    for (const TypedLine& t : typed) {
        if (!articles.contains(t.article)) {
            articles << t.article;
            // An article takes the first statement built for an article-only key, a branch the
            // last one built for a branch-only key plus its offered statements.
            statements.push_back(StoredKeyStatements(t.article, QString()).front());
        }
        if (NamesBranch(session, t.branch) && !branches.contains(t.branch)) {
            branches << t.branch;
            statements.push_back(StoredKeyStatements(QString(), t.branch).back());
            for (QStringList& s : BranchOfferedStatements(input, t.branch))
                statements.push_back(std::move(s));
        }
    }
    // Built from every statement gathered above and alive until the end of the function, so it
    // spans every lookup below.
    const FetchAhead ahead(&connection, statements);
    QHash<QString, std::optional<QString>> storedArticles, storedBranches;
    QHash<QString, bool> offered;
    // An article that LiteralKeepsArticleNumber rejects gets no lookup and is refused as unknown
    // later.
    for (const QString& article : articles)
        storedArticles.insert(article, LiteralKeepsArticleNumber(article)
                                           ? StoredArticleNumber(connection, article)
                                           : std::nullopt);
    // One query is reused for every branch's offered check.
    Query query(&connection, QStringLiteral("qryFiliale"));
    for (const QString& branch : branches) {
        const std::optional<QString> stored = StoredBranchCode(connection, branch);
        storedBranches.insert(branch, stored);
        // A branch not found is stored as not offered, but the unknown-branch refusal comes first.
        offered.insert(branch, stored && BranchOffered(query, input, *stored));
    }
    // The second pass goes in input order, so the refusal names the first bad line; repeated
    // articles and branches share one lookup.
    for (const TypedLine& t : typed) {
        const std::optional<QString> article = storedArticles.value(t.article);
        if (!article)
            return Refusal{AtLine(t.line, UnknownArticleMessage(t.article)), FailKind::NotFound};
        CheckLine line{t.line, *article, t.lfdNr, t.branch, t.from, t.to, t.timeFrom, t.timeTo, t.quantity};
        if (NamesBranch(session, t.branch)) {
            const std::optional<QString> branch = storedBranches.value(t.branch);
            if (!branch)
                return Refusal{AtLine(t.line, UnknownBranchMessage(t.branch)), FailKind::NotFound};
            // An unknown branch is NotFound; a known one the user may not use is Forbidden.
            if (!offered.value(t.branch))
                return Refusal{AtLine(t.line, BranchNotOfferedMessage(*branch, session.strKurzname)),
                               FailKind::Forbidden};
            // The branch takes the database's spelling; lines naming none keep what was typed.
            line.branch = *branch;
        }
        lines.push_back(std::move(line));
    }
    return std::nullopt;
}

QString JsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString JsonTime(const QString& time)
{
    // An empty time becomes JSON null, any other a quoted string.
    return time.isEmpty() ? QStringLiteral("null") : JsonString(time);
}

bool WriteJson(const OrderCheckResult& result, const QDate& today, int leadDays)
{
    // Each Print result feeds the next loop condition, so output stops at the first failed write.
    bool ok = Print(QStringLiteral("{\n  \"today\": \"%1\",\n  \"leadDays\": %2,\n  \"verdict\": \"%3\",\n  "
                                   "\"deliverable\": %4,\n  \"lines\": [")
                        .arg(today.toString(Qt::ISODate), QString::number(leadDays),
                             OrderVerdictKey(result.verdict()), JsonBool(result.covered())));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        ok = Print(
            QStringLiteral("%1\n    {\"line\": %2, \"article\": %3, \"lfdnr\": %4, \"branch\": %5, "
                           "\"from\": %6, \"to\": %7, \"timeFrom\": %8, \"timeTo\": %9, ")
                .arg(i == 0 ? QString() : QStringLiteral(","), QString::number(p.line), JsonString(p.artNr),
                     QString::number(p.lfdNr), JsonString(p.branch), JsonDate(p.from), JsonDate(p.to),
                     JsonTime(p.timeFrom), JsonTime(p.timeTo)) +
            QStringLiteral("\"quantity\": %1, \"short\": %2, \"counted\": %3, \"lowestFree\": %4, "
                           "\"worstDay\": %5, \"firstShortDay\": %6, \"shortDays\": %7, \"missing\": %8, "
                           "\"competing\": %9, ")
                .arg(JsonNumber(p.quantity), JsonBool(p.missesPieces()), JsonBool(p.counted),
                     JsonNumber(p.lowestFree), JsonDate(p.worstDay), JsonDate(p.firstShortDay),
                     QString::number(p.shortDays), JsonNumber(p.missing), CompetingJson(p.competing)) +
            QStringLiteral("\"sources\": %1}")
                .arg(p.sources ? SourcesJson(*p.sources) : QStringLiteral("null")));
    }
    // No positions closes the array on the same line, giving "[]".
    return ok && Print(result.positions.empty() ? QStringLiteral("]\n}\n") : QStringLiteral("\n  ]\n}\n"));
}

bool WriteCsv(const OrderCheckResult& result)
{
    bool ok =
        Print(QStringLiteral("line;ARTNR;LFDNR;FILIALE;from;to;timeFrom;timeTo;quantity;check;lowestFree;"
                             "worstDay;firstShortDay;shortDays;missing;") +
              kSourcesCsvHead.join(QLatin1Char(';')) + QLatin1Char('\n'));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        QStringList row{QString::number(p.line),
                        CsvField(p.artNr),
                        QString::number(p.lfdNr),
                        CsvField(p.branch),
                        p.from.toString(Qt::ISODate),
                        p.to.toString(Qt::ISODate),
                        p.timeFrom,
                        p.timeTo,
                        NumberText(p.quantity),
                        p.missesPieces() ? QStringLiteral("short") : QStringLiteral("covered"),
                        NumberText(p.lowestFree),
                        p.worstDay.toString(Qt::ISODate),
                        p.firstShortDay.toString(Qt::ISODate),
                        QString::number(p.shortDays),
                        NumberText(p.missing)};
        // Four empty fields stand in for the sources columns when a line has no sources.
        row << (p.sources ? SourcesCsvFields(*p.sources)
                          : QStringList{QString(), QString(), QString(), QString()});
        ok = Print(row.join(QLatin1Char(';')) + QLatin1Char('\n'));
    }
    return ok;
}

bool WriteTable(const OrderCheckResult& result)
{
    // The verdict line comes before the column header.
    bool ok = Print(LinesVerdictText(result) + QLatin1Char('\n'));
    ok = ok && Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                         .arg(Text::tr("Zeile").leftJustified(5), Text::tr("Art.Nr.").leftJustified(20),
                              Text::tr("Filiale").leftJustified(7), Text::tr("Von").leftJustified(10),
                              Text::tr("Bis").leftJustified(10), Text::tr("Menge").rightJustified(8),
                              Text::tr("Min. frei").rightJustified(10),
                              Text::tr("Erster Fehltag").leftJustified(14), Text::tr("Fehlt")));
    for (size_t i = 0; i < result.positions.size() && ok; ++i) {
        const CheckedPosition& p = result.positions[i];
        ok = Print(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                       .arg(QString::number(p.line).leftJustified(5), p.artNr.leftJustified(20),
                            p.branch.leftJustified(7), ShortDateText(p.from).leftJustified(10),
                            ShortDateText(p.to).leftJustified(10), NumberText(p.quantity).rightJustified(8),
                            NumberText(p.lowestFree).rightJustified(10),
                            ShortDateText(p.firstShortDay).leftJustified(14), NumberText(p.missing)));
        // A line's sources are printed right under it.
        if (ok && p.sources)
            ok = Print(SourcesTableLines(*p.sources));
    }
    return ok;
}

} // namespace

std::optional<LinesRefusal> ResolveTypedLines(DatabaseConnection& connection, const Session& session,
                                              const std::vector<TypedLine>& typed,
                                              std::vector<CheckLine>& lines)
{
    // Cleared before and after a refusal, so the caller never keeps a partial list.
    lines.clear();
    if (const std::optional<Refusal> refusal = TakeLines(connection, session, typed, lines)) {
        lines.clear();
        return LinesRefusal{refusal->message, refusal->kind};
    }
    return std::nullopt;
}

int RunCheckLinesCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection)
{
    const std::optional<QByteArray> data = ReadInput(arguments);
    if (!data)
        return kCommandFailed;
    std::vector<TypedLine> typed;
    // mostLines bounds how many lines the parser accepts.
    if (const std::optional<LinesRefusal> refusal = ReadTypedLines(*data, arguments.mostLines, typed)) {
        Fail(refusal->message, refusal->kind);
        return kCommandFailed;
    }
    std::vector<CheckLine> lines;
    if (const std::optional<Refusal> refusal = TakeLines(connection, session, typed, lines)) {
        Fail(refusal->message, refusal->kind);
        return kCommandFailed;
    }
    OrderCheckRequest request;
    request.today = arguments.today;
    request.bMultiLager = session.bMultiLager;
    request.bDispoCheckOhneVergangene = session.bDispoCheckOhneVergangene;
    request.options = CommandDispoOptions(arguments, connection);
    request.sources = CommandSourcesRequest(arguments, session, connection);
    const OrderCheckResult result = CheckLines(connection, lines, request);
    switch (result.outcome) {
    case OrderCheckOutcome::Checked:
        break;
    case OrderCheckOutcome::NoKindSelected:
        Fail(NoKindShownMessage());
        return kCommandFailed;
    case OrderCheckOutcome::UnknownOrder:
    case OrderCheckOutcome::StatementFailed:
    case OrderCheckOutcome::ServerGone:
        // Nothing is printed here; the query layer has already written to stderr.
        return kCommandFailed; // the query layer's message went to stderr
    }
    // Any format other than "json" or "csv" gives the table.
    const bool written = arguments.format == QLatin1String("json")
                             ? WriteJson(result, arguments.today, request.sources->leadDays)
                         : arguments.format == QLatin1String("csv") ? WriteCsv(result)
                                                                    : WriteTable(result);
    // The output stream is asked as well, so the run fails even when every Print returned true but
    // the stream reports the output incomplete.
    if (!written || !OutputComplete(CommandOut())) {
        Fail(Text::tr("Die Prüfung konnte nicht vollständig ausgegeben werden."), FailKind::Incomplete);
        return kCommandFailed;
    }
    return kCommandDone;
}
