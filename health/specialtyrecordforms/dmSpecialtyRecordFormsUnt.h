#pragma once
// The data module of the specialty forms. Every form creates its own instance, owned by
// the form, as the first step of opening, and fills it; instances share nothing and the
// module makes no server call of its own. Its texts: ages as "%d Años %d Meses %d Dias"
// and "%dA %dM" (the month begun counts), at the current time for an open admission, at
// the discharge for a closed one, else at the entry; the stay kept to the ten-thousandth
// of a day. The edit-time lock and the rest of the rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

class TdmSpecialtyRecordForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmSpecialtyRecordForms(QObject* AOwner = nullptr);
    ~TdmSpecialtyRecordForms() override;

    static ClinicalModuleTexts moduleTexts();

    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    // tbNovedad and tbEmpresa come from the clinical data module.
    TClientDataSet* tbTrabajo = nullptr;      // scratch: FechaSys, a save's row, one-row results
    TClientDataSet* tbIngreso = nullptr;      // the admission row "Ingreso" (+ tbIngresoFld)
    TClientDataSet* tbAtencion = nullptr;     // the one-row print table "Atencion"
    TClientDataSet* tbDetalle = nullptr;      // the sessions of a procedure attention; order lines
    TClientDataSet* tbRegistro = nullptr;     // the ordered procedure "Procedimiento"
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbVariable = nullptr;     // the measured values' definitions "Variables"
    TClientDataSet* tbSignoVital = nullptr;   // vital-sign readings "SignosVitales"
    TClientDataSet* tbCampos = nullptr;       // server-defined required fields "CamposForm"
    TClientDataSet* tbBarrios = nullptr;      // the neighbourhoods of a city
    TClientDataSet* tbPrograma = nullptr;     // the admission's prevention programme

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;   // Edad, EdadAA, EdadMin, SexoCalc, Tiempo, MotivoCalc, Factura
    TClientDataSet* tbPlanFld = nullptr;      // NombreCalc (order lines of an orders print)
};
