#pragma once

class QCoreApplication;

// The program is German whatever the desktop's language: dates, month and day names, and Qt's own
// texts (buttons, context menus, dialogs). Returns whether Qt's German translation was found; without
// it only Qt's own texts stay English.
bool UseGermanLocale(QCoreApplication& app);

// For "/LNG=ENG": English dates and names, and Qt's own texts in English (its German translation removed).
void UseEnglishLocale(QCoreApplication& app);
