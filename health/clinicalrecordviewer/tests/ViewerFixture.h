#pragma once
// What the tests of the ClinicalRecordViewer module start from: the module fixture over
// "CLINICALRECORDVIEWER.BPL", the forms of other modules it opens as doubles (the
// laboratory history, and recorded clinical forms registered as event forms), every
// right granted unless a test says otherwise.
#include "framework/formfoundation/FormRegistry.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

namespace viewer {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "CLINICALRECORDVIEWER.BPL";
inline const QString kHlab = QStringLiteral("TfrmClinicalHistoryFormsHlab");
// Recorded clinical forms the history reopens, and one class that is not an event form.
inline const QString kCons = QStringLiteral("TfrmViewerTestCons");
inline const QString kCtrl = QStringLiteral("TfrmViewerTestCtrl");
inline const QString kNoEvento = QStringLiteral("TfrmViewerTestList");

// One reply for every call: each member a builder reads, with a row.
inline QByteArray registroCompleto(bool conDetalle = true)
{
    const QStringList cat{"Codigo:S8", "Nombre", "Indicador:S2", "Resultado:M"};
    const QList<QVariantList> catRows{{"01", "CABEZA", "SI", ""}, {"02", "CUELLO", "SI", ""}};
    Reply r;
    r.table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "DOLOR", 0}})
        .table("Ingreso", {"IngresoId:I", "NombreBen", "SexoMF:S1"}, {{1520, "ANA PEREZ", "F"}})
        .table("Novedad", {"NovedadId:I", "FechaAtn:D"}, {{77, QDateTime(QDate(2024, 3, 1), QTime(8, 0))}})
        .table("Detalle", {"ItemId:I", "NombreProd"}, conDetalle ? QList<QVariantList>{{1, "HEMOGRAMA"}} : QList<QVariantList>{})
        .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}})
        .table("Procedimiento", {"ItemId:I", "NombreProd"}, {{1, "SUTURA"}})
        .table("Variables", {"VariableId:S10", "Titulo"}, {{"HB", "Hemoglobina"}})
        .table("Resultado", {"ProductoId:I", "Resultado"}, {{1, "14"}})
        .table("TablaPrm", {"Codigo:S8", "Nombre"}, {{"01", "HALLAZGO"}})
        .table("Productos", {"Nombre"}, {{"HIJO"}})
        .table("Laboratorio", {"ProductoId:I", "VariableId:S10", "Resultado"}, {{1, "HB", "14"}})
        .table("PlanVacunas", {"VacunaId:I", "NombreVac"}, {{1, "BCG"}})
        .table("Vacunas", {"VacunaId:I", "NombreVac"}, {{1, "BCG"}})
        .table("Escala", {"AreaId:I", "NombreArea"}, {{1, "MOTRIZ"}})
        .table("Taner", {"Codigo:S8", "Nombre", "ValorCar:M"}, {{"T1", "TANNER", ""}})
        .table("Zung", {"Codigo:S8", "Nombre", "ValorInt:I"}, {{"Z1", "ZUNG", 1}});
    for (const char* cat_ : {"Sistema", "Zonas", "Fisico", "Riesgo", "Protector", "Habitos", "EduSalud"})
        r.table(QString::fromLatin1(cat_), cat, catRows);
    return r;
}

class ViewerFixture : public moduletest::ModuleFixture {
protected:
    ViewerFixture() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        picklists::installDouble(kHlab);
        picklists::installDouble(kCons, FormRegistry::EventForm);
        picklists::installDouble(kCtrl, FormRegistry::EventForm);
        picklists::installDouble(kNoEvento);
        permisos(QStringLiteral("RUN=S"));
    }
    // Replies every method the builders call with `json`.
    void replyAll(const QByteArray& json)
    {
        for (const char* m : {"getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr",
                              "getNotaclinicaIngreso", "getParamsFormSalida", "getNovedadDataForm", "getParamsFormNovedad",
                              "getDatosEmpresa", "getParamsFormPyPrenatal", "getNovedadDataPyPrenatal",
                              "getParamsFormMenor2", "getNovedadDataPyPMenor", "getParamsFormDiabetes",
                              "getNovedadDataDiabetes", "getParamsFormPyPJoven", "getNovedadDataPyPJoven",
                              "getParamsFormPrimeraInf", "getNovedadDataPrimeraInf", "getParamsFormInfancia",
                              "getNovedadDataInfancia", "getParamsFormAdolc", "getNovedadDataAdolc",
                              "getParamsFormAdultez", "getNovedadDataAdultez", "getParamsProcNovedad"})
            reply(QStringLiteral("THospital.") + QString::fromLatin1(m), json);
        reply(QStringLiteral("THospitalInf.getLaboratorioImpr"), json);
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }
};

} // namespace viewer
