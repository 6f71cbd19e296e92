#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What the access log says of one request.
struct AccessRecord
{
    QDateTime time = QDateTime::currentDateTimeUtc();
    QString peer;
    QString user;      // empty: nobody logged in
    QByteArray method; // empty: the request was not read far enough
    QByteArray target;
    int status = 0;
    qint64 bytes = 0; // sent, header included
    qint64 milliseconds = 0;
};

// One line: "2026-12-14T09:30:00.123Z 192.0.2.7 DEMO GET /api/v1/free?min=5 200 1532 12ms". The target is cut
// to 300 bytes, every byte a terminal or a log reader could take for something else is %-escaped, and the
// value of a parameter whose name says it is a secret is left out.
QByteArray AccessLine(const AccessRecord& record);
