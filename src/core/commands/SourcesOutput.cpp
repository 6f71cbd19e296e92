/*
 * Formats one PieceSources in three ways for the commands' outputs: a single-line json object,
 * four csv fields, and indented table lines. Each of them walks the same three lists: other
 * branches with free pieces, the suggested branches, and incoming purchases or productions. Each
 * also adds the pieces to hire from outside. Purchase and production get a fixed English key in
 * json and csv and a translated word in the table.
 */
#include "core/commands/SourcesOutput.h"

#include "core/commands/CommandText.h"
#include "core/data/ShortDate.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SourcesOutput)
};

QString KindKey(IncomingKind kind)
{
    // Any kind other than Purchase is written as production.
    return kind == IncomingKind::Purchase ? QStringLiteral("purchase") : QStringLiteral("production");
}

QString KindText(IncomingKind kind)
{
    return kind == IncomingKind::Purchase ? Text::tr("Bestellung") : Text::tr("Fertigung");
}

} // namespace

QString SourcesJson(const PieceSources& s)
{
    QStringList branches, suggestion, incoming;
    // Each element is formatted by hand and the elements are joined with ", ", so an empty list
    // gives [].
    for (const BranchSource& b : s.branches)
        branches << QStringLiteral("{\"branch\": %1, \"lowestFree\": %2, \"lowestDay\": %3, \"pieces\": %4}")
                        .arg(JsonString(b.branch), JsonNumber(b.lowestFree), JsonDate(b.lowestDay),
                             JsonNumber(b.pieces));
    for (const SuggestedSource& g : s.suggestion)
        suggestion << QStringLiteral("{\"branch\": %1, \"pieces\": %2}")
                          .arg(JsonString(g.branch), JsonNumber(g.pieces));
    for (const IncomingPieces& i : s.incoming)
        incoming << QStringLiteral("{\"kind\": \"%1\", \"number\": %2, \"day\": %3, \"pieces\": %4}")
                        .arg(KindKey(i.kind), QString::number(i.number), JsonDate(i.day),
                             JsonNumber(i.pieces));
    const QString comma = QStringLiteral(", ");
    return QStringLiteral(
               "{\"from\": %1, \"to\": %2, \"branches\": [%3], \"suggestion\": [%4], \"subHire\": %5, "
               "\"incoming\": [%6]}")
        .arg(JsonDate(s.from), JsonDate(s.to), branches.join(comma), suggestion.join(comma),
             JsonNumber(s.subHire), incoming.join(comma));
}

QStringList SourcesCsvFields(const PieceSources& s)
{
    QStringList branches, suggestion, incoming;
    // csv flattens each list into one field of space-separated parts. lowestFree and lowestDay
    // appear only in the json.
    for (const BranchSource& b : s.branches)
        branches << b.branch + QLatin1Char(' ') + NumberText(b.pieces);
    for (const SuggestedSource& g : s.suggestion)
        suggestion << g.branch + QLatin1Char(' ') + NumberText(g.pieces);
    for (const IncomingPieces& i : s.incoming)
        incoming << KindKey(i.kind) + QLatin1Char(' ') + QString::number(i.number) + QLatin1Char(' ') +
                        i.day.toString(Qt::ISODate) + QLatin1Char(' ') + NumberText(i.pieces);
    const QString sep = QStringLiteral(", ");
    // CsvField is applied to the three text fields; subHire goes out as a bare number.
    return {CsvField(branches.join(sep)), CsvField(suggestion.join(sep)), NumberText(s.subHire),
            CsvField(incoming.join(sep))};
}

QString SourcesTableLines(const PieceSources& s)
{
    // Every table line starts with this same ten-space indent.
    const QString indent = QStringLiteral("          ");
    QStringList branches;
    for (const BranchSource& b : s.branches)
        branches << Text::tr("%1 %2 frei").arg(b.branch, NumberText(b.pieces));
    // The branch line is always written; when no other branch has pieces it reads "keine".
    QString out = indent +
                  Text::tr("Andere Filialen vom %1 bis %2: %3")
                      .arg(ShortDateText(s.from), ShortDateText(s.to),
                           branches.isEmpty() ? Text::tr("keine") : branches.join(QStringLiteral(", "))) +
                  QLatin1Char('\n');
    QStringList suggestion;
    for (const SuggestedSource& g : s.suggestion)
        suggestion << QStringLiteral("%1 %2").arg(g.branch, NumberText(g.pieces));
    // The suggestion line is always written too; with an empty suggestion it reads "keine
    // Filiale".
    out += indent +
           Text::tr("Vorschlag: %1; fremd anzumieten: %2")
               .arg(suggestion.isEmpty() ? Text::tr("keine Filiale") : suggestion.join(QStringLiteral(", ")),
                    NumberText(s.subHire)) +
           QLatin1Char('\n');
    // One line is written per incoming order; with none, no line is written.
    for (const IncomingPieces& i : s.incoming)
        out += indent +
               Text::tr("Zugang: %1 %2 ab %3: %4 Stück")
                   .arg(KindText(i.kind), QString::number(i.number), ShortDateText(i.day),
                        NumberText(i.pieces)) +
               QLatin1Char('\n');
    return out;
}
