#pragma once
// The data module of the dental forms (the dental consultation, the control visit, the
// procedure, treatment and individual-record forms). Every form creates its own
// instance, owned by the form, and fills it; instances share nothing. Its texts: ages as
// "%d Años %d Meses %d Dias" and "%da %dm" (months begun) counted to the admission's
// entry. The edit-time lock is the clinical data module's (from FechaMod, or FechaAtn
// when the record has none).
#include "health/formengine/ClinicalDataModule.h"

class TClientDataSet;

class TdmDentalForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmDentalForms(QObject* AOwner = nullptr);
    ~TdmDentalForms() override;

    static ClinicalModuleTexts moduleTexts();

    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    // Writes the procedure lines of AEvolucion (DatoTecn1 tooth, DatoTecn2 code, DatoTecn3
    // regions) into the odontogram ADiente: 3 amalgam, 4 and 41 resin (united), 42 cement,
    // 9 extraction done, 12 root canal done; a tooth without a row gets one.
    static void ActualizarOdontograma(TClientDataSet* ADiente, TClientDataSet* AEvolucion);

    TClientDataSet* tbIngreso = nullptr;       // the admission row (+ tbIngresoFld)
    TClientDataSet* tbIngresoFld = nullptr;    // Edad, EdadMin, SexoCalc
    TClientDataSet* tbTrabajo = nullptr;       // scratch results
    TClientDataSet* tbDatosForm = nullptr;     // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbDiente = nullptr;        // the odontogram, one row per charted tooth
    TClientDataSet* tbTratamiento = nullptr;   // the treatment plan's header
    TClientDataSet* tbDetalleTrat = nullptr;   // the treatment plan's lines
    TClientDataSet* tbEvolucion = nullptr;     // a control visit's procedure lines
    TClientDataSet* tbPrograma = nullptr;      // the admission's care programme row
    TClientDataSet* tbAtencion = nullptr;      // the one-row print table "Atencion"
    TClientDataSet* tbArticulo = nullptr;      // the procedures already looked up
    TClientDataSet* tbRegistro = nullptr;      // the row a procedure form hands back
};
