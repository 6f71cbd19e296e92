/*
 * Reads and writes the preview's print margins and page orientation in the "PreviewForm" section
 * of a settings file through IniFile. A read falls back to the struct's defaults key by key, and a
 * write reports whether every key was stored.
 */
#include "print/PreviewSettings.h"

#include "core/app/IniFile.h"

#include <cmath>

namespace {

const QString kSection = QStringLiteral("PreviewForm");

// A hand-edited file must not give the page no room for text.
double Margin(const IniFile& ini, const QString& key, double defaultValue)
{
    const double value = ini.readFloat(kSection, key, defaultValue);
    // Accepts only finite values from 0 to 5 cm; a stored 7, a -1 or a NaN gives back the default
    // instead.
    return std::isfinite(value) && value >= 0 && value <= 5 ? value : defaultValue;
}

} // namespace

PreviewSettings ReadPreviewSettings(const QString& cfgFile)
{
    PreviewSettings settings;
    // With no file named, the defaults are returned without opening anything.
    if (cfgFile.isEmpty())
        return settings;
    const IniFile ini(cfgFile);
    settings.margins.left = Margin(ini, QStringLiteral("PrintMarginLeft"), settings.margins.left);
    settings.margins.right = Margin(ini, QStringLiteral("PrintMarginRight"), settings.margins.right);
    settings.margins.top = Margin(ini, QStringLiteral("PrintMarginTop"), settings.margins.top);
    settings.margins.bottom = Margin(ini, QStringLiteral("PrintMarginBottom"), settings.margins.bottom);
    // Only the value 1 means landscape; 0, a missing key or any other number gives portrait.
    settings.orientation = ini.readInteger(kSection, QStringLiteral("SeiteOrientation"), 0) == 1
                               ? QPageLayout::Landscape
                               : QPageLayout::Portrait;
    return settings;
}

bool WritePreviewSettings(const QString& cfgFile, const PreviewSettings& settings)
{
    if (cfgFile.isEmpty())
        return false;
    IniFile ini(cfgFile);
    bool ok = ini.writeFloat(kSection, QStringLiteral("PrintMarginLeft"), settings.margins.left);
    // Each write comes before `&& ok`, so one failed key does not skip the ones after it; the
    // result is false if any of them failed.
    ok = ini.writeFloat(kSection, QStringLiteral("PrintMarginRight"), settings.margins.right) && ok;
    ok = ini.writeFloat(kSection, QStringLiteral("PrintMarginTop"), settings.margins.top) && ok;
    ok = ini.writeFloat(kSection, QStringLiteral("PrintMarginBottom"), settings.margins.bottom) && ok;
    ok = ini.writeInteger(kSection, QStringLiteral("SeiteOrientation"),
                          settings.orientation == QPageLayout::Landscape ? 1 : 0) &&
         ok;
    return ok;
}
