#pragma once

#include <QString>

// A demo installation is a folder with the demo database and the main INI file that points at it, so
// that "vmdispo /K=<folder>/VELMAR /U=DEMO /P=DEMO" opens it.

// <folder>/vmdispo-demo.sqlite
QString DemoDatabaseFile(const QString& folder);

// The main INI file's text for the installation in `folder` (an absolute path).
QString DemoMainIniText(const QString& folder);

// Whether <folder>/VELMAR.INI may be written: false with `error` when a file of that name has other
// contents or is no regular file. Asked before anything is written, so a refused folder stays untouched.
bool DemoMainIniAllowed(const QString& folder, QString& error);

// Writes <folder>/VELMAR.INI (whole or not at all). An existing file with other contents is kept (it may be
// someone's real configuration): false and `error` say so; as is any failure to write.
bool WriteDemoMainIni(const QString& folder, QString& error);
