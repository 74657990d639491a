// The disability report: a new report's calls and what it saves (nothing required, any
// mix of disabilities), the diagnoses' names beside their own codes, the author and
// edit-time rules of a modification, the admission's state left alone, and the view's
// print.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QPointer>

namespace srf {
namespace {

const QString kCDis = QStringLiteral("TfrmSpecialtyRecordFormsCDis");

class Discapacidad : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", nameValueRows({{"historiaclin", "PACIENTE CON SECUELAS DE ACV"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(91));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoServicioColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
};

TEST_F(Discapacidad, ANewReportIsSavedWithWhateverWasWritten)
{
    // An admission no longer active still opens a new report.
    replyParams(ingreso({{"Estado", "SU"}, {"EnfoqueDif", "VCA"}}), {});
    TfrmBase* cdis = open(kCDis, {"Operacion=0", "IngresoId=1520", "TipoOrden=2"});
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormNovedad", "THospital.getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(cdis->Caption(), QStringLiteral("Informe de Discapacidad"));
    EXPECT_TRUE(at<QWidget>(cdis, "pnAceptar")->isVisibleTo(cdis));
    EXPECT_FALSE(at<QWidget>(cdis, "pnMenu")->isVisibleTo(cdis));
    EXPECT_EQ(at<Memo>(cdis, "HistoriaClin")->Text(), QStringLiteral("PACIENTE CON SECUELAS DE ACV"));
    // The header without the differential-approach note.
    EXPECT_EQ(at<Label>(cdis, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)  Femenino DE 33A 10M"));

    // Several kinds at once, "MULTIPLE" among them; nothing else given.
    at<Memo>(cdis, "HistoriaClin")->setText(QString());
    for (const char* name : {"DiscFisica", "DiscAuditiva", "DiscMultiple"})
        at<QCheckBox>(cdis, QString::fromLatin1(name))->setChecked(true);
    QPointer<TfrmBase> guard(cdis);
    EXPECT_EQ(accept(cdis), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadForm").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    const StandInRequest save = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(save.param("FormId"), "153");
    EXPECT_EQ(save.param("Operacion"), "0");
    const QString datos = save.param("DatosForm");
    for (const char* variable : {"discfisica", "discmental", "discauditiva", "discmultiple", "historiaclin", "diagnosticoppal"})
        EXPECT_TRUE(datos.contains(QString::fromLatin1(variable))) << variable;
    EXPECT_EQ(results(kCDis), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());

    // A server error leaves the report open as it was.
    reply("THospital.guardarNovedadForm", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    cdis = open(kCDis, {"Operacion=0", "IngresoId=1520"});
    at<QCheckBox>(cdis, "DiscVisual")->setChecked(true);
    EXPECT_NE(accept(cdis), QString());
    EXPECT_TRUE(at<QCheckBox>(cdis, "DiscVisual")->isChecked());
    closeForm(cdis);
}

TEST_F(Discapacidad, EachDiagnosisShowsItsNameBesideItsOwnCode)
{
    reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"},
                                                    {{"G819", "HEMIPLEJIA NO ESPECIFICADA", 1}}));
    TfrmBase* cdis = open(kCDis, {"Operacion=0", "IngresoId=1520"});
    EXPECT_EQ(typeInto(cdis, "DiagnosticoRel2", QStringLiteral("G819")), QString());
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=G819"});
    EXPECT_EQ(at<Label>(cdis, "NomDiagnosticoRel2")->text(), QStringLiteral("HEMIPLEJIA NO ESPECIFICADA"));
    EXPECT_EQ(at<Label>(cdis, "NomDiagnosticoPpal")->text(), QString());
    // No public-health notice.
    EXPECT_TRUE(messages.texts().isEmpty());

    // An unknown code is refused on its editor; an empty one leaves its name as it was.
    reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag"}, {}));
    EXPECT_EQ(typeInto(cdis, "DiagnosticoPpal", QStringLiteral("X999")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    const int asked = int(calls("THospital.getDiagnostico").size());
    EXPECT_EQ(typeInto(cdis, "DiagnosticoRel2", QString()), QString());
    EXPECT_EQ(int(calls("THospital.getDiagnostico").size()), asked);
    EXPECT_EQ(at<Label>(cdis, "NomDiagnosticoRel2")->text(), QStringLiteral("HEMIPLEJIA NO ESPECIFICADA"));
    closeForm(cdis);
}

TEST_F(Discapacidad, OnlyTheAuthorModifiesAndOnlyWithinTheEditTime)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"historiaclin", "SECUELAS MOTORAS"}, {"discmental", "SI"}}));
    const ModifyCase cases[] = {
        {"RUN=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,ACT=S", 40, 0, QVariant(), ""},
        // The lock holds for a user with "ACT" too.
        {"RUN=S,ACT=S", 40, 30, dateTime(2024, 3, 1, 8, 29),
         "No se permite modificar Informe de Discapacidad después de 30 min(s) de registrada"},
        {"RUN=S", 15, 30, dateTime(2024, 3, 1, 8, 31), ""},
        {"RUN=S", 15, 0, dateTime(2024, 2, 1, 8, 0), ""},
    };
    forEachModifyCase(
        cases, [this](const QVariantMap& novedad, double tiempoEvl) { replyParams(ingreso(), {with(novedad, {{"NovedadId", 91}})}, tiempoEvl); },
        [this] { return open(kCDis, {"IngresoId=1520", "NovedadId=91", "Operacion=1", "FormId=153"}); },
        [this](TfrmBase* cdis) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
            EXPECT_EQ(at<Memo>(cdis, "HistoriaClin")->Text(), QStringLiteral("SECUELAS MOTORAS"));
            EXPECT_TRUE(at<QCheckBox>(cdis, "DiscMental")->isChecked());
            EXPECT_FALSE(at<QCheckBox>(cdis, "DiscFisica")->isChecked());
            // Loading looks no diagnosis up.
            EXPECT_TRUE(calls("THospital.getDiagnostico").isEmpty());
        });
}

TEST_F(Discapacidad, TheViewPrintsTheReport)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"historiaclin", "SECUELAS MOTORAS"}}));
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    replyParams(ingreso({{"Estado", "SU"}}), {registro(91, 40, dateTime(2024, 3, 1, 8, 0))});
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* view = open(kCDis, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<QWidget>(view, "pnMenu")->isVisibleTo(view));
    EXPECT_TRUE(at<Memo>(view, "HistoriaClin")->isReadOnly());
    EXPECT_FALSE(at<TabSheet>(view, "tsAtencion")->TabVisible());
    // Printing needs no right; designing needs "DSG".
    EXPECT_TRUE(enabled(view, "acImprimir"));
    EXPECT_TRUE(enabled(view, "acPreliminar"));
    EXPECT_FALSE(enabled(view, "acDiseno"));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SPECIALTYRECORDFORMSCDIS"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    closeForm(view);
}

} // namespace
} // namespace srf
