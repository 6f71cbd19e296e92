#include "core/data/SqlLiterals.h"

#include "core/data/DatabaseType.h"

QString SqlStringLiteral(const QString& text, bool nullWhenEmpty, int maxLength)
{
    QString value = text.trimmed();
    if (maxLength > 0)
        value.truncate(maxLength);
    if (value.isEmpty() && nullWhenEmpty)
        return QStringLiteral("NULL");
    if (DatabaseType() == dbtMySQL)
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    if (!value.contains(QLatin1String("\\rtf")))
        value.replace(QLatin1Char('\''), QChar(0x00B4));
    value.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

QString SqlDateValueLiteral(const QDate& date)
{
    const auto quoted = [&date](const char* format) {
        return QLatin1Char('\'') + date.toString(QLatin1String(format)) + QLatin1Char('\'');
    };
    const bool noDate = !date.isValid();
    switch (DatabaseType()) {
    case dbtMySQL:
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
    return noDate ? QStringLiteral("NULL") : quoted("dd.MM.yyyy");
}

QString IntToSqlText(qint64 value)
{
    return QString::number(value);
}
