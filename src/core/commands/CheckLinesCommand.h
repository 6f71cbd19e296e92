#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli check-lines`: lines not yet booked, answered as the order check would answer them as one
// order with the status of a firm order, each short line with where its missing pieces can come from.
// Nothing is written. Returns the exit code: 0 when the check was computed, 1 for bad lines (one message
// naming the line), no order kind shown or a failed statement.
int RunCheckLinesCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection);
