#pragma once

#include "core/app/DispoOptions.h"

class DatabaseConnection;
struct CliArguments;

// The display options of a computation: those named by --show, else those the window starts with on a
// first run: the installation's central options when they are in force, else the built-in defaults.
DispoOptions CliDispoOptions(const CliArguments& arguments, DatabaseConnection& connection);
