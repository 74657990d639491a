// The eight reading lists of an admission's safety records: what each reads and shows,
// when its actions are enabled, how it opens its record form and applies the row it
// hands back, and its print.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/picklists/PickListDoubles.h"

namespace psf {
namespace {

const QStringList kLecturaColumns = {"NovedadId:I", "IngresoId:I", "FechaIng:D", "FechaAtn:D", "Dato1:S200",
                                     "Dato2:S200", "PersonalNom:S120"};

QVariantMap lectura(int id, const char* dato1, const char* usuario = "ANA PEREZ")
{
    return {{"NovedadId", id},
            {"IngresoId", 1520},
            {"FechaIng", dateTime(2024, 3, 1, 8, 0)},
            {"FechaAtn", dateTime(2024, 3, 1, 8, 0)},
            {"Dato1", dato1},
            {"Dato2", ""},
            {"PersonalNom", usuario}};
}

QByteArray listaSalida(const QVariantMap& ing, const QList<QVariantMap>& rows)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kLecturaColumns, rows));
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

struct Member {
    const char* cls;
    const char* caption;
    const char* page;
    int formId;
    const char* actions[3];
    const char* view;
    QStringList columns;   // caption:field
    const char* report;
    const char* rowsName;
};

const Member kMembers[] = {
    {"TfrmPatientSafetyFormsVBrd", "Escala de Braden ", " Escala de Braden ", 90,
     {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"}, "acImpVal",
     {"Fecha Evaluación:FechaIng", "Riesgo:Dato1", "Usuario:PersonalNom"}, "PATIENTSAFETYFORMSBRAD", "Notas"},
    {"TfrmPatientSafetyFormsVEvn", "Eventos Adversos", " Eventos Adversos ", 102,
     {"Nuevo Evento", "Modificar Evento", "Consultar Evento"}, "acImpEven",
     {"Fecha Evaluación:FechaIng", "Usuario:PersonalNom", "Resumen:dato1"}, "PATIENTSAFETYFORMSEVEN", "Notas"},
    {"TfrmPatientSafetyFormsVRsg", "Riesgo de Caidas", " Riesgo de Caidas  ", 89,
     {"Nueva Riesgo", "Modificar Riesgo", "Consultar Riesgo"}, "acImpRies",
     {"Fecha Evaluación:FechaAtn", "Riesgo:dato1", "Usuario:PersonalNom"}, "PATIENTSAFETYFORMSRSG", "Notas"},
    {"TfrmPatientSafetyFormsVSeg", "Valoración Seguridad", " Valoración de Seguridad ", 101,
     {"Nueva Valoración", "Modificar Valoración", "Consultar Valoración"}, "acImpVal",
     {"Fecha Evaluación:FechaIng", "Usuario:PersonalNom", "Resumen:dato1"}, "PATIENTSAFETYFORMSSEG", "Notas"},
    {"TfrmPatientSafetyFormsVEnf", "Cuidado estandarizado de Enfermeria", " Valoración ", 101,
     {"Nueva Valoración", "Modificar Valoración", "Consultar Valoración"}, "acImpVal",
     {"Fecha Valoración:FechaIng", "Usuario:PersonalNom", "Actividades:dato1"}, "PATIENTSAFETYFORMSVENF", "Atencion"},
    {"TfrmPatientSafetyFormsVByL", " Escalas de Barthel & Lawton-Brody", " Escalas de Barthel & Lawton-Brody", 131,
     {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"}, "acImpVal",
     {"Fecha Evaluación:FechaIng", "Riesgo Barthel:Dato1", "Riesgo Lawton-Brody:Dato2", "Usuario:PersonalNom"},
     "PATIENTSAFETYFORMSByL", "Notas"},
    {"TfrmPatientSafetyFormsVAld", "Escala de Aldrete ", " Escala de Aldrete  ", 154,
     {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"}, "acImpVal",
     {"Fecha Evaluación:FechaIng", "Riesgo:Dato1", "Usuario:PersonalNom"}, "PATIENTSAFETYFORMSALDR", "Notas"},
    {"TfrmPatientSafetyFormsVkar", "Escala de Karnofsky ", " Escala de Karnofsky ", 90,
     {"Nueva Lectura", "Modificar Lectura", "Consultar Lectura"}, "acImpVal",
     {"Fecha Evaluación:FechaIng", "Índice:Dato1", "Usuario:PersonalNom"}, "PATIENTSAFETYFORMSKARD", "Notas"},
};

class SafetyLists : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,AMD=S"));
        reply("THospital.getParamsListaSalida", listaSalida(ingreso(), {lectura(501, "14 Riesgo Moderado"),
                                                                       lectura(502, "20 Sin Riesgo", "LUIS GOMEZ")}));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    TfrmBase* openList(const QString& cls) { return open(cls, {"IngresoId=1520", "AtencionId=0", "TipoNovId=0"}); }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
    static QStringList column(TfrmBase* f, const char* field)
    {
        QStringList out;
        TClientDataSet* rows = dataset(f, "tbDetalle");
        const int keep = rows->RecNo();
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QString::fromLatin1(field))->AsString();
        rows->SetRecNo(keep);
        return out;
    }
};

TEST_F(SafetyLists, EachListReadsItsFormTypeAndShowsItsCaptionsActionsAndColumns)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.cls);
        TfrmBase* f = openList(QString::fromLatin1(m.cls));
        EXPECT_EQ(lastParams("THospital.getParamsListaSalida"),
                  (QStringList{"IngresoId=1520", QStringLiteral("FormId=%1").arg(m.formId)}));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(m.caption));
        EXPECT_EQ(at<PageControl>(f, "pcDatos")->tabText(0), QString::fromUtf8(m.page));
        EXPECT_EQ(at<ToolBar>(f, "tbMenu")->windowTitle(), QStringLiteral("Atención"));
        const char* names[] = {"acNuevo", "acEditar", m.view};
        const int tags[] = {0, 1, 6};
        for (int i = 0; i < 3; ++i) {
            Action* a = action(f, QString::fromLatin1(names[i]));
            ASSERT_NE(a, nullptr) << names[i];
            EXPECT_EQ(a->text(), QString::fromUtf8(m.actions[i]));
            EXPECT_EQ(a->Tag(), tags[i]);
        }
        QStringList shownColumns;
        for (int i = 0; i < grid(f)->ColumnCount(); ++i)
            if (grid(f)->Columns(i)->Visible())
                shownColumns << grid(f)->Columns(i)->Caption() + QLatin1Char(':') + grid(f)->Columns(i)->FieldName();
        EXPECT_EQ(shownColumns, m.columns);
        // "dato1" shows the server's Dato1.
        EXPECT_EQ(grid(f)->recordCount(), 2);
        EXPECT_FALSE(action(f, "acEliminar")->isVisible());
        f->Close(mrCancel);
    }
}

TEST_F(SafetyLists, TheOpenerMayGiveTheFormTypeAndTheHubsClassNameIsFoundInAnyCase)
{
    TfrmBase* f = open(QStringLiteral("TfrmPatientSafetyFormsVKar"), {"IngresoId=1520", "FormId=93"});
    EXPECT_EQ(f->formClassName(), QStringLiteral("TfrmPatientSafetyFormsVkar"));
    EXPECT_EQ(lastParams("THospital.getParamsListaSalida"), (QStringList{"IngresoId=1520", "FormId=93"}));
}

TEST_F(SafetyLists, TheActionsFollowTheAdmissionsStateAndTheRows)
{
    const struct Case {
        const char* name;
        const char* estado;
        bool rows;
        bool nuevo, editar, ver;
    } cases[] = {
        {"active", "AC", true, true, true, true},
        {"suspended", "SU", true, true, true, true},
        {"closed admission", "CE", true, false, false, true},
        // Nothing to modify or view on an empty list.
        {"empty list", "AC", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getParamsListaSalida",
              listaSalida(ingreso({{"Estado", c.estado}}), c.rows ? QList<QVariantMap>{lectura(501, "14")} : QList<QVariantMap>{}));
        TfrmBase* f = openList(QStringLiteral("TfrmPatientSafetyFormsVBrd"));
        EXPECT_EQ(enabled(f, "acNuevo"), c.nuevo);
        EXPECT_EQ(enabled(f, "acEditar"), c.editar);
        EXPECT_EQ(enabled(f, "acImpVal"), c.ver);
        f->Close(mrCancel);
    }
}

TEST_F(SafetyLists, TheRecordFormOpensModallyAndItsRowGoesIntoTheList)
{
    TfrmBase* f = openList(QStringLiteral("TfrmPatientSafetyFormsVBrd"));
    // A new evaluation, answered and saved in the record form.
    reply("THospital.guardarNovedadSeguridad",
          Reply().table("result", kLecturaColumns, {{503, 1520, dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 9, 0),
                                                     "23 Sin Riesgo", "", "ANA PEREZ"}}));
    bool modal = false;
    onModal(kBrad, [&](TfrmBase& brad) {
        modal = true;
        for (const char* g : {"PercepcionSn", "Actividad", "Nutricion", "Humedad", "Movilidad"})
            pick(&brad, g, 3);
        pick(&brad, "LesionesCut", 2);
        accept(&brad);
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(request(kBrad)->library, QStringLiteral("PATIENTSAFETYFORMS.BPL"));
    EXPECT_EQ(request(kBrad)->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(request(kBrad)->params, (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=90"}));
    EXPECT_EQ(column(f, "Dato1"), (QStringList{"14 Riesgo Moderado", "20 Sin Riesgo", "23 Sin Riesgo"}));

    // Modifying the second row replaces it in place.
    focusCell(grid(f), 1);
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(502, dateTime(2024, 3, 1, 8, 50))}));
    reply("THospital.guardarNovedadSeguridad",
          Reply().table("result", kLecturaColumns, {{502, 1520, dateTime(2024, 3, 1, 8, 0), dateTime(2024, 3, 1, 8, 0),
                                                     "22 Sin Riesgo", "", "LUIS GOMEZ"}}));
    onModal(kBrad, [&](TfrmBase& brad) {
        for (const char* g : {"PercepcionSn", "Actividad", "Nutricion", "Humedad", "Movilidad", "LesionesCut"})
            pick(&brad, g, 2);
        accept(&brad);
    });
    ASSERT_TRUE(run(f, "acEditar"));
    EXPECT_EQ(request(kBrad)->params, (QStringList{"IngresoId=1520", "NovedadId=502", "Operacion=1", "FormId=90"}));
    EXPECT_EQ(column(f, "Dato1"), (QStringList{"14 Riesgo Moderado", "22 Sin Riesgo", "23 Sin Riesgo"}));

    // Cancelling, and viewing, hand back nothing: the list stays as it was.
    const int loads = calls("THospital.getParamsListaSalida").size();
    onModal(kBrad, [](TfrmBase& brad) { brad.Close(mrCancel); });
    ASSERT_TRUE(run(f, "acEditar"));
    reply("THospital.getNovedadDataForm", datosForm({{"datogrid1", "22 Sin Riesgo"}}));
    onModal(kBrad, [](TfrmBase& brad) { brad.Close(mrCancel); });
    dblClickCell(grid(f), 1, QStringLiteral("tvDatosDato1"));
    EXPECT_EQ(request(kBrad)->params, (QStringList{"IngresoId=1520", "NovedadId=502", "Operacion=6", "FormId=90"}));
    EXPECT_EQ(column(f, "Dato1"), (QStringList{"14 Riesgo Moderado", "22 Sin Riesgo", "23 Sin Riesgo"}));
    EXPECT_EQ(calls("THospital.getParamsListaSalida").size(), loads);
}

TEST_F(SafetyLists, AReturnedRowIsPlacedByItsRecordNeverOverAnother)
{
    picklists::installDouble(QStringLiteral("TfrmCareRouteFormsInst"));
    TfrmBase* f = openList(QStringLiteral("TfrmPatientSafetyFormsVByL"));
    focusCell(grid(f), 0);
    const auto returned = [](int op, int id, const char* dato1) {
        return QList<picklists::ResultLine>{
            picklists::ResultLine::value(QStringLiteral("Operacion=%1").arg(op)),
            picklists::ResultLine::table("Novedad", kLecturaColumns,
                                         {{id, 1520, dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 9, 0), dato1,
                                           "Independiente", "ANA PEREZ"}})};
    };
    // A modified record no longer among the rows: the list is read again.
    picklists::scriptResults(QStringLiteral("TfrmCareRouteFormsInst"), returned(1, 777, "90 Leve"));
    reply("THospital.getParamsListaSalida", listaSalida(ingreso(), {lectura(501, "14"), lectura(502, "20"), lectura(777, "90 Leve")}));
    ASSERT_TRUE(run(f, "acEditar"));
    EXPECT_EQ(column(f, "Dato1"), (QStringList{"14", "20", "90 Leve"}));
    EXPECT_EQ(calls("THospital.getParamsListaSalida").size(), 2);
    // The record form was opened docked in the shell, after its program's "RUN" check.
    const fd::TestShell::Request* inst = request(QStringLiteral("TfrmCareRouteFormsInst"));
    EXPECT_EQ(inst->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(inst->sameForm);
    EXPECT_EQ(inst->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(inst->params, (QStringList{"IngresoId=1520", "NovedadId=501", "Operacion=1", "FormId=131"}));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CAREROUTEFORMS.BPL")));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=CAREROUTEFORMS.BPL"});

    // A new one is appended with what the form returned.
    picklists::scriptResults(QStringLiteral("TfrmCareRouteFormsInst"), returned(0, 778, "100 Independiente"));
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(column(f, "Dato1"), (QStringList{"14", "20", "90 Leve", "100 Independiente"}));
    EXPECT_EQ(column(f, "Dato2").last(), QStringLiteral("Independiente"));
}

TEST_F(SafetyLists, ThePrintBindsTheCompanyTheAdmissionAndTheRows)
{
    for (const Member& m : {kMembers[0], kMembers[4]}) {
        SCOPED_TRACE(m.cls);
        TfrmBase* f = openList(QString::fromLatin1(m.cls));
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = run(f, "acPreliminar");
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed);
        EXPECT_EQ(lastParamNames("THospital.getNovedadImpr"), QStringList{});
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(m.report));
        EXPECT_TRUE(ui.entries.back().dataSets.contains(QString::fromLatin1(m.rowsName)));
        f->Close(mrCancel);
    }
}

TEST_F(SafetyLists, WithoutTheRightsNewAndTheDesignerStayDisabled)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    TfrmBase* f = openList(QStringLiteral("TfrmPatientSafetyFormsVBrd"));
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_FALSE(enabled(f, "acNuevo"));
    EXPECT_FALSE(enabled(f, "acDiseno"));
    EXPECT_TRUE(enabled(f, "acEditar"));
    EXPECT_TRUE(enabled(f, "acImpVal"));
    EXPECT_TRUE(enabled(f, "acPreliminar"));
}

} // namespace
} // namespace psf
