#pragma once

#include <functional>

// Runs one step of a list page's load (a statement, a timeline). A database error of the step, which the
// query layer has shown already with its statement, is then reported as the pages report it: a beep and
// an error box "Abfragefehler:" with the database's text. False after an error; what the step left
// half done is the caller's to drop.
bool RunPageQueryStep(const std::function<void()>& step);
