#pragma once

#include <exception>

// Ends the current user action after its message was shown. Caught where an action starts (an event
// handler, a CLI command) and not reported again.
class SilentAbort : public std::exception
{
public:
    const char* what() const noexcept override { return "silent abort"; }
};
