/*
 * Keeps the calling thread's output stream, failure sink and option spelling in thread-local
 * variables. Scope objects swap in new values and put the previous ones back on destruction, so
 * scopes can nest. CommandOut, Fail and OptionName read these variables and fall back to stdout,
 * stderr and command-line spelling when no scope is active. The remaining functions format text,
 * dates and numbers for JSON and ";"-separated output.
 */
#include "core/commands/CommandText.h"

#include "core/dispo/ArticleStock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

thread_local std::FILE* t_out = nullptr;
thread_local CommandStreamsScope::FailSink t_fail;
thread_local OptionSpelling t_spelling = OptionSpelling::CommandLine;

} // namespace

std::FILE* CommandOut()
{
    return t_out ? t_out : stdout;
}

// std::exchange installs the new values and keeps the old ones in the members, so the destructor
// restores exactly them; nested scopes must end in reverse order.
CommandStreamsScope::CommandStreamsScope(std::FILE* out, FailSink fail)
    : m_previousOut(std::exchange(t_out, out)), m_previousFail(std::exchange(t_fail, std::move(fail)))
{
}

CommandStreamsScope::~CommandStreamsScope()
{
    t_out = m_previousOut;
    t_fail = std::move(m_previousFail);
}

OptionSpellingScope::OptionSpellingScope(OptionSpelling spelling)
    : m_previous(std::exchange(t_spelling, spelling))
{
}

OptionSpellingScope::~OptionSpellingScope()
{
    t_spelling = m_previous;
}

QString OptionName(const QString& option)
{
    if (t_spelling == OptionSpelling::CommandLine || !option.startsWith(QLatin1String("--")))
        return option;
    // With the service's spelling "--from" becomes "from="; a name without the leading "--" is
    // returned unchanged.
    return option.mid(2) + QLatin1Char('=');
}

void Fail(const QString& message, FailKind kind)
{
    if (t_fail)
        t_fail(kind, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool Print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), CommandOut()) ==
           static_cast<size_t>(bytes.size());
}

QString JsonString(const QString& text)
{
    // Serializes a one-element array and cuts off its brackets, so Qt's JSON escaping is reused
    // and the quotes stay: the array ["a"] leaves "a".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString JsonDate(const QDate& date)
{
    return date.isValid() ? QLatin1Char('"') + date.toString(Qt::ISODate) + QLatin1Char('"')
                          : QStringLiteral("null");
}

QString NumberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return ShortestNumberText(value + 0.0); // + 0.0: no "-0"
}

QString JsonNumber(double value)
{
    // Finite values become bare numbers, while nan, inf and -inf become quoted strings such as
    // "inf".
    return std::isfinite(value) ? NumberText(value) : QLatin1Char('"') + NumberText(value) + QLatin1Char('"');
}

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    // Inner quotes are doubled and the whole field is quoted: a;"b becomes "a;""b".
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}
