#pragma once

#include <QPageLayout>
#include <QString>

// The print margins of an HTML view, in centimetres.
struct PrintMargins
{
    double left = 1.5;
    double right = 1.0;
    double top = 0.5;
    double bottom = 0.5;
};

// What the preview keeps in the user's settings file (.CFG), section "PreviewForm".
struct PreviewSettings
{
    PrintMargins margins;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// A missing file or key gives the defaults; so does a margin that is no usable length.
PreviewSettings ReadPreviewSettings(const QString& cfgFile);
// False when the file could not be written.
bool WritePreviewSettings(const QString& cfgFile, const PreviewSettings& settings);
