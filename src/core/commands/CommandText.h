#pragma once

#include <QDate>
#include <QString>
#include <cstdio>
#include <functional>

// The pieces every command's output is made of.

// Why a command refuses or stops, for a caller that answers in kinds (the web service's status codes).
enum class FailKind
{
    Refused,    // a bad or missing argument
    NotFound,   // an article, branch or order the database does not have
    Forbidden,  // a branch or column the user may not choose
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

// How the door a command runs through names its options in messages: "--from" on the command line,
// "from=" in the service's requests.
enum class OptionSpelling
{
    CommandLine,
    Service,
};
// The calling thread's commands name their options this way while it lives.
class OptionSpellingScope
{
public:
    explicit OptionSpellingScope(OptionSpelling spelling);
    ~OptionSpellingScope();
    OptionSpellingScope(const OptionSpellingScope&) = delete;
    OptionSpellingScope& operator=(const OptionSpellingScope&) = delete;

private:
    OptionSpelling m_previous;
};
// The command-line option `option` ("--from") as the calling door spells it.
QString OptionName(const QString& option);

// One line on the command's error stream.
void Fail(const QString& message, FailKind kind = FailKind::Refused);
// UTF-8 on the command's output; false when not all of it could be written.
bool Print(const QString& text);
// A JSON string literal, quotes included.
QString JsonString(const QString& text);
// A JSON date "yyyy-MM-dd", or null for an invalid date.
QString JsonDate(const QDate& date);
// The shortest text that reads back as the same number; "nan", "inf", "-inf" for the others.
QString NumberText(double value);
// JSON has no infinite numbers; as in the day table, a script can test for the strings.
QString JsonNumber(double value);
// A field of the ";"-separated lists, quoted where it holds a separator, a quote or a line break.
QString CsvField(const QString& text);
