#pragma once

struct CommandArguments;
struct Session;
class DatabaseConnection;

// What a command ends with: the exit code of vmdispo-cli.
enum CommandExit
{
    kCommandDone = 0,
    kCommandFailed = 1,
    kCommandLoginRefused = 2,
};

// Runs the command the arguments name (the day table when none) for a logged-in session. Its output goes
// to CommandOut(), a refusal to CommandFail() (CommandText.h), the query layer's messages to the feedback in
// force. Returns the exit code.
int RunCommand(const CommandArguments& arguments, const Session& session, DatabaseConnection& connection);
