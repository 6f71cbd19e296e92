#include "server/Worker.h"

#include "core/app/SessionSetup.h"
#include "core/app/UserFeedback.h"
#include "core/commands/CommandArguments.h"
#include "core/commands/CommandText.h"
#include "core/commands/RunCommand.h"
#include "core/data/FetchAhead.h"
#include "core/data/Query.h"
#include "core/data/SilentAbort.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Worker)
};

constexpr qint64 kParamsMaxAgeMs = 60 * 1000;

// Collects what the query layer would show in a box: the admin reads it in the service's log (it may
// name a statement, which an answer never does); a lost server decides the status.
class LoggingFeedback : public UserFeedback
{
public:
    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        if (text == LostServerMessage())
            lostServer = true;
        return m_log.showMessage(kind, text, buttons);
    }
    void beep() override {}
    void setBusy(bool) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}

    bool lostServer = false;

private:
    StderrFeedback m_log;
};

// A FILE* writing into memory, for the commands that write their output to a stream.
class MemoryStream
{
public:
    MemoryStream() : m_file(open_memstream(&m_buffer, &m_size)) {}
    ~MemoryStream()
    {
        if (m_file)
            std::fclose(m_file);
        std::free(m_buffer);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* file() const { return m_file; }
    QByteArray take()
    {
        if (m_file)
            std::fclose(std::exchange(m_file, nullptr));
        return m_buffer ? QByteArray(m_buffer, static_cast<qsizetype>(m_size)) : QByteArray();
    }

private:
    char* m_buffer = nullptr;
    size_t m_size = 0;
    std::FILE* m_file;
};

int StatusOf(FailKind kind)
{
    switch (kind) {
    case FailKind::Refused:
        return 400;
    case FailKind::NotFound:
        return 404;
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

Worker::Worker(const Session& base, QString connectionName)
    : m_base(base), m_connection(std::move(connectionName))
{
}

bool Worker::connected()
{
    if (m_connection.isConnected())
        return true;
    if (!ConnectDatabase(m_base, m_connection, m_base.commandLine.strIniFile))
        return false;
    Query query(&m_connection, QStringLiteral("qry1"));
    const FetchAhead ahead(&m_connection, StartupStatements(m_base));
    ReadDatabaseSettings(m_base, query);
    // No user yet: each request brings its own, with its branch.
    m_base.bAnmeldungOk = true;
    ReadMultiWarehouseSetting(m_base, query);
    return true;
}

bool Worker::databaseAnswers()
{
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    return connected() && m_connection.answers();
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

Answer Worker::run(const UserData& user, const QStringList& arguments)
{
    QString error;
    const std::optional<CommandArguments> parsed =
        ParseCommandArguments(arguments, QDate::currentDate(), error);
    if (!parsed)
        return ErrorAnswer(400, error);
    LoggingFeedback feedback;
    const ThreadFeedbackScope scope(&feedback);
    if (!connected())
        return ErrorAnswer(503, LostServerMessage());
    // Parameters changed in the suite count within a minute; read for every request they would cost a
    // statement each time.
    if (!m_paramsRead.isValid() || m_paramsRead.hasExpired(kParamsMaxAgeMs)) {
        m_connection.forgetProgramParams();
        m_paramsRead.start();
    }
    Session session = m_base;
    session.user = user;
    session.strKurzname = user.strKurzname;
    session.sFiliale = user.sFiliale;

    MemoryStream out;
    std::optional<std::pair<FailKind, QString>> failure;
    int code = kCommandFailed;
    {
        const CommandStreamsScope streams(out.file(), [&](FailKind kind, const QString& message) {
            if (!failure)
                failure.emplace(kind, message);
        });
        try {
            code = RunCommand(*parsed, session, m_connection);
        } catch (const SilentAbort&) {
        }
    }
    QByteArray body = out.take();
    if (code == kCommandDone)
        return {200, std::move(body)};
    if (feedback.lostServer)
        return ErrorAnswer(503, LostServerMessage());
    if (failure)
        return ErrorAnswer(StatusOf(failure->first), failure->second);
    return ErrorAnswer(500, Text::tr("Die Anfrage konnte nicht vollständig beantwortet werden."));
}

Worker& ThisThreadsWorker(const Session& base)
{
    static std::atomic<int> counter{0};
    thread_local Worker worker(base, QStringLiteral("worker%1").arg(++counter));
    return worker;
}
