#pragma once

#include "DemoRandom.h"
#include "TableWriter.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The four branches that hold stock; "TRANS" and the closed branch "OST" hold none.
inline const QStringList kStockBranches = {QStringLiteral("ZENT"), QStringLiteral("NORD"),
                                           QStringLiteral("SUED"), QStringLiteral("WEST")};

struct BranchStock
{
    QString branch;
    QStringList places; // storage places; the first holds the stock not stored elsewhere
    double disposable = 0;
    double nonDisposable = 0;
    double forSale = 0;
    double owned = 0;      // stock owned by the branch; differs where pieces were moved for good
    double extraPlace = 0; // part of the disposable stock kept at the second place
    int firstPiece = 0;    // running numbers firstPiece .. firstPiece + pieces - 1 belong here
    double issuedOut = 0;  // issued and not returned (status 1 positions)
    int inWorkshop = 0;    // workshop orders of status 1

    int pieces() const { return static_cast<int>(disposable + nonDisposable); }
};

struct DemoArticle
{
    QString artnr;
    QString typ;
    QString text;
    QString top;
    QString group;
    QString sub;
    QString unit;
    QString maker;
    QString goodsGroup;
    int kind = 1; // ARTIKELART
    bool individual = false;
    bool set = false;
    bool workshop = false;
    bool inventory = false;
    QVariant inactive = 0; // 0, 1 or NULL
    QVariant marker1;
    double dayPrice = 0;
    double weight = 0;
    double power = 0;
    QString origin;
    std::vector<BranchStock> stock;

    BranchStock* stockIn(const QString& branch);
    const BranchStock* stockIn(const QString& branch) const;
    double disposable() const;
};

struct DemoPosition
{
    int article = 0;
    int lfdnr = 0;
    int status = 2;
    QVariant prio = 2;
    QVariant special = 0; // SONDERSTATUS
    int kind = 1;         // KENNZMIETEVERKAUF
    QString branch;       // empty: the order's branch
    QDate from;
    QDate to;
    QVariant timeFrom = QStringLiteral("08:00");
    QVariant timeTo = QStringLiteral("18:00");
    double qty = 1;
    double outside = 0; // FREMDMENGE
    QVariant transfer = 0.0;
    double reserve = 0;
    double issued = 0;
    double issuedOutside = 0;
    double returned = 0;
    double returnedOutside = 0;
    QVariant packed; // PACKLISTMENGE; NULL unless set
    int chapter = 1;
    int alternative = 0;
    int purchaseNr = 0;
    int purchaseChapter = 0;
    int purchasePos = 0;
    int deliveryTrip = 0;
    int pickupTrip = 0;
    QString idString; // generated when empty
};

struct DemoOrder
{
    int nr = 0; // assigned when 0
    int customer = 0;
    int eventName = 0;
    QString branch = QStringLiteral("ZENT");
    QVariant mark = 0; // MIAuftrag
    int prime = 0;
    std::vector<DemoPosition> positions;
};

struct DemoRepair
{
    int article = 0;
    int lfdnr = 0;
    int status = 1;
    int processing = 0; // BEARBEITUNGSSTATUS
    QString branch = QStringLiteral("ZENT");
    QDate entered;
    QDate due;
    QDate finished; // invalid: still open
    int fault = 0;
    int customer = -1; // -1: own stock
    bool external = false;
};

struct TransportLine
{
    int article = 0;
    double qty = 1;
};

struct DemoChain
{
    QString first;  // sends the pieces and gets them back
    QString second; // receives them
    std::vector<TransportLine> lines;
    QDate sendFrom;
    QDate sendTo;
    QDate returnFrom; // invalid: no return transport
    QDate returnTo;
    QString sendTime = QStringLiteral("07:30");
    QString arriveTime = QStringLiteral("15:00");
    bool chained = true;    // false: no main transport number
    int stages = 4;         // how many of send, receive, return send, return receive exist
    int partialReceive = 0; // pieces short at the receiving branch, made status 4
};

struct PurchaseLine
{
    int article = 0;
    int kind = 1;   // KENNZMIETEKAUF
    int status = 2; // STATUSNR
    double qty = 1;
    double delivered = 0;
    QDate due;             // invalid: the order's date
    QString orderPosition; // ID_STRING of the customer order position, if any
    QString idString;      // generated when empty
    int chapter = 0;       // filled by addPurchaseOrder
    int pos = 0;
};

struct DemoPurchaseOrder
{
    int nr = 0; // assigned when 0
    int supplier = 0;
    QDate due;
    std::vector<PurchaseLine> lines;
};

struct DemoProduction
{
    int article = 0;
    int component = -1; // bill-of-materials article; -1 none
    int status = 1;
    int area = 2;
    QDate start;
    QDate finish;
    QVariant startTime = QStringLiteral("07:00");
    QVariant finishTime = QStringLiteral("16:00");
    double packing = 1;
    double planned = 1;
    double done = 0;
    QString purchaseId; // BESTPO_ID_STRING
};

struct TripStop
{
    int kind = 1; // Satzart: 0 depot, 1 delivery, 2 pick-up, 3 back at the depot
    int order = 0;
    int customer = -1; // -1: the depot of the branch
    QString time;
    double load = 0;
    double volume = 0;
    double loadBack = 0;
    double volumeBack = 0;
    QString text;
};

struct DemoTrip
{
    QDate date;
    int vehicle = 1;
    int status = 0;
    QString target;
    QString remark;
    int driver = 0;
    QString branch = QStringLiteral("ZENT");
    std::vector<TripStop> stops;
};

// Fills the suite tables of one connection with the demo of a small rental company. Every date is
// an offset from today; every choice comes from seeded random numbers.
class DemoBuilder
{
public:
    DemoBuilder(const QSqlDatabase& db, bool textDates, const QDate& today, const QString& tablePrefix);

    void build(int scale);
    // Writes what is still gathered; returns the number of rows written.
    qint64 finish();

private:
    // Branches, the article group tree, articles and their stock.
    void addBranches();
    void addCatalogue();
    void writeStock();
    // Users, staff, vehicles and program parameters.
    void addUsersAndStaff();
    void addVehicles();
    void addParameters();
    // Orders, workshop orders, transports, purchases and production orders of the whole range.
    void addRandomMovements();
    void addRandomOrder(const std::vector<int>& rental);
    void addRandomRepair(const std::vector<int>& individual);
    void addRandomTransport(const std::vector<int>& rental);
    void addRandomPurchaseOrder(const std::vector<int>& rental, const std::vector<int>& other);
    void addRandomProduction(const std::vector<int>& made, const std::vector<int>& parts);
    void linkTrips(DemoOrder& order);
    // The showcase article with scripted movements of every kind.
    void addShowcase();
    // The benchmark article with scale movements.
    void addBench(int scale);

    // One row shape per table.
    void addOrder(DemoOrder& order);
    void addOrder(DemoOrder&& order) { addOrder(order); }
    void addRepair(const DemoRepair& repair);
    int addTransportChain(const DemoChain& chain);
    void addPurchaseOrder(DemoPurchaseOrder& order);
    void addProduction(const DemoProduction& production);
    int addTrip(const DemoTrip& trip);

    int addArticle(DemoArticle article);
    int articleIndex(const QString& artnr) const;
    QDate day(int offset) const { return m_today.addDays(offset); }
    // A random piece of an individually tracked article in the branch (0 when it has none there).
    int randomPiece(int article, const QString& branch);

    QDate m_today;
    DemoRandom m_random;
    std::vector<DemoArticle> m_articles;

    TableWriter m_mart;
    TableWriter m_martFilBestand;
    TableWriter m_maufko;
    TableWriter m_maufpo;
    TableWriter m_repauf;
    TableWriter m_transko;
    TableWriter m_transpo;
    TableWriter m_bestko;
    TableWriter m_bestpo;
    TableWriter m_feragkop;
    TableWriter m_trips;
    TableWriter m_tripStops;
    TableWriter m_vehicles;
    TableWriter m_taluser;
    TableWriter m_taluserFiliale;
    TableWriter m_pers;
    TableWriter m_talparam;
    TableWriter m_filialen;
    TableWriter m_artgrupp;
    TableWriter m_agruppen;
    TableWriter m_agrupp2;

    int m_nextOrder = 10001;
    int m_nextRepair = 3001;
    int m_nextTransportHead = 1;
    int m_nextTransportNr = 70001;
    int m_nextPurchase = 40001;
    int m_nextProduction = 90001;
    int m_nextTrip = 1;
    int m_nextTripStop = 1;
};
