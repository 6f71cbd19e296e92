#pragma once

#include <span>

// The columns of the movement lists in their order: result field, title ("~" breaks the title into
// two lines) and width in characters. Fields the lists read but do not show are not listed.
enum class ColumnKind
{
    Text,
    Integer,
    Quantity,      // "0.###"
    Date,          // dd.MM.yyyy
    Time,          // a stored time text shown as HH:mm
    WorkshopState, // BEARBEITUNGSSTATUS shown as its text
};

struct ListColumn
{
    const char* field;
    const char* title; // UTF-8
    int widthChars;
    ColumnKind kind = ColumnKind::Text;
};

// The order list `grdUebersKopf` over the movement list.
std::span<const ListColumn> OrderListColumns();
// The day view's list `gridAufPo`.
std::span<const ListColumn> DayListColumns();
// The day view's workshop list `gridRepAuf`.
std::span<const ListColumn> WorkshopListColumns();
// The transport list `grdAufBearbPos`; its first column is computed from TRANSPORT_ART.
std::span<const ListColumn> TransportListColumns();
// The purchase list `qryBestPo`; KENNZMIETEKAUF is shown as its text, the order columns stay empty for a
// purchase bought for no order position.
std::span<const ListColumn> PurchaseOrderColumns();
// The production list `qryFerAgKopGrid`.
std::span<const ListColumn> ProductionOrderColumns();
// The vehicle trip list `qryFahrauftraege`; Satzart is shown as a picture, the trip's times as date and
// time.
std::span<const ListColumn> VehicleTripColumns();
