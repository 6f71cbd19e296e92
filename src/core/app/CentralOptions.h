#pragma once

#include "core/app/DispoOptions.h"

class Query;

// The display options an installation may set centrally for every user: in force when the program
// parameter ("DispoDialog", "PerParam") exists.
struct InstallationOptions
{
    DispoOptions options;
    bool central = false; // the options panel is then locked
};

// `current` with the central options applied when they are in force; `current` unchanged otherwise.
InstallationOptions ReadInstallationOptions(Query& query, const DispoOptions& current);

// The options a front end without remembered choices starts from: every centrally controlled option at
// its built-in default, the others ("Abgeschlossene Aufträge") off.
DispoOptions BuiltInDispoOptions();
