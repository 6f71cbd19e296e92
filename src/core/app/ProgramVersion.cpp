/*
 * Hands out the VMDISPO_VERSION macro of Version.h as a QString.
 */
#include "core/app/ProgramVersion.h"

#include "Version.h"

QString ProgramVersion()
{
    return QStringLiteral(VMDISPO_VERSION);
}
