/*
 * Holds the process-wide database type and table prefix in file-scope variables. They are set from
 * the configured names with validation, or set directly; the getters return the current values.
 */
#include "core/data/DatabaseType.h"

#include "core/data/MsgBox.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseType)
};

TDatabaseType g_databaseType = dbtNone;
QString g_tablePrefix;

} // namespace

TDatabaseType DatabaseType()
{
    return g_databaseType;
}

QString TablePrefix()
{
    return g_tablePrefix;
}

TDatabaseType SetDatabaseType(const QString& driverName)
{
    // Reset first, so an unknown name leaves dbtNone rather than the previous type.
    g_databaseType = dbtNone;
    // For example " mssql " becomes "MSSQL" and so dbtMSSQL.
    const QString name = driverName.trimmed().toUpper();
    if (name == QLatin1String("ORACLE"))
        g_databaseType = dbtOracle;
    else if (name == QLatin1String("MSSQL"))
        g_databaseType = dbtMSSQL;
    else if (name == QLatin1String("MYSQL"))
        g_databaseType = dbtMySQL;
    else if (name == QLatin1String("INTERBASE"))
        g_databaseType = dbtInterbase;
    else if (name == QLatin1String("SQLITE"))
        g_databaseType = dbtSQLite;

    if (g_databaseType == dbtNone) {
        MsgBox(Text::tr("Fehler bei der Initialisierung des Datenbanktyps. Der Datenbanktyp \"%1\" ist "
                        "unzulässig. Bitte INI-Datei ändern .")
                   .arg(driverName),
               {}, MsgKind::Error);
    }
    return g_databaseType;
}

QString SetTablePrefix(const QString& prefix)
{
    QString p = prefix.trimmed();
    // " dbo " gives "dbo.", "dbo." stays as it is, and "." or blanks give "".
    if (p == QLatin1String("."))
        p.clear();
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('.')))
        p += QLatin1Char('.');
    g_tablePrefix = p;
    return p;
}

void SetDatabaseTypeAndPrefix(TDatabaseType type, const QString& prefix)
{
    // Unlike SetTablePrefix, the prefix is stored exactly as given, without trimming or an added
    // ".".
    g_databaseType = type;
    g_tablePrefix = prefix;
}
