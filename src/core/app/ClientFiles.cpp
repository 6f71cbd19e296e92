#include "core/app/ClientFiles.h"

#include "core/app/IniFile.h"

QString CentralIniFile(const QString& clientIniFile, const QString& clientName)
{
    QString central = clientIniFile;
    if (!clientName.isEmpty())
        central.remove(QLatin1Char('-') + clientName, Qt::CaseSensitive);
    return central;
}

QStringList ClientLocations(const QString& centralIniFile, const QString& clientName)
{
    QStringList locations{QStringLiteral("Headquarter")};
    const IniFile central(centralIniFile);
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
        return centralIniFile;
    QString file = centralIniFile;
    return file.replace(QLatin1String(".ini"), QLatin1Char('-') + entry + QLatin1String(".ini"),
                        Qt::CaseInsensitive);
}
