/*
 * Rewrites one SELECT so that the server returns at most `rows` rows. MySQL and SQLite get a
 * trailing LIMIT, MSSQL a TOP and Interbase a FIRST after the opening keyword, and Oracle a
 * wrapping query on ROWNUM. An unset type, or a statement that does not start with SELECT where
 * the clause must follow it, gives no result.
 */
#include "core/data/RowLimit.h"

#include <QRegularExpression>

namespace {

// "SELECT" or "SELECT DISTINCT" at the start, where the server wants its row count.
std::optional<QString> AfterSelect(const QString& statement, const QString& clause)
{
    // The match ends after the whitespace that follows SELECT or DISTINCT, so "select distinct a
    // from t" with "TOP 5" becomes "select distinct TOP 5 a from t".
    static const QRegularExpression head(QStringLiteral(R"(^\s*SELECT(\s+DISTINCT)?\s)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = head.match(statement);
    if (!match.hasMatch())
        return std::nullopt;
    QString limited = statement;
    limited.insert(match.capturedEnd(), clause + QLatin1Char(' '));
    return limited;
}

} // namespace

std::optional<QString> LimitRows(const QString& statement, int rows, TDatabaseType type)
{
    // A negative count is sent as 0, never as a negative literal.
    const QString count = QString::number(std::max(rows, 0));
    switch (type) {
    case dbtMySQL:
    case dbtSQLite:
        return statement + QStringLiteral("\r\nLIMIT ") + count;
    case dbtMSSQL:
        return AfterSelect(statement, QStringLiteral("TOP ") + count);
    case dbtInterbase:
        return AfterSelect(statement, QStringLiteral("FIRST ") + count);
    case dbtOracle:
        return QStringLiteral("SELECT * FROM (") + statement + QStringLiteral(") WHERE ROWNUM <= ") + count;
    case dbtNone:
        break;
    }
    return std::nullopt;
}
