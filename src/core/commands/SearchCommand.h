#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli search`: the article search's query for --text (the multi-field search over its eight
// fields, or the single-field search of --field), narrowed by --group and --inactive, every article kind.
// The articles are printed as they are fetched. Returns the exit code: 0, or 1 when the query failed or
// was refused (the table printed until then is incomplete).
int RunSearchCommand(const CommandArguments& arguments, const Session& session,
                     DatabaseConnection& connection);
