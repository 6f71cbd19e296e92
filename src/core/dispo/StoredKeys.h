#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DatabaseConnection;

// An article number or branch code as the database spells it, found by the database's own comparison
// (the suite's servers ignore case): the exact spelling when it is stored, else the first that compares
// equal; nothing when there is none. A failing statement has been reported and ends the action
// (SilentAbort).
std::optional<QString> StoredArticleNumber(DatabaseConnection& connection, const QString& artNr);
std::optional<QString> StoredBranchCode(DatabaseConnection& connection, const QString& branch);
// Whether the text literal of an article number stands for the number itself. The literal turns an
// apostrophe into "´", so a number stored with one is never found by its own literal: the day table
// refuses it, or shows the article whose number has "´" in its place.
bool LiteralKeepsArticleNumber(const QString& artNr);
// The statements of the two lookups above (the branch's when one is given), to be sent ahead.
std::vector<QStringList> StoredKeyStatements(const QString& artNr, const QString& branch);

// "Der Artikel "<artNr>" wurde nicht gefunden." (the number cut to 60 characters)
QString UnknownArticleMessage(const QString& artNr);
// "Die Filiale "<branch>" wurde nicht gefunden."
QString UnknownBranchMessage(const QString& branch);
