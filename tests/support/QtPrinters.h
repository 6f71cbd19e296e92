/*
 * Turns Qt strings, string lists, dates and times into readable text for googletest's failure
 * messages.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}
// Entries are joined by bars, so an empty list and a list of one empty string both print as [].
inline void PrintTo(const QStringList& value, std::ostream* os)
{
    *os << '[' << value.join(QLatin1String("|")).toStdString() << ']';
}
inline void PrintTo(const QDate& value, std::ostream* os)
{
    *os << value.toString(Qt::ISODate).toStdString();
}
inline void PrintTo(const QTime& value, std::ostream* os)
{
    *os << value.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
}
