#pragma once
// The MedicalTreatments module's data module: every form creates its own, owned by the
// form. The datasets take their fields from each reply, except the query parameters
// (tbParams) and the client columns added to the finished-treatments rows (tbInformeFld).
// A list row shows an end date and the finishing professional only once finished; a
// report row gets the patient's age and sex names as it is posted.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <QString>

// The library the module's forms are opened under, and the program its rights are asked of.
inline const QString kMedicalTreatmentsLibrary = QStringLiteral("MEDICALTREATMENTS.BPL");

namespace TreatmentRows {
// The age text "%d Años %d Meses %d Dias" at AReference; empty when the birth is later.
QString getNombreEdad(const QDateTime& ABirth, const QDateTime& AReference);
// A list row: a finished treatment ("CE") shows its last change (FechaMod) as its end
// date; any other clears the end date and the finishing professional.
void listRow(TClientDataSet& ARow);
// A report row with an Edad column: EdadAA and Edad from FechaNac (when there is one) to
// now, and SexoCalc "Masculino" / "Femenino" / "" from SexoMF.
void reportRow(TClientDataSet& ARow);
} // namespace TreatmentRows

class TdmMedicalTreatments : public ModuleData {
    Q_OBJECT
public:
    explicit TdmMedicalTreatments(QObject* AOwner = nullptr);
    ~TdmMedicalTreatments() override;

    QString getNombreEdad(const QDateTime& ABirth, const QDateTime& AReference) const
    {
        return TreatmentRows::getNombreEdad(ABirth, AReference);
    }
    void tbInformeBeforePost(TClientDataSet& ADataSet) { TreatmentRows::reportRow(ADataSet); }

    TClientDataSet* tbDatos;        // the treatments list
    TClientDataSet* tbRegistro;     // the header of one treatment
    TClientDataSet* tbTrabajo;      // look-ups, pick lists and single calls
    TClientDataSet* tbParams;       // the query parameters, none or one row
    TClientDataSet* tbDetalle;      // the items of one treatment
    TClientDataSet* tbNovedad;      // the clinical events of one treatment
    TClientDataSet* tbEvolucion;    // the evolution notes of one treatment
    TClientDataSet* tbEmpresa;      // the company header of the report
    TClientDataSet* tbInforme;      // the finished-treatments rows
    TClientDataSet* tbInformeFld;   // the client columns added to those rows
};
