#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli shortages`: every active article (of --group) that runs short in the period, with its first
// short day, the number of short days and its lowest Dispo, by first short day and then article number.
// Returns the exit code: 0, or 1 for a branch that does not exist, no order kind shown, or a statement
// that failed (the list printed is then incomplete).
int RunShortagesCommand(const CommandArguments& arguments, const Session& session,
                        DatabaseConnection& connection);
