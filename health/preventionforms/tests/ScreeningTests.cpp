// The two records of default form type 57: the visual-acuity screening (its opening
// and programme calls, today's date, the look-ups answering from the start without a
// search on loading, its three checks and no diagnosis, the save on the generic form
// methods, the print with the orders, the author rule) and the adult laboratory record
// (each test's controls by its answer, the reasons stored as their dates, the save
// without detail datasets, the print of the form's own row as "Novedad").
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

namespace pvf {
namespace {

const QString kVisn = QStringLiteral("TfrmPreventionFormsVisn");
const QString kRAdl = QStringLiteral("TfrmPreventionFormsRAdl");

QByteArray visnParams(const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso({{"ProgPyPId", 5}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{5, "05", "13"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"05", "DETECCION ALTERACIONES AGUDEZA VISUAL"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QByteArray radlParams(const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso({{"FechaNac", dateTime(1960, 1, 1)}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Screening : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormFinCausa", visnParams());
        reply("THospital.getParamsFormNovedad", radlParams());
        reply("THospital.getProgramaPyPIngreso", programaPyP());
        reply("THospital.guardarNovedadForm", novedadGuardada(85));
        reply("THospital.getDatosEmpresa", empresaRow());
    }
    report::RecordingReportUi::Entry preview(TfrmBase* f)
    {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        EXPECT_TRUE(printed);
        return ui.entries.empty() ? report::RecordingReportUi::Entry{} : ui.entries.back();
    }
};

TEST_F(Screening, ANewVisualScreeningIsDatedTodayAndAsksOnlyTheEyesAndTheResult)
{
    const int before = int(sentMethods().size());
    TfrmBase* f = open(kVisn, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "TipoConsId=2"});
    EXPECT_EQ(lastParams("THospital.getParamsFormFinCausa"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Agudeza Visual"));
    EXPECT_EQ(at<DateEdit>(f, "PrimeraVezVisual")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(value(f, "OcupacionVisn"), QStringLiteral("9999"));
    EXPECT_EQ(value(f, "NombreOcupacion"), QStringLiteral("ESTUDIANTE"));
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "lbPaciente"), QString());
    // What the programme set stays locked.
    EXPECT_FALSE(at<QWidget>(f, "FinalidadConsulta")->isEnabled());
    // The occupation arrived with the look-ups answering, yet nothing was searched.
    fd::processEvents();
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TConsole.getOcupacionFind")));
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TConsole.getOcupacionXCodigo")));

    const struct {
        const char* name;
        QVariant value;
        const char* message;
    } pasos[] = {
        {"ExamenOjoDerecho", "20/40", "No se ha especificado Resultado examen OJO IZQUIERDO"},
        {"ExamenOjoIzquierdo", "20/30", "No se ha especificado el Resultado del EXAMEN"},
    };
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado Resultado examen OJO DERECHO"));
    for (const auto& p : pasos) {
        typeInto(f, QString::fromLatin1(p.name), p.value);
        EXPECT_EQ(accept(f), QString::fromUtf8(p.message));
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());
    // No diagnosis is asked for.
    typeInto(f, "DiagnosticoPpal", QVariant());
    typeInto(f, "AlteracionVisual", "NO");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadForm").mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=57"}));
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));

    // A caller that passes its own form type is obeyed.
    TfrmBase* otro = open(kVisn, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=70"});
    for (const auto& [name, v] : {std::pair<const char*, const char*>{"ExamenOjoDerecho", "20/20"},
                                  {"ExamenOjoIzquierdo", "20/20"}, {"AlteracionVisual", "NO"}})
        typeInto(otro, QString::fromLatin1(name), QString::fromLatin1(v));
    EXPECT_EQ(accept(otro), QString());
    EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=70")));
}

TEST_F(Screening, ASavedScreeningPrintsWithItsOrdersAndKeepsItsAuthor)
{
    reply("THospital.getParamsFormFinCausa", visnParams({registro(86, 15, dateTime(2024, 3, 1, 8, 30))}));
    reply("THospital.getNovedadDataForm", datosForm({{"examenojoderecho", "20/20"}, {"alteracionvisual", "NO"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply().table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                        {{86, 1, "CONSULTA DE OPTOMETRIA", "CONTROL ANUAL", "OPTOMETRIA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kVisn, {"IngresoId=1520", "NovedadId=86", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=86"}));
    EXPECT_EQ(value(view, "ExamenOjoDerecho"), QStringLiteral("20/20"));
    const int before = int(sentMethods().size());
    const report::RecordingReportUi::Entry printed = preview(view);
    EXPECT_EQ(sentMethods(before), (QStringList{"THospital.getDatosEmpresa", "THospital.getPlanManejoDetImpr"}));
    EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=86"}));
    EXPECT_EQ(printed.design, QStringLiteral("PATIENTADMISSIONVISN"));
    EXPECT_EQ(printed.dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "PlanManejo"}));
    EXPECT_EQ(text(dataset(view, "tbDetalle"), "NombreCalc"),
              QStringLiteral("CONSULTA DE OPTOMETRIA\rCONTROL ANUAL\rESPECIALIDAD: OPTOMETRIA"));

    // Another professional's screening is refused even with the right to act for others.
    permisos(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    reply("THospital.getParamsFormFinCausa", visnParams({registro(86, 40, dateTime(2024, 3, 1, 8, 30))}));
    try {
        open(kVisn, {"IngresoId=1520", "NovedadId=86", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"));
    }
}

TEST_F(Screening, EachLaboratoryTestOpensItsResultOrItsReason)
{
    TfrmBase* f = open(kRAdl, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(calls("THospital.getProgramaPyPIngreso").isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Atención al Adulto"));
    const char* const tests[] = {"Glicemia", "Colesterol", "UroAnalisis", "Creatinina", "Hemoglobina",
                                 "Albuminuria", "HDL", "LDL", "Trigliceridos"};
    for (const char* t : tests) {
        const QString name = QString::fromLatin1(t);
        for (const QString& c : {name, name + "Fec", name + "Mot"})
            EXPECT_FALSE(at<QWidget>(f, c)->isEnabled()) << s(c);
    }
    const struct {
        const char* answer;
        bool result, reason;
    } cases[] = {{"SI", true, false}, {"NO", false, true}, {"", false, false}};
    typeInto(f, "Glicemia", 95.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        typeInto(f, "GlicemiaLab", QString::fromLatin1(c.answer));
        EXPECT_EQ(at<QWidget>(f, "Glicemia")->isEnabled(), c.result);
        EXPECT_EQ(at<QWidget>(f, "GlicemiaFec")->isEnabled(), c.result);
        EXPECT_EQ(at<QWidget>(f, "GlicemiaMot")->isEnabled(), c.reason);
        // What was typed stays when its box closes.
        EXPECT_EQ(value(f, "Glicemia"), QStringLiteral("95"));
    }
    typeInto(f, "HDLLab", "NO");
    EXPECT_EQ(items(f, "HDLMot").value(0), QStringLiteral("Sin dato"));
    typeInto(f, "HDLMot", "01/01/1800");
    // Nothing is required.
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=57")));
    QString motivo;
    for (const QVariantMap& row : fd::tableRows(calls("THospital.guardarNovedadForm").back().param(QStringLiteral("DatosForm"))))
        if (row.value("NombreVar").toString().compare(QLatin1String("HDLMot"), Qt::CaseInsensitive) == 0)
            motivo = row.value("ValorStr").toString();
    EXPECT_EQ(motivo, QStringLiteral("01/01/1800"));
}

TEST_F(Screening, TheLaboratoryRecordPrintsItsOwnRowAsTheRecord)
{
    reply("THospital.getParamsFormNovedad", radlParams({registro(87, 15, dateTime(2024, 3, 1, 8, 30))}));
    reply("THospital.getNovedadDataForm", datosForm({{"glicemialab", "SI"}, {"glicemia", "101"}, {"ldllab", "NO"}}));
    TfrmBase* view = open(kRAdl, {"IngresoId=1520", "NovedadId=87", "Operacion=6"});
    EXPECT_EQ(value(view, "GlicemiaLab"), QStringLiteral("SI"));
    const report::RecordingReportUi::Entry printed = preview(view);
    EXPECT_EQ(printed.design, QStringLiteral("PATIENTADMISSIONRADL"));
    EXPECT_EQ(printed.dataSets, (QStringList{"Ingreso", "Empresa", "Novedad"}));
    // "Novedad" is the form's values as one row, not the event row.
    TClientDataSet* atencion = dataset(view, "tbAtencion");
    ASSERT_TRUE(atencion->Active());
    EXPECT_EQ(atencion->RecordCount(), 1);
    ASSERT_TRUE(atencion->FindField(QStringLiteral("glicemialab")));
    EXPECT_EQ(text(atencion, "glicemialab"), QStringLiteral("SI"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
}

} // namespace
} // namespace pvf
