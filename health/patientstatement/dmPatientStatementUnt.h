#pragma once
// The data module of the account statement and its dialogs: the admission's account
// rows and the procedures of its surgical acts, the admission row, the dispatched
// medicines, one account item being edited, the lists of the item editor and the
// dialogs, and the scratch table of single replies. Every form of the module makes its
// own instance, owned by the form. The edit-time lock and the company and record rows
// come from the clinical data module it is built on.
#include "health/formengine/ClinicalDataModule.h"

#include <QString>

class TClientDataSet;

// The library name the module's forms open each other under.
inline QString patientStatementLibrary()
{
    return QStringLiteral("PATIENTSTATEMENT.BPL");
}

class TdmPatientStatement : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmPatientStatement(QObject* AOwner = nullptr);

    // BeforePost of the account rows: the programme text, the invoice text and the
    // benefit-plan mark, each when the row has its fields.
    static void tbDetalleBeforePost(TClientDataSet& ADataSet);
    // AfterOpen of the admission row: the totals as money.
    static void tbIngresoAfterOpen(TClientDataSet& ADataSet);

    TClientDataSet* tbDetalle;      // account rows (top-level charges)
    TClientDataSet* tbIngreso;      // the admission row
    TClientDataSet* tbRegistro;     // one account item
    TClientDataSet* tbTrabajo;      // scratch: single replies, print detail
    TClientDataSet* tbProducto;     // the product found by code
    TClientDataSet* tbTarifas;      // its tariffs
    TClientDataSet* tbDetalleQx;    // procedures of surgical acts
    TClientDataSet* tbDetalleFld;   // fields appended to the account rows
    TClientDataSet* tbContrato;     // contracts offered
    TClientDataSet* tbDespacho;     // dispatched medicines and supplies
    TClientDataSet* tbIngresoFld;   // fields appended to admission rows by other forms
    TClientDataSet* tbUsuario;
    TClientDataSet* tbDatosForm;
    TClientDataSet* tbAtencion;
    TClientDataSet* tbBodegas;      // destination warehouses
    TClientDataSet* tbBalance;
};
