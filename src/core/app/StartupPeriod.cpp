/*
 * Computes the disposition period at start and in automatic mode from the "/DV=" and "/DB=" dates,
 * widening each end by 10 or by 3 days; e.g. a "/DV=" on day 20 of a month starts the initial
 * period on day 10 and the automatic one on day 17.
 */
#include "core/app/StartupPeriod.h"

DispoPeriod InitialPeriod(const CommandLineOptions& options, const QDate& today)
{
    DispoPeriod period{today, today.addDays(90)};
    if (options.dAutoDatVon.isValid())
        period.from = options.dAutoDatVon.addDays(-10);
    if (options.dAutoDatBis.isValid())
        period.to = options.dAutoDatBis.addDays(10);
    return period;
}

DispoPeriod AutomaticModePeriod(const CommandLineOptions& options, const DispoPeriod& current)
{
    DispoPeriod period = current;
    if (options.dAutoDatVon.isValid())
        period.from = options.dAutoDatVon.addDays(-3);
    if (options.dAutoDatBis.isValid())
        period.to = options.dAutoDatBis.addDays(3);
    return period;
}
