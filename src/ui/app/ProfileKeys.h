#pragma once

#include <QString>

// The order timeline's values in the user profile (".GUP"): read when the window is shown, written
// when it closes.
inline const QString kDispoSection = QStringLiteral("Dispo");
inline const QString kTimelineWidthKey = QStringLiteral("plannerAuftrPositionWidth");
inline const QString kTimelineUnitKey = QStringLiteral("PlannerAuftr.Display.DisplayUnit");
