#pragma once

#include <QJsonObject>
#include <span>

// The German texts the web page is written in, which it asks the service for in its language.
std::span<const char* const> PageTextSources();

// {"language": "de"|"en", "dateFormat": "dd.MM.yyyy", "dayMonthFormat": "dd.MM.", "texts": {German: shown}}
// in the language the calling thread answers in (`english` says which that is).
QJsonObject PageTexts(bool english);
