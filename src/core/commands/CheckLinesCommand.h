#pragma once

#include "core/commands/CheckLinesInput.h"
#include "core/dispo/OrderCheck.h"

#include <optional>
#include <vector>

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli check-lines`: lines not yet booked, answered as the order check would answer them as one
// order with the status of a firm order, each short line with where its missing pieces can come from.
// Nothing is written. Returns the exit code: 0 when the check was computed, 1 for bad lines (one message
// naming the line), no order kind shown or a failed statement.
int RunCheckLinesCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection);

// The typed lines with their articles and branches as the database spells them, and the user's branch
// rights checked, as check-lines takes them; the first line that names something wrong is refused.
std::optional<LinesRefusal> ResolveTypedLines(DatabaseConnection& connection, const Session& session,
                                              const std::vector<TypedLine>& typed,
                                              std::vector<CheckLine>& lines);
