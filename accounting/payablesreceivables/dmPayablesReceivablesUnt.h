#pragma once
// The PayablesReceivables module's data module: every form of the module makes its own
// instance, owned by the form. It holds the treasury document's header, the voucher the
// client assembles (header and lines, their structure from the server), the template's
// rows, the third party's open items on each side with their extra columns, and the
// scratch results.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: the forms it creates of its own are asked under it.
inline const QString kPayablesReceivablesBpl = QStringLiteral("PAYABLESRECEIVABLES.BPL");

class TdmPayablesReceivables : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayablesReceivables(QObject* AOwner = nullptr);

    TClientDataSet* tbDocumento;      // the treasury document's header (one record)
    TClientDataSet* tbRegistro;       // the voucher's header, structure from the server
    TClientDataSet* tbDetalle;        // the voucher's lines, structure from the server
    TClientDataSet* tbTrabajo;        // scratch results; the created document's row
    TClientDataSet* tbCuentas;        // the template's rows
    TClientDataSet* tbDocsCxC;        // open receivables (+ tbDocsCxCFld)
    TClientDataSet* tbDocsCxP;        // open payables (+ tbDocsCxPFld)
    TClientDataSet* tbDocsCxCFld;     // their extra columns: Selected, ValorApl, TotalApl, V/T/B<account>
    TClientDataSet* tbDocsCxPFld;
    TClientDataSet* tbDocumentos;     // the document list; the application dialog's one item
    TClientDataSet* tbParams;         // the list's search parameters
    TClientDataSet* tbDocumentoFld;   // the header's client fields
    TClientDataSet* tbSucursal;
    TClientDataSet* tbMoneda;
    TClientDataSet* tbBancos;         // the balance form's template rows
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbPlantilla;

    // New receivables start unselected.
    static void tbDocsCxCNewRecord(TClientDataSet& ds);
};
