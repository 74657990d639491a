#pragma once
// "Libro Auxiliar (Movimiento)": the movements of one account over a period range, for
// a branch, project or third party or all, with the balance running from the opening
// one. A voucher cell (its own or the one it affects) opens that voucher in this tab;
// the attachment mark downloads the voucher's support file into Temp and opens it.
#include "accounting/trialbalance/TrialBalanceDrill.h"
#include "framework/formfoundation/documents/DrillLinks.h"

class TfrmTrialBalanceMovt : public TrialBalanceDrillForm {
    Q_OBJECT
public:
    explicit TfrmTrialBalanceMovt(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    // The movements asked again with the form's lines, and their running balance.
    void doUpdateForm(StringList& AParams) override;

    // A double click on a cell of the focused row: a voucher link opens its voucher,
    // the attachment mark its file.
    void tvDatosCellDblClick(GridColumn* AColumn);
    // Downloads the focused movement's attachment into Temp and opens or shows it.
    void descargarAnexo();

    // The link cells, as the grid's pointer and double click read them.
    const DrillLinks& links() const { return FLinks; }

protected:
    QString captionPrefix() const override { return QStringLiteral("Movimiento: "); }
    QString excelName() const override { return QStringLiteral("Movimientos"); }

private:
    void buildComponents();

    DrillLinks FLinks;
};
