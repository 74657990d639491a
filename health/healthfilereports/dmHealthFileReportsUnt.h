#pragma once
// The data module of the health-file reports: every viewer of the module creates its
// own, owned by the viewer. It holds the filter record sent as "Params" (tbParams, one
// row from the start), the rows of the current report (tbInforme), the company header
// (tbEmpresa), the scratch replies of the look-ups and catalogues (tbTrabajo) and the
// client columns a viewer may add to a result (tbInformefld). While a reply is stored,
// every row of tbInforme gets the derived columns its fields allow: balance flag, place
// codes, age in years and months, full name, stay days and years of substance use.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The library the module's forms open under, also the program of its rights.
inline const QString kHealthFileReportsLibrary = QStringLiteral("HealthFileReports.BPL");
// The module's name in its program codes ("HEALTHFILEREPORTS.BPL", "HEALTHFILEREPORTSFCT1").
inline const QString kHealthFileReportsModule = QStringLiteral("HEALTHFILEREPORTS");

class TdmHealthFileReports : public ModuleData {
    Q_OBJECT
public:
    // Builds tbParams from its definitions with one empty row posted.
    explicit TdmHealthFileReports(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbInformefld;

    // The derived columns of the row being posted, each step only when the row has the
    // fields its condition names (matched without regard to case):
    //  1. SaldoPendiente "SI"/"NO" by Pendiente > 0, and Cod_Departamento/Cod_Municipio
    //     from CiudadId padded with "0" to 5 characters;
    //  2. Edad (whole years as text) and Meses (calendar months since the last
    //     birthday) from FechaNac at FechaDoc; 0 and 0 without an earlier birth date;
    //  3. NombreBenefi from the four name parts joined by single spaces;
    //  4. DiasEstancia: whole days between FechaEnt and FechaSal (0 without FechaSal);
    //  5. the years (edadA less the age at first use) of each substance first used
    //     at an age over 0, and the same span in months (the ages are whole years, so
    //     the months are those years times 12).
    // A source column a step reads beyond its condition must be in the row: its absence
    // stops the load with the dataset's missing-field error.
    static void tbInformeBeforePost(TClientDataSet& DataSet);
};

// The factory the report family's specs name.
ModuleData* makeHealthFileReportsData(QObject* owner);
