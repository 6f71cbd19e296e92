#pragma once

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>

// A vmdispo-server process on a free loopback port, ended (SIGTERM) with the object.
class ServerProcess
{
public:
    explicit ServerProcess(const QStringList& arguments)
    {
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
        ADD_FAILURE() << "vmdispo-server did not start: " << m_process.readAllStandardError().toStdString();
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

private:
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
