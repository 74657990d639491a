#pragma once
// The data module of the CareRouteForms forms. Every record form of the module (the
// youth, adult and old-age records, the Barthel and Lawton-Brody scales, the childhood
// and maternal records) creates its own instance, owned by the form, as the first step of
// opening; instances share nothing and the module makes no server call of its own.
//
// Its texts: ages as "%d Años %d Meses %d Dias", "%da %dm" (calendar months begun) and
// "%da %dm %dd", all on the admission's entry date, and EdadAA as the span in days
// divided by 365.25; attachment rows named with their size ("informe (1172 KB)"). The
// edit-time lock and the rest of the rules are the clinical data module's.
//
//   dmLocal = new TdmCareRouteForms(this);
//   ...opening call: "Ingreso" into tbIngreso with the fields of tbIngresoFld
//   dmLocal->BloquearModificacion("Consulta Adultez");   // before modifying a record
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <vector>

class TClientDataSet;
namespace diagram {
struct Connector;
}

class TdmCareRouteForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmCareRouteForms(QObject* AOwner = nullptr);
    ~TdmCareRouteForms() override;

    static ClinicalModuleTexts moduleTexts();

    // The age of someone born on FechaNac at FechaEnt; empty when FechaNac is later.
    // "%d Años %d Meses %d Dias"
    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    // "%da %dm %dd"
    static QString getNombreEdadDMin(const QDateTime& FechaEnt, const QDateTime& FechaNac);
    // "%da %dm", the months counted as calendar months begun since the last anniversary.
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    // Moves the label of a genogram relationship line onto its longest segment
    // (diagram::moveLabelToLongestSegment); `puntos` are the points the line runs
    // through (diagram::Diagram::polyline).
    static void AsignarTextoRelacion(diagram::Connector& Relacion, const std::vector<QPointF>& puntos);

    TClientDataSet* tbIngreso = nullptr;      // the admission row (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch results: look-ups, FechaSys, the save's row
    TClientDataSet* tbDetalle = nullptr;      // report rows "Detalle"
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbArchivos = nullptr;     // attachments (+ tbArchivosFld)
    TClientDataSet* tbBenefi = nullptr;
    TClientDataSet* tbParams = nullptr;
    TClientDataSet* tbProducto = nullptr;
    TClientDataSet* tbControl = nullptr;      // the patient's programme control history
    TClientDataSet* tbPlantilla = nullptr;
    TClientDataSet* tbPrograma = nullptr;     // the admission's programme row
    TClientDataSet* tbParamsGrf = nullptr;    // growth-curve cut-offs
    TClientDataSet* tbEscala = nullptr;
    TClientDataSet* tbDetEscala = nullptr;
    TClientDataSet* tbPerinatal = nullptr;
    TClientDataSet* tbEstructural = nullptr;
    TClientDataSet* tbValoracion = nullptr;
    TClientDataSet* tbVestibular = nullptr;
    TClientDataSet* tbCampos = nullptr;       // the server's field rules (NombreVar, Obligatorio, msjError)
    TClientDataSet* tbPuntajePD = nullptr;
    TClientDataSet* tbBarrios = nullptr;      // BarrioId, NombreBarrio of a city
    TClientDataSet* tbAtencion = nullptr;     // the one-row print table "Atencion"
    // The education levels (NivelId, NombreNiv), read from 12 down to 0.
    TClientDataSet* tbNivelEduc = nullptr;

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;
    TClientDataSet* tbDetalleFld = nullptr;
    TClientDataSet* tbArchivosFld = nullptr;
    TClientDataSet* tbPlanFld = nullptr;
};
