/*
 * Reads the suite's program parameters and a few user records through Query. Lookups of the listed
 * names share one statement, whose rows are cached on the connection on first use and then
 * searched in memory. Any other name is read with its own statement each time.
 * ProgramParamsStatement gives the same lines to both the send-ahead and the cached read, so the
 * texts match and the result fetched ahead is taken. Every read closes its query through a scope
 * guard, also when the query throws.
 */
#include "core/data/ProgramParams.h"

#include "core/data/DatabaseConnection.h"
#include "core/data/Query.h"
#include "core/data/SqlLiterals.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

using ParamRow = DatabaseConnection::ParamRow;

// Every parameter name this program reads, upper-cased.
const char* const kProgramParamNames[] = {"ARTOBERGRUPPEN", "ARTGRUPPEN", "ARTUNTGRUPPEN",
                                          "DISPOCHECK",     "MULTILAGER", "DISPODIALOG"};

} // namespace

// The names are quoted into the text rather than bound, so the statement has no values and can be
// sent ahead.
QStringList ProgramParamsStatement()
{
    QStringList names;
    for (const char* name : kProgramParamNames)
        names << SqlQuoted(QLatin1String(name));
    return {QStringLiteral("SELECT UPPER(PARAMNAME) AS PARAMNAME, UPPER(PARAMVARIANTE) AS PARAMVARIANTE, "
                           "PARAMTEXT1 FROM ~TALPARAM"),
            QStringLiteral("where UPPER(PARAMNAME) IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')')};
}

namespace {

// The connection's rows, read now when they are not there yet; none when the read failed.
const std::vector<ParamRow>* ParamRows(Query& query)
{
    // Without a connection there is neither a cache nor anything to read.
    DatabaseConnection* connection = query.connection();
    if (!connection)
        return nullptr;
    std::optional<std::vector<ParamRow>>& cached = connection->programParams();
    if (cached)
        return &*cached;
    // The guard closes the query on every exit, including a SilentAbort thrown from OpenQuerySQL.
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    std::vector<ParamRow> rows;
    // The callback collects each row as it streams; the columns are upper-cased in SQL, so
    // comparison is by upper-case text.
    if (!OpenQuerySQL(query, ProgramParamsStatement(), [&] {
            rows.push_back({FieldStr(query, QStringLiteral("PARAMNAME")),
                            FieldStr(query, QStringLiteral("PARAMVARIANTE")),
                            FieldStr(query, QStringLiteral("PARAMTEXT1"))});
        }))
        return nullptr;
    cached = std::move(rows);
    return &*cached;
}

bool IsProgramParamName(const QString& upperName)
{
    // Example: "DISPOCHECK" is in the list and goes to the cached rows; any name not listed goes
    // to ReadSingleParam.
    return std::any_of(std::begin(kProgramParamNames), std::end(kProgramParamNames),
                       [&](const char* known) { return upperName == QLatin1String(known); });
}

// A name outside the list is read on its own, as every name once was.
std::optional<ParamRow> ReadSingleParam(Query& query, const QString& upperName, const QString& upperVariant)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    if (!OpenQuerySQL(query,
                      {QStringLiteral("SELECT PARAMNAME,PARAMVARIANTE,PARAMTEXT1 FROM ~TALPARAM"),
                       QStringLiteral("where UPPER(PARAMNAME)=") + SqlStringLiteral(upperName),
                       QStringLiteral("and UPPER(PARAMVARIANTE)=") + SqlStringLiteral(upperVariant)}) ||
        query.eof())
        return std::nullopt;
    // The upper-cased name and variant are returned rather than the stored ones; only the text
    // comes from the row.
    return ParamRow{upperName, upperVariant, FieldStr(query, QStringLiteral("PARAMTEXT1"))};
}

// The first row of the name and variant; none when there is none or the rows could not be read.
std::optional<ParamRow> FindParam(Query& query, const QString& name, const QString& variant)
{
    // Both sides are upper-case, so "Multilager" and "MULTILAGER" find the same row.
    const QString upperName = name.toUpper();
    const QString upperVariant = variant.toUpper();
    if (!IsProgramParamName(upperName))
        return ReadSingleParam(query, upperName, upperVariant);
    const std::vector<ParamRow>* rows = ParamRows(query);
    if (!rows)
        return std::nullopt;
    // When several rows share the name and variant, the first one read wins.
    const auto found = std::find_if(rows->begin(), rows->end(), [&](const ParamRow& row) {
        return row.name == upperName && row.variant == upperVariant;
    });
    if (found == rows->end())
        return std::nullopt;
    return *found;
}

} // namespace

bool ParamExists(Query& query, const QString& name, const QString& variant)
{
    return FindParam(query, name, variant).has_value();
}

bool ParamFlag(Query& query, const QString& name, const QString& variant, bool defaultValue)
{
    // The default only matters when the row is missing: with a default of true the result is
    // always true, and with false it is true exactly when the row exists.
    return ParamExists(query, name, variant) || defaultValue;
}

QString ParamText(Query& query, const QString& name, const QString& variant, const QString& defaultValue)
{
    const std::optional<ParamRow> row = FindParam(query, name, variant);
    return row ? row->text : defaultValue;
}

int LookupUserId(Query& query, const QString& shortName)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    int id = 0;
    // The column is upper-cased in SQL and the bound value upper-cased here, so the comparison
    // ignores case.
    const QStringList statement{QStringLiteral("SELECT ID FROM ~taluser "),
                                QStringLiteral("WHERE ") + SqlUpper(QStringLiteral("KURZNAME")) +
                                    QStringLiteral(" = ?")};
    // A failed statement leaves id at 0; a value that does not convert also resets it to 0.
    if (OpenQuerySQL(query, statement, {SqlStringValue(shortName.toUpper())}))
        FieldIntVar(query, QStringLiteral("ID"), id, true);
    return id;
}

QString LookupUserBranch(Query& query, const QString& shortName)
{
    const auto close = qScopeGuard([&query] { CloseQuery(&query); });
    // Here the name is compared as given, with no upper-casing on either side; a failed read
    // answers with an empty text.
    if (!OpenQuerySQL(query, {QStringLiteral("SELECT FILIALE FROM ~TALUSER where KURZNAME=?")},
                      {SqlStringValue(shortName)}))
        return {};
    return FieldStr(query, QStringLiteral("FILIALE"));
}
