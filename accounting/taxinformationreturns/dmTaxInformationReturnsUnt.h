#pragma once
// The data module of the exogenous information returns: the formats and fiscal years
// offered, the one-row parameter record of a run (created empty with the module), the
// format's rows (the structure the server gives plus the reporting entity), the rows
// the server refused (and the cost-centre check's reply), and an empty company header
// the data view is handed.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name.
inline const QString kTaxInformationReturnsLibrary = QStringLiteral("TAXINFORMATIONRETURNS.BPL");

class TdmTaxInformationReturns : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTaxInformationReturns(QObject* AOwner = nullptr);

    TClientDataSet* tbFormato;      // FormDIANId, NombreForm, MontoMin
    TClientDataSet* tbPeriodo;      // AnoFiscal
    TClientDataSet* tbParams;       // Informe .. ProyectoId, one row per run ("Params")
    TClientDataSet* tbDatosFld;     // the client column of the rows: Entidad
    TClientDataSet* tbInforme;      // the format's rows ("Informe")
    TClientDataSet* tbTrabajo;      // "Errados" (NumeroNit, msgError); the cost-centre check's reply
    TClientDataSet* tbEmpresa;      // never loaded ("Empresa")
};
