#pragma once

#include "core/dispo/DayTable.h"
#include "core/dispo/GridResolution.h"

#include <QString>

// The busiest half hour of a day and the movements active in it, one per line, e.g.
// "Spitze 11:30–12:00 Uhr: 10 Stück belegt" / "Auftrag 4711: 5 Stück". Empty when no half hour holds
// more than 0 pieces.
QString PeakToolTip(const TATDispo& day);

// What a movement is, e.g. "Auftrag 4711 (ausgegeben)", "Transport 12", "Werkstatt 7".
QString DayItemName(const TATAuftr& item);

// The full figure of a day cell, which a narrow column may show shortened; empty for rows without one.
QString DayFigureToolTip(const TATDispo& day, RowKind row);
