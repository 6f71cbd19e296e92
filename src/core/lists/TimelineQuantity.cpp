#include "core/lists/TimelineQuantity.h"

#include "core/app/DisplayFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRentalSale = 3;

} // namespace

double TimelineQuantity(double auftrMenge, double reserveMenge, double fremdMenge, double aktAusgMenge,
                        int kennzMieteVerkauf)
{
    const double booked = auftrMenge + reserveMenge - fremdMenge;
    if (booked < aktAusgMenge)
        return aktAusgMenge;
    if (kennzMieteVerkauf == kRentalSale)
        return auftrMenge - aktAusgMenge + reserveMenge - fremdMenge;
    return booked;
}

int QuantityTag(double quantity)
{
    double rounded = std::round(quantity);
    // std::round takes halves away from zero; step back to the even neighbour.
    if (std::fabs(quantity - std::trunc(quantity)) == 0.5)
        rounded = 2.0 * std::round(quantity / 2.0);
    // Quantities come from the database as they are: 1e300, 'inf' or 'nan' have no int to be cast to.
    if (std::isnan(rounded))
        return 0;
    return static_cast<int>(std::clamp(rounded, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

QString FormatQuantity(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A value that rounds to nothing must not keep its sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    if (text.contains(QLatin1Char('.'))) // most quantities are whole: no locale to make for them
        text.replace(QLatin1Char('.'), DisplayLocale().decimalPoint());
    return text;
}
