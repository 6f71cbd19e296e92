#pragma once

#include <QString>
#include <cstdio>
#include <functional>

// The pieces every command's output is made of.

// Why a command refuses or stops, for a caller that answers in kinds (the web service's status codes).
enum class FailKind
{
    Refused,    // a bad or missing argument
    NotFound,   // an article, branch or order the database does not have
    Incomplete, // the data could not be read or the output not written in full
};

// Where a command writes: standard output and standard error, unless the calling thread runs it with
// streams of its own.
std::FILE* CommandOut();
class CommandStreamsScope
{
public:
    using FailSink = std::function<void(FailKind, const QString&)>;
    CommandStreamsScope(std::FILE* out, FailSink fail);
    ~CommandStreamsScope();
    CommandStreamsScope(const CommandStreamsScope&) = delete;
    CommandStreamsScope& operator=(const CommandStreamsScope&) = delete;

private:
    std::FILE* m_previousOut;
    FailSink m_previousFail;
};

// One line on the command's error stream.
void Fail(const QString& message, FailKind kind = FailKind::Refused);
// UTF-8 on the command's output; false when not all of it could be written.
bool Print(const QString& text);
// A JSON string literal, quotes included.
QString JsonString(const QString& text);
// The shortest text that reads back as the same number; "nan", "inf", "-inf" for the others.
QString NumberText(double value);
// JSON has no infinite numbers; as in the day table, a script can test for the strings.
QString JsonNumber(double value);
// A field of the ";"-separated lists, quoted where it holds a separator, a quote or a line break.
QString CsvField(const QString& text);
