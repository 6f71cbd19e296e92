#pragma once

#include "core/app/CommandLine.h"

#include <QDate>

struct DispoPeriod
{
    QDate from;
    QDate to;
    bool operator==(const DispoPeriod&) const = default;
};

// Today to today + 90 days; "/DV=" and "/DB=" move the ends to their date minus / plus 10 days.
DispoPeriod InitialPeriod(const CommandLineOptions& options, const QDate& today);

// Automatic mode: "/DV=" minus 3 and "/DB=" plus 3 days; an end without a valid date stays as it was.
DispoPeriod AutomaticModePeriod(const CommandLineOptions& options, const DispoPeriod& current);
