// The initial occupational-therapy assessment: a new record's calls, the sessions ordered
// and given, its defaults, the Pfeiffer count and band, the checks and the save, the
// author rule even with "ACT", and the view's print.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace srf {
namespace {

const QString kVToc = QStringLiteral("TfrmSpecialtyRecordFormsVToc");

class TerapiaOcupacional : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        replyParams(ingreso(), {}, 1250, 3);
        reply("THospital.getIngresoData", nameValueRows({{"diagnosticoppal", "F900"}}));
        reply("THospital.getHistoriaData", nameValueRows({{"sistemavolitivo", "MOTIVADO POR EL DIBUJO"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(99));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int cantidad, int sesiones, double tiempoEvl = 0)
    {
        reply("THospital.getParamsProcNovedad", procParamsReply(ing, novedad, "TERAPIA OCUPACIONAL", cantidad, sesiones, tiempoEvl));
    }
    TfrmBase* openNew() { return open(kVToc, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "NovedadIn=44", "ItemId=6"}); }
    static void answer(TfrmBase* form, const char* name, const QString& code)
    {
        at<TCheckGroup>(form, QString::fromLatin1(name))->setValue(code);
    }
    void closeForm(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(TerapiaOcupacional, ANewAssessmentShowsTheSessionsAndStartsFromThePreviousOne)
{
    TfrmBase* vtoc = openNew();
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsProcNovedad", "THospital.getIngresoData",
                                          "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsProcNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=148"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmSpecialtyRecordFormsVToc"}));
    EXPECT_EQ(vtoc->Caption(), QStringLiteral("valoración inicial Terapia Ocupacional "));
    // With the workstation's thousands separator.
    EXPECT_EQ(at<Label>(vtoc, "lbCantidad")->text(), FormatFloat(QStringLiteral("#,##0"), 1250));
    EXPECT_EQ(at<Label>(vtoc, "lbCantidad")->text().size(), 5);
    EXPECT_EQ(at<Label>(vtoc, "lbEjecutado")->text(), QStringLiteral("3"));
    EXPECT_EQ(at<Memo>(vtoc, "SistemaVolitivo")->Text(), QStringLiteral("MOTIVADO POR EL DIBUJO"));
    EXPECT_EQ(at<LookupComboBox>(vtoc, "DiagnosticoPpal")->Text(), QStringLiteral("F900"));
    EXPECT_EQ(DataEditor::of(at(vtoc, "FinalidadConsulta"))->editValue().toString(), QStringLiteral("10"));
    EXPECT_EQ(DataEditor::of(at(vtoc, "CausaExtConsulta"))->editValue().toString(), QStringLiteral("13"));
    EXPECT_EQ(at<QWidget>(vtoc, "mnHistoria")->windowTitle(), QStringLiteral("Nutrición"));
    EXPECT_TRUE(enabled(vtoc, "acHistoria"));
    closeForm(vtoc);

    // No session given yet.
    replyParams(ingreso(), {}, 10, 0);
    vtoc = openNew();
    EXPECT_EQ(at<Label>(vtoc, "lbEjecutado")->text(), QStringLiteral("0"));
    closeForm(vtoc);
}

TEST_F(TerapiaOcupacional, ThePfeifferErrorsAndTheirBand)
{
    TfrmBase* vtoc = openNew();
    const char* const grupos[] = {"Fecha", "Dia", "Lugar", "Telefono", "Edad", "LugNacimiento", "NomPresidAct", "NomPresidAnt",
                                  "NombreMad", "Restar"};
    const struct {
        int errores;   // the first ones marked wrong, the rest right
        const char* band;
    } cases[] = {{0, "Valoración cognitiva normal."}, {2, "Valoración cognitiva normal."}, {3, "Deterioro leve."},
                 {4, "Deterioro leve."},              {5, "Deterioro moderado."},          {7, "Deterioro moderado."},
                 {8, "Deterioro severo."},            {10, "Deterioro severo."}};
    // Each question's correctness stands beside its answer, under the one heading.
    EXPECT_EQ(at<Label>(vtoc, "lbRespuestaCorrecta")->text(), QStringLiteral("Respuesta Correcta :"));
    for (const auto& [respuesta, grupo] : {std::pair{"FechaHoy", "Fecha"}, std::pair{"Resta", "Restar"}}) {
        QWidget* r = at(vtoc, respuesta);
        QWidget* g = at(vtoc, grupo);
        EXPECT_EQ(FormControls::labelOf(g), nullptr) << grupo;
        const QList<QHBoxLayout*> filas = r->parentWidget()->findChildren<QHBoxLayout*>();
        EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [&](QHBoxLayout* fila) {
            return fila->indexOf(r) >= 0 && fila->indexOf(g) > fila->indexOf(r);
        })) << grupo;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errores);
        for (int i = 0; i < 10; ++i)
            answer(vtoc, grupos[i], i < c.errores ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(at<CalcEdit>(vtoc, "PuntajeTotal")->editValue().toString(), QString::number(c.errores));
        EXPECT_EQ(at<Label>(vtoc, "LblResultadoTest")->text(), QString::fromUtf8(c.band));
    }
    // An unanswered group counts no error; the band is not stored.
    answer(vtoc, "Fecha", QString());
    EXPECT_EQ(at<CalcEdit>(vtoc, "PuntajeTotal")->editValue().toString(), QStringLiteral("9"));
    EXPECT_EQ(typeInto(vtoc, "MotivoConsulta", QStringLiteral("DIFICULTAD EN LA ESCRITURA")), QString());
    EXPECT_EQ(choose(vtoc, "TipoDiagnostico", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(vtoc), QString());
    fd::processEvents();
    const QString datos = calls("THospital.guardarNovedadConsulta").last().param("DatosForm");
    EXPECT_TRUE(datos.contains("puntajetotal"));
    EXPECT_FALSE(datos.contains("Deterioro severo."));
}

TEST_F(TerapiaOcupacional, TheChecksThenTheSave)
{
    const struct {
        const char* control;
        QVariant value;
        const char* message;
    } cases[] = {
        {"MotivoConsulta", QString(), "No se ha especificado el motivo de la Consulta"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", QString(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* vtoc = openNew();
        EXPECT_EQ(typeInto(vtoc, "MotivoConsulta", QStringLiteral("DIFICULTAD EN LA ESCRITURA")), QString());
        EXPECT_EQ(choose(vtoc, "TipoDiagnostico", QStringLiteral("1")), QString());
        DataEditor::of(at(vtoc, QString::fromLatin1(c.control)))->setEditValue(c.value);
        EXPECT_EQ(accept(vtoc), QString::fromUtf8(c.message));
        closeForm(vtoc);
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());

    TfrmBase* vtoc = openNew();
    EXPECT_EQ(typeInto(vtoc, "MotivoConsulta", QStringLiteral("DIFICULTAD EN LA ESCRITURA")), QString());
    EXPECT_EQ(choose(vtoc, "TipoDiagnostico", QStringLiteral("1")), QString());
    QPointer<TfrmBase> guard(vtoc);
    EXPECT_EQ(accept(vtoc), QString());
    fd::processEvents();
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    const StandInRequest save = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(save.param("FormId"), "148");
    EXPECT_EQ(save.param("NovedadIn"), "44");
    EXPECT_EQ(save.param("ItemId"), "6");
    EXPECT_EQ(results(kVToc), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(TerapiaOcupacional, OnlyTheAuthorModifiesEvenWithTheRightOfOthersRecords)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "TORPEZA MOTORA"}}));
    const ModifyCase cases[] = {
        {"RUN=S,MED=S,ACT=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 29),
         "No se permite modificar Valoración Inicial Terapia Ocupacional después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 31), ""},
    };
    forEachModifyCase(
        cases,
        [this](const QVariantMap& novedad, double tiempoEvl) {
            replyParams(ingreso(), {with(novedad, {{"NovedadId", 99}})}, 10, 2, tiempoEvl);
        },
        [this] { return open(kVToc, {"IngresoId=1520", "NovedadId=99", "Operacion=1"}); },
        [this](TfrmBase* vtoc) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=99"}));
            EXPECT_EQ(at<Memo>(vtoc, "MotivoConsulta")->Text(), QStringLiteral("TORPEZA MOTORA"));
            EXPECT_EQ(at<Label>(vtoc, "lbEjecutado")->text(), QStringLiteral("2"));
        });
}

TEST_F(TerapiaOcupacional, TheViewKeepsItsEditButtonAndPrints)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "TORPEZA MOTORA"}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{99, "CONSULTA"}}));
    // The edit time is over and the button stays.
    replyParams(ingreso(), {registro(99, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 10, 2, 30);
    TfrmBase* view = open(kVToc, {"IngresoId=1520", "NovedadId=99", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<QToolButton>(view, "btEditar")->isVisibleTo(view));
    EXPECT_FALSE(at<TabSheet>(view, "tsAtencion")->TabVisible());

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=99"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SPECIALTYRECORDFORMSTOC"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}));
    closeForm(view);
}

} // namespace
} // namespace srf
