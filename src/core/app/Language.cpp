/*
 * Settles the interface language and installs it. RequestedLanguage takes the /LNG= arguments
 * through LanguageCode, LanguageFolder finds the files, and SwitchLanguage swaps the caller's
 * QTranslator. That translator stays installed by address, so it must outlive its use.
 */
#include "core/app/Language.h"

#include "core/app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

QString LanguageCode(const QString& requested)
{
    // Whitespace alone counts as no request: "  " gives the built-in code.
    const QString code = requested.trimmed();
    return code.isEmpty() ? QString::fromLatin1(kBuiltInLanguage) : code;
}

QString RequestedLanguage(const QStringList& arguments)
{
    QStringList languageOptions;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("/LNG="), Qt::CaseInsensitive))
            languageOptions << argument;
    }
    return LanguageCode(ParseCommandLine(languageOptions, QString()).sSprache);
}

QString MissingLanguageMessage(const QString& code)
{
    return QStringLiteral("Die Sprache \"%1\" ist nicht vorhanden; die Texte bleiben deutsch.").arg(code);
}

QString LanguageFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    const QString candidates[] = {program.filePath(QStringLiteral("translations")),
                                  program.filePath(QStringLiteral("../share/vmdispo/translations")),
                                  program.filePath(QStringLiteral("../../translations")),
                                  program.filePath(QStringLiteral("../translations"))};
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    // With none present, the first path comes back uncleaned, and loading from it fails.
    return candidates[0];
}

bool SwitchLanguage(QTranslator& translator, const QString& code, const QString& folder)
{
    // Removed before anything else, so the built-in code or a failed load leaves no earlier
    // translation in place.
    QCoreApplication::removeTranslator(&translator);
    if (code.compare(QLatin1String(kBuiltInLanguage), Qt::CaseInsensitive) == 0)
        return true;
    // The file name is lower-cased: code "EN" loads vmdispo_en from the folder.
    if (!translator.load(QStringLiteral("vmdispo_") + code.toLower(), folder))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
