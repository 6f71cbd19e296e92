/*
 * Builds the statement that lists an article's vehicle trips and formats two of the list's values.
 * VehicleTripsStatement joins two copies of one select into a union: one copy reaches the trip
 * through the position's delivery link, the other through its pick-up link. An order line that
 * depends on the database type ends the statement. LoadVehicleTrips opens the statement inside
 * RunPageQueryStep. TripRecordKindText and TripDateTimeText turn a stop's kind and a trip's times
 * into display text.
 */
#include "core/lists/VehicleTrips.h"

#include "core/data/DatabaseType.h"
#include "core/data/Query.h"
#include "core/data/ShortDate.h"
#include "core/data/SqlLiterals.h"
#include "core/lists/PageQueryStep.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

namespace {

// Gives Text::tr the "VehicleTrips" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(VehicleTrips)
};

const QString kBreak = QStringLiteral("\r\n");

// The select list and the first table, the same for both parts of the union.
QString SelectPart()
{
    // A union needs the same columns in the same order in both parts, which sharing this one text
    // ensures. Each line is followed by CR LF.
    static const char* const kLines[] = {
        "select",
        "Fahrzeuge.AmtlKennzch, Pers.KURZZEICHEN,",
        "FzgDispoFahrauftragPos.ID, FzgDispoFahrauftragPos.FahrauftragNr, FzgDispoFahrauftragPos.Sortierung,",
        "FzgDispoFahrauftragPos.AktZuladung, FzgDispoFahrauftragPos.AktVolumen, "
        "FzgDispoFahrauftragPos.AktZuladung_B, FzgDispoFahrauftragPos.AktVolumen_B,",
        "FzgDispoFahrauftragPos.AuftrNr, FzgDispoFahrauftragPos.Satzart, FzgDispoFahrauftragPos.ZusatzText,",
        "FzgDispoFahrauftragPos.ZielDatum, FzgDispoFahrauftragPos.ZielZeit, "
        "FzgDispoFahrauftragPos.ZielAdresse,",
        "FzgDispoFahrauftragPos.ZielPLZ, FzgDispoFahrauftragPos.ZielOrt, FzgDispoFahrauftragPos.ZielStr, "
        "FzgDispoFahrauftragPos.ZielLandKennz, FzgDispoFahrauftragPos.ZielLand,",
        "MAUFPO.ARTIKELART, MAUFPO.KENNZMIETEVERKAUF,",
        "MAUFPO.AUFTRMENGE, MAUFPO.DATVON, MAUFPO.ZEITVON, MAUFPO.DATBIS, MAUFPO.ZEITBIS,",
        "MAUFPO.FREMDMENGE, MAUFPO.RESERVEMENGE, MAUFPO.AKTAUSGMENGE, MAUFPO.AUSGFREMDMENGE, "
        "MAUFPO.BISHRUECKMENGE,",
        "FzgDispoFahrauftrag.Sortierung, FzgDispoFahrauftrag.BearbeitungsStatus, "
        "FzgDispoFahrauftrag.DatumZeitVon, FzgDispoFahrauftrag.DatumZeitBis,",
        "FzgDispoFahrauftrag.Fahrzeuge_ID, FzgDispoFahrauftrag.ZielText, FzgDispoFahrauftrag.Bemerkung, "
        "FzgDispoFahrauftrag.Fahrer_PersNr",
        "from ~MAUFPO MAUFPO",
    };
    QString text;
    for (const char* line : kLines)
        text += QLatin1String(line) + kBreak;
    return text;
}

// One part of the union: the trips the positions refer to by `tripColumn`, and their stops.
QStringList UnionPart(const QString& a, const char* tripColumn, const QString& tripCondition)
{
    return {
        SelectPart(),
        QStringLiteral("left outer join ~FzgDispoFahrauftrag FzgDispoFahrauftrag on FzgDispoFahrauftrag.ID = "
                       "MAUFPO.") +
            QLatin1String(tripColumn) + kBreak,
        QStringLiteral("left outer join ~FzgDispoFahrauftragPos FzgDispoFahrauftragPos on "
                       "FzgDispoFahrauftragPos.FahrauftragNr = FzgDispoFahrauftrag.FahrauftragNr") +
            kBreak,
        QStringLiteral(
            "left outer join ~Fahrzeuge Fahrzeuge on Fahrzeuge.ID=FzgDispoFahrauftrag.Fahrzeuge_ID") +
            kBreak,
        QStringLiteral("left outer join ~Pers Pers on Pers.PERSNR=Fahrzeuge.ID_ID"),
        QStringLiteral("where MAUFPO.ARTNR=") + a,
        QStringLiteral("and MAUFPO.STATUSNR in (2,4)"),
        tripCondition,
    };
}

} // namespace

QStringList VehicleTripsStatement(const QString& artNr)
{
    const QString a = SqlStringLiteral(artNr);
    // A position with both a delivery trip and a pick-up trip appears in both parts. The plain
    // union drops only rows that are equal in every column.
    QStringList lines = UnionPart(a, "FahrauftragPosLieferung_ID",
                                  QStringLiteral("and MAUFPO.FahrauftragPosLieferung_ID > 0"));
    lines << QStringLiteral("union");
    lines << UnionPart(a, "FahrauftragPosAbholung_ID",
                       QStringLiteral("and ( MAUFPO.FahrauftragPosAbholung_ID  > 0)"));
    lines << (DatabaseType() == dbtMySQL ? QStringLiteral("order by DATVON, ZEITVON")
                                         : QStringLiteral("order by MAUFPO.DATVON, MAUFPO.ZEITVON"));
    return lines;
}

bool LoadVehicleTrips(Query& qryFahrauftraege, const QString& artNr)
{
    return RunPageQueryStep([&] { OpenQuerySQL(qryFahrauftraege, VehicleTripsStatement(artNr)); });
}

QString TripRecordKindText(int satzart)
{
    // Any int can be cast to this enum because its underlying type is int. Codes outside 0..3
    // match no case and fall through, so 7 gives "Satzart 7".
    switch (static_cast<TripRecordKind>(satzart)) {
    case TripRecordKind::Loading:
        return Text::tr("Abfahrt Lager");
    case TripRecordKind::Delivery:
        return Text::tr("Lieferung");
    case TripRecordKind::PickUp:
        return Text::tr("Abholung");
    case TripRecordKind::Return:
        return Text::tr("Rückkehr Lager");
    }
    return Text::tr("Satzart %1").arg(satzart);
}

QString TripDateTimeText(const QVariant& value)
{
    // A null value gives an empty text, and a QDate value shows only the day.
    if (value.isNull())
        return QString();
    // Date and time apart: no time zone may move a stored wall-clock time.
    QDate date;
    QTime time;
    if (value.typeId() == QMetaType::QDateTime) {
        date = value.toDateTime().date();
        time = value.toDateTime().time();
    } else if (value.typeId() == QMetaType::QDate) {
        date = value.toDate();
    } else {
        const QString text = value.toString().trimmed();
        // A text value must begin with a valid yyyy-MM-dd date. A time is taken only when a blank
        // or "T" stands at index 10 and at least five characters of HH:mm follow, and any seconds
        // are dropped.
        date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        // Text that does not begin with such a date is returned trimmed but otherwise unchanged.
        if (!date.isValid())
            return text;
        if (text.size() >= 16 && (text[10] == QLatin1Char(' ') || text[10] == QLatin1Char('T')))
            time = QTime::fromString(text.mid(11, 5), QStringLiteral("HH:mm"));
    }
    const QString day = ShortDateText(date);
    // An unreadable time, such as "25:00", leaves only the day.
    return time.isValid() ? day + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm")) : day;
}
