#pragma once

#include "core/suite/SuiteHandOver.h"

#include <QString>
#include <QStringList>

// The order module and the transports module as this program calls them.

// "4711", or "4711/2.3" when a chapter above 0 is given.
QString OrderRequestText(int orderNr, int chapter, int position);

// Hands the order to a running order module and brings its windows to the front; nothing happens (and
// nothing is reported) when it does not run. Returns at once; the hand-over ends by itself.
SuiteHandOver* OpenOrderInOrderModule(int orderNr, int chapter, int position, QObject* parent = nullptr);

// How the transports module is started when it does not run.
struct TransportsStart
{
    QString programFolder;
    QString programName = QStringLiteral("VelmarTransporte.EXE");
    // strUpdatePath
    QString workingFolder;
    QString kurzname;
    QString passwort;
    // strIniFile
    QString iniFile;
};

// The parameter text of the suite's own start: " /U=… /P=…[ /AUFTRNR=n ] /K="<INI without .INI>"".
QString TransportsStartParameters(const TransportsStart& start, int transportNr);
// The same parameters as the argument list the program is started with (no shell, no quotes).
QStringList TransportsStartArguments(const TransportsStart& start, int transportNr);

// Hands the transport order to the running transports module; else brings a running instance to the front
// (without the number); else starts the program with the number. Failures are shown as errors. Returns at
// once; a module that runs but is busy gets the number once it answers and is never started again.
SuiteHandOver* ShowTransportOrder(int transportNr, const TransportsStart& start, QObject* parent = nullptr);
