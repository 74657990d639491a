// The psychology consultation: a new record's calls, defaults and the last vital signs
// copied (each sign read locked), the checks in their order (the server's required
// fields among them, the signs by age unless waived by the service's box), the save's
// parameters and attention time, the gestations, the author and edit-time rules, and
// the view's rights and print.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>
#include <QPointer>

namespace srf {
namespace {

const QString kPsic = QStringLiteral("TfrmSpecialtyRecordFormsPsic");

const QStringList kLecturaColumns = {"Peso:F",     "Talla:F",    "IndiceMC:F",   "Temperatura:F", "FrecCard:I",
                                    "FrecResp:I", "PresSist:I", "PresDias:I",   "Oximetria:F",   "NombreUsr:S60",
                                    "ModificaId:I", "CodigoUsr:S10"};
const QStringList kZonaColumns = {"Codigo:S8", "Nombre:S120"};

class Psicologia : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData", nameValueRows({{"diagnosticoppal", "F412"}}));
        reply("THospital.getHistoriaData", nameValueRows({{"conquienvive", "CON SU MADRE"}, {"peso", "61"}, {"talla", "158"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"F412", "TRASTORNO MIXTO", 1}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(95));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0,
                     const QList<QVariantList>& signos = {}, const QList<QVariantList>& campos = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoServicioColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        r.table("CamposForm", {"NombreVar:S40", "Obligatorio:S1", "msjError:S120"}, campos);
        r.table("Sistema", kZonaColumns, {{"01", "NEUROLOGICO"}});
        r.table("Zonas", kZonaColumns, {{"11", "CABEZA"}});
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"01", "ACCIDENTE DE TRABAJO"}, {"02", "ACCIDENTE DE TRANSITO"},
                                                           {"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        reply("THospital.getParamsFormConsulta", r.table("SignosVitales", kLecturaColumns, signos));
    }
    TfrmBase* openNew() { return open(kPsic, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    // A new record with every value the save asks for.
    TfrmBase* openComplete()
    {
        TfrmBase* psic = openNew();
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "ANSIEDAD"}, {"Temperatura", 36.5}, {"FrecuenciaCard", 72},
            {"PresionArtS", 110},          {"PresionArtD", 70},
        };
        for (const auto& [name, value] : values)
            EXPECT_EQ(typeInto(psic, QString::fromLatin1(name), value), QString()) << name;
        EXPECT_EQ(choose(psic, "TipoDiagnostico", QStringLiteral("1")), QString());
        answer(psic, "Alergico", "NO");
        return psic;
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromLatin1(name))->editValue().toString();
    }
    static void answer(TfrmBase* form, const char* name, const char* code)
    {
        at<TCheckGroup>(form, QString::fromLatin1(name))->setValue(QString::fromLatin1(code));
    }
};

TEST_F(Psicologia, ANewRecordStartsFromThePreviousOneAndTheLastSigns)
{
    // Weight read, temperature read as 0, saturation not read.
    replyParams(ingreso({{"EnfoqueDif", "9S"}, {"SexoMF", "M"}}), {}, 0,
                {{70.0, 165.0, 25.71, 0.0, 80, 18, 120, 80, QVariant(), "ENF. LAURA DIAZ", 33, "LD"}});
    TfrmBase* psic = openNew();
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsulta", "THospital.getIngresoData",
                                          "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=142"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmSpecialtyRecordFormsPsic"}));
    EXPECT_EQ(psic->Caption(), QStringLiteral("Consulta Psicología"));
    // The event's hour beside its date, under the date's caption.
    QWidget* ocurrencia = at(psic, "FechaOcurrencia");
    QWidget* hora = at(psic, "FechaOcurrenciaHora");
    ASSERT_NE(FormControls::labelOf(ocurrencia), nullptr);
    EXPECT_EQ(FormControls::labelOf(ocurrencia)->text(), QStringLiteral("Fecha y Hora de la Ocurrencia * :"));
    EXPECT_EQ(FormControls::labelOf(hora), nullptr);
    EXPECT_EQ(hora->parentWidget(), ocurrencia->parentWidget());
    EXPECT_EQ(at<Label>(psic, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)  Masculino DE 33A 10M"));
    EXPECT_EQ(at<Memo>(psic, "ConQuienVive")->Text(), QStringLiteral("CON SU MADRE"));
    EXPECT_EQ(at<LookupComboBox>(psic, "DiagnosticoPpal")->Text(), QStringLiteral("F412"));
    EXPECT_EQ(DataEditor::of(at(psic, "FinalidadConsulta"))->editValue().toString(), QStringLiteral("10"));
    EXPECT_EQ(DataEditor::of(at(psic, "CausaExtConsulta"))->editValue().toString(), QStringLiteral("13"));
    EXPECT_EQ(at<TCheckGroup>(psic, "CancerCervix")->Value(), QStringLiteral("NA"));
    EXPECT_TRUE(at<QWidget>(psic, "gbGestacion")->isHidden());
    // The reading over the previous record's values, the index as read.
    const struct {
        const char* control;
        const char* value;
        bool open;
    } signos[] = {{"Peso", "70", false},         {"Talla", "165", false},        {"IMC", "25.71", false},
                  {"Temperatura", "0", true},    {"FrecuenciaCard", "80", false}, {"PresionArtD", "80", false},
                  {"SaturacionOxi", "", true},   {"FrecuenciaResp", "18", false}};
    for (const auto& s : signos) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(number(psic, s.control), QString::fromLatin1(s.value));
        if (qstrcmp(s.control, "IMC") != 0)
            EXPECT_EQ(at<QWidget>(psic, QString::fromLatin1(s.control))->isEnabled(), s.open);
    }
    EXPECT_EQ(at<TextEdit>(psic, "NomUsuVitales")->Text(), QStringLiteral("ENF. LAURA DIAZ"));
    EXPECT_EQ(at<TextEdit>(psic, "UsuarioIdVit")->Text(), QStringLiteral("33"));
    // Outside the emergency service only the teleconsultation box is offered.
    EXPECT_FALSE(at<QWidget>(psic, "SinSignos")->isHidden());
    EXPECT_TRUE(at<QWidget>(psic, "chSinSignos")->isHidden());
    // The attention time stays the server's without "ACT"; the laboratory item has no action.
    EXPECT_FALSE(at<QWidget>(psic, "dbHoraAtn")->isEnabled());
    EXPECT_TRUE(at<QWidget>(psic, "mnHistoria")->isVisibleTo(psic));
    EXPECT_TRUE(enabled(psic, "acHistoria"));
    EXPECT_FALSE(enabled(psic, "acLaboratorio"));
    EXPECT_EQ(dataset(psic, "tbNovedad")->FieldByName(QStringLiteral("FechaAtn"))->AsDateTime(), dateTime(2024, 3, 1, 9, 0));
    closeForm(psic);

    // In the emergency service the other box; without a reading every sign is open.
    replyParams(ingreso({{"TipoSerId", "U"}}), {});
    psic = openNew();
    EXPECT_FALSE(at<QWidget>(psic, "chSinSignos")->isHidden());
    EXPECT_TRUE(at<QWidget>(psic, "SinSignos")->isHidden());
    EXPECT_FALSE(at<QWidget>(psic, "gbGestacion")->isHidden());
    EXPECT_EQ(number(psic, "Peso"), "61");
    EXPECT_TRUE(at<QWidget>(psic, "Peso")->isEnabled());
    closeForm(psic);
}

TEST_F(Psicologia, EachCheckStopsTheSaveOnItsControl)
{
    replyParams(ingreso(), {}, 0, {}, {{"Religion", "S", "No se ha especificado la religión"}, {"NoExiste", "S", "Nunca"},
                                      {"Paraclinicos", "N", "Nunca"}});
    struct Case {
        const char* control;
        QVariant value;   // invalid: the choice cleared
        const char* message;
    } cases[] = {
        {"MotivoConsulta", QString(), "No se ha especificado el motivo de la Consulta"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", QString(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"Alergico", QString(), "No se ha especificado si el paciente es alérgico"},
        {"Alergico", QStringLiteral("SI"), "No se ha especificado el antecedente alergico"},
        {"Religion", QString(), "No se ha especificado la religión"},
        {"Temperatura", 0, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FrecuenciaCard", 0, "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"PresionArtS", 0, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"PresionArtD", 0, "No se ha especificado un valor para la Presión Arterial (Diástole)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + s(c.value.toString()));
        TfrmBase* psic = openComplete();
        EXPECT_EQ(typeInto(psic, "Religion", QStringLiteral("CATOLICA")), QString());
        if (qstrcmp(c.control, "Alergico") == 0)
            at<TCheckGroup>(psic, "Alergico")->setValue(c.value.toString());
        else
            DataEditor::of(at(psic, QString::fromLatin1(c.control)))->setEditValue(c.value);
        EXPECT_EQ(accept(psic), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
        closeForm(psic);
    }

    // At 14 the pressures are not asked; the waiver box lifts every sign.
    const struct {
        QDateTime nacimiento;
        bool waived;
    } sinPresion[] = {{dateTime(2009, 6, 1), false}, {dateTime(1990, 5, 10), true}};
    for (const auto& c : sinPresion) {
        replyParams(ingreso({{"FechaNac", c.nacimiento}}), {});
        TfrmBase* psic = openComplete();
        for (const char* name : {"PresionArtS", "PresionArtD"})
            DataEditor::of(at(psic, QString::fromLatin1(name)))->setEditValue(0);
        if (c.waived) {
            DataEditor::of(at(psic, "Temperatura"))->setEditValue(0);
            at<CheckBox>(psic, "SinSignos")->setChecked(true);
        }
        EXPECT_EQ(accept(psic), QString());
        fd::processEvents();
    }
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 2);
}

TEST_F(Psicologia, AnAbnormalSystemWithoutAnnotationAbandonsTheSave)
{
    TfrmBase* psic = openComplete();
    TClientDataSet* sistema = dataset(psic, "tbSistema");
    sistema->First();
    sistema->Edit();
    sistema->FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO"));
    sistema->Post();
    EXPECT_EQ(accept(psic), QStringLiteral("No se ha especificado una anotación para el sistema NEUROLOGICO, encontrado como ANORMAL"));
    EXPECT_EQ(at<PageControl>(psic, "pcAtencion")->ActivePage(), at(psic, "tsSistema"));
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
    closeForm(psic);
}

TEST_F(Psicologia, ASystemOrAZoneMarkedNotApplicableNeedsNoAnnotation)
{
    TfrmBase* psic = openComplete();
    for (const char* name : {"RevisionSistema", "ExamenFisico"}) {
        auto* grid = at<GridView>(psic, QString::fromLatin1(name));
        GridColumn* na = grid->columnByName(QStringLiteral("colNA"));
        ASSERT_NE(na, nullptr) << name;
        EXPECT_EQ(na->Caption(), QStringLiteral("No Aplica"));
        EXPECT_EQ(na->Index(), grid->columnByName(QStringLiteral("colNO"))->Index() + 1) << name;
        grid->focusRecNo(1);
        ASSERT_TRUE(grid->toggleCheck(grid->focusedSourceRow(), na)) << name;
    }
    EXPECT_EQ(text(dataset(psic, "tbSistema"), "Indicador"), QStringLiteral("NA"));
    QPointer<TfrmBase> guard(psic);
    EXPECT_EQ(accept(psic), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").last().param("Sistema").contains("\"NA\""));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(Psicologia, TheSaveSendsTheRecordAndItsGrids)
{
    // With "ACT" the attention time is the user's and is the one sent.
    permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S,PRN=S,ACT=S"));
    TfrmBase* psic = openComplete();
    auto* hora = at<DateTimeEdit>(psic, "dbHoraAtn");
    EXPECT_TRUE(hora->isEnabled());
    hora->setEditValue(dateTime(2024, 3, 1, 7, 30));
    // The gestations leave out the live and dead births and the macrosomic ones; the live births stay as typed.
    const std::pair<const char*, int> conteos[] = {{"PartosNormal", 2}, {"Cesarias", 1}, {"Mortinatos", 1},
                                                   {"PartosMuertos", 1}, {"PartosVivos", 2}, {"Macrosomicos", 1}};
    for (const auto& [name, n] : conteos)
        EXPECT_EQ(typeInto(psic, QString::fromLatin1(name), n), QString()) << name;
    EXPECT_EQ(number(psic, "Gestaciones"), "4");
    EXPECT_EQ(number(psic, "PartosVivos"), "2");
    // The route's notes are open only while the route is activated.
    EXPECT_FALSE(at<QWidget>(psic, "ActivarRutaNotas")->isEnabled());
    answer(psic, "ActivarRuta", "SI");
    EXPECT_TRUE(at<QWidget>(psic, "ActivarRutaNotas")->isEnabled());

    QPointer<TfrmBase> guard(psic);
    EXPECT_EQ(accept(psic), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm", "Fisico",
                           "Sistema"}));
    const StandInRequest save = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(save.param("FormId"), "142");
    EXPECT_EQ(save.param("FechaIni"), QString::number(naive::toUnixSeconds(dateTime(2024, 3, 1, 7, 30))));
    EXPECT_TRUE(save.param("DatosForm").contains("gestaciones"));
    EXPECT_EQ(results(kPsic), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(Psicologia, AnAccidentShowsTheEventAndItsCondition)
{
    TfrmBase* psic = openComplete();
    EXPECT_FALSE(at<QWidget>(psic, "GrupoViolencia")->isVisibleTo(psic));
    EXPECT_FALSE(at<QWidget>(psic, "CondEspecialV")->isVisibleTo(psic));
    EXPECT_EQ(choose(psic, "CausaExtConsulta", QStringLiteral("02")), QString());
    EXPECT_TRUE(at<QWidget>(psic, "GrupoViolencia")->isVisibleTo(psic));
    EXPECT_TRUE(at<QWidget>(psic, "CondEspecialV")->isVisibleTo(psic));
    EXPECT_EQ(accept(psic), QStringLiteral("No se ha especificado la Fecha y Hora de la ocurrencia del Evento"));
    EXPECT_EQ(choose(psic, "CausaExtConsulta", QStringLiteral("01")), QString());
    EXPECT_FALSE(at<QWidget>(psic, "GrupoViolencia")->isVisibleTo(psic));
    EXPECT_EQ(accept(psic), QString());
}

TEST_F(Psicologia, OnlyTheAuthorModifiesAndOnlyWithinTheEditTime)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "DUELO"}}));
    const ModifyCase cases[] = {
        {"RUN=S,MED=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, 0, QVariant(), ""},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 29),
         "No se permite modificar Consulta Psicología después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 31), ""},
    };
    forEachModifyCase(
        cases, [this](const QVariantMap& novedad, double tiempoEvl) { replyParams(ingreso(), {with(novedad, {{"NovedadId", 95}})}, tiempoEvl); },
        [this] { return open(kPsic, {"IngresoId=1520", "NovedadId=95", "Operacion=1"}); },
        [this](TfrmBase* psic) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=95"}));
            EXPECT_EQ(at<Memo>(psic, "MotivoConsulta")->Text(), QStringLiteral("DUELO"));
        });
}

TEST_F(Psicologia, TheViewPrintsWithItsRights)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "DUELO"}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NotaId:I", "Nota"}, {{1, "NOTA"}}));
    // An admission that is not active opens in view mode.
    replyParams(ingreso({{"Estado", "SU"}}), {registro(95, 40, dateTime(2024, 3, 1, 8, 0))});
    permisos(QStringLiteral("RUN=S,MED=S,MES=S"));
    TfrmBase* view = open(kPsic, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<TabSheet>(view, "tsAtencion")->TabVisible());
    EXPECT_EQ(at<TabSheet>(view, "tsAtencion")->Caption(), QStringLiteral("Resumen Atención"));
    // Without "PRN" neither print nor preview; co-responsibility for another's record.
    EXPECT_FALSE(enabled(view, "acImprimir"));
    EXPECT_FALSE(enabled(view, "acPreliminar"));
    EXPECT_FALSE(enabled(view, "acEditar"));
    EXPECT_TRUE(enabled(view, "acResponsable"));
    closeForm(view);

    permisos(QStringLiteral("RUN=S,PRN=S"));
    clock.advanceSecs(120);
    view = open(kPsic, {"IngresoId=1520", "NovedadId=95", "Operacion=6"});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=95"}));
    EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SPECIALTYRECORDFORMSPSIC"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico", "Detalle", "Notas"}));
    closeForm(view);
}

} // namespace
} // namespace srf
