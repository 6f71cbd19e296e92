#pragma once

#include <QString>

class QTranslator;

// "NTV" is the built-in German; any other code names a file vmdispo_<code>.qm.
inline constexpr const char* kBuiltInLanguage = "NTV";

QString LanguageCode(const QString& requested);

// Installs the translation of `code` from `folder`, removing any earlier one; "NTV" only removes.
// False when the file is missing or unreadable: the built-in texts stay.
bool SwitchLanguage(QTranslator& translator, const QString& code, const QString& folder);
