#pragma once
// "Nómina Electrónica": the electronic-payroll periods (year and month) with their counts
// of employees and adjustments, created, renamed and deleted through the period editor,
// and the documents of the focused period opened in the same tab ("Detalle"). The
// entries of the "Nómina E." sub-menu work in the documents form; here they stay off.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TfrmContributionSheetNomV : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmContributionSheetNomV(QObject* AOwner = nullptr);

    Action* acDetalle = nullptr;   // "Detalle": the documents of the focused period
    QMenu* mnNominaE = nullptr;    // "Nómina E.": the documents form's steps, off in the list

protected:
    void createActions() override;
};
