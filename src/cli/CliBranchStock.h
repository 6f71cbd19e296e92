#pragma once

struct CliArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli branch-stock`: the branch stock list of --article written as the HTML page the dialog
// shows. Returns the exit code: 0, or 1 for an article that does not exist, a file that cannot be
// written or a statement that failed (no page is left behind then).
int RunBranchStockCommand(const CliArguments& arguments, const Session& session,
                          DatabaseConnection& connection);
