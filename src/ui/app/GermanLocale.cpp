/*
 * Sets the default locale and adds or removes Qt's German translator, which is found by its object
 * name as a direct child of the application, so the two functions can be called in turn.
 */
#include "ui/app/GermanLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kTranslatorName = QStringLiteral("qtbase_de");

} // namespace

bool UseGermanLocale(QCoreApplication& app)
{
    // Only QLocale objects made after this call use it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Called again, it replaces its translator instead of stacking a second one.
    delete app.findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    // If loading fails, the earlier translator is already deleted, so Qt's texts are then English.
    if (!translator->load(kTranslatorName, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void UseEnglishLocale(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Nothing is loaded in its place, because Qt's own texts are English without a translation.
    delete app.findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
}
