#pragma once

#include "core/app/Login.h"
#include "core/app/Session.h"
#include "core/commands/CommandArguments.h"
#include "core/data/DatabaseConnection.h"
#include "core/data/SilentAbort.h"
#include "server/AnswerStream.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// An answer of the service: HTTP status and JSON body.
struct Answer
{
    int status = 200;
    QByteArray body;
    bool gzipped = false;
    int retryAfterSeconds = 0; // for a 503 that passes
};

// The JSON body of a refusal: {"error": message}.
Answer ErrorAnswer(int status, const QString& message);
// 500: the data could not be read in full.
Answer IncompleteAnswer();

// What one worker thread of the service owns: its read-only connection with the session set up as the
// window's, opened at its first request and again after it was lost, or its file was replaced. Used only on
// its own thread.
class Worker
{
public:
    // `base` has the main INI file read (database type and table prefix set for the process). The program
    // parameters, and the installation's settings that follow from them, are read again once they are
    // older than `parameterAge`.
    Worker(const Session& base, QString connectionName, std::chrono::seconds parameterAge);

    // Whether the database answers.
    bool databaseAnswers();
    // How far the replica behind the connection lags (Seconds_Behind_Master); nothing when it cannot be
    // told: the statement failed (no right to it), the server is no replica, or its replication stopped.
    std::optional<qint64> replicaLagSeconds();
    // The suite's login check for a name and password.
    LoginResult checkLogin(const QString& name, const QString& password);
    // Runs a command (the CLI's arguments, JSON output) for a logged-in user; a successful answer comes
    // in the encoding asked for, built as the command writes it.
    Answer run(const UserData& user, const QStringList& arguments,
               AnswerStream::Encoding encoding = AnswerStream::Encoding::Identity);
    // The same with what the request brings beside its parameters (a body) put into the parsed arguments.
    Answer run(const UserData& user, const QStringList& arguments, AnswerStream::Encoding encoding,
               const std::function<void(CommandArguments&)>& complete);
    // Whether the server was lost: the last failure was no refused statement.
    bool lostServer() const;

private:
    // Whether the connection is open, opening it when not; one to a database file that was replaced or
    // removed since it was opened is opened anew.
    bool connected();
    // The database file's identity (device and inode) as it is now on disk; nothing for a server database
    // or a file that is gone.
    struct FileIdentity
    {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    std::optional<FileIdentity> fileOnDisk() const;
    // The installation's settings, read again when they are older than the parameter age; why not.
    std::optional<AbortKind> readSettings();

    Session m_base;
    DatabaseConnection m_connection;
    std::chrono::seconds m_parameterAge;
    QElapsedTimer m_settingsRead;             // since the settings were last read
    std::optional<FileIdentity> m_openedFile; // the SQLite file the connection holds
    bool m_replicaStatusOld = false;          // the server knows only SHOW SLAVE STATUS
};

// How long the workers made from now on answer from the program parameters they read.
void SetWorkerParameterAge(std::chrono::seconds age);
// The calling thread's worker, made on first use.
Worker& ThisThreadsWorker(const Session& base);
