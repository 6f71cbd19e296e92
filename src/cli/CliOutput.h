#pragma once

#include <QString>
#include <cstdio>

// The rule every subcommand follows for what it writes: an output counts only when all of it arrived.

// True when everything written to `stream` so far has left the program (flushed, no write error).
bool OutputComplete(std::FILE* stream);

// The German one-line refusal of a target that exists and is not a regular file (a device, a pipe, a
// folder, a link to one of them); empty when the file may be written.
QString TargetRefusal(const QString& fileName);

// Replaces `target` by the finished file `written` in one step; false (and `written` removed) when not.
bool ReplaceFile(const QString& written, const QString& target);
