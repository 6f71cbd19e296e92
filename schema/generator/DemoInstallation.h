#pragma once

#include <QString>

// A demo installation is a folder with the demo database and the main INI file that points at it, so
// that "vmdispo /K=<folder>/VELMAR /U=DEMO /P=DEMO" opens it.

// <folder>/vmdispo-demo.sqlite
QString DemoDatabaseFile(const QString& folder);

// The main INI file's text for the installation in `folder` (an absolute path).
QString DemoMainIniText(const QString& folder);

// Writes <folder>/VELMAR.INI. An existing file with other contents is kept (it may be someone's real
// configuration): false and `error` say so; as is any failure to write.
bool WriteDemoMainIni(const QString& folder, QString& error);
