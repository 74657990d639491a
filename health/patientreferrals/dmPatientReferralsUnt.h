#pragma once
// The PatientReferrals module's data module: every form creates its own, owned by the
// form. The datasets take their fields from each reply, except the search criteria
// (tbParams) and the three derived fields added to a loaded referral (tbIngresoFld).
// Before every post of a referral record its sex name and the patient's two age texts
// at the referral date are worked out again.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

// The library the module's forms are opened under, and the program its rights are asked of.
inline const QString kPatientReferralsLibrary = QStringLiteral("PATIENTREFERRALS.BPL");

namespace ReferralRecord {
// "Femenino" for a sex starting with "F", "Masculino" for one starting with "M", else "N.A.".
QString sexName(const QString& ASexoMF);
// The calendar age as "%d Años %d Meses %d Dias"; "Fechas Erradas" when the birth is
// after the reference date.
QString fullAge(const QDateTime& ABirth, const QDateTime& AReference);
// "%da %dm": the difference of the calendar years, and the whole months of 30.4375 days
// between the dates modulo 12; worked out whatever the order of the dates.
QString shortAge(const QDateTime& ABirth, const QDateTime& AReference);
// The derived fields the record has: NombreSexo from SexoMF, Edad and EdadMin from
// FechaNac and FechaRem (left empty while either date is missing).
void fillDerived(TClientDataSet& ARecord);
} // namespace ReferralRecord

class TdmPatientReferrals : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPatientReferrals(QObject* AOwner = nullptr);
    ~TdmPatientReferrals() override;

    TClientDataSet* tbRemision;    // the list, the referral edited, or the one heading the notes
    TClientDataSet* tbTrabajo;     // look-up replies, the specialties, a saved record
    TClientDataSet* tbParams;      // the search criteria, none or one row
    TClientDataSet* tbIngresoFld;  // the derived fields added to a loaded referral
    TClientDataSet* tbDetalle;     // the follow-up notes of one referral
    TClientDataSet* tbNovedad;     // the one note being edited
    TClientDataSet* tbInforme;     // the referral's print data
    TClientDataSet* tbEmpresa;     // the company's header for the report
};
