#pragma once
// The data module of the referral and readmission reports: the rows of a run
// (tbInforme), the company row (tbEmpresa), scratch replies (tbTrabajo: look-ups and the
// specialty list), the one parameter record sent as "Params", the client columns added
// to the referral rows (tbInformeFld: EdadMin, Parto) and the row computation.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

inline const QString kReferralReportLibrary = QStringLiteral("REFERRALREPORT.BPL");

class TdmReferralReport : public ModuleData {
    Q_OBJECT
public:
    // Creates tbParams with its one empty record already posted: the referral forms edit
    // it in place.
    explicit TdmReferralReport(QObject* AOwner = nullptr);

    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbResumen;
    TClientDataSet* tbErrores;

    // "%da %dm": whole years (days / 365.25) and whole months (days / 30.4375) modulo
    // 12 between the two dates.
    static QString getNombreEdadMin(const QDateTime& AFechaIni, const QDateTime& AFechaFin);

    // A referral row as it loads: EdadMin at the admission (FechaEnt) when the row has
    // one, else at the referral (FechaRem), when the row has a birth date; Parto "SI"
    // for Embarazada "S", else "NO", when the rows carry Embarazada.
    static void tbInformeBeforePost(TClientDataSet& ARow);
};
