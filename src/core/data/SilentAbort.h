#pragma once

#include <QString>
#include <exception>

// Ends the current user action after its message was shown. Caught where an action starts (an event
// handler, a CLI command) and not reported again; a step that adds its own prefix to the report finds
// the database's text in message().
class SilentAbort : public std::exception
{
public:
    SilentAbort() = default;
    explicit SilentAbort(QString message) : m_message(std::move(message)) {}
    const char* what() const noexcept override { return "silent abort"; }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
