#include "DemoInstallation.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString DemoDatabaseFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("vmdispo-demo.sqlite"));
}

QString DemoMainIniText(const QString& folder)
{
    const QString prog = QDir(folder).absolutePath() + QLatin1Char('/');
    return QStringLiteral("[Path]\nProg=%1\nUser=%1User\n[Options]\nDatabase=DEMO\n"
                          "DatabaseName=vmdispo-demo.sqlite\nDatabaseDriverName=SQLITE\n")
        .arg(prog);
}

bool WriteDemoMainIni(const QString& folder, QString& error)
{
    const QString file = QDir(folder).filePath(QStringLiteral("VELMAR.INI"));
    const QByteArray text = DemoMainIniText(folder).toUtf8();
    QFile existing(file);
    if (existing.exists()) {
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
            return true;
        error = QStringLiteral("Die Datei %1 gibt es schon mit anderem Inhalt; sie bleibt, wie sie ist.")
                    .arg(file);
        return false;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        error = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}
