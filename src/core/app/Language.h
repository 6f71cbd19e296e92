#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// "NTV" is the built-in German; any other code names a file vmdispo_<code>.qm.
inline constexpr const char* kBuiltInLanguage = "NTV";

QString LanguageCode(const QString& requested);

// Where the language files are: "translations" beside the program, else the installed package's
// (../share/vmdispo/translations) or the build tree's (two levels up, one for the demo generator); the
// first that exists.
QString LanguageFolder(const QString& programFolder);

// The language a command line asks for with "/LNG=" (the built-in German without one).
QString RequestedLanguage(const QStringList& arguments);

// "Die Sprache "<code>" ist nicht vorhanden; die Texte bleiben deutsch."
QString MissingLanguageMessage(const QString& code);

// Installs the translation of `code` from `folder`, removing any earlier one; "NTV" only removes.
// False when the file is missing or unreadable: the built-in texts stay.
bool SwitchLanguage(QTranslator& translator, const QString& code, const QString& folder);
