#pragma once

#include "DemoData.h"

#include <QStringList>

struct DemoDataArguments
{
    DemoDataOptions options; // today stays invalid when --today is absent
    QString installFolder;   // --install: the database and the main INI file go there
    bool help = false;
    QString error; // German; empty when the arguments are usable
};

// Reads the generator's arguments (without the program name). environmentPassword stands in for
// a missing --password.
DemoDataArguments ParseDemoDataArguments(const QStringList& arguments, const QString& environmentPassword);

QString DemoDataUsage();
