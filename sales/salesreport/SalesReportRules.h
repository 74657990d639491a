#pragma once
// The pure rules of the sales report: the grouping choices and their chain, the group
// condition and header each grouping gives the designs, the display order of the rows
// for the chosen groupings, and the amounts worked out on each result row as it loads
// (commissions, discount percentage, voided documents, returns, hidden costs). Nothing
// here touches a form, a dataset or the server.
#include "platform/rtl/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <optional>

namespace SalesReport {

// The kinds of the sales report: by invoice, by product line; sales by hour count as the
// invoice kind for the row rules. The order lines sort as product lines without their
// cost centre.
enum class Kind { Invoice, Product, Hours, Orders };

// One item of a grouping list.
struct Grouping {
    QString value;
    QString description;
    bool operator==(const Grouping&) const = default;
};

// The invoice groupings: "Sin Agrupar" (""), "Vendedor", "Facturador", "Cliente", "Bodega",
// "Tipo de Factura", "Centro de Costo".
QList<Grouping> invoiceGroupings();

// The product groupings: "Sin Agrupar" ("0"), "Cliente", "Vendedor", "Grupo Productos",
// "Centro de Costo", then one per product classification the company names
// (AClassNames[n - 1], "" when unused), valued "CodigoClas" + n.
QList<Grouping> productGroupings(const QStringList& AClassNames);

// The next list of a chain: every item but the chosen one (the first is always kept); it
// is enabled only when an item past the first is chosen.
struct NextGroupings {
    QList<Grouping> items;
    bool enabled = false;
};
NextGroupings nextGroupings(const QList<Grouping>& AItems, int AChosen);

// A grouping's condition and header, as the designs read them over "Informe"; empty for
// "Sin Agrupar" and for any value it does not know.
struct GroupExpression {
    QString condition;
    QString title;
};
GroupExpression groupExpression(const QString& AValue);

// Whether a grouping value means "no grouping" ("" of the invoice lists, "0" of the product lists).
bool ungrouped(const QString& AValue);

// The display order of the rows ("A;B;C"; "" for the hours: the server's order) for the
// values of the chosen groupings, in order.
QString sortOrder(Kind AKind, const QStringList& AGroupValues);

// The amounts of one result row the rules read and write, by position.
enum Field {
    SubTotal,
    Comision,
    ComGrupo,
    Comisionprod,
    ValorComision,
    ValorComGrupo,
    ValorComProd,
    PorcDescuento,
    TotalDes,
    BaseExenta,
    BaseGravada,
    TotalRet,
    TotalIVA,
    TotalFac,
    CostoMov,
    Cantidad,
    FieldCount
};
// The field names of the positions above.
const std::array<QString, FieldCount>& fieldNames();

struct Row {
    std::array<Currency, FieldCount> value{};   // an empty field counts as 0
    std::bitset<FieldCount> has;                // the result holds the field
    std::bitset<FieldCount> assigned;           // a rule wrote the field (the others stay as loaded)
    QString estado;                             // "AN": a voided document
    QString alcance;                            // "DV": a return
};

// The row rules, in order: the three commissions (SubTotal x rate / 100), the discount
// percentage (TotalDes / (SubTotal + TotalDes) x 100, left as it is when the sum is 0),
// a voided document's amounts at 0, a return's withholdings negative (invoice kind), costs
// at 0 for a user who may not see them. Each result exact to four decimals, halves to
// even; a rule whose fields the row lacks is skipped, and a field the row lacks is never
// written.
void applyRowRules(Row& ARow, Kind AKind, bool ACanSeeCost);

// --- rankings (products, customers, sellers)

// A ranked row's share of the total of the values and the running sum of the shares,
// in percent, for the values in the rows' order. Each share is exact to four decimals
// (halves to even) and the running sum adds the rounded shares, so the last one need
// not be 100. Values that add up to zero give every row a share of 0.
struct Share {
    Currency share;
    Currency cumulative;
    bool operator==(const Share&) const = default;
};
QList<Share> shares(const QList<Currency>& AValues);

// A seller's commission: the subtotal x the rate in percent / 100, exact to four decimals.
Currency commission(Currency ASubTotal, Currency ARate);

// --- the summary by prefix

// The amounts of one prefix row worked out from what the server sums: the net sales S,
// the discount D, the units Q and the documents N. A quotient whose divisor is not
// positive stays empty.
struct PrefixRow {
    Currency subTotal;                     // S + D: the gross sales
    Currency totalFac;                     // S
    std::optional<Currency> precioUnd{};     // S / Q
    std::optional<Currency> itemsXDoc{};     // Q / N
    std::optional<Currency> totalFacDoc{};   // S / N
    std::optional<Currency> porcDcto{};      // D x 100 / (S + D)
    bool operator==(const PrefixRow&) const = default;
};
PrefixRow prefixRow(Currency ANet, Currency ADiscount, Currency AUnits, Currency ADocuments);

} // namespace SalesReport
