#pragma once

#include <QStringList>

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli search`: the article search's query for --text (the multi-field search over its eight
// fields, or the single-field search of --field), narrowed by --group and --inactive, every article kind.
// The articles are printed as they are fetched. Returns the exit code: 0, or 1 when the query failed or
// was refused (the table printed until then is incomplete).
int RunSearchCommand(const CommandArguments& arguments, const Session& session,
                     DatabaseConnection& connection);

// The statement the search sends: the article search's query, cut to --limit rows by the database itself
// where its dialect can (so a first page never reads the whole catalogue's matches).
QStringList SearchCommandStatement(const CommandArguments& arguments, const Session& session);
