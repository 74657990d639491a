// The breast-cancer consultation: its generic record calls and a new record's defaults
// by sex, a closed admission viewed, the checks of the mammography and the biopsy in their
// order, the save, the print with its orders and the previous attentions.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>

namespace careroute {
namespace {

const QString kCaMa = QStringLiteral("TfrmCareRouteFormsCaMa");

class CancerMama : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        openWith(ingreso());
        reply("THospital.getIngresoData", datosForm({{"enfermedadactual", "MASA EN MAMA IZQUIERDA"}}));
        reply("THospital.getHistoriaData", datosForm({{"antfamiliares", "MADRE CON CANCER DE MAMA"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(152));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(QStringList(kNovedadColumns) << QStringLiteral("NombreRsp"), novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", 0}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"04", "DETECCION TEMPRANA"}});
        reply("THospital.getParamsFormSalida", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static void setDate(QObject* form, const char* name, const QDateTime& d)
    {
        DataEditor::of(at(form, QString::fromLatin1(name)))->setEditValue(d);
    }
    static bool enabled(QObject* form, const char* name) { return at<QWidget>(form, name)->isEnabled(); }
    TfrmBase* openComplete()
    {
        TfrmBase* form = open(kCaMa, {"IngresoId=10"});
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL DE CANCER DE MAMA")), QString());
        EXPECT_EQ(typeInto(form, "ConceptoMedico", QStringLiteral("SEGUIMIENTO")), QString());
        set(form, "DiagnosticoPpal", QStringLiteral("Z123"));
        set(form, "TipoDiagnostico", QStringLiteral("1"));
        return form;
    }
};

TEST_F(CancerMama, ANewRecordTakesTheAdmissionsRowsTheHistoryAndItsDefaultsBySex)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kCaMa, {"IngresoId=10"});
    EXPECT_EQ(sent(before).filter(QStringLiteral("THospital.")),
              (QStringList{"THospital.getParamsFormSalida", "THospital.getIngresoData", "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=10", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=10"});
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), QStringList{"IngresoId=10"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Consulta Cáncer de mama"));
    EXPECT_EQ(value(form, "EnfermedadActual"), QStringLiteral("MASA EN MAMA IZQUIERDA"));
    EXPECT_EQ(value(form, "AntFamiliares"), QStringLiteral("MADRE CON CANCER DE MAMA"));
    EXPECT_EQ(value(form, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(form, "CausaExtConsulta"), QStringLiteral("13"));
    // A woman: the cervix, the pregnancies and the gynaecological history open; no prostate.
    EXPECT_EQ(value(form, "CancerCervix"), QString());
    for (const char* name : {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"})
        EXPECT_TRUE(enabled(form, name)) << name;
    EXPECT_FALSE(enabled(form, "CancerProstata"));
    closeForm(form);

    openWith(ingreso({{"SexoMF", "M"}, {"NombreBen", "JORGE ROJAS"}}));
    clock.advanceSecs(60);
    TfrmBase* man = open(kCaMa, {"IngresoId=10"});
    EXPECT_EQ(value(man, "CancerCervix"), QStringLiteral("NA"));
    EXPECT_EQ(value(man, "CancerSeno"), QStringLiteral("NE"));
    for (const char* name : {"CancerCervix", "gbGestacion", "AntGinecologico", "CancerUtero", "CancerOvario"})
        EXPECT_FALSE(enabled(man, name)) << name;
    EXPECT_TRUE(enabled(man, "CancerProstata"));
    closeForm(man);
}

TEST_F(CancerMama, TheGynaecologicalAntecedentsOpenThePersonalHistory)
{
    TfrmBase* form = open(kCaMa, {"IngresoId=10"});
    QWidget* gineco = at<QWidget>(form, "AntGinecologico");
    QLayout* box = gineco->parentWidget()->layout();
    ASSERT_NE(box, nullptr);
    int first = -1;
    for (int i = 0; i < box->count() && first < 0; ++i)
        if (QWidget* w = box->itemAt(i)->widget(); w && !qobject_cast<QLabel*>(w))
            first = i;
    ASSERT_GE(first, 0);
    EXPECT_EQ(box->itemAt(first)->widget(), gineco);
    EXPECT_LT(box->indexOf(gineco), box->indexOf(at<QWidget>(form, "AntQuirurgicos")));
    closeForm(form);
}

TEST_F(CancerMama, TheChecksComeInTheirOrderAndASoundRecordSaves)
{
    const QDateTime hoy = dateTime(2024, 3, 1);
    const QDateTime manana = dateTime(2024, 3, 2);
    const QDateTime ayer = dateTime(2024, 2, 29);
    struct Case {
        const char* what;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" saves
    } cases[] = {
        {"no concept", [](TfrmBase* f) { set(f, "ConceptoMedico", QVariant()); }, "No se ha especificado el concepto médico"},
        {"a mammography tomorrow",
         [&](TfrmBase* f) {
             set(f, "ResultadoMamografia", "2");
             setDate(f, "FechaTMuestraMamografia", manana);
         },
         "La Fecha de la toma de muestra de la mamografía no puede ser mayor a la fecha actual"},
        {"a biopsy result tomorrow",
         [&](TfrmBase* f) {
             set(f, "ResultadoBiopsiaMama", "1");
             setDate(f, "FechaTMuestraBiopsiaMama", hoy);
             setDate(f, "FechaResultadoBiopsiaMama", manana);
         },
         "La Fecha de resultado de la biopsia de mama no puede ser mayor a la fecha actual"},
        {"a biopsy result before its sample",
         [&](TfrmBase* f) {
             set(f, "ResultadoBiopsiaMama", "1");
             setDate(f, "FechaTMuestraBiopsiaMama", hoy);
             setDate(f, "FechaResultadoBiopsiaMama", ayer);
         },
         "La Fecha de resultado de la biopsia de mama no puede ser inferior a la fecha de toma de muestra"},
        {"a biopsy sample without its result date",
         [&](TfrmBase* f) {
             set(f, "ResultadoBiopsiaMama", "1");
             setDate(f, "FechaTMuestraBiopsiaMama", hoy);
         },
         "La Fecha de resultado de la biopsia de mama no puede ser inferior a la fecha de toma de muestra"},
        {"a mammography date with the risk not evaluated",
         [&](TfrmBase* f) {
             set(f, "ResultadoMamografia", "21");
             setDate(f, "FechaTMuestraMamografia", hoy);
         },
         "No ha especificado el resultado de la mamografía pero sí la fecha de la toma de muestra"},
        {"a mammography date with no result", [&](TfrmBase* f) { setDate(f, "FechaTMuestraMamografia", hoy); },
         "No ha especificado el resultado de la mamografía pero sí la fecha de la toma de muestra"},
        {"\"No Aplica\" without its date", [](TfrmBase* f) { set(f, "ResultadoMamografia", "0"); },
         "No ha especificado la fecha del resultado de la mamografía"},
        {"a biopsy result without its sample date", [](TfrmBase* f) { set(f, "ResultadoBiopsiaMama", "4"); },
         "No ha especificado la fecha de toma de muestra de la biopsia de mama"},
        {"a biopsy on one day, sample and result, opened that day",
         [&](TfrmBase* f) {
             set(f, "ResultadoBiopsiaMama", "1");
             setDate(f, "FechaTMuestraBiopsiaMama", hoy);
             setDate(f, "FechaResultadoBiopsiaMama", hoy);
             set(f, "ResultadoMamografia", "3");
             setDate(f, "FechaTMuestraMamografia", hoy);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.advanceSecs(60);
        QPointer<TfrmBase> form = openComplete();
        c.change(form.data());
        const int saves = int(calls("THospital.guardarNovedadForm").size());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls("THospital.guardarNovedadForm").size()), saves + (*c.message ? 0 : 1));
        closeForm(form);
    }
    const StandInRequest r = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 6),
              (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=152"}));
}

TEST_F(CancerMama, AClosedAdmissionIsViewedAndTheRecordPrintsWithItsOrdersAndOpensTheEarlierAttentions)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionHist"));
    // The record's design and the admission's orders design, which the admission module ships.
    for (const auto& [folder, design] : {std::pair{CAREROUTE_REPORTS, "CAREROUTEFORMSCaMao"},
                                         std::pair{CAREROUTE_REPORTS "/../../patientadmission/Reportes", "PATIENTADMISSIONORDN"}}) {
        const QString target = QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(QString::fromLatin1(design) + ".qrep");
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(folder) + "/" + QString::fromLatin1(design) + ".qrep", target)) << design;
    }
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "conceptomedico", "planmanejo", "resultadomamografia",
                             "fechatmuestramamografia", "resultadobiopsiamama", "fecharesultadobiopsiamama",
                             "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataForm", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA CANCER DE MAMA"}})
              .json());
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "CodigoProd:S10", "NombreProd", "Descripcion", "NombreEsp",
                                "Cantidad:I"},
                     {{77, 1, "876802", "MAMOGRAFIA BILATERAL", "", "RADIOLOGIA", 1}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .json());
    openWith(ingreso({{"Estado", "CE"}}), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kCaMa, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
    EXPECT_FALSE(at<QWidget>(view, "btAceptar")->isVisibleTo(view));
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    const bool ordenes = fd::trigger(view, QStringLiteral("acPrelOrden"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    ASSERT_TRUE(ordenes);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("CAREROUTEFORMSCaMao"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("PATIENTADMISSIONORDN"));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acConsultas")));
    fd::processEvents();
    const fd::TestShell::Request* hist = request(QStringLiteral("TfrmPatientAdmissionHist"));
    ASSERT_NE(hist, nullptr);
    EXPECT_EQ(hist->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(hist->params, (QStringList{"IngresoId=10", "HistoriaId=12"}));
}

} // namespace
} // namespace careroute
