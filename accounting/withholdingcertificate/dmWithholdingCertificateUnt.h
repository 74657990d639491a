#pragma once
// The data module of the withholding certificate and of the municipal withholding
// listing (one per parameter form): the tax periods (latest first) and tax types, the
// one-row parameter record of a run (created empty with the module), the rows (the
// structure the server gives plus, for the certificate, the third party's columns), the
// certificate's third parties, the company header and a scratch table for the third
// party check.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kWithholdingCertificateLibrary = QStringLiteral("WITHHOLDINGCERTIFICATE.BPL");

class TdmWithholdingCertificate : public ModuleData {
    Q_OBJECT
public:
    explicit TdmWithholdingCertificate(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;      // PeriodoId, NombrePer; index "Periodo" descending ("Periodo")
    TClientDataSet* tbTipoImpto;    // ImpuestoId, NombreTImp
    TClientDataSet* tbParams;       // ImpuestoId .. NombreTImp, one row per run ("Params", "Param")
    TClientDataSet* tbInformeFld;   // the third party's columns of a certificate row
    TClientDataSet* tbInforme;      // the rows ("Informe")
    TClientDataSet* tbTercero;      // the certificate's third parties ("Tercero")
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbTrabajo;      // the reply of the third party check
};
