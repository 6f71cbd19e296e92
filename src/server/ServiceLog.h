#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <mutex>

// The service's log on standard error, shared by all threads.
//
// Access lines are written as they come. A message repeated (with only access lines between) is written
// once; its repeats are counted and written as one line "<message> (n more times in s s)" when another
// message comes, at flush(), or with the next line once 10 s have passed since the first repeat counted.
// Control characters are escaped, so that one call is one line in the journal.
class ServiceLog
{
public:
    using Clock = std::chrono::steady_clock;

    static ServiceLog& instance();
    void access(const QByteArray& line); // one request's line, without newline
    void message(const QString& text);   // a warning or error, one line (newlines folded to blanks)
    void flush();
    // For tests: where the lines go instead of stderr (nullptr: stderr again), and a clock. The sink gets
    // each line without its newline; a new sink starts with no message pending.
    void setSink(std::function<void(const QByteArray&)> sink);
    void setClock(std::function<Clock::time_point()> clock);

private:
    ServiceLog() = default;
    void write(const QByteArray& line);
    void writeRepeats();
    void endRun();

    std::mutex m_mutex;
    std::function<void(const QByteArray&)> m_sink;
    std::function<Clock::time_point()> m_clock;

    // The run of the last message written: its repeats since the line before them (the message itself
    // or the run's previous summary).
    QByteArray m_last;
    bool m_inRun = false;
    int m_repeats = 0;
    Clock::time_point m_since;
    Clock::time_point m_firstRepeat;
    Clock::time_point m_lastRepeat;
};

// Routes Qt's qDebug/qWarning/qCritical output through ServiceLog::message (qInstallMessageHandler).
void LogQtMessagesToServiceLog();
