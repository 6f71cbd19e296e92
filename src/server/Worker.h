#pragma once

#include "core/app/Login.h"
#include "core/app/Session.h"
#include "core/data/DatabaseConnection.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>
#include <memory>

// An answer of the service: HTTP status and JSON body.
struct Answer
{
    int status = 200;
    QByteArray body;
};

// The JSON body of a refusal: {"error": message}.
Answer ErrorAnswer(int status, const QString& message);

// What one worker thread of the service owns: its read-only connection with the session set up as the
// window's, opened at its first request and again after it was lost. Used only on its own thread.
class Worker
{
public:
    // `base` has the main INI file read (database type and table prefix set for the process).
    Worker(const Session& base, QString connectionName);

    // Whether the database answers.
    bool databaseAnswers();
    // The suite's login check for a name and password.
    LoginResult checkLogin(const QString& name, const QString& password);
    // Runs a command (the CLI's arguments, JSON output) for a logged-in user.
    Answer run(const UserData& user, const QStringList& arguments);

private:
    bool connected();

    Session m_base;
    DatabaseConnection m_connection;
    QElapsedTimer m_paramsRead; // since the program parameters were last forgotten
};

// The calling thread's worker, made on first use.
Worker& ThisThreadsWorker(const Session& base);
