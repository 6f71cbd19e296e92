/*
 * Derives the file names of a multi-client installation from one another: the central INI file
 * from a client's file, the list of locations from the central file's [Mandant] section, and each
 * location's file from the central one. Every name returned passes through FindSuiteFile.
 */
#include "core/app/ClientFiles.h"

#include "core/app/IniFile.h"
#include "core/app/SuiteFileName.h"

QString CentralIniFile(const QString& clientIniFile, const QString& clientName)
{
    QString central = clientIniFile;
    if (!clientName.isEmpty())
        central.remove(QLatin1Char('-') + clientName, Qt::CaseSensitive);
    return FindSuiteFile(central);
}

QStringList ClientLocations(const QString& centralIniFile, const QString& clientName)
{
    QStringList locations{QStringLiteral("Headquarter")};
    const IniFile central(centralIniFile);
    // A missing or non-numeric Count reads as 0, so only "Headquarter" is listed.
    const int count = central.readInteger(QStringLiteral("Mandant"), QStringLiteral("Count"), 0);
    for (int n = 1; n <= count; ++n) {
        const QString name =
            central.readString(QStringLiteral("Mandant"), QStringLiteral("Mandant%1").arg(n));
        if (name == clientName)
            locations << name;
    }
    return locations;
}

QString IniFileForLocation(const QString& centralIniFile, int index, const QString& entry)
{
    if (index == 0)
        return FindSuiteFile(centralIniFile);
    QString file = centralIniFile;
    file.replace(QLatin1String(".ini"), QLatin1Char('-') + entry + QLatin1String(".ini"),
                 Qt::CaseInsensitive);
    // "VELMAR-Nord.ini" names the file that the suite made as "VELMAR-Nord.INI".
    return FindSuiteFile(file);
}
