/*
 * Turns the module's start arguments into CommandLineOptions. Each argument is upper-cased once
 * for the prefix tests and then checked against every option in turn, so one argument may set more
 * than one field and a later argument overwrites an earlier one. Values are cut from the argument
 * as typed, so their case is kept. Dates are parsed as they are met but judged only after the
 * loop.
 */
#include "core/app/CommandLine.h"

#include "core/data/ShortDate.h"

namespace {

// A value option: the argument starts with `prefix` in any case; the value is taken from the 0-based
// position `from`, at most `length` characters.
struct ValueOption
{
    const char* prefix;
    qsizetype from;
    qsizetype length;
};

// Example: "/k=C:\Suite\Main" matches despite its case and gives "C:\Suite\Main" + ".INI"; values
// longer than `length` are cut, so "/LNG=ENGL" gives "ENG".
constexpr ValueOption kIniFile{"/K=", 3, 255};
constexpr ValueOption kUser{"/U=", 3, 10};
constexpr ValueOption kPassword{"/P=", 3, 10};
constexpr ValueOption kArticle{"/AN=", 4, 20};
constexpr ValueOption kDateFrom{"/DV=", 4, 20};
constexpr ValueOption kDateTo{"/DB=", 4, 20};
constexpr ValueOption kLanguage{"/LNG=", 5, 3};
constexpr ValueOption kClient{"/MANDANT", 9, 30}; // the 9th character, written "=", is skipped

bool Matches(const QString& upperArgument, const ValueOption& option)
{
    return upperArgument.startsWith(QLatin1String(option.prefix));
}

QString ValueOf(const QString& argument, const ValueOption& option)
{
    return argument.mid(option.from, option.length);
}

// Unlike the value options, a switch is found anywhere in the argument and only in upper case:
// "/fzd" is not seen.
bool HasSwitch(const QString& argument, const char* name)
{
    return argument.contains(QLatin1String(name), Qt::CaseSensitive);
}

void TakeDate(const QString& argument, const ValueOption& option, QString& text, QDate& date)
{
    text = ValueOf(argument, option);
    date = DateFromShortText(text);
}

} // namespace

CommandLineOptions ParseCommandLine(const QStringList& arguments, const QString& defaultIniFile)
{
    CommandLineOptions o;
    o.strIniFile = defaultIniFile;
    // Set for each date option met, even when its last value is no date; they tell an absent date
    // from a bad one, which the QDate fields alone cannot.
    bool dateFromGiven = false;
    bool dateToGiven = false;
    for (const QString& arg : arguments) {
        const QString upper = arg.toUpper();
        if (Matches(upper, kIniFile))
            o.strIniFile = ValueOf(arg, kIniFile) + QLatin1String(".INI");
        if (Matches(upper, kUser))
            o.strKurzname = ValueOf(arg, kUser);
        if (Matches(upper, kPassword)) {
            o.strPasswort = ValueOf(arg, kPassword);
            // An empty "/P=" must still count as given, and passwordGiven tests for non-empty
            // text.
            if (o.strPasswort.isEmpty())
                o.strPasswort = QStringLiteral(" ");
        }
        if (HasSwitch(arg, "/AUTOEINZELN"))
            o.bAutoEinzelnerArtikel = true;
        if (HasSwitch(arg, "/FZD"))
            o.bFahrzeugDispo = true;
        if (HasSwitch(arg, "/SECPACK"))
            o.bSecurityPackage = true;
        if (Matches(upper, kArticle))
            o.sAutoArtNr = ValueOf(arg, kArticle);
        if (Matches(upper, kDateFrom)) {
            TakeDate(arg, kDateFrom, o.sAutoDatVon, o.dAutoDatVon);
            dateFromGiven = true;
        }
        if (Matches(upper, kDateTo)) {
            TakeDate(arg, kDateTo, o.sAutoDatBis, o.dAutoDatBis);
            dateToGiven = true;
        }
        if (Matches(upper, kLanguage))
            o.sSprache = ValueOf(arg, kLanguage);
        if (Matches(upper, kClient))
            o.sMandant = ValueOf(arg, kClient);
        if (upper.startsWith(QLatin1String("/MANTRANS")))
            o.bMandantenTransfer = true;
    }
    // Only the values in force count: a later valid date mends an earlier typo.
    if (dateFromGiven && !o.dAutoDatVon.isValid())
        o.invalidDates << QLatin1String(kDateFrom.prefix) + o.sAutoDatVon;
    if (dateToGiven && !o.dAutoDatBis.isValid())
        o.invalidDates << QLatin1String(kDateTo.prefix) + o.sAutoDatBis;
    return o;
}
