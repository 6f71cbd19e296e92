#pragma once

#include <QString>
#include <QStringList>

// Multi-client installations: each client ("Mandant") has its own main INI file beside the central one.

// File names here are those of the files that are there, whatever the case of the name derived.

// The central file: the client's file with every "-" + client name (exact case) removed.
QString CentralIniFile(const QString& clientIniFile, const QString& clientName);

// "Headquarter", then every [Mandant] entry of the central file that equals the client name.
QStringList ClientLocations(const QString& centralIniFile, const QString& clientName);

// Entry 0 is the central file; any other entry is the central path with every ".ini" (any case)
// replaced by "-" + entry + ".ini".
QString IniFileForLocation(const QString& centralIniFile, int index, const QString& entry);
