#include "core/app/Language.h"

#include <QCoreApplication>
#include <QTranslator>

QString LanguageCode(const QString& requested)
{
    const QString code = requested.trimmed();
    return code.isEmpty() ? QString::fromLatin1(kBuiltInLanguage) : code;
}

bool SwitchLanguage(QTranslator& translator, const QString& code, const QString& folder)
{
    QCoreApplication::removeTranslator(&translator);
    if (code.compare(QLatin1String(kBuiltInLanguage), Qt::CaseInsensitive) == 0)
        return true;
    if (!translator.load(QStringLiteral("vmdispo_") + code.toLower(), folder))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
