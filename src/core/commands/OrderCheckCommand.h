#pragma once

#include "core/dispo/OrderCheck.h"

#include <QString>
#include <vector>

struct CommandArguments;
struct Session;
class DatabaseConnection;

// `vmdispo-cli order-check`: whether every position of an order can be served, with each position's
// figures against its article's day table. Returns the exit code: 0 when the check was computed (the
// verdict is in the output), 1 for an unknown order, no order kind shown or a failed statement.
int RunOrderCheckCommand(const CommandArguments& arguments, const Session& session,
                         DatabaseConnection& connection);

// The branches the user may choose and the lead time of the arguments (else the main INI file's) for
// where missing pieces can come from.
SourcesRequest CommandSourcesRequest(const CommandArguments& arguments, const Session& session,
                                     DatabaseConnection& connection);

// The competing movements as the order check's json writes them.
QString CompetingJson(const std::vector<CompetingMovement>& list);
