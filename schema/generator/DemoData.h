#pragma once

#include <QDate>
#include <QString>
#include <stdexcept>

// The article with movements of every kind around today, for screenshots and trying things out.
inline constexpr char kShowcaseArticle[] = "LS-1000";
// The article that --scale fills with many movements, for benchmarks.
inline constexpr char kBenchArticle[] = "BENCH-1";

enum class DemoTarget
{
    SQLite,
    MySql,
};

struct DemoDataOptions
{
    DemoTarget target = DemoTarget::SQLite;
    QString sqliteFile;
    QString host = QStringLiteral("localhost");
    int port = 3306;
    QString user;
    QString password;
    QString database;
    QString tablePrefix; // put before every table name, as an installation's table prefix is
    int scale = 0;       // movements of the benchmark article
    QDate today;         // every date of the data is relative to it
};

// A failure explained in German for the user.
class DemoDataError : public std::runtime_error
{
public:
    explicit DemoDataError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct DemoDataSummary
{
    int tables = 0;
    qint64 rows = 0;
};

// Creates the suite tables in the target (an existing SQLite file is replaced, existing MySQL tables
// are dropped) and fills them in one transaction. The same options always give the same data.
DemoDataSummary GenerateDemoData(const DemoDataOptions& options);
