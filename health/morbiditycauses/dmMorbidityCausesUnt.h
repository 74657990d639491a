#pragma once
// The data module of the causes of morbidity: the server's rows (tbInforme), the company
// row (tbEmpresa), the parameter record of each run (tbParams), the rows folded by
// diagnosis (tbConsulta), the age-group titles of the printed report (tbTitulos), the
// service types with their default procedure lists (tbCups) and scratch replies
// (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kMorbidityCausesLibrary = QStringLiteral("MORBIDITYCAUSES.BPL");

class TdmMorbidityCauses : public ModuleData {
    Q_OBJECT
public:
    explicit TdmMorbidityCauses(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbParams;
    TClientDataSet* tbConsulta;
    TClientDataSet* tbTitulos;
    TClientDataSet* tbCups;
    TClientDataSet* tbTrabajo;

    // The age limits of the run (the company's GrupoEdad when it sends one), the titles
    // into tbTitulos and the server's rows folded into tbConsulta, ranked by total. A
    // limit list the report cannot use stops before anything is counted.
    void ContarDiagnosticos();
};
