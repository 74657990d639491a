#pragma once
// The data module of the income execution reports: one instance per parameter form,
// holding the parameter row, the result with its client columns, the company header,
// and the rule that names each book row's document ("RC-15").
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kIncomeExecutionLibrary = QStringLiteral("INCOMEEXECUTIONREPORT.BPL");

class TdmIncomeExecutionReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty row posted.
    explicit TdmIncomeExecutionReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbParams;
    TClientDataSet* tbTrabajo;

    // Before every post of a result row: DocumentoNro := TipoDocId + "-" + Documento,
    // only for rows that have both DocumentoNro and TipoDocId.
    static void tbInformeBeforePost(TClientDataSet& ARow);
};
