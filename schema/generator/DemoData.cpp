/*
 * Validates the demo data options, opens a SQLite file or a MySQL server under a fresh connection
 * name, applies the schema and fills it through DemoBuilder inside one transaction, returning
 * table and row counts. GenerateDemoData checks date, scale and table prefix first. For SQLite it
 * builds into the temporary path of a SafeFileWrite and commits that only after Fill succeeded.
 * Fill holds the connection through ConnectionGuard, and any failure propagates as an exception
 * after the transaction is rolled back.
 */
#include "DemoData.h"

#include "DemoBuilder.h"
#include "SchemaScript.h"
#include "core/app/SafeFileWrite.h"
#include "core/data/SqliteTextComparison.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {

// Gives tr() the translation context DemoData for the messages in this file.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DemoData)
};

// Removes the named connection when the function ends, however it ends.
class ConnectionGuard
{
public:
    explicit ConnectionGuard(QString name) : m_name(std::move(name)) {}
    // The inner block drops its database handle before removeDatabase, since Qt expects no handle
    // to remain when a connection is removed.
    ~ConnectionGuard()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

private:
    QString m_name;
};

QSqlDatabase OpenSqlite(const DemoDataOptions& options, const QString& connection, const QString& shownFile)
{
    // Errors name the shown file rather than the path actually opened, which may be a temporary
    // one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(options.sqliteFile);
    if (!db.open())
        throw DemoDataError(Text::tr("Die SQLite-Datei %1 kann nicht angelegt werden: %2")
                                .arg(QFileInfo(shownFile).absoluteFilePath(), db.lastError().text()));
    // The indexes are built in the order the program's connections compare in.
    if (QString error; !UseSuiteTextComparison(db, &error))
        throw DemoDataError(error);
    return db;
}

QSqlDatabase OpenMySql(const DemoDataOptions& options, const QString& connection)
{
    // Fails early with an install hint when the MySQL driver plugin is missing.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        throw DemoDataError(
            Text::tr("Der Qt-Datenbanktreiber QMYSQL fehlt (Debian-Paket libqt6sql6-mysql)."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
    db.setHostName(options.host);
    db.setPort(options.port);
    db.setUserName(options.user);
    db.setPassword(options.password);
    db.setDatabaseName(options.database);
    if (!db.open())
        throw DemoDataError(Text::tr("Keine Verbindung zur Datenbank %1 auf %2:%3: %4")
                                .arg(options.database, options.host)
                                .arg(options.port)
                                .arg(db.lastError().text()));
    // The module names tables in small letters and, in one statement, in capitals.
    QSqlQuery query(db);
    // Requires lower_case_table_names to be 1; the message shows the value found, or the query
    // error if none was read.
    if (!query.exec(QStringLiteral("SELECT @@lower_case_table_names")) || !query.next() ||
        query.value(0).toInt() != 1)
        throw DemoDataError(Text::tr("Der Server muss mit lower_case_table_names=1 laufen (gefunden: %1).")
                                .arg(query.isValid() ? query.value(0).toString() : query.lastError().text()));
    return db;
}

// Creates and fills the tables; for SQLite in the file options.sqliteFile, shown as `shownFile`.
DemoDataSummary Fill(const DemoDataOptions& options, const QString& shownFile)
{
    // The atomic counter gives each call its own connection name, also across threads.
    static std::atomic<int> connections{0};
    const QString connection = QStringLiteral("vmdispo_demodata_%1").arg(++connections);
    // Declared before db, the guard is destroyed after it, so the connection is removed only once
    // this handle is gone, on success or on a throw.
    const ConnectionGuard guard(connection);
    const bool sqlite = options.target == DemoTarget::SQLite;
    const SqlDialect dialect = sqlite ? SqlDialect::SQLite : SqlDialect::MySql;

    QSqlDatabase db = sqlite ? OpenSqlite(options, connection, shownFile) : OpenMySql(options, connection);
    ApplySchema(db, dialect, options.tablePrefix);

    DemoDataSummary summary;
    // The table count comes from the schema script's CREATE TABLE statements, not from the
    // database.
    for (const QString& statement : SqlStatements(SchemaScript(dialect)))
        if (statement.startsWith(QLatin1String("CREATE TABLE")))
            ++summary.tables;

    if (!db.transaction())
        throw DemoDataError(Text::tr("Die Transaktion kann nicht beginnen: %1").arg(db.lastError().text()));
    // Any exception rolls back the whole fill before it propagates, so no partial data is
    // committed.
    try {
        DemoBuilder builder(db, sqlite, options.today, options.tablePrefix);
        builder.build(options.scale);
        summary.rows = builder.finish();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DemoDataError(
            Text::tr("Die Daten können nicht gespeichert werden: %1").arg(db.lastError().text()));
    return summary;
}

} // namespace

DemoDataSummary GenerateDemoData(const DemoDataOptions& options)
{
    if (!options.today.isValid())
        throw DemoDataError(Text::tr("Es fehlt ein gültiges Tagesdatum."));
    if (options.scale < 0)
        throw DemoDataError(Text::tr("Der Umfang (--scale) darf nicht negativ sein."));
    // The pattern also accepts an empty prefix, which leaves the table names unprefixed.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]*$"));
    if (!plainName.match(options.tablePrefix).hasMatch())
        throw DemoDataError(
            Text::tr("Ungültiges Tabellenpräfix: %1 (erlaubt sind Buchstaben, Ziffern und _).")
                .arg(options.tablePrefix));

    if (options.target != DemoTarget::SQLite)
        return Fill(options, QString());
    // The database is built beside its name and takes it only whole: a failure keeps the old file, and
    // a device or pipe of that name is never replaced.
    SafeFileWrite file(options.sqliteFile);
    if (!file.begin())
        throw DemoDataError(file.errorString());
    // Only this copy points at the temporary path; the real name is still passed on for messages.
    DemoDataOptions building = options;
    building.sqliteFile = file.temporaryPath();
    const DemoDataSummary summary = Fill(building, options.sqliteFile);
    if (!file.commit())
        throw DemoDataError(file.errorString());
    return summary;
}
