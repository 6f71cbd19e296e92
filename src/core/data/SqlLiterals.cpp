/*
 * Builds SQL text for values in the spelling of the database type in use. Each call asks
 * DatabaseType() anew, so the result depends on the connection's type at call time. String
 * literals go through SqlStringValue for trimming, truncation and apostrophe handling, then
 * SqlQuoted for the quoting. Dates and UPPER() get their forms here.
 */
#include "core/data/SqlLiterals.h"

#include "core/data/DatabaseType.h"

QString SqlQuoted(const QString& value)
{
    QString quoted = value;
    if (DatabaseType() == dbtMySQL)
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString SqlStringValue(const QString& text, int maxLength)
{
    QString value = text.trimmed();
    if (maxLength > 0)
        value.truncate(maxLength);
    // Rich text keeps its apostrophes, which SqlQuoted then doubles; plain text has them replaced,
    // so "O'Neil" is stored as "O´Neil".
    if (!value.contains(QLatin1String("\\rtf")))
        value.replace(QLatin1Char('\''), QChar(0x00B4));
    return value;
}

QString SqlStringLiteral(const QString& text, bool nullWhenEmpty, int maxLength)
{
    const QString value = SqlStringValue(text, maxLength);
    if (value.isEmpty() && nullWhenEmpty)
        return QStringLiteral("NULL");
    return SqlQuoted(value);
}

QString SqlDateValueLiteral(const QDate& date)
{
    const auto quoted = [&date](const char* format) {
        return SqlQuoted(date.toString(QLatin1String(format)));
    };
    const bool noDate = !date.isValid();
    switch (DatabaseType()) {
    case dbtMySQL:
        // MySQL gets the number 0 for no date where the other types get NULL.
        return noDate ? QStringLiteral("0") : quoted("yyyy/MM/dd");
    case dbtOracle:
        return noDate ? QStringLiteral("NULL")
                      : QLatin1String("TO_DATE(") + quoted("dd.MM.yyyy") + QLatin1String(",'DD.MM.YYYY')");
    case dbtSQLite:
    case dbtInterbase:
    case dbtNone:
        return noDate ? QStringLiteral("NULL") : quoted("yyyy-MM-dd");
    case dbtMSSQL:
        break;
    }
    // MSSQL falls through to the German day.month.year form.
    return noDate ? QStringLiteral("NULL") : quoted("dd.MM.yyyy");
}

QString IntToSqlText(qint64 value)
{
    return QString::number(value);
}

QString SqlUpper(const QString& expression)
{
    // An unset type is treated like SQLite, so the program's own function is named.
    const bool sqlite = DatabaseType() == dbtSQLite || DatabaseType() == dbtNone;
    return (sqlite ? QLatin1String("VMDISPO_UPPER(") : QLatin1String("UPPER(")) + expression +
           QLatin1Char(')');
}
