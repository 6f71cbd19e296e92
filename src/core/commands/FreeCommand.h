#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli free`: every active article (of --group) whose lowest Dispo over the whole period is at
// least --min, with that figure and the first day it occurs, by article number. Returns the exit code:
// 0, or 1 for a branch that does not exist, no order kind shown, or a statement that failed (the list
// printed is then incomplete).
int RunFreeCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection);
