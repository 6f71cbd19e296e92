#include "server/Worker.h"

#include "core/app/SessionSetup.h"
#include "core/app/UserFeedback.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandText.h"
#include "core/commands/RunCommand.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"
#include "server/LongPeriodGate.h"
#include "server/Metrics.h"
#include "server/ServiceLog.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <sys/stat.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Worker)
};

// What the query layer would show in a box goes to the service's log, for the admin: it may name a
// statement, which an answer never does. A database that fails every request says so once, with a count.
class LoggingFeedback : public StderrFeedback
{
public:
    // The detail on the same line: a message and its detail on two would alternate, and a database that
    // fails every request would never be summarised.
    MsgButton showDetailedMessage(MsgKind kind, const QString& text, const QString& detail,
                                  MsgButtons buttons) override
    {
        return showMessage(kind, detail.isEmpty() ? text : text + QLatin1String(" – ") + detail, buttons);
    }
    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        if (kind == MsgKind::Error || kind == MsgKind::Warning)
            Metrics::instance().databaseError();
        return StderrFeedback::showMessage(kind, text, buttons);
    }

protected:
    void writeLine(const QString& line) override { ServiceLog::instance().message(line); }
};

int StatusOf(FailKind kind)
{
    switch (kind) {
    case FailKind::Refused:
        return 400;
    case FailKind::NotFound:
        return 404;
    case FailKind::Forbidden:
        return 403;
    case FailKind::Incomplete:
        break;
    }
    return 500;
}

} // namespace

Answer ErrorAnswer(int status, const QString& message)
{
    return {status,
            QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(QJsonDocument::Compact)};
}

Worker::Worker(const Session& base, QString connectionName, std::chrono::seconds parameterAge)
    : m_base(base), m_connection(std::move(connectionName)), m_parameterAge(parameterAge)
{
    // No user yet: each request brings its own, with its branch.
    m_base.bAnmeldungOk = true;
}

bool Worker::connected()
{
    // Each request is an action of its own: a server lost in an earlier one is tried again.
    m_connection.tryLostServerAgain();
    // An open SQLite connection keeps reading the file it opened, also when another was put in its place
    // or it was deleted: the service would answer from data the CLI no longer sees.
    if (m_connection.isConnected() && (!m_openedFile || fileOnDisk() == m_openedFile))
        return true;
    m_connection.close();
    m_settingsRead.invalidate();
    const std::optional<FileIdentity> before = fileOnDisk();
    m_openedFile.reset();
    if (!ConnectDatabase(m_base, m_connection, m_base.commandLine.strIniFile))
        return false;
    if (m_connection.database().driverName() == QLatin1String("QSQLITE")) {
        // Taken before and after the open: a file replaced or removed in between is opened again next
        // time (no file has the empty identity).
        const std::optional<FileIdentity> after = fileOnDisk();
        m_openedFile = after && (!before || before == after) ? *after : FileIdentity{};
    }
    return true;
}

std::optional<Worker::FileIdentity> Worker::fileOnDisk() const
{
    if (m_connection.database().driverName() != QLatin1String("QSQLITE"))
        return std::nullopt;
    struct stat status;
    if (::stat(QFile::encodeName(m_connection.database().databaseName()).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
}

std::optional<AbortKind> Worker::readSettings()
{
    // Parameters changed in the suite count within the parameter age; read for every request they would
    // cost a statement each time. The settings that follow from them are worked out again with them.
    if (m_parameterAge.count() > 0 && m_settingsRead.isValid() &&
        !m_settingsRead.hasExpired(m_parameterAge.count() * 1000))
        return std::nullopt;
    m_connection.forgetProgramParams();
    Query query(&m_connection, QStringLiteral("qry1"));
    if (const std::optional<AbortKind> fault = ReadInstallationSettings(m_base, query))
        return fault;
    m_settingsRead.start();
    return std::nullopt;
}

bool Worker::lostServer() const
{
    // The query layer closes the connection when the server is gone and connecting anew failed.
    return !m_connection.isConnected();
}

bool Worker::databaseAnswers()
{
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    const bool wasOpen = m_connection.isConnected();
    if (connected() && m_connection.answers())
        return true;
    // A connection the server dropped (it was frozen, or restarted) still counts as open: without a
    // new one this worker would say 503 until a data request happened to reconnect it.
    m_connection.close();
    if (!wasOpen)
        return false;
    return connected() && m_connection.answers();
}

std::optional<qint64> Worker::replicaLagSeconds()
{
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    if (!connected())
        return std::nullopt;
    Query query(&m_connection, QStringLiteral("qryReplica"));
    try {
        // MySQL 8.4 knows only the newer form, MariaDB before 10.5 and MySQL before 8.0.22 only the older:
        // the newer is tried first, quietly, and a server that refuses it is asked the older from then on
        // (a failure of that one is logged). The lag stays unknown when neither answers.
        bool answered = false;
        if (!m_replicaStatusOld) {
            query.sql() = {QStringLiteral("SHOW REPLICA STATUS")};
            answered = OpenQuery(query, false);
            m_replicaStatusOld = !answered && m_connection.isConnected();
        }
        if (!answered && m_replicaStatusOld) {
            query.sql() = {QStringLiteral("SHOW SLAVE STATUS")};
            answered = OpenQuery(query);
        }
        if (!answered || query.eof())
            return std::nullopt;
    } catch (const SilentAbort&) {
        return std::nullopt;
    }
    for (const QString& name :
         {QStringLiteral("Seconds_Behind_Master"), QStringLiteral("Seconds_Behind_Source")}) {
        const int column = query.fieldIndex(name);
        if (column < 0)
            continue;
        const QVariant value = query.value(column);
        bool ok = false;
        const qint64 seconds = value.toLongLong(&ok);
        if (value.isNull() || !ok)
            return std::nullopt; // replication stopped or broken: how far behind is unknown
        return seconds;
    }
    return std::nullopt;
}

LoginResult Worker::checkLogin(const QString& name, const QString& password)
{
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    if (!connected()) {
        LoginResult unchecked;
        unchecked.databaseError = true;
        return unchecked;
    }
    Query query(&m_connection, QStringLiteral("qryLogin"));
    Session session = m_base;
    return CheckLoginQuietly(session, query, name, password);
}

Answer Worker::run(const UserData& user, const QStringList& arguments, AnswerStream::Encoding encoding)
{
    return run(user, arguments, encoding, {});
}

Answer Worker::run(const UserData& user, const QStringList& arguments, AnswerStream::Encoding encoding,
                   const std::function<void(CommandArguments&)>& complete)
{
    // The service's messages name its parameters ("from="), not the command line's options.
    const OptionSpellingScope spelling(OptionSpelling::Service);
    QString error;
    std::optional<CommandArguments> parsed = ParseCommandArguments(arguments, QDate::currentDate(), error);
    if (!parsed)
        return ErrorAnswer(400, error);
    if (complete)
        complete(*parsed);
    std::optional<LongPeriodTurn> longPeriod;
    if (parsed->from.isValid() && parsed->to.isValid() &&
        parsed->from.daysTo(parsed->to) >= LongPeriodGate::kLongDays) {
        longPeriod.emplace();
        if (!longPeriod->entered()) {
            Answer busy =
                ErrorAnswer(503, Text::tr("Es werden gerade mehrere lange Zeiträume berechnet; bitte in "
                                          "einigen Sekunden wieder versuchen."));
            busy.retryAfterSeconds = 5;
            return busy;
        }
    }
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    if (!connected())
        return ErrorAnswer(503, LostServerMessage());
    if (const std::optional<AbortKind> fault = readSettings())
        return *fault == AbortKind::LostServer ? ErrorAnswer(503, LostServerMessage()) : IncompleteAnswer();
    Session session = m_base;
    session.user = user;
    session.strKurzname = user.strKurzname;
    session.sFiliale = user.sFiliale;
    session.i_TALUSER_ID = user.iTalUserId;

    AnswerStream out(encoding);
    if (!out.file())
        return IncompleteAnswer();
    std::optional<std::pair<FailKind, QString>> failure;
    int code = kCommandFailed;
    {
        const CommandStreamsScope streams(out.file(), [&](FailKind kind, const QString& message) {
            if (!failure)
                failure.emplace(kind, message);
        });
        code = RunCommand(*parsed, session, m_connection);
    }
    QByteArray body = out.take();
    if (code == kCommandDone)
        return {200, std::move(body), encoding == AnswerStream::Encoding::Gzip};
    if (lostServer())
        return ErrorAnswer(503, LostServerMessage());
    if (failure)
        return ErrorAnswer(StatusOf(failure->first), failure->second);
    return IncompleteAnswer();
}

Answer IncompleteAnswer()
{
    return ErrorAnswer(500, Text::tr("Die Anfrage konnte nicht vollständig beantwortet werden."));
}

namespace {

std::chrono::seconds g_parameterAge{60};

} // namespace

void SetWorkerParameterAge(std::chrono::seconds age)
{
    g_parameterAge = age;
}

Worker& ThisThreadsWorker(const Session& base)
{
    static std::atomic<int> counter{0};
    thread_local Worker worker(base, QStringLiteral("worker%1").arg(++counter), g_parameterAge);
    return worker;
}
