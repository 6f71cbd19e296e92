/*
 * Holds the list of German texts the web page shows and turns it into the page's translation
 * table. PageTextSources exposes the raw list. PageTexts looks up each entry in the "WebPage"
 * context through the application's installed translators, so the result follows the calling
 * thread's language. It then adds the language code and the two date formats the page formats
 * dates with.
 */
#include "server/PageTexts.h"

#include "core/app/DisplayFormat.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// Every text of the page (web/index.html's data-text, data-placeholder and data-label, web/app.js's t() and
// N()), German as the page is written; a test keeps this list and the page's files alike.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("WebPage", "VmDispo – Verfügbarkeit"),
    QT_TRANSLATE_NOOP("WebPage", "Sprache"),
    QT_TRANSLATE_NOOP("WebPage", "Abmelden"),
    QT_TRANSLATE_NOOP("WebPage", "Anmeldung"),
    QT_TRANSLATE_NOOP("WebPage", "Benutzer"),
    QT_TRANSLATE_NOOP("WebPage", "Passwort"),
    QT_TRANSLATE_NOOP("WebPage", "Anmelden"),
    QT_TRANSLATE_NOOP("WebPage", "Artikel suchen"),
    QT_TRANSLATE_NOOP("WebPage", "Artikelnummer oder Bezeichnung"),
    QT_TRANSLATE_NOOP("WebPage", "Von"),
    QT_TRANSLATE_NOOP("WebPage", "Bis"),
    QT_TRANSLATE_NOOP("WebPage", "Filiale"),
    QT_TRANSLATE_NOOP("WebPage", "alle"),
    QT_TRANSLATE_NOOP("WebPage", "Verfügbarkeit anzeigen"),
    QT_TRANSLATE_NOOP("WebPage", "Fehlmengen"),
    QT_TRANSLATE_NOOP("WebPage", "Artikel"),
    QT_TRANSLATE_NOOP("WebPage", "Bezeichnung"),
    QT_TRANSLATE_NOOP("WebPage", "Niedrigste Dispo"),
    QT_TRANSLATE_NOOP("WebPage", "Erster Fehltag"),
    QT_TRANSLATE_NOOP("WebPage", "Fehltage"),
    QT_TRANSLATE_NOOP("WebPage", "Bitte neu anmelden."),
    QT_TRANSLATE_NOOP("WebPage", "Fehler %1"),
    QT_TRANSLATE_NOOP("WebPage", "Kein Artikel gefunden."),
    QT_TRANSLATE_NOOP("WebPage", "Bitte zuerst einen Artikel wählen."),
    QT_TRANSLATE_NOOP("WebPage", "%1 – Filiale %2"),
    QT_TRANSLATE_NOOP("WebPage", "Bestand %1, konzernweit %2"),
    QT_TRANSLATE_NOOP("WebPage", "Bestand %1"),
    QT_TRANSLATE_NOOP("WebPage", "%1: %2 frei"),
    QT_TRANSLATE_NOOP("WebPage", "%1: %2 frei von %3"),
    QT_TRANSLATE_NOOP("WebPage", "Nichts belegt diesen Tag."),
    QT_TRANSLATE_NOOP("WebPage", "Art"),
    QT_TRANSLATE_NOOP("WebPage", "Nr."),
    QT_TRANSLATE_NOOP("WebPage", "Status"),
    QT_TRANSLATE_NOOP("WebPage", "Menge"),
    QT_TRANSLATE_NOOP("WebPage", "Fehlmengen werden gesucht …"),
    QT_TRANSLATE_NOOP("WebPage", "Keine Fehlmengen im Zeitraum."),
    QT_TRANSLATE_NOOP("WebPage", "Werkstatt"),
    QT_TRANSLATE_NOOP("WebPage", "Sonderstatus"),
    QT_TRANSLATE_NOOP("WebPage", "Ausgegeben (hoch)"),
    QT_TRANSLATE_NOOP("WebPage", "Ausgegeben"),
    QT_TRANSLATE_NOOP("WebPage", "Ausgegeben (niedrig)"),
    QT_TRANSLATE_NOOP("WebPage", "Intern (hoch)"),
    QT_TRANSLATE_NOOP("WebPage", "Intern"),
    QT_TRANSLATE_NOOP("WebPage", "Intern (niedrig)"),
    QT_TRANSLATE_NOOP("WebPage", "Auftrag (hoch)"),
    QT_TRANSLATE_NOOP("WebPage", "Auftrag"),
    QT_TRANSLATE_NOOP("WebPage", "Auftrag (niedrig)"),
    QT_TRANSLATE_NOOP("WebPage", "Transport"),
    QT_TRANSLATE_NOOP("WebPage", "Transport zurück"),
    QT_TRANSLATE_NOOP("WebPage", "Angebot (hoch)"),
    QT_TRANSLATE_NOOP("WebPage", "Angebot"),
    QT_TRANSLATE_NOOP("WebPage", "Angebot (niedrig)"),
    QT_TRANSLATE_NOOP("WebPage", "Fremd"),
    QT_TRANSLATE_NOOP("WebPage", "Bestellung"),
    QT_TRANSLATE_NOOP("WebPage", "Fertigung"),
    QT_TRANSLATE_NOOP("WebPage", "So"),
    QT_TRANSLATE_NOOP("WebPage", "Mo"),
    QT_TRANSLATE_NOOP("WebPage", "Di"),
    QT_TRANSLATE_NOOP("WebPage", "Mi"),
    QT_TRANSLATE_NOOP("WebPage", "Do"),
    QT_TRANSLATE_NOOP("WebPage", "Fr"),
    QT_TRANSLATE_NOOP("WebPage", "Sa"),
};

} // namespace

// Returns a view over the whole array, not a copy. The entries are string literals in a static
// array, so the span stays valid for the program's life.
std::span<const char* const> PageTextSources()
{
    // The fixed-size array converts to the dynamic-extent span and covers every entry in list
    // order.
    return kTexts;
}

QJsonObject PageTexts(bool english)
{
    // Keys are the German source texts exactly as the page writes them, and values are what the
    // thread shows. QT_TRANSLATE_NOOP only marked them for extraction, so the translate call below
    // does the actual lookup.
    QJsonObject texts;
    // Where no translator has a text, translate returns the German source. A German thread
    // therefore maps each key to itself, e.g. "Abmelden" to "Abmelden", and placeholders like %1
    // stay in both key and value for the page to fill in.
    for (const char* german : kTexts)
        texts.insert(QString::fromUtf8(german), QCoreApplication::translate("WebPage", german));
    // `english` only chooses the code written here, while the texts and formats come from the
    // thread's translator and the display-format functions. A caller passing the other language
    // gets a code that disagrees with the texts.
    return QJsonObject{{QStringLiteral("language"), english ? QStringLiteral("en") : QStringLiteral("de")},
                       {QStringLiteral("dateFormat"), ShortDateFormat()},
                       {QStringLiteral("dayMonthFormat"), DayMonthFormat()},
                       {QStringLiteral("texts"), texts}};
}
