/*
 * Loads the table script of a dialect from the program's resources, cuts it into statements,
 * optionally prefixes the table and index names, and runs the statements on an open connection.
 * ApplySchema drives the path SchemaScript, then SqlStatements, then WithTablePrefix, then exec,
 * one statement at a time in script order. The first statement that fails ends the run with a
 * DemoDataError that carries the database error and the first line of that statement.
 */
#include "SchemaScript.h"

#include "DemoData.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Gives tr() the DemoData context, so these messages are translated together with the other
// DemoData texts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

} // namespace

QString SchemaScript(SqlDialect dialect)
{
    // Any dialect other than SQLite and MySql gets the mssql script.
    const char* name = dialect == SqlDialect::SQLite  ? ":/schema/sqlite.sql"
                       : dialect == SqlDialect::MySql ? ":/schema/mysql.sql"
                                                      : ":/schema/mssql.sql";
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        throw DemoDataError(Text::tr("Das Tabellenskript %1 fehlt im Programm.").arg(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

QStringList SqlStatements(const QString& script)
{
    QStringList statements;
    QString current;
    // A statement ends only at a trimmed line whose last character is ';'. A semicolon inside a
    // line does not split the statement. Lines are trimmed, and those starting with -- are
    // dropped; a -- comment after code on the same line stays. For example, "CREATE TABLE t (", "
    // a INT", ");" becomes "CREATE TABLE t (\na INT\n)".
    for (const QString& rawLine : script.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += line;
        if (line.endsWith(QLatin1Char(';'))) {
            current.chop(1);
            statements.append(current);
            current.clear();
        } else {
            current += QLatin1Char('\n');
        }
    }
    // Text after the last ';' still becomes a final statement, trimmed of its trailing newline.
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

QString WithTablePrefix(const QString& statement, const QString& prefix)
{
    // Both patterns are anchored at the start and match only this exact upper-case spelling and
    // single spacing; any other statement is returned unchanged.
    static const QRegularExpression table(QStringLiteral("^(DROP TABLE IF EXISTS |CREATE TABLE )(\\w+)"));
    static const QRegularExpression index(QStringLiteral("^(CREATE (?:UNIQUE )?INDEX )(\\w+) ON (\\w+)"));
    if (prefix.isEmpty())
        return statement;
    QString result = statement;
    if (const QRegularExpressionMatch m = table.match(statement); m.hasMatch()) {
        // With prefix "D_", "DROP TABLE IF EXISTS art" becomes "DROP TABLE IF EXISTS D_art".
        result.insert(m.capturedStart(2), prefix);
    } else if (const QRegularExpressionMatch i = index.match(statement); i.hasMatch()) {
        // With prefix "D_", "CREATE INDEX ix ON t (a)" becomes "CREATE INDEX D_ix ON D_t (a)".
        result.insert(i.capturedStart(3), prefix); // the later one first, so the earlier position holds
        result.insert(i.capturedStart(2), prefix);
    }
    return result;
}

void ApplySchema(QSqlDatabase& db, SqlDialect dialect, const QString& tablePrefix)
{
    QSqlQuery query(db);
    for (const QString& plain : SqlStatements(SchemaScript(dialect))) {
        const QString statement = WithTablePrefix(plain, tablePrefix);
        if (!query.exec(statement))
            throw DemoDataError(
                Text::tr("Die Tabellen konnten nicht angelegt werden: %1 (bei \"%2\")")
                    .arg(query.lastError().text(), statement.section(QLatin1Char('\n'), 0, 0)));
    }
}
