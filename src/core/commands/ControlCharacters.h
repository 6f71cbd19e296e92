#pragma once

#include <QString>

// The one rule for control characters in what a script or another module hands over (article numbers,
// branches, search texts, requests): such a value is refused, never looked up, and quoted readably.
namespace ControlText {

// Line breaks, tabs, escapes and the other control characters, Unicode's line separators included.
bool IsControl(QChar c);
bool HasControl(const QString& value);
// A value as a message quotes it: on one line and short (60 characters), control characters as \x1b.
QString Shown(const QString& value);

} // namespace ControlText
