#pragma once

#include <QString>

// The quantity an order bar stands for: booked plus reserve minus outside supply; what is issued when
// more has been issued than that; for a rental sale (KENNZMIETEVERKAUF 3) the part not yet issued.
double TimelineQuantity(double auftrMenge, double reserveMenge, double fremdMenge, double aktAusgMenge,
                        int kennzMieteVerkauf);

// The quantity rounded to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4); beyond
// int the nearest int, NaN 0.
int QuantityTag(double quantity);

// Pattern "0.###": up to three decimals, no trailing zeros, no thousands separator, German decimal
// comma ("2,5").
QString FormatQuantity(double value);
