#pragma once
// The data module of the ClinicalRecordForms forms (and, with its datasets, of the
// clinical-history forms after them). Every form creates its own instance, owned by the
// form, as the first step of opening, and fills it; instances share nothing and the
// module makes no server call of its own. Its texts are this module's: ages as
// "%d Años %d Meses %d Dias" and "%da %dm" (months begun) counted to the admission's
// entry, or to the date of care once the record row has been read; attachment rows
// named with their size ("informe.pdf (12 KB)"). The edit-time lock and the rest of the
// rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TClientDataSet;
class TFieldDef;
class TTCPClient;

class TdmClinicalRecordForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmClinicalRecordForms(QObject* AOwner = nullptr);
    ~TdmClinicalRecordForms() override;

    // The module's texts (ClinicalModuleTexts) as every form of the family reads them.
    static ClinicalModuleTexts moduleTexts();
    // The fields of a newborn row of a birth record ("Productos"), for a list or an editor
    // whose reply brings none.
    static QList<TFieldDef> newbornFields();

    // "%d Años %d Meses %d Dias" and "%da %dm" of someone born on FechaNac at FechaEnt;
    // empty when FechaNac is later.
    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    // Where a file is attached: to the recorded event (IngresoId, NovedadId) or, for a
    // record not saved yet, to its attachment group (ArchivoId; 0 asks the server for a
    // new one). The server method ("THospital") and its first parameters, added to a call
    // prepared with it; the caller adds the file and its lines.
    static QString attachMethod(bool AToEvent);
    static void addAttachTarget(TTCPClient& ACall, bool AToEvent, int AIngresoId, int ANovedadId, int AArchivoId);

    TClientDataSet* tbIngreso = nullptr;      // the admission row (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch results: lists, look-ups, FechaSys, a save's row
    TClientDataSet* tbDetalle = nullptr;      // detail rows (orders, results, newborns)
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbArchivos = nullptr;     // attachments (+ tbArchivosFld)
    TClientDataSet* tbRegistro = nullptr;
    TClientDataSet* tbVariable = nullptr;
    TClientDataSet* tbContrato = nullptr;
    TClientDataSet* tbProducto = nullptr;
    TClientDataSet* tbRemision = nullptr;
    TClientDataSet* tbAtencion = nullptr;     // the one-row print table "Atencion"
    TClientDataSet* tbDetalleTmp = nullptr;   // print rows of result variables
    TClientDataSet* tbServicios = nullptr;
    TClientDataSet* tbAnestesia = nullptr;
    TClientDataSet* tbProfesional = nullptr;
    TClientDataSet* tbGasto = nullptr;
    TClientDataSet* tbParamsGrf = nullptr;
    TClientDataSet* tbCampos = nullptr;
    TClientDataSet* tbInforme = nullptr;
    // The education levels 1 to 12 (NivelId, NombreNiv), filled when the module is made.
    TClientDataSet* tbNivelEduc = nullptr;

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;
    TClientDataSet* tbDetalleFld = nullptr;
    TClientDataSet* tbArchivosFld = nullptr;
    TClientDataSet* tbPlanFld = nullptr;
};
