/*
 * Builds the disposition days of one article. It checks the period and the chosen kinds, reads the
 * starting stock, loads the movements, and lets the DispoEngine compute each day, reporting
 * progress through Feedback. Every statement the build will send, stock first and then movements,
 * goes to a FetchAhead that lives for the whole build. The result carries the stock, the
 * movements, the days and a scale reference: the larger of the disposable plus non-disposable
 * stock and the engine's largest scale sum.
 */
#include "core/dispo/BuildDispo.h"

#include "core/data/FetchAhead.h"
#include "core/data/MsgBox.h"
#include "core/data/SilentAbort.h"
#include "core/dispo/ArticleStock.h"
#include "core/dispo/LoadDispoMovements.h"
#include "core/dispo/TDM.h"

#include <QCoreApplication>
#include <algorithm>

// True when one of the four display options or mietVerkauf is on; BuildDispo refuses to build
// otherwise.
bool AnyKindSelected(const MovementContext& c)
{
    const DispoOptions& o = c.options;
    return o.isOn(DispoOption::Angebote) || o.isOn(DispoOption::Auftr) || o.isOn(DispoOption::Intern) ||
           o.isOn(DispoOption::Aktiv) || c.mietVerkauf;
}

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BuildDispo)
};

// The progress bar moves one percent every n div 100 days, the status text every tenth of the period.
class DayReporter
{
public:
    // m_step is the number of days per percent: n = 365 gives 3. Below 100 days it is 0, which the
    // incremented counter never equals, so the bar stays at 1 percent. m_statusStep is at least 1
    // so the modulo below is defined.
    DayReporter(const MovementContext& c, int n)
        : m_context(c), m_step(n / 100), m_statusStep(std::max(1, n / 10))
    {
        Feedback().setProgress(m_percent);
    }

    void operator()(int k, int n)
    {
        if (++m_counter == m_step) {
            Feedback().setProgress(++m_percent);
            m_counter = 0;
        }
        // With n = 365 the text changes whenever k is a multiple of 36; the percentage is computed
        // in 64 bits.
        if (k % m_statusStep == 0) {
            Feedback().setStatusText(Text::tr("Dispo [%1/%2]: %3% fertig")
                                         .arg(m_context.artNr)
                                         .arg(m_context.lfdNr)
                                         .arg(static_cast<qint64>(k) * 100 / n));
        }
    }

private:
    const MovementContext& m_context;
    int m_step;
    int m_statusStep;
    int m_counter = 0;
    int m_percent = 1;
};

} // namespace

DispoRequest EngineRequest(const MovementContext& c, const QDate& today, int timeFromMs, int timeToMs)
{
    DispoRequest r;
    r.artNr = c.artNr;
    r.lfdNr = c.lfdNr;
    r.from = c.from;
    r.to = c.to;
    r.timeFromMs = timeFromMs;
    r.timeToMs = timeToMs;
    r.branch = c.branch;
    r.repaZeitVon = c.sRepaZeitVon;
    r.repaZeitBis = c.sRepaZeitBis;
    r.today = today;
    r.transports = c.options.isOn(DispoOption::Transporte);
    r.purchaseSums = c.options.isOn(DispoOption::SummenBestellungen);
    r.productionSums = c.options.isOn(DispoOption::SummenFertigung);
    return r;
}

std::vector<QStringList> DispoStatements(const MovementContext& c)
{
    // Stock statements come first, in the order ReadStockForComputation opens them, followed by
    // the movement statements.
    std::vector<QStringList> statements = StockStatements(c.artNr, c.lfdNr, c.branch, c.bMultiLager);
    for (QStringList& statement : MovementSetStatements(c))
        statements.push_back(std::move(statement));
    return statements;
}

BuildDispoResult BuildDispo(TDM& dm, const DispoEngine& engine, const MovementContext& c, const QDate& today,
                            int timeFromMs, int timeToMs)
{
    BuildDispoResult result;
    // A reversed period returns at once, with no message and no reads.
    if (c.from > c.to) {
        result.outcome = BuildOutcome::PeriodInvalid;
        return result;
    }
    if (!AnyKindSelected(c)) {
        MsgBox(Text::tr(
                   "Hinweis: In den Optionen wurde keine Auftragsart (\"Anzeigen...\") angewählt.[LF][LF]Es "
                   "werden nun die Standard-Optionen eingestellt!"),
               {}, MsgKind::Warning);
        result.outcome = BuildOutcome::NoKindSelected;
        return result;
    }

    const FetchAhead ahead(dm.connection(), DispoStatements(c));
    const std::optional<StockFigures> stock =
        ReadStockForComputation(dm.connection(), c.artNr, c.lfdNr, c.branch, c.bMultiLager);
    if (!stock) {
        // Without the stock no day can be computed; the table stays empty.
        Feedback().beep();
        MsgBox(Text::tr("Beim Eintragen in die Dispo-Liste ist ein Fehler aufgetreten:[LF][LF][S]"),
               {Text::tr("Der Artikelbestand konnte nicht gelesen werden.")}, MsgKind::Error);
        return result;
    }
    result.stock = *stock;
    // This is the starting value, raised after the computation if the engine's largest scale sum
    // is bigger.
    result.scaleReference = stock->disposableAndNonDisposable;

    try {
        LoadDispoMovements(dm, c, result.movements);
    } catch (const SilentAbort&) {
        // Reported where it happened; the day loop works on the movements read so far.
    }

    // n counts both ends: when from equals to, n is one day.
    const int n = static_cast<int>(c.from.daysTo(c.to)) + 1;
    DayReporter reporter(c, n);
    DispoDays days =
        engine.computeDays(EngineRequest(c, today, timeFromMs, timeToMs), result.movements, stock->disposable,
                           [&reporter](int k, int total) { reporter(k, total); });
    result.FDispo = std::move(days.days);
    result.scaleReference = std::max(result.scaleReference, days.largestScaleSum);
    Feedback().setStatusText(QString());
    return result;
}
