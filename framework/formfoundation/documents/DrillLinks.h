#pragma once
// Grid cells that open what they show (a document, an account, a third party): drawn
// in the session's "LinkStyle", a hand over a cell that holds a key, and a double
// click opens the form named, by library and class, with lines read from the row, in
// the list's tab. A cell whose key is empty (or 0) opens nothing.
//
//   const DrillLinks links{{DrillLinks::voucher("tvDatosNroDocControl", "TipoDocGls", "DocumentoGls"),
//                           {.column = "tvDatosNumeroNit", .library = "ThirdPartyRegistry.BPL",
//                            .formClass = "TfrmThirdPartyRegistryEdit", .lines = {{"TerceroId", "TerceroId"}}}}};
//   grid->OnGetCellCursor = [&](const GridRecord& r, GridColumn* c) { return links.cursor(r, c); };
//   grid->OnCellDblClick = [&](GridColumn* c) { links.open(*this, *tbDatos, c); };
//   DrillLinks::openVoucher(*this, DocKey::ofRow(*tbDetalle, "TipoDocAf", "DocumentoAf"));
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/documents/DocKey.h"

#include <Qt>

class CellStyle;
class GridColumn;
class GridRecord;
class TClientDataSet;
class TdmBase;
class TfrmBase;

struct DrillLink {
    [[no_unique_address]] NamedOnly named{};
    QString column{};      // the grid column's objectName
    QString library{};     // the library the form is opened under ("RUN" asked on it)
    QString formClass{};   // "TfrmAccountingVouchersDocm"
    StringPairs lines{};   // {line, row field}, in order: {"TipoDocId", "TipoDocGls"}
    QString keyField{};    // nothing opens while it is empty or 0 ("" = the last line's field)
    bool sameForm = true;  // stacked in the list's tab
    ~DrillLink();
};

extern template class SpecList<DrillLink>;

class DrillLinks {
public:
    DrillLinks() = default;
    DrillLinks(const SpecList<DrillLink>& ALinks) : FLinks(ALinks) {}   // NOLINT: a table

    // The accounting voucher of the row's type and number fields.
    static DrillLink voucher(const QString& AColumn, const QString& ATipoField = QStringLiteral("TipoDocId"),
                             const QString& ADocumentoField = QStringLiteral("Documento"),
                             const QString& ALibrary = QStringLiteral("AccountingVouchers.BPL"));

    bool isEmpty() const { return FLinks.isEmpty(); }
    // The link of that column, nullptr when it is none.
    const DrillLink* linkOf(const GridColumn* AColumn) const;
    // "LinkStyle" for a link column; nullptr otherwise (or without a session).
    CellStyle* style(const GridColumn* AColumn, TdmBase* ADm) const;
    // A hand over a link cell whose key the record holds.
    Qt::CursorShape cursor(const GridRecord& ARecord, const GridColumn* AColumn) const;
    // Opens the link's form for the current row of ARows; whether the column is a link
    // (opened or, without a key, not).
    bool open(TfrmBase& AForm, const TClientDataSet& ARows, const GridColumn* AColumn) const;
    // Opens the link's form with the lines of AValues (field -> value); false without a key.
    static bool open(TfrmBase& AForm, const DrillLink& ALink, const std::function<QVariant(const QString&)>& AValues);
    // Opens the accounting voucher of AKey in the form's tab; false without a type or number.
    static bool openVoucher(TfrmBase& AForm, const DocKey& AKey);

private:
    SpecList<DrillLink> FLinks;
};
