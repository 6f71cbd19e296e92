/*
 * Lists every numeric field of a day record as a name with a pointer to its TATDispo member, so
 * that output and comparison code can loop over kDayFields instead of naming all 28 fields. It
 * covers all 28 double members of TATDispo and none of Datum, StatusCl or Auftraege; a value is
 * read from a record d as d.*member.
 */
#pragma once

#include "core/dispo/DayTable.h"

#include <array>

// The numeric fields of a day record by name, for output and comparisons.
struct DayField
{
    // The member's own identifier as text, used as its label.
    const char* name;
    // Pointer to a double member of TATDispo; applying it to any record yields that record's value
    // of the field.
    double TATDispo::*member;
};

// The array size must equal the number of entries: with fewer entries the rest would be null
// pointers. A double added to TATDispo needs an entry here too, or it is left out.
inline constexpr std::array<DayField, 28> kDayFields{{
    {"Menge", &TATDispo::Menge},
    {"dbAuftr", &TATDispo::dbAuftr},
    {"MengeBestellt", &TATDispo::MengeBestellt},
    {"MengeInFertigung", &TATDispo::MengeInFertigung},
    {"MengeGefertigtSoll", &TATDispo::MengeGefertigtSoll},
    {"MengeAnzeigeFertigung", &TATDispo::MengeAnzeigeFertigung},
    {"dbFremd", &TATDispo::dbFremd},
    {"dbRueck", &TATDispo::dbRueck},
    {"Dispo", &TATDispo::Dispo},
    {"Transport_TRANS_FILIALE", &TATDispo::Transport_TRANS_FILIALE},
    {"Transport_EMPFANGS_FILIALE", &TATDispo::Transport_EMPFANGS_FILIALE},
    {"Transport_EMPFANGS_HEIMATFILIALE", &TATDispo::Transport_EMPFANGS_HEIMATFILIALE},
    {"Transport_FILIALE_ANKUNFT", &TATDispo::Transport_FILIALE_ANKUNFT},
    {"AngebotNiedrig", &TATDispo::AngebotNiedrig},
    {"AngebotNormal", &TATDispo::AngebotNormal},
    {"AngebotHoch", &TATDispo::AngebotHoch},
    {"AuftragNiedrig", &TATDispo::AuftragNiedrig},
    {"AuftragNormal", &TATDispo::AuftragNormal},
    {"AuftragHoch", &TATDispo::AuftragHoch},
    {"InternNiedrig", &TATDispo::InternNiedrig},
    {"InternNormal", &TATDispo::InternNormal},
    {"InternHoch", &TATDispo::InternHoch},
    {"AktivNiedrig", &TATDispo::AktivNiedrig},
    {"AktivNormal", &TATDispo::AktivNormal},
    {"AktivHoch", &TATDispo::AktivHoch},
    {"Sonderstatus", &TATDispo::Sonderstatus},
    {"Repar", &TATDispo::Repar},
    {"Transport", &TATDispo::Transport},
}};
