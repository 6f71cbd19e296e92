#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// The day table of one article (--article, --from, --to, ...) in the format asked for, after checking that
// the article and branch exist. Returns the exit code (RunCommand.h).
int RunDayTableCommand(const CommandArguments& arguments, const Session& session,
                       DatabaseConnection& connection);
