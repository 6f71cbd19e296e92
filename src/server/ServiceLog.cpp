#include "server/ServiceLog.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServiceLog)
};

using namespace std::chrono_literals;

// A flood of one message is summarised at least this often, so the journal shows it goes on.
constexpr auto kRepeatWindow = 10s;

// Set while a thread holds the log: Qt output raised in there must not wait for the log again.
thread_local bool t_inLog = false;

class Locked
{
public:
    explicit Locked(std::mutex& mutex) : m_lock(mutex) { t_inLog = true; }
    ~Locked() { t_inLog = false; }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    std::lock_guard<std::mutex> m_lock;
};

QString Hex(char16_t code)
{
    return QStringLiteral("\\x") + QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\t' || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// A database value in a message may hold anything; in the journal it must stay one line and must not
// steer the terminal that shows it.
QByteArray OneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (IsLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            line += QLatin1Char(' ');
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            line += Hex(c);
        } else {
            line += text[i];
        }
    }
    return line.trimmed().toUtf8();
}

QByteArray ControlsEscaped(const QByteArray& line)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    if (std::none_of(line.begin(), line.end(), isControl))
        return line;
    QByteArray escaped;
    for (const char c : line)
        escaped += isControl(c) ? Hex(static_cast<unsigned char>(c)).toLatin1() : QByteArray(1, c);
    return escaped;
}

void WriteToStderr(const QByteArray& line)
{
    // One call per line: glibc locks the stream for it, so lines of threads never mix.
    const QByteArray withNewline = line + '\n';
    std::fwrite(withNewline.constData(), 1, static_cast<size_t>(withNewline.size()), stderr);
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString line = qFormatLogMessage(type, context, text);
    if (t_inLog) {
        WriteToStderr(OneLine(line));
        return;
    }
    ServiceLog::instance().message(line);
    if (type == QtFatalMsg)
        ServiceLog::instance().flush();
}

} // namespace

ServiceLog& ServiceLog::instance()
{
    static ServiceLog log;
    return log;
}

void ServiceLog::access(const QByteArray& line)
{
    const QByteArray escaped = ControlsEscaped(line);
    Locked locked(m_mutex);
    // Each failing request writes its line between the repeats of its error: that is no end of the run.
    const Clock::time_point now = m_clock ? m_clock() : Clock::now();
    if (m_repeats > 0 && now - m_firstRepeat >= kRepeatWindow)
        writeRepeats();
    write(escaped);
}

void ServiceLog::message(const QString& text)
{
    const QByteArray line = OneLine(text);
    Locked locked(m_mutex);
    const Clock::time_point now = m_clock ? m_clock() : Clock::now();
    if (m_inRun && line == m_last) {
        if (m_repeats > 0 && (now - m_firstRepeat >= kRepeatWindow || m_repeats == INT_MAX))
            writeRepeats();
        if (m_repeats == 0)
            m_firstRepeat = now;
        ++m_repeats;
        m_lastRepeat = now;
        return;
    }
    writeRepeats();
    write(line);
    m_last = line;
    m_inRun = true;
    m_repeats = 0;
    m_since = now;
}

void ServiceLog::flush()
{
    Locked locked(m_mutex);
    writeRepeats();
    endRun();
    if (!m_sink)
        std::fflush(stderr);
}

void ServiceLog::setSink(std::function<void(const QByteArray&)> sink)
{
    Locked locked(m_mutex);
    writeRepeats();
    endRun();
    m_sink = std::move(sink);
}

void ServiceLog::setClock(std::function<Clock::time_point()> clock)
{
    Locked locked(m_mutex);
    m_clock = std::move(clock);
}

void ServiceLog::write(const QByteArray& line)
{
    if (m_sink)
        m_sink(line);
    else
        WriteToStderr(line);
}

void ServiceLog::writeRepeats()
{
    if (!m_inRun || m_repeats == 0)
        return;
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(m_lastRepeat - m_since).count();
    write(m_last + ' ' +
          Text::tr("(%n weitere Male in %1 s)", nullptr, m_repeats)
              .arg(static_cast<qlonglong>(seconds))
              .toUtf8());
    m_repeats = 0;
    m_since = m_lastRepeat;
}

void ServiceLog::endRun()
{
    m_inRun = false;
    m_repeats = 0;
    m_last.clear();
}

void LogQtMessagesToServiceLog()
{
    qInstallMessageHandler(HandleQtMessage);
}
