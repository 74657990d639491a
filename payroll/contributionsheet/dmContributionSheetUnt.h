#pragma once
// The ContributionSheet module's data module, one per form and owned by it: the sheet's
// rows (tbPlanilla), the payroll liquidation of the period (tbPersonal), the employee
// types of the request form (tbTipoEmpl), the work dataset of the server's replies
// (tbTrabajo) and the datasets of the electronic payroll forms.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened and its rights asked under it.
inline const QString kContributionSheetBpl = QStringLiteral("CONTRIBUTIONSHEET.BPL");

// The module's electronic-payroll program: its documents form opens under it and the
// adjustment right is asked on it.
inline const QString kContributionSheetElt = QStringLiteral("CONTRIBUTIONSHEETELT");

class TdmContributionSheet : public ModuleData {
    Q_OBJECT
public:
    explicit TdmContributionSheet(QObject* AOwner = nullptr);

    // Each document row posted into tbDetalle: IndAnexo from AnexosId.
    static void tbDetalleBeforePost(TClientDataSet& DataSet);

    // Makes tbPlanilla anew, empty, with the sheet's fields.
    void CrearTablaPlanilla();

    TClientDataSet* tbPlanilla;
    TClientDataSet* tbPersonal;
    TClientDataSet* tbTipoEmpl;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbDatos;
    TClientDataSet* tbDetalle;
    TClientDataSet* tbRegistro;
    TClientDataSet* tbArchivo;
    TClientDataSet* tbArchivoFld;
    TClientDataSet* tbDatosFld;

private:
    void DataModuleCreate();
};

ModuleData* makeContributionSheetData(QObject* owner);

// The name proposed for an electronic-payroll period: "NÓMINA ENERO DE 2024". AYear is
// written as given (the text of the year field); a month outside 1..12 gives "".
QString nombrePeriodoNomina(int AMonth, const QString& AYear);
