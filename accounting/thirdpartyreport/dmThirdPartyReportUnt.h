#pragma once
// The data module of the third party listing: the one-row parameter record (created
// with its empty row), the company's parameters and report header, the listed third
// parties and the replies of the editors' code checks.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmThirdPartyReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmThirdPartyReport(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;    // NumeroNit .. CodClaTerFin4
    TClientDataSet* tbEmpresa;   // the company: CodClasif1 .. CodClasif4, then the header ("Empresa")
    TClientDataSet* tbInforme;   // the third parties listed
    TClientDataSet* tbTrabajo;   // the code checks' replies
};
