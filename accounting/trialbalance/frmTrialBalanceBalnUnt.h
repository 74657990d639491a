#pragma once
// "Balance Detallado": the balance of one account over a period range, one row per
// branch ("S"), project ("P") or third party ("T"), and from a row the balance by another
// kind, restricted to that row, or the account's movements restricted to it.
#include "accounting/trialbalance/TrialBalanceDrill.h"

class TfrmTrialBalanceBaln : public TrialBalanceDrillForm {
    Q_OBJECT
public:
    explicit TfrmTrialBalanceBaln(QObject* AOwner = nullptr);

    // The balance asked again with the form's lines.
    void doUpdateForm(StringList& AParams) override;

    // "Detallado por ...": the balance by branch (Tag 83 "S"), project (80 "P") or third
    // party (84 "T") of the focused row.
    void acDetalleExecute(int ATag);
    void acMovimientosExecute();

    Action* acSucursal = nullptr;      // F6
    Action* acProyecto = nullptr;      // F7
    Action* acTercero = nullptr;       // F8
    Action* acMovimientos = nullptr;   // Enter

    QString TipoCons() const { return FTipoCons; }

protected:
    QString captionPrefix() const override { return QStringLiteral("Balance: "); }
    QString excelName() const override { return QStringLiteral("Balance_Detallado"); }
    void readParams(StringList& AParams) override;

private:
    void buildComponents();
    // Whether the focused row may be detailed by the kind of that letter.
    bool canDetail(QChar AKind) const;
    // The lines of a drill-down, in order, the focused row's CodigoId in place of this
    // form's own kind.
    StringList drillLines(const QStringList& ANames) const;

    QString FTipoCons;
};
