#pragma once

#include <QString>
#include <cstdio>

// The rule every subcommand follows for what it writes: an output counts only when all of it arrived.

// Puts a read-only /dev/null on a closed standard stream before anything else is opened: a file the
// program opens would otherwise take that number and receive the output. Writes to it then fail and
// are reported as any lost output is.
void ReserveStandardStreams();

// True when everything written to `stream` so far has left the program (flushed, no write error).
bool OutputComplete(std::FILE* stream);

// The German one-line refusal of a target that exists and is not a regular file (a device, a pipe, a
// folder, a link to one of them); empty when the file may be written.
QString TargetRefusal(const QString& fileName);

// Replaces `target` by the finished file `written` in one step; false (and `written` removed) when not.
bool ReplaceFile(const QString& written, const QString& target);
