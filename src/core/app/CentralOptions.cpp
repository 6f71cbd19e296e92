/*
 * Works out the display options an installation sets centrally: whether the ("DispoDialog",
 * "PerParam") parameter exists decides if the central values replace the current ones, and the
 * option table gives the built-in starting values.
 */
#include "core/app/CentralOptions.h"

#include "core/data/ProgramParams.h"

InstallationOptions ReadInstallationOptions(Query& query, const DispoOptions& current)
{
    const QString dialog = QStringLiteral("DispoDialog");
    InstallationOptions result{current, ParamExists(query, dialog, QStringLiteral("PerParam"))};
    if (result.central)
        result.options = CentralDispoOptions(current, [&](const QString& key, bool defaultValue) {
            return ParamFlag(query, dialog, key, defaultValue);
        });
    return result;
}

DispoOptions BuiltInDispoOptions()
{
    DispoOptions options;
    for (const DispoOptionInfo& info : DispoOptionTable())
        options.set(info.option, info.centralKey && info.centralDefault);
    return options;
}
