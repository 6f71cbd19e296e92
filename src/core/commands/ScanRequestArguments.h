#pragma once

#include "core/dispo/ShortageScan.h"

#include <optional>

struct CommandArguments;
struct Session;
class DatabaseConnection;

// The scan of `shortages` and `free`: period, branch (as the database spells it), group and display
// options from the arguments. Nothing when they are refused; the one line was written to stderr.
std::optional<ShortageScanRequest> ScanRequestFromArguments(const CommandArguments& arguments,
                                                            const Session& session,
                                                            DatabaseConnection& connection);

// The line for a scan that ended without an answer, if it needs one of its own (the others were said on
// the way); true when the scan is done.
bool ScanDone(ScanOutcome outcome);
