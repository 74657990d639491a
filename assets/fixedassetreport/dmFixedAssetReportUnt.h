#pragma once
// The data module of the fixed-asset reports: one per parameter form, owned by it. The
// rows of a run (tbInforme) and the company row (tbEmpresa) come from the report's one
// request, rebuilt on every run; tbParams is the one parameter record every report of
// the module sends as "Params" (the fields a report does not set travel empty);
// tbTrabajo takes each code look-up; tbPeriodo the liquidation periods, each named as it
// loads from the field tbPeriodoFld adds.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, under which its parameter forms open from the menu.
inline const QString kFixedAssetReportLibrary = QStringLiteral("FIXEDASSETREPORT.BPL");

class TdmFixedAssetReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFixedAssetReport(QObject* AOwner = nullptr);

    // NombrePer of a period row from its PeriodoId ("MARZO DE 2025"); a period whose
    // month is not 01 to 12 keeps its own number as its name. Acts only where the row
    // has NombrePer.
    static void tbPeriodoBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbParams;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbPeriodo;
    TClientDataSet* tbPeriodoFld;
};

// The data module factory the module's report tables name.
ModuleData* makeFixedAssetReportData(QObject* AOwner);
