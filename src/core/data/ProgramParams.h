#pragma once

#include <QStringList>

class Query;

// The suite's central settings in ~TALPARAM, addressed by name and variant (compared without regard to
// case). Names and variants are this program's own constants. The rows of every name the program reads
// come with one statement, on the first lookup on a connection, and stay with the connection until
// DatabaseConnection::forgetProgramParams(); a failed read is reported and answers with the defaults, and
// the next lookup reads again. Each read closes the query, also on error.

bool ParamExists(Query& query, const QString& name, const QString& variant);
bool ParamFlag(Query& query, const QString& name, const QString& variant, bool defaultValue);
// The trimmed PARAMTEXT1 when the row exists (empty when that is empty or NULL), else the default.
QString ParamText(Query& query, const QString& name, const QString& variant, const QString& defaultValue);

// The statement of the reads above, for the start-up to send ahead (FetchAhead.h).
QStringList ProgramParamsStatement();

// ~TALUSER lookups for the start-up: the record id of a short name (0 when there is none) and the
// branch of the logged-in user. The name may be the one typed at the login: it is bound, never part of
// the statement's text, so these are never sent ahead.
int LookupUserId(Query& query, const QString& shortName);
QString LookupUserBranch(Query& query, const QString& shortName);
