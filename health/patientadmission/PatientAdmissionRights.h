#pragma once
// The rights of the PatientAdmission module: the program code its options are granted
// on (also the library name its forms open under) and the options its forms ask.
// Forms withhold the actions of a refused option by removing their execute handlers
// (applyGates), so the action stays disabled and no message is shown.
#include "framework/formfoundation/catalog/PermissionRule.h"

#include <QDateTime>
#include <QString>

namespace PatientAdmissionRights {

inline const QString kPrograma = QStringLiteral("PATIENTADMISSION.BPL");
inline const QString kProgramaFacturas = QStringLiteral("HEALTHINVOICES.BPL");

namespace Opcion {
inline const QString MOD = QStringLiteral("MOD");   // register and modify admissions
inline const QString ANL = QStringLiteral("ANL");   // void admissions
inline const QString UBC = QStringLiteral("UBC");   // move patients, free beds
inline const QString MED = QStringLiteral("MED");   // medical records
inline const QString MES = QStringLiteral("MES");   // specialist records
inline const QString PLN = QStringLiteral("PLN");
inline const QString AMD = QStringLiteral("AMD");
inline const QString ACT = QStringLiteral("ACT");   // act on records of other professionals
inline const QString DSG = QStringLiteral("DSG");   // design reports
inline const QString PRN = QStringLiteral("PRN");   // print orders
inline const QString AYD = QStringLiteral("AYD");   // diagnostic aids
inline const QString PRC = QStringLiteral("PRC");
inline const QString CUC = QStringLiteral("CUC");
inline const QString TRG = QStringLiteral("TRG");   // triage
inline const QString FEC = QStringLiteral("FEC");   // change the entry date and time
inline const QString LAB = QStringLiteral("LAB");   // laboratory
inline const QString CSL = QStringLiteral("CSL");
inline const QString SLD = QStringLiteral("SLD");
inline const QString AHS = QStringLiteral("AHS");
inline const QString ADJ = QStringLiteral("ADJ");
inline const QString EAT = QStringLiteral("EAT");
inline const QString ELM = QStringLiteral("ELM");
inline const QString CNS = QStringLiteral("CNS");
inline const QString DVL = QStringLiteral("DVL");
inline const QString FAC = QStringLiteral("FAC");
inline const QString SMA = QStringLiteral("SMA");
inline const QString SME = QStringLiteral("SME");
inline const QString NTA = QStringLiteral("NTA");
inline const QString SDE = QStringLiteral("SDE");
inline const QString CPG = QStringLiteral("CPG");   // on HEALTHINVOICES.BPL
} // namespace Opcion

// The option on the module's own program.
inline PermissionRule rule(const QString& AOpcion) { return fixedRule(kPrograma, AOpcion); }

// Who may reverse a recorded exit (the discharge order, the exit without assessment): with
// "CSL" anyone; with "SLD" only its author, within a day of the event by the server's clock.
inline bool canReverseExit(bool AOthers, bool AOwn, const QDateTime& AEvent, const QDateTime& ANow, int AAuthor,
                           int AUser)
{
    if (AOthers)
        return true;
    return AOwn && AEvent.isValid() && ANow.isValid() && AEvent > ANow.addDays(-1) && AAuthor == AUser;
}

} // namespace PatientAdmissionRights
