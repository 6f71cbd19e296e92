#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

enum class SqlDialect
{
    SQLite,
    MySql,
    MsSql,
};

// The table script of the dialect as compiled into the program.
QString SchemaScript(SqlDialect dialect);

// The statements of a script: comment lines dropped, split at the semicolons that end a line.
QStringList SqlStatements(const QString& script);

// The statement with the prefix put before the names of its table and index.
QString WithTablePrefix(const QString& statement, const QString& prefix);

// Runs every statement of the dialect's script on the open connection.
void ApplySchema(QSqlDatabase& db, SqlDialect dialect, const QString& tablePrefix);
