/*
 * Turns the builder's in-memory demo records into table rows, with one TableWriter per table whose
 * name is the given prefix plus a fixed table name. build runs the add steps in a fixed order off
 * one fixed-seed DemoRandom, so running numbers and drawn ID strings come out the same on every
 * run. The add methods hand out running numbers from the m_next counters, fill defaults back into
 * the records passed by reference, and raise the BranchStock counters of articles for issued
 * positions and open repairs, all before build's final writeStock step. finish flushes every
 * writer and returns the summed row count.
 */
#include "DemoBuilder.h"
#include "DemoData.h"
#include "DemoTexts.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <initializer_list>
#include <map>

namespace {

// Fixed seed: the demo must come out the same on every run.
constexpr std::uint32_t kDemoSeed = 20241212;

// One entry of a status lookup list, pairing a status code with its text.
struct CodeText
{
    int code;
    const char* text;
};

// Searches the list front to back, so the first entry with a matching code wins; a code missing
// from the list, such as 9 for order statuses, gets the otherwise text.
QString TextOf(int code, std::initializer_list<CodeText> texts, const char* otherwise)
{
    for (const CodeText& t : texts)
        if (t.code == code)
            return Text(t.text);
    return Text(otherwise);
}

// Short texts for codes 0 to 7; any other code, negatives included, reads "Arch".
QString PositionStatusText(int status)
{
    return TextOf(
        status,
        {{0, "Neu"}, {1, "Akt"}, {2, "Auft"}, {3, "Ang"}, {4, "Int"}, {5, "Ber"}, {6, "Abg"}, {7, "Sto"}},
        "Arch");
}

QString OrderStatusText(int status)
{
    return TextOf(status,
                  {{0, "Neu"},
                   {1, "Aktiv"},
                   {2, "Auftrag"},
                   {3, "Angebot"},
                   {4, "Intern"},
                   {5, "In Berechnung"},
                   {6, "Abgeschlossen"},
                   {7, "Storniert"}},
                  "Archiviert");
}

QString RepairStatusText(int status)
{
    static const char* texts[] = {"Neu", "Werk", "Offn", "Ext", "Fert", "Prüf", "Erl", "Abg"};
    // The clamp keeps any status inside the eight-entry array: -3 reads "Neu" and 9 reads "Abg".
    return Text(texts[std::clamp(status, 0, 7)]);
}

// Codes 0, 5 and 7 have no entry and read "Archiviert"; addTransportChain itself only produces 1,
// 2, 3, 4 and 6.
QString TransportStatusText(int status)
{
    return TextOf(status,
                  {{1, "Offen"},
                   {2, "Gepackt"},
                   {3, "Versendet"},
                   {4, "Teilgeliefert"},
                   {6, "Erledigt"},
                   {8, "Storniert"}},
                  "Archiviert");
}

QString TransportStatusInfo(int status)
{
    return TextOf(status,
                  {{1, "Neu angelegt"},
                   {2, "Ware bereitgestellt"},
                   {3, "Ware unterwegs"},
                   {4, "Ware teilweise angekommen"},
                   {6, "Abgeschlossen"},
                   {8, "Storniert"}},
                  "Archiviert");
}

QString PurchaseStatusText(int status)
{
    // Every code other than 1, 2 and 3 reads "Storniert".
    return TextOf(status, {{1, "Angelegt"}, {2, "Bestellt"}, {3, "Geliefert"}}, "Storniert");
}

// Any branch name other than the three listed, including an empty one, gets the central depot
// address.
DemoAddress Depot(const QString& branch)
{
    if (branch == QLatin1String("NORD"))
        return {"Demo Veranstaltungstechnik Nord", "Kieler Straße 12", "22525", "Hamburg", "Lager Nord"};
    if (branch == QLatin1String("SUED"))
        return {"Demo Veranstaltungstechnik Süd", "Landsberger Straße 300", "80687", "München", "Lager Süd"};
    if (branch == QLatin1String("WEST"))
        return {"Demo Veranstaltungstechnik West", "Am Rheinhafen 4", "50996", "Köln", "Lager West"};
    return {"Demo Veranstaltungstechnik GmbH", "Hafenstraße 1", "28217", "Bremen", "Zentrallager"};
}

// 0 and NULL both mean "none"; the suite writes either.
QVariant NoneAsZeroOrNull(int value, int selector)
{
    // Values of zero or below count as none. The selector's parity picks the form, and addOrder
    // passes nr and nr + 1, so one order's two trip columns use opposite forms: order 1003 without
    // trips writes NULL for delivery and 0 for pick-up.
    if (value > 0)
        return value;
    return selector % 2 == 0 ? QVariant(0) : QVariant();
}

QVariant OrNull(const QString& text)
{
    // A null QString is empty too, so it also becomes NULL.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant OrNull(const QDate& date)
{
    // A default-constructed QDate is invalid, so an unset date becomes NULL.
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

// Returns the first stock entry for the branch, or nullptr when the article has no stock there;
// callers check before use.
BranchStock* DemoArticle::stockIn(const QString& branch)
{
    for (BranchStock& s : stock)
        if (s.branch == branch)
            return &s;
    return nullptr;
}

const BranchStock* DemoArticle::stockIn(const QString& branch) const
{
    // Reuses the non-const search, which only reads, so the const cast changes nothing.
    return const_cast<DemoArticle*>(this)->stockIn(branch);
}

double DemoArticle::disposable() const
{
    // Sums disposable stock over all branches of the article.
    double total = 0;
    for (const BranchStock& s : stock)
        total += s.disposable;
    return total;
}

// Every writer gets the same database and textDates flag. The engine starts from kDemoSeed, so
// output depends only on the order in which values are drawn.
DemoBuilder::DemoBuilder(const QSqlDatabase& db, bool textDates, const QDate& today, const QString& prefix)
    : m_today(today), m_random(kDemoSeed), m_mart(db, prefix + QStringLiteral("MART"), textDates),
      m_martFilBestand(db, prefix + QStringLiteral("MARTFILBESTAND"), textDates),
      m_maufko(db, prefix + QStringLiteral("MAUFKO"), textDates),
      m_maufpo(db, prefix + QStringLiteral("MAUFPO"), textDates),
      m_repauf(db, prefix + QStringLiteral("REPAUF"), textDates),
      m_transko(db, prefix + QStringLiteral("TRANSKO"), textDates),
      m_transpo(db, prefix + QStringLiteral("TRANSPO"), textDates),
      m_bestko(db, prefix + QStringLiteral("BESTKO"), textDates),
      m_bestpo(db, prefix + QStringLiteral("BESTPO"), textDates),
      m_feragkop(db, prefix + QStringLiteral("FERAGKOP"), textDates),
      m_trips(db, prefix + QStringLiteral("FzgDispoFahrauftrag"), textDates),
      m_tripStops(db, prefix + QStringLiteral("FzgDispoFahrauftragPos"), textDates),
      m_vehicles(db, prefix + QStringLiteral("Fahrzeuge"), textDates),
      m_taluser(db, prefix + QStringLiteral("TALUSER"), textDates),
      m_taluserFiliale(db, prefix + QStringLiteral("taluserfiliale"), textDates),
      m_pers(db, prefix + QStringLiteral("PERS"), textDates),
      m_talparam(db, prefix + QStringLiteral("TALPARAM"), textDates),
      m_filialen(db, prefix + QStringLiteral("FILIALEN"), textDates),
      m_artgrupp(db, prefix + QStringLiteral("ARTGRUPP"), textDates),
      m_agruppen(db, prefix + QStringLiteral("AGRUPPEN"), textDates),
      m_agrupp2(db, prefix + QStringLiteral("AGRUPP2"), textDates)
{
}

void DemoBuilder::build(int scale)
{
    // Order matters: addShowcase finds articles through articleIndex, so the catalogue must come
    // first. Every draw made in earlier steps shifts the ID strings the showcase draws. writeStock
    // runs last so that it sees the stock counters raised by addOrder and addRepair.
    addBranches();
    addCatalogue();
    addUsersAndStaff();
    addVehicles();
    addParameters();
    addRandomMovements();
    addShowcase();
    // Last, with its own seed: the demo itself stays the same whatever the scale.
    if (scale > 0)
        addBench(scale);
    writeStock();
}

qint64 DemoBuilder::finish()
{
    qint64 rows = 0;
    // Only writers in this list are flushed and counted; a new table member left out of it would
    // be neither.
    for (TableWriter* writer :
         {&m_mart,     &m_martFilBestand, &m_maufko,         &m_maufpo,   &m_repauf,   &m_transko,
          &m_transpo,  &m_bestko,         &m_bestpo,         &m_feragkop, &m_trips,    &m_tripStops,
          &m_vehicles, &m_taluser,        &m_taluserFiliale, &m_pers,     &m_talparam, &m_filialen,
          &m_artgrupp, &m_agruppen,       &m_agrupp2}) {
        writer->finish();
        rows += writer->rows();
    }
    return rows;
}

// The returned index is the article's handle, used by positions, repairs, chains and lines to
// refer to it.
int DemoBuilder::addArticle(DemoArticle article)
{
    m_articles.push_back(std::move(article));
    return static_cast<int>(m_articles.size()) - 1;
}

// Linear search by article number; a missing article throws DemoDataError instead of returning a
// bad index.
int DemoBuilder::articleIndex(const QString& artnr) const
{
    for (size_t i = 0; i < m_articles.size(); ++i)
        if (m_articles[i].artnr == artnr)
            return static_cast<int>(i);
    throw DemoDataError(QStringLiteral("Der Demo-Artikel %1 fehlt.").arg(artnr));
}

// Piece numbers run consecutively from firstPiece: with firstPiece 27 and eight pieces the result
// is 27 to 34. Without stock or pieces in the branch it returns 0 and draws nothing.
int DemoBuilder::randomPiece(int article, const QString& branch)
{
    const BranchStock* stock = m_articles[static_cast<size_t>(article)].stockIn(branch);
    if (!stock || stock->pieces() < 1)
        return 0;
    return stock->firstPiece + m_random.between(0, stock->pieces() - 1);
}

void DemoBuilder::addOrder(DemoOrder& order)
{
    // An order number of 0 means "assign the next one"; the showcase sets the number itself when
    // trips must know it before the order is written.
    if (order.nr == 0)
        order.nr = m_nextOrder++;
    const int nr = order.nr;
    // The customer index wraps around the customer list, so any non-negative value is usable.
    const DemoAddress& customer = kCustomers[order.customer % Count(kCustomers)];

    QDate from;
    QDate to;
    // The event span leaves out chapters from 9000 up, such as packing chapters. If no position
    // counts, from and to stay invalid and their columns are NULL.
    for (const DemoPosition& p : order.positions) {
        if (p.chapter >= 9000)
            continue;
        from = from.isValid() ? std::min(from, p.from) : p.from;
        to = to.isValid() ? std::max(to, p.to) : p.to;
    }
    // The head status follows the first position; an order without positions reads status 2.
    const int headStatus = order.positions.empty() ? 2 : order.positions.front().status;

    // Texts such as shipping, clerk and room rotate with the order number rather than being drawn,
    // so they use no random values. DATUMVON and DATUMBIS widen the event span by one day on each
    // side.
    m_maufko.add({
        {"AUFTRNR", nr},
        {"ADRKURZNAME", Text(customer.name)},
        {"VERANSTORT", Text(customer.town)},
        {"VERANSTNAME", Text(kEventNames[order.eventName % Count(kEventNames)])},
        {"VERSANDART", Text(kShippings[nr % Count(kShippings)])},
        {"PrimeAuftrag", order.prime},
        {"MIAuftrag", order.mark},
        {"ADRESSE", Text(customer.street) + QStringLiteral(", ") + Text(customer.zip) + QLatin1Char(' ') +
                        Text(customer.town)},
        {"ANSPRPARTNER", Text(customer.contact)},
        {"BEARBEITER", Text(kClerks[nr % Count(kClerks)])},
        {"ORT", Text(customer.town)},
        {"PRO_LEITER_KURZZEICHEN", Text(kLeads[nr % Count(kLeads)])},
        {"TECH_LEITER_KURZZEICHEN", Text(kLeads[(nr + 1) % Count(kLeads)])},
        {"VERANSTRAUM", Text(kRooms[nr % Count(kRooms)])},
        {"VERANSTVONDAT", OrNull(from)},
        {"VERANSTVONZEIT", QStringLiteral("10:00")},
        {"VERANSTBISDAT", OrNull(to)},
        {"VERANSTBISZEIT", nr % 3 == 0 ? QVariant() : QVariant(QStringLiteral("22:00"))},
        {"STATUSTEXT", OrderStatusText(headStatus)},
        {"FILIALE", order.branch},
        {"DATUMVON", OrNull(from.isValid() ? from.addDays(-1) : from)},
        {"DATUMBIS", OrNull(to.isValid() ? to.addDays(1) : to)},
    });

    // Counts sub-positions per chapter: chapter 1 positions get 1, 2, 3 and a chapter 2 position
    // starts again at 1.
    std::map<int, int> lastPosition;
    for (DemoPosition& p : order.positions) {
        // Only positions without an ID string draw one, so preset IDs keep their link to purchase
        // lines. Each draw takes 32 engine outputs and shifts every later value.
        if (p.idString.isEmpty())
            p.idString = m_random.idString();
        if (p.branch.isEmpty())
            p.branch = order.branch;
        DemoArticle& article = m_articles[static_cast<size_t>(p.article)];
        const int position = ++lastPosition[p.chapter];
        m_maufpo.add({
            {"AUFTRNR", nr},
            {"POSNR", p.chapter},
            {"UNTPOSNR", position},
            {"ID_STRING", p.idString},
            {"ARTNR", article.artnr},
            {"LFDNR", p.lfdnr},
            {"STATUSNR", p.status},
            {"STATUSTEXT", PositionStatusText(p.status)},
            {"KENNZMIETEVERKAUF", p.kind},
            {"ARTIKELART", article.kind},
            {"FILIALE", p.branch},
            {"PRIO", p.prio},
            {"SONDERSTATUS", p.special},
            {"DATVON", p.from},
            {"ZEITVON", p.timeFrom},
            {"DATBIS", p.to},
            {"ZEITBIS", p.timeTo},
            {"AUFTRMENGE", p.qty},
            {"FREMDMENGE", p.outside},
            {"TransferMenge", p.transfer},
            {"RESERVEMENGE", p.reserve},
            {"AKTAUSGMENGE", p.issued},
            {"AUSGFREMDMENGE", p.issuedOutside},
            {"BISHRUECKMENGE", p.returned},
            {"BISHRUECKFREMDMENGE", p.returnedOutside},
            {"PACKLISTMENGE", p.packed},
            {"ALTERNATIV", p.alternative},
            {"BESTNR", p.purchaseNr > 0 ? QVariant(p.purchaseNr) : QVariant()},
            {"BESTPOSNR", p.purchaseNr > 0 ? QVariant(p.purchaseChapter) : QVariant()},
            {"BESTUNTPOSNR", p.purchaseNr > 0 ? QVariant(p.purchasePos) : QVariant()},
            {"KENNZ3", 0},
            {"FAKTOR", 1.0},
            {"BER_EINHEIT", 1.0},
            {"PRODMI", QStringLiteral("")},
            {"BEREINHEIT", article.unit},
            {"FahrauftragPosLieferung_ID", NoneAsZeroOrNull(p.deliveryTrip, nr)},
            {"FahrauftragPosAbholung_ID", NoneAsZeroOrNull(p.pickupTrip, nr + 1)},
        });
        // Only issued positions keep stock out: the showcase's overdue position, with 8 issued and
        // 5 returned, adds 3 to issuedOut in ZENT. A branch without a stock entry is skipped.
        if (p.status == 1)
            if (BranchStock* stock = article.stockIn(p.branch))
                stock->issuedOut += p.issued - p.returned;
    }
}

void DemoBuilder::addRepair(const DemoRepair& r)
{
    const int nr = m_nextRepair++;
    DemoArticle& article = m_articles[static_cast<size_t>(r.article)];
    const DemoFault& fault = kFaults[r.fault % Count(kFaults)];
    // A negative customer marks the company's own piece: the repair branch's depot serves as the
    // address, and the customer-only columns stay empty or NULL.
    const bool own = r.customer < 0;
    const DemoAddress customer = own ? Depot(r.branch) : kCustomers[r.customer % Count(kCustomers)];
    static const char* repairers[] = {"TM", "KS", "JB"};
    static const char* notes[] = {"", "Ersatzteil beim Hersteller angefragt", "Kunde wurde informiert",
                                  "Nach Reparatur Funktionstest 2 h", "Prüfplakette erneuern"};
    // Pads the piece number to four digits, e.g. 7 becomes "0007", for the inventory and serial
    // numbers; bulk repairs with lfdnr 0 get neither.
    QString piece = QString::number(r.lfdnr).rightJustified(4, QLatin1Char('0'));
    // The serial number takes nr * 7919 modulo 100000, zero-padded to five digits, before the
    // piece: repair 3 with piece 7 gives "SN237570007".
    m_repauf.add({
        {"REPNR", nr},
        {"STATUSNR", r.status},
        {"STATUSTEXT", RepairStatusText(r.status)},
        {"BEARBEITUNGSSTATUS", r.processing},
        {"ARTNR", article.artnr},
        {"LFDNR", r.lfdnr},
        {"FILIALE", r.branch},
        {"ERFDAT", r.entered},
        {"FERTIGSOLLDAT", r.due},
        {"FERTIGISTDAT", OrNull(r.finished)},
        {"KUNDKURZNAME", own ? QStringLiteral("Eigenbestand") : Text(customer.name)},
        {"KUNDANSCHRIFT", Text(customer.street) + QStringLiteral(", ") + Text(customer.zip) +
                              QLatin1Char(' ') + Text(customer.town)},
        {"KUNDANSPRPART", Text(customer.contact)},
        {"KUNDORT", Text(customer.town)},
        {"REPORT", r.external ? QStringLiteral("Extern: Service ") + article.maker.left(20)
                              : QStringLiteral("Werkstatt ") + r.branch},
        {"FEHLERKURZ", Text(fault.shortText)},
        {"FEHLERBESCHR", Text(fault.description)},
        {"REPKURZNAME", Text(repairers[nr % 3])},
        {"BEMERKUNGWERK", OrNull(Text(notes[nr % 5]))},
        {"BEMERKUNG", own ? QStringLiteral("Aus Vermietung zurück") : QStringLiteral("Kundengerät")},
        {"BEARBEITERWERK", Text(repairers[(nr + 1) % 3])},
        {"PRO_LEITER_KURZZEICHEN", Text(kLeads[nr % Count(kLeads)])},
        {"LIEFANSCHRKURZNAME", own ? QString() : Text(customer.name)},
        {"INVENTARNR",
         r.lfdnr > 0 ? QVariant(QStringLiteral("INV-%1-%2").arg(article.artnr, piece)) : QVariant()},
        {"SerienNr",
         r.lfdnr > 0
             ? QVariant(QStringLiteral("SN%1%2").arg(nr * 7919 % 100000, 5, 10, QLatin1Char('0')).arg(piece))
             : QVariant()},
        {"Hersteller", article.maker},
        {"IntExtKennz", r.external ? QStringLiteral("E") : QStringLiteral("I")},
        {"LiefAnschrAdrNr", own ? QVariant() : QVariant(1000 + r.customer)},
    });
    // Each open repair with status 1 counts one piece as in the workshop of its branch.
    if (r.status == 1)
        if (BranchStock* stock = article.stockIn(r.branch))
            ++stock->inWorkshop;
}

// A chain has up to four stages: 0 sends to the second branch, 1 receives there, 2 sends back and
// 3 receives at the first branch. Without a return date it is cut to the two outbound stages. All
// numbers are reserved before any row is written, so each sending head can name the stage after
// it.
int DemoBuilder::addTransportChain(const DemoChain& c)
{
    const int stages = c.returnFrom.isValid() ? c.stages : std::min(c.stages, 2);
    int numbers[4] = {};
    for (int stage = 0; stage < stages; ++stage)
        numbers[stage] = m_nextTransportNr++;
    // In a chained transport every stage points to the first stage's number; an unchained one
    // writes 0.
    const int mainNr = c.chained ? numbers[0] : 0;
    static const char* shippings[] = {"LKW 7,5 t", "Sprinter", "Spedition Nordfracht"};
    static const char* remarks[] = {"Anlieferung über Rampe 2", "Bitte vorher anrufen",
                                    "2 Paletten, gesichert", ""};

    for (int stage = 0; stage < stages; ++stage) {
        const bool back = stage >= 2;
        const QDate from = back ? c.returnFrom : c.sendFrom;
        const QDate to = back ? c.returnTo : c.sendTo;
        const QString& sender = back ? c.second : c.first;
        const QString& receiver = back ? c.first : c.second;
        const QString& branch = stage == 0 || stage == 3 ? c.first : c.second;
        // Status comes from the dates: ending before today gives 6, starting today or earlier
        // gives 3, starting within two days gives 2, later gives 1. A stage from day(-1) to day(1)
        // is 3.
        int status = to < m_today ? 6 : from <= m_today ? 3 : from <= m_today.addDays(2) ? 2 : 1;
        // Only the outbound receiving stage can be partial, and only once shipped or done; it then
        // becomes 4.
        const bool partial = stage == 1 && c.partialReceive > 0 && (status == 3 || status == 6);
        if (partial)
            status = 4;
        const int id = m_nextTransportHead++;
        const bool sending = stage == 0 || stage == 2;
        // A sending stage points to the receiving stage after it; receiving stages, and a sending
        // stage with no stage after it, get 0.
        const int next = sending && stage + 1 < stages ? numbers[stage + 1] : 0;

        m_transko.add({
            {"ID", id},
            {"AUFTRNR", numbers[stage]},
            {"ZUAUFTRNR", next},
            {"ZUTRANSPAUFTRNR", mainNr},
            {"TRANSPORT_ART", stage + 1},
            {"VON_FILIALE", sender},
            {"AN_FILIALE", receiver},
            {"DATUMVON", from},
            {"DATUMBIS", to},
            {"ZEITVON", c.sendTime},
            {"ZEITBIS", c.arriveTime},
            {"VERSANDART", Text(shippings[numbers[0] % 3])},
            {"VERSANDTEXT", OrNull(Text(remarks[id % 4]))},
            {"BEARBEITUNGS_STATUS_NR", status},
            {"BEARBEITUNGS_STATUS_TEXT", TransportStatusText(status)},
            {"STATUSTEXT", TransportStatusInfo(status)},
        });
        int position = 0;
        for (const TransportLine& line : c.lines) {
            // Lines count as sent from status 3 on and as fully delivered at 6. In a partial stage
            // only the first line shows a delivery, its quantity less partialReceive, e.g. 4 - 1 =
            // 3.
            const double sent = status >= 3 ? line.qty : 0;
            const double delivered = status == 6                ? line.qty
                                     : partial && position == 0 ? std::max(0.0, line.qty - c.partialReceive)
                                                                : 0;
            // The received quantity is written only for stage 1, since stage 3 is a back stage,
            // and only when that stage is done.
            const bool receiving = stage == 1 || stage == 3;
            m_transpo.add({
                {"TRANSKO_ID", id},
                {"POSNR", ++position},
                {"ARTNR", m_articles[static_cast<size_t>(line.article)].artnr},
                {"TRANSPORT_ART", stage + 1},
                {"BEARBEITUNGS_STATUS_NR", status},
                {"BEARBEITUNGS_STATUS_TEXT", TransportStatusText(status)},
                {"STATUSTEXT", TransportStatusInfo(status)},
                {"FILIALE", branch},
                {"ERST_TRANSP_FILIALE", c.first},
                {"ZWEIT_TRANSP_FILIALE", c.second},
                {"DATVON", from},
                {"ZEITVON", c.sendTime},
                {"DATBIS", to},
                {"ZEITBIS", c.arriveTime},
                {"MENGE", line.qty},
                {"AKTAUSGMENGE", sent},
                {"LIEFERMENGE", delivered},
                {"AKTAUSGMENGE_EMPFANG", receiving && status == 6 && !back ? delivered : 0.0},
            });
        }
    }
    // Returns the chain's first number, which stays 0 if no stage is built.
    return numbers[0];
}

void DemoBuilder::addPurchaseOrder(DemoPurchaseOrder& order)
{
    // The number is written back so that the caller can link order positions to it.
    if (order.nr == 0)
        order.nr = m_nextPurchase++;
    m_bestko.add({
        {"BESTNR", order.nr},
        {"ADRKURZNAME", Text(kSuppliers[order.supplier % Count(kSuppliers)])},
        {"LIEFERSOLLDAT", order.due},
    });
    int position = 0;
    // All lines go into chapter 1 and are numbered 1, 2, 3 in order. Chapter and position are
    // stored back into the line, and the showcase reads them to fill a position's purchase
    // reference.
    for (PurchaseLine& line : order.lines) {
        if (line.idString.isEmpty())
            line.idString = m_random.idString();
        line.chapter = 1;
        line.pos = ++position;
        const DemoArticle& article = m_articles[static_cast<size_t>(line.article)];
        m_bestpo.add({
            {"BESTNR", order.nr},
            {"POSNR", line.chapter},
            {"UNTPOSNR", line.pos},
            {"ID_STRING", line.idString},
            {"AUFTRPOS_ID_STRING", OrNull(line.orderPosition)},
            {"ARTNR", article.artnr},
            {"STATUSNR", line.status},
            {"STATUSTEXT", PurchaseStatusText(line.status)},
            {"ARTIKELART", article.kind},
            {"ARTIKELHERKUNFT", line.kind == 2 ? 2 : 1},
            {"KENNZMIETEKAUF", line.kind},
            {"AUFTRMENGE", line.qty},
            {"BISHLIEFERMENGE", line.delivered},
            {"LAGERBUCHMENGE", line.kind == 1 ? line.delivered : 0.0},
            {"LIEFERSOLLDAT", line.due.isValid() ? line.due : order.due},
        });
    }
}

// A negative component means no bill-of-materials article: STLIARTNR is NULL and FERTIGUNGSART is
// 2 instead of 1. The batch number joins the start year to the order number modulo 10000, padded
// to four digits, so order 12 ends in "-0012". Delivery is the day after the planned finish.
void DemoBuilder::addProduction(const DemoProduction& p)
{
    const int nr = m_nextProduction++;
    const DemoArticle& article = m_articles[static_cast<size_t>(p.article)];
    m_feragkop.add({
        {"AUFTRNR", nr},
        {"STATUSNR", p.status},
        {"FERTIGARTNR", article.artnr},
        {"STLIARTNR",
         p.component >= 0 ? QVariant(m_articles[static_cast<size_t>(p.component)].artnr) : QVariant()},
        {"FERTIGZUBEREICH", p.area},
        {"BEGINNSOLLDAT", p.start},
        {"BEGINNSOLLZEIT", p.startTime},
        {"FERTIGSOLLDAT", p.finish},
        {"FERTIGSOLLZEIT", p.finishTime},
        {"VERP_EINHEIT", p.packing},
        {"MENGESOLL", p.planned},
        {"MENGEFERTIG", p.done},
        {"CHARGENNR",
         QStringLiteral("CH-%1-%2").arg(p.start.year()).arg(nr % 10000, 4, 10, QLatin1Char('0'))},
        {"EINZELARTIKEL", article.individual ? 1 : 0},
        {"FERTIGUNGSART", p.component >= 0 ? 1 : 2},
        {"LIEFERDATUM", p.finish.addDays(1)},
        {"BESTPO_ID_STRING", OrNull(p.purchaseId)},
    });
}

// The trip number is 5000 plus the running ID, and the trip spans 07:00 to 18:30 on its date. The
// returned ID is what positions store as their delivery or pick-up trip.
int DemoBuilder::addTrip(const DemoTrip& trip)
{
    const int id = m_nextTrip++;
    const int nr = 5000 + id;
    m_trips.add({
        {"ID", id},
        {"FahrauftragNr", nr},
        {"Sortierung", id},
        {"BearbeitungsStatus", trip.status},
        {"DatumZeitVon", QDateTime(trip.date, QTime(7, 0))},
        {"DatumZeitBis", QDateTime(trip.date, QTime(18, 30))},
        {"Fahrzeuge_ID", trip.vehicle},
        {"ZielText", trip.target},
        {"Bemerkung", OrNull(trip.remark)},
        {"Fahrer_PersNr", trip.driver},
    });
    int sort = 0;
    // Stops are sorted in steps of 10 in list order. A negative customer means the depot of the
    // trip's branch, and an order number of 0 or below is written as NULL.
    for (const TripStop& stop : trip.stops) {
        const DemoAddress address =
            stop.customer < 0 ? Depot(trip.branch) : kCustomers[stop.customer % Count(kCustomers)];
        sort += 10;
        m_tripStops.add({
            {"ID", m_nextTripStop++},
            {"FahrauftragNr", nr},
            {"Sortierung", sort},
            {"Satzart", stop.kind},
            {"AuftrNr", stop.order > 0 ? QVariant(stop.order) : QVariant()},
            {"AktZuladung", stop.load},
            {"AktVolumen", stop.volume},
            {"AktZuladung_B", stop.loadBack},
            {"AktVolumen_B", stop.volumeBack},
            {"ZusatzText", OrNull(stop.text)},
            {"ZielDatum", trip.date},
            {"ZielZeit", stop.time},
            {"ZielAdresse", Text(address.name)},
            {"ZielPLZ", Text(address.zip)},
            {"ZielStr", Text(address.street)},
            {"ZielOrt", Text(address.town)},
            {"ZielLand", QStringLiteral("Deutschland")},
            {"ZielLandKennz", QStringLiteral("D")},
        });
    }
    return id;
}
