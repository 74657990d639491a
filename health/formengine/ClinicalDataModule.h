#pragma once
// The base of the clinical modules' data modules (PatientAdmission's, and every module
// of clinical forms after it). A form creates its own instance with itself as owner;
// instances share nothing. The base holds what every clinical form leans on:
//
//  - svrCont / svrFind (from ModuleData): the session's "client" and "Find"
//    connections, set by the owning form (setConexion); never owned here.
//  - FFechaSys: the server's date and time the form read when it opened (result
//    "FechaSys"); invalid while unknown. Every time rule of the form measures from it.
//  - tbEmpresa (the company row: report header and clinical settings such as
//    "TiempoEvl") and tbNovedad (the clinical record row of the open form: "Estado",
//    "ResponsId", "FechaAtn", "FechaMod"), created empty here; the forms load them.
//  - the age texts of the clinical record (getNombreEdad, getNombreEdadMin);
//  - the computed fields of admission rows (admissionRowBeforePost), of attachment
//    rows (attachmentRowBeforePost) and the date display of admission lists
//    (admissionListAfterOpen), each acting only on the fields the row has, so one
//    handler serves the list, the single admission and any other admission result;
//  - the client-side fields appended to those results (the field templates below);
//  - the edit-time lock of a recorded clinical event (BloquearModificacion,
//    InactivarEditar).
//
// "Now" (an open admission's age, an open stay) is the process clock's (platform/rtl
// Clock), so tests set it. A derived data module adds its own datasets with
// addDataSets(), hooking the handlers above where its results need them:
//
//   class TdmCareRoute : public ClinicalDataModule {
//       TdmCareRoute(QObject* owner) : ClinicalDataModule(owner) {
//           addDataSets({{.name = "tbIngreso", .beforePost = admissionRowBeforePost},
//                        {.name = "tbIngresoFld", .fields = ingresoFldFields()}});
//       }
//   };
//   ...
//   // the owning form, when it opens:
//   dm->setConexion(*dmData(), true);                  // svrCont "client", svrFind "Find"
//   call->getDataSet(dm->tbNovedad, nullptr, "Novedad", false, true);
//   call->getDataSet(dm->tbEmpresa, nullptr, "Empresa", false, true);
//   dm->FFechaSys = <the reply's "FechaSys">;
//   dm->BloquearModificacion("la Consulta");   // raises once the edit time is over
//
// Rows posted to a dataset hooked on admissionRowBeforePost are computed at once; a form
// editing an admission row it changed by code (a patient copied in) puts it in edit and
// calls admissionRowBeforePost(*row) itself.
//
// The clinical modules write their age and attachment texts each its own way; a module
// gives its own ClinicalModuleTexts to the base, and its rows are computed through
// computeAdmissionRow / computeAttachmentRow (the static handlers keep the admission
// module's texts):
//
//   TdmClinicalRecordForms(QObject* o) : ClinicalDataModule(o, {.longAge = AgeFormat::YearsMonthsDays, ...})
//   addDataSets({{.name = "tbIngreso", .beforePost = [this](TClientDataSet& ds) { computeAdmissionRow(ds); }}});

#include "framework/formfoundation/catalog/ModuleData.h"
#include "health/common/AgeMath.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TClientDataSet;
class TFieldDef;

// A reservation (ReservId) of a quantity of a blood component made on a date by a user,
// as the clinical modules' data modules declare it.
struct TReserva {
    int ComponenteId = 0;
    int ReservId = 0;
    QString NombreUsr;
    QDateTime FechaReserv;
    QString NombreCompt;
    int Cantidad = 0;
};

// What differs between the clinical modules' data modules.
struct ClinicalModuleTexts {
    AgeMath::AgeFormat longAge = AgeMath::AgeFormat::ShortYMDUpper;   // "Edad"
    AgeMath::AgeFormat shortAge = AgeMath::AgeFormat::ShortYMUpper;   // "EdadMin"
    // The short text counts completed months (corrected by the day); otherwise the
    // months begun, so a month whose day has not come yet already counts (up to 12).
    bool shortAgeCompletedMonths = true;
    enum class AgeAt {
        // An open admission ("AC") ages with the clock, a discharged one stops at
        // FechaSal, any other at FechaEnt.
        AdmissionState,
        // FechaEnt; once the record row (tbNovedad) is open with a FechaAtn above 0,
        // that date of care.
        CareDate,
        // FechaEnt alone, whatever the admission's state or the record's date.
        EntryDate,
    };
    AgeAt ageAt = AgeAt::AdmissionState;
    // EdadAA as the day span divided by 365.25, truncated, instead of the calendar years
    // (a child is not 1 on a first birthday that follows no leap day).
    bool yearsByDaySpan = false;
    enum class AttachmentText {
        Size,           // TamanoCalc = " (n KB)"
        NameWithSize,   // NombreCalc = NombreArc + " (n KB)"
    };
    AttachmentText attachmentText = AttachmentText::Size;
    // The stay (Tiempo) as a day count kept to the ten-thousandth of a day, as a
    // fixed-point value holds it: 23 h 59 min 56 s already reads as a whole day.
    bool stayInTenThousandthsOfDay = false;
};

class ClinicalDataModule : public ModuleData {
    Q_OBJECT
public:
    explicit ClinicalDataModule(QObject* AOwner = nullptr, const ClinicalModuleTexts& ATexts = {});
    ~ClinicalDataModule() override;

    const ClinicalModuleTexts& texts() const { return FTexts; }

    // The server's date and time read when the form opened; invalid while unknown.
    QDateTime FFechaSys;

    TClientDataSet* tbEmpresa = nullptr;
    TClientDataSet* tbNovedad = nullptr;

    // --- Age texts ---
    // The age on FechaEnt of someone born on FechaNac, "%dA %dM %dD" (calendar years,
    // months and days; adding months keeps the day or clamps it to a shorter month's
    // last day). Empty when FechaNac is later than FechaEnt (or either is unknown).
    static QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac);
    // The short age "%dA %dM" (completed years and months). Empty as above.
    static QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac);
    // The same texts in the module's own patterns.
    QString ageText(const QDateTime& FechaEnt, const QDateTime& FechaNac) const;
    QString shortAgeText(const QDateTime& FechaEnt, const QDateTime& FechaNac) const;

    // --- Computed fields ---
    // Fills the client-side fields of the dataset's current admission row (Edad,
    // EdadAA, EdadMin, EdadDMin ("%da %dm %dd"), SexoCalc, Tiempo, Horas, MotivoCalc, Atendido, Factura, CitaIng,
    // TelePaciente, IndAnexo, DiscapacidadCalc, EnfoqueDif, IndNovedad), each only
    // when the row has the fields its rule names. Wired as BeforePost, so every row a
    // load appends is computed as it arrives; a form may also run it on a row it is
    // editing.
    static void admissionRowBeforePost(TClientDataSet& DataSet);
    // Shows HoraEnt and HoraSal, when present, as "dd/mm/yyyy hh:nn" (AfterOpen).
    static void admissionListAfterOpen(TClientDataSet& DataSet);
    // Extension (without its dot, "def" when the name has none) and TamanoCalc
    // (" (n MB)" from 1,200,000 bytes, else " (n KB)", rounded half to even) of the
    // current attachment row (BeforePost).
    static void attachmentRowBeforePost(TClientDataSet& DataSet);
    // The two handlers above with the module's texts (the reference date of the ages,
    // the attachment's text), for the module's datasets.
    void computeAdmissionRow(TClientDataSet& DataSet) const;
    void computeAttachmentRow(TClientDataSet& DataSet) const;

    // --- Field templates: client-side fields appended to a result by getDataSet ---
    static QList<TFieldDef> ingresoFldFields();     // admission rows
    static QList<TFieldDef> planFldFields();        // ordered-service rows
    static QList<TFieldDef> archivosFldFields();    // attachment rows
    static QList<TFieldDef> planFldAntFields();     // previous plan's products
    static QList<TFieldDef> vacunaFldFields();      // vaccination plan rows: who applied a dose, when, in which admission
    static QList<TFieldDef> datoGrfFields();        // growth-chart points of a record
    static QList<TFieldDef> detalleFldFields();     // detail and laboratory rows
    // The Tanner stages of the youth records (Codigo, Nombre, ValorCar, Mamas, Vello) and
    // what each row does before it is posted: its "MAMAS" and "VELLO" lines of ValorCar
    // ("NAME=value", one a line) into Mamas and Vello, empty when the line is missing.
    static QList<TFieldDef> tanerFields();
    static void tanerBeforePost(TClientDataSet& ATaner);

    // --- The prenatal controls' own tables, as both prenatal records declare them ---
    static QList<TFieldDef> zungFields();           // the Zung scale's items, their answer and score
    static QList<TFieldDef> productoFields();       // the pregnancy's products (fetuses) at a control

    // Copies each row of tbOrigen over the row of tbDestino holding the same ACampo
    // (rows without one are skipped), with tbDestino's controls held; tbDestino ends on
    // its first row.
    static void ActualizarDataTbl(TClientDataSet* tbOrigen, TClientDataSet* tbDestino, const QString& ACampo);

    // --- Fixed lists ---
    // Adds the in-memory table `AName` (NivelId integer, NombreNiv string 50) holding the
    // education levels, on its first row: the twelve from "Preescolar" (1) to "Doctorado"
    // (12), or those and "Ninguno" (0) read from the highest down.
    enum class EducationLevels { PreschoolUp, NoneToHighestDown };
    TClientDataSet* addEducationLevels(const QString& AName = QStringLiteral("tbNivelEduc"),
                                       EducationLevels AList = EducationLevels::PreschoolUp);

    // --- Edit-time lock ---
    // Raises "No se permite modificar <Aformulario> después de <n> min(s) de
    // registrada" when FFechaSys is strictly later than the record's FechaMod (its
    // FechaAtn when it has no FechaMod, or an empty one) plus the company's TiempoEvl
    // minutes. Nothing happens while FFechaSys is unknown, TiempoEvl is missing, 0 or
    // less, or tbNovedad has no FechaAtn. Aformulario carries its article ("la Consulta").
    void BloquearModificacion(const QString& Aformulario) const;
    // "S" when the lock has run out for the loaded record (the same rule, FFechaSys
    // taken as it is), else "N". Read-only forms hide their edit button with it.
    QString InactivarEditar() const;

private:
    static void admissionRow(TClientDataSet& DataSet, const ClinicalModuleTexts& ATexts, TClientDataSet* ANovedad);
    static void attachmentRow(TClientDataSet& DataSet, const ClinicalModuleTexts& ATexts);

    ClinicalModuleTexts FTexts;
    // Minutes the company allows and the record's base time; false when the lock does
    // not apply.
    bool lockTerms(double& minutes, QDateTime& base) const;
};
