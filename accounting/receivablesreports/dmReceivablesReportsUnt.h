#pragma once
// The receivables reports' data module, one per parameter form: the parameter record
// sent as "Params" (its sixty fields are the server's wire format), the open items with
// the columns the client works out, the company row with the titles of its age buckets,
// and the lists the forms offer (accounts, prefixes, snapshots by period).
#include "framework/formfoundation/catalog/ModuleData.h"

class ReportLauncherForm;
class TClientDataSet;

inline const QString kReceivablesReportsLibrary = QStringLiteral("RECEIVABLESREPORTS.BPL");

class TdmReceivablesReports : public ModuleData {
    Q_OBJECT
public:
    explicit TdmReceivablesReports(QObject* AOwner = nullptr);

    // The data module of a receivables report form (an error when the form has another).
    static TdmReceivablesReports& of(ReportLauncherForm& AForm);
    // The user's prefixes into tbPrefijos and the document types ("TiposDoc") into tbTrabajo.
    void getPrefijosTiposDocXUsu();

    TClientDataSet* tbParams = nullptr;
    TClientDataSet* tbInforme = nullptr;
    TClientDataSet* tbDatosFld = nullptr;
    TClientDataSet* tbEmpresa = nullptr;
    TClientDataSet* tbEmpresaFld = nullptr;
    TClientDataSet* tbResumen = nullptr;
    TClientDataSet* tbCuentas = nullptr;
    TClientDataSet* tbPrefijos = nullptr;
    TClientDataSet* tbPeriodo = nullptr;
    TClientDataSet* tbTrabajo = nullptr;
    TClientDataSet* tbComiFld = nullptr;
};
