#pragma once

#include "core/suite/SuiteTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a stand-in module wrote into its record file, one line per entry.
inline QStringList RecordLines(const QString& record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// The requests a stand-in received: its record after "READY".
inline QStringList Requests(const QString& record)
{
    const QStringList lines = RecordLines(record);
    const qsizetype ready = lines.indexOf(QStringLiteral("READY"));
    return ready < 0 ? QStringList{} : lines.mid(ready + 1);
}

inline bool WaitForRecord(const QString& record, const QString& line, int ms = 20000)
{
    return ServeUntil([&] { return RecordLines(record).contains(line); }, ms);
}

// The stand-in's process id as it recorded it.
inline pid_t RecordedPid(const QString& record)
{
    for (const QString& line : RecordLines(record)) {
        if (line.startsWith(QLatin1String("PID\t")))
            return static_cast<pid_t>(line.mid(4).toInt());
    }
    return 0;
}

// Gone, or a zombie that no one reaps (a container's first process may not).
inline bool ProcessEnded(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Stops a process this test started (also one started detached) and waits until it is gone.
inline bool EndProcess(pid_t pid, int signal = SIGTERM)
{
    if (pid <= 0 || ::kill(pid, signal) != 0)
        return false;
    return ServeUntil([&] { return ProcessEnded(pid); });
}

// A named pipe that keeps a stand-in started with --busy-until busy until OpenLatch().
inline bool MakeLatch(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Wakes the stand-in waiting on the latch (waits for it to be waiting, if need be).
inline bool OpenLatch(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "1", 1) == 1;
    ::close(fd);
    return written;
}

// A stand-in order or transports module in its own process, ended with the test.
class StandinModule
{
public:
    StandinModule(const QString& module, const QString& record, const QStringList& options = {})
        : m_record(record)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList arguments{QStringLiteral("--module"),  module,
                                    QStringLiteral("--record"),  record,
                                    QStringLiteral("--timeout"), QStringLiteral("60")};
        m_process.start(QStringLiteral(VMDISPO_STANDIN_PROGRAM), arguments + options);
    }
    ~StandinModule()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool waitReady() { return WaitForRecord(m_record, QStringLiteral("READY")); }
    qint64 pid() const { return m_process.processId(); }
    QStringList requests() const { return Requests(m_record); }

private:
    QString m_record;
    QProcess m_process;
};
