#pragma once

#include <QString>
#include <exception>

// What ended an action, as the caller needs to know it: a refused input (said in its own words), a
// statement the database refused, or a server that no longer answers.
enum class AbortKind
{
    Refused,
    FailedStatement,
    LostServer,
};

// Ends the current user action after its message was shown. Caught where an action starts (an event
// handler, a CLI command) and not reported again; a step that adds its own prefix to the report finds
// the database's text in message().
class SilentAbort : public std::exception
{
public:
    SilentAbort() = default;
    explicit SilentAbort(QString message, AbortKind kind = AbortKind::FailedStatement)
        : m_message(std::move(message)), m_kind(kind)
    {
    }
    explicit SilentAbort(AbortKind kind) : m_kind(kind) {}
    const char* what() const noexcept override { return "silent abort"; }
    const QString& message() const { return m_message; }
    AbortKind kind() const { return m_kind; }

private:
    QString m_message;
    AbortKind m_kind = AbortKind::Refused;
};
