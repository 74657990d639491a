#pragma once
// The data module of the care reports: the rows of a run (tbInforme), the company row
// (tbEmpresa), scratch replies (tbTrabajo: look-ups, services, the census counts), the
// one parameter record every report of the module sends as "Params", and the client
// columns added to the rows (tbCensoFld for the census, tbInformeFld for the others),
// with the row computations several reports share.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

inline const QString kCareReportsLibrary = QStringLiteral("CAREREPORTS.BPL");

class TdmCareReports : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted: the forms that edit it
    // in place find it there on their first run.
    explicit TdmCareReports(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbCensoFld;
    TClientDataSet* tbInformeFld;

    // "%dA %dM": whole years and the calendar months begun since the last birthday, at
    // FechaEnt of someone born on FechaNac; "" when FechaNac is after FechaEnt.
    static QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac);

    // Row steps (the rows of one load, before each is posted).
    // EdadMin from FechaEnt and FechaNac when the row has a birth date.
    static void putAge(TClientDataSet& ARow);
    // EnfoqueDif: "9S" for Cid9 "S", else "VCA" for VictimaConf "S", when the rows have
    // both EnfoqueDif and Cid9.
    static void putDifferentialFocus(TClientDataSet& ARow);
    // The deaths: age, "Mayor a 48 Horas" from 2880 minutes of stay (else "Menor a 48
    // Horas") and the differential focus.
    static void tbInformeFldBeforePost(TClientDataSet& ARow);
    // The census: admission, transfer and discharge marks, and the location's count
    // from tbTrabajo (the "Existencia" table of the same reply); a location not there
    // keeps its count empty.
    void tbInformeCensoBeforePost(TClientDataSet& ARow);
};
