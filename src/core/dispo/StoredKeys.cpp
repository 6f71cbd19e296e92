/*
 * Finds how the database spells an article number or branch code by sending an equality query on
 * the stored column and reading its rows until one matches the given text exactly. If no row
 * matches exactly, the result is the last row read. An empty result gives nothing.
 * StoredKeyStatements builds the same statements so they can be sent ahead, and the message
 * helpers shorten long keys before quoting them.
 */
#include "core/dispo/StoredKeys.h"

#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "core/data/SqlLiterals.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StoredKeys)
};

// Only the value passes through SqlStringLiteral. The table and column are inserted as they are,
// and every caller here passes fixed names.
QStringList SpellingStatement(const QString& table, const QString& column, const QString& value)
{
    return {QStringLiteral("SELECT %1 FROM ~%2 WHERE %1=").arg(column, table) + SqlStringLiteral(value)};
}

std::optional<QString> StoredSpelling(DatabaseConnection& connection, const QString& table,
                                      const QString& column, const QString& value)
{
    Query query(&connection, QStringLiteral("qryCheck"));
    // A failed open ends the whole action through SilentAbort, so callers never see an empty
    // answer for a failed statement.
    if (!OpenQuerySQL(query, SpellingStatement(table, column, value)))
        throw SilentAbort(AbortKind::LostServer); // no connection: said so already
    std::optional<QString> stored;
    // With rows "abc" and "ABC", the value "ABC" stops the loop at the second row with an exact
    // match. The value "Abc" reads both rows and ends with "ABC".
    for (; !query.eof() && stored != value; query.next())
        stored = FieldStr(query, column);
    CloseQuery(&query);
    return stored;
}

QString Shown(const QString& value)
{
    // For example, a 75-character key is shown as its first 60 characters plus "…".
    return value.size() > 60 ? value.left(60) + QStringLiteral("…") : value;
}

} // namespace

std::optional<QString> StoredArticleNumber(DatabaseConnection& connection, const QString& artNr)
{
    return StoredSpelling(connection, QStringLiteral("MART"), QStringLiteral("ARTNR"), artNr);
}

std::optional<QString> StoredBranchCode(DatabaseConnection& connection, const QString& branch)
{
    return StoredSpelling(connection, QStringLiteral("FILIALEN"), QStringLiteral("FILIALE"), branch);
}

bool LiteralKeepsArticleNumber(const QString& artNr)
{
    // "AB'1" gives false. A number holding "\rtf" gives true even if it also has an apostrophe.
    return !artNr.contains(QLatin1Char('\'')) || artNr.contains(QLatin1String("\\rtf"));
}

std::vector<QStringList> StoredKeyStatements(const QString& artNr, const QString& branch)
{
    // The article statement always comes first and the branch statement second, in the same order
    // as the two lookups.
    std::vector<QStringList> statements{
        SpellingStatement(QStringLiteral("MART"), QStringLiteral("ARTNR"), artNr)};
    if (!branch.isEmpty())
        statements.push_back(
            SpellingStatement(QStringLiteral("FILIALEN"), QStringLiteral("FILIALE"), branch));
    return statements;
}

QString UnknownArticleMessage(const QString& artNr)
{
    return Text::tr("Der Artikel \"%1\" wurde nicht gefunden.").arg(Shown(artNr));
}

QString UnknownBranchMessage(const QString& branch)
{
    return Text::tr("Die Filiale \"%1\" wurde nicht gefunden.").arg(Shown(branch));
}
