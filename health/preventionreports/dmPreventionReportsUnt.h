#pragma once
// The data module of the prevention reports, one per parameter form: the parameter
// record (tbParams), the report rows (tbInforme, whose rows get their ages as they are
// posted), the client's columns added to the chronic reports' rows (tbDiabFld) and to
// the activity reports' rows (tbInformeFld), the company row and the look-ups' replies.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

inline const QString kPreventionReportsLibrary = QStringLiteral("PREVENTIONREPORTS.BPL");

class TdmPreventionReports : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPreventionReports(QObject* AOwner = nullptr);

    // The age at AAt as "%d Años %d Meses %d Dias" (empty when born later).
    static QString getNombreEdad(const QDateTime& AFechaNac, const QDateTime& AFechaEnt);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbDiabFld;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
};
