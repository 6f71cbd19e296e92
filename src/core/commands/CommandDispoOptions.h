#pragma once

#include "core/app/DispoOptions.h"
#include "core/dispo/MovementStatements.h"

class DatabaseConnection;
struct CommandArguments;
struct Session;

// The display options of a computation: those named by --show, else those the window starts with on a
// first run: the installation's central options when they are in force, else the built-in defaults.
DispoOptions CommandDispoOptions(const CommandArguments& arguments, DatabaseConnection& connection);

// "Bei --show ist keine Auftragsart angegeben (...)": the refusal of options that show no kind of order.
QString NoKindShownMessage();

// Article, period, branch (only in multi-warehouse installations) and display options as the arguments
// name them, with the session's settings; the article and branch still as typed.
MovementContext CommandMovementContext(const CommandArguments& arguments, const Session& session,
                                       DatabaseConnection& connection);
