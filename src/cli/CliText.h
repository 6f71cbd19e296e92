#pragma once

#include <QString>

// The pieces every command's output is made of.

// One line on standard error.
void Fail(const QString& message);
// UTF-8 on standard output; false when not all of it could be written.
bool Print(const QString& text);
// A JSON string literal, quotes included.
QString JsonString(const QString& text);
// The shortest text that reads back as the same number; "nan", "inf", "-inf" for the others.
QString NumberText(double value);
// JSON has no infinite numbers; as in the day table, a script can test for the strings.
QString JsonNumber(double value);
// A field of the ";"-separated lists, quoted where it holds a separator, a quote or a line break.
QString CsvField(const QString& text);
