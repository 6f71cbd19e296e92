#pragma once

struct CommandArguments;
class QString;

// Logs in like the program (a refused login exits 2), reads the program parameters and computes the
// day table or runs the command named (search).
// Messages the program would show in a box go to stderr. Returns the exit code.
int RunCli(const CommandArguments& arguments, const QString& programFolder);
