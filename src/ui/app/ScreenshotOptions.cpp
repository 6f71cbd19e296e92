/*
 * Pulls the options for a picture run out of the argument list and decides whether such a run may
 * start. TakeScreenshotOptions removes each recognised option from the list and parses its value.
 * When a value is rejected, the default stays and a translated problem line is added.
 * ScreenshotRefusal checks the raw arguments, then the target file, then the suite's remaining
 * command line, and returns the first refusal it meets.
 */
#include "ui/app/ScreenshotOptions.h"

#include "core/app/CommandLine.h"
#include "core/app/SafeFileWrite.h"
#include "core/data/ShortDate.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ScreenshotOptions)
};

// Acts only when the argument starts with `prefix`, case-sensitively; `value` gets the rest, so
// "--page=Dispo" yields "Dispo", and the entry is removed from the list.
bool Take(QStringList& arguments, qsizetype i, const char* prefix, QString& value)
{
    if (!arguments[i].startsWith(QLatin1String(prefix)))
        return false;
    value = arguments[i].mid(static_cast<qsizetype>(qstrlen(prefix)));
    arguments.removeAt(i);
    return true;
}

} // namespace

ScreenshotOptions TakeScreenshotOptions(QStringList& arguments)
{
    ScreenshotOptions o;
    QString size;
    QString day;
    QString order;
    // Walking backwards lets removeAt(i) drop an entry without shifting any index still to be
    // visited; when an option repeats, the earliest one is read last and wins.
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (Take(arguments, i, "--screenshot=", o.file) || Take(arguments, i, "--page=", o.page))
            continue;
        if (Take(arguments, i, "--size=", size)) {
            const QStringList parts = size.split(QLatin1Char('x'));
            // "1366x768" gives two positive parts and becomes the size; "800", "0x600" or "axb"
            // (toInt gives 0) keep the default and quote the text in a problem line.
            if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0)
                o.size = QSize(parts[0].toInt(), parts[1].toInt());
            else
                o.problems << Text::tr("Die Größe \"%1\" ist keine Angabe <Breite>x<Höhe>; es gilt %2x%3.")
                                  .arg(size)
                                  .arg(o.size.width())
                                  .arg(o.size.height());
        } else if (Take(arguments, i, "--order=", order)) {
            bool ok = false;
            o.order = order.toInt(&ok);
            // Non-numbers, zero and negatives all fall back to 0, the struct's default.
            if (!ok || o.order <= 0) {
                o.order = 0;
                o.problems
                    << Text::tr("\"%1\" ist keine Auftragsnummer (eine ganze Zahl größer 0).").arg(order);
            }
        } else if (Take(arguments, i, "--day=", day)) {
            o.day = DateFromShortText(day);
            // An unparsable day leaves an invalid QDate in `o.day`; the problem line says the
            // period start applies instead.
            if (!o.day.isValid())
                o.problems << Text::tr("\"%1\" ist kein gültiges Datum (TT.MM.JJJJ); es gilt der Beginn "
                                       "des Zeitraums.")
                                  .arg(day);
        }
    }
    return o;
}

QString ScreenshotRefusal(const ScreenshotOptions& options, const QStringList& suiteArguments, int argc,
                          char** argv)
{
    // Each refusal returns at once, so the argument bytes are judged before the target file, and
    // the login last.
    if (QString refusal = UndecodableArgumentRefusal(argc, argv); !refusal.isEmpty())
        return refusal;
    if (QString refusal = SafeWriteRefusal(options.file); !refusal.isEmpty())
        return refusal;
    if (!ParseCommandLine(suiteArguments, QString()).passwordGiven())
        return Text::tr("Für ein Bild wird die Anmeldung mit /U= und /P= gebraucht: ohne /P= fragt der "
                        "Anmeldedialog, und den sieht bei einem Bild niemand.");
    return QString();
}
