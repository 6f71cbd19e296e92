#pragma once

#include <QString>

// Major, minor, release and build of this program, joined by ".".
QString ProgramVersion();
