#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>

// A vmdispo-server process on a free loopback port, ended (SIGTERM) with the object. Its log (standard
// error, a line per request) goes to a file, so that a long test never fills a pipe nobody reads.
class ServerProcess
{
public:
    explicit ServerProcess(const QStringList& arguments)
    {
        m_log.open();
        m_process.setStandardErrorFile(m_log.fileName());
        m_process.start(QStringLiteral(VMDISPO_SERVER_PROGRAM),
                        arguments + QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression said(QStringLiteral("^vmdispo-server: https?://127\\.0\\.0\\.1:(\\d+)/"));
        while (clock.elapsed() < 60000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(200);
            m_out += m_process.readAllStandardOutput();
            const QRegularExpressionMatch match = said.match(QString::fromUtf8(m_out));
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                return;
            }
        }
        ADD_FAILURE() << "vmdispo-server did not start: " << log().toStdString();
    }
    ~ServerProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }

    int port() const { return m_port; }
    std::unique_ptr<httplib::Client> client() const
    {
        auto c = std::make_unique<httplib::Client>("127.0.0.1", m_port);
        c->set_read_timeout(120, 0);
        return c;
    }
    QProcess& process() { return m_process; }
    // What the service has logged so far.
    QByteArray log() const
    {
        QFile file(m_log.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryFile m_log;
    QProcess m_process;
    QByteArray m_out;
    int m_port = 0;
};

// A login's body as the page sends it.
inline std::string LoginBody(const QString& user, const QString& password)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("user"), user}, {QStringLiteral("password"), password}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

// The token of a login's answer; empty for a refused or missing one.
inline std::string TokenOf(const httplib::Result& r)
{
    if (!r || r->status != 200)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(r->body))
        .object()
        .value(QStringLiteral("token"))
        .toString()
        .toStdString();
}
