// The family-orientation attention: a new record from the admission's care programme
// (presets, earlier answers, the patient's own data, the default finality and cause), the
// eco-map page, the Zarit and family APGAR scores, the required values in their order,
// the save, a saved record's load (neighbourhoods first, the map restored) with the
// author and edit-time rules, the copy of the last record, and the view with its print.
#include "health/specialtyrecordforms/tests/FamilyRecordTesting.h"
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>
#include <QToolButton>

namespace srf {
namespace {

const QString kOFam = QStringLiteral("TfrmSpecialtyRecordFormsOFam");

const QStringList kProgramaColumns = {"ProgPyPId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S8", "NombreDiag", "TipoDiagId:S2"};
const QStringList kHistoriaColumns = {"HistoriaId:I", "CiudadId:S10", "NombreCiudad", "Direccion", "Telefono:S20", "BarrioId:I",
                                      "CodigoOcup:S10", "NombreOcup", "NivEducacion:S3", "GrupoEtnia:S3", "TipoSangre:S3"};

class OrientacionFamiliar : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        ASSERT_TRUE(kEcoMapaDouble);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S,CUC=S"));
        replyParams(ingreso(), {});
        replyPrograma({});
        reply("THospital.getBarriosXCiudad",
              Reply().table("result", {"BarrioId:I", "NombreBarrio"}, {{7, "SAN FERNANDO"}, {3, "EL PEÑON"}}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup", "NombreOcup"}, {{"2221", "ENFERMERA"}}));
        reply("TContable.getCiudad", Reply().table("result", {"CiudadId", "NombreCiudad"}, {{"76001", "CALI"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"Diagnostico", "NombreDiag"}, {{"Z630", "PROBLEMAS DE PAREJA"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(120));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0)
    {
        Reply r = admissionReply(ing, novedad, tiempoEvl);
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"01", "ACCIDENTE DE TRABAJO"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"08", "DETECCION DE ALTERACIONES"}, {"10", "NO APLICA"}});
        reply("THospital.getParamsFormSalida", withFechaSys(r));
    }
    // The care programme's reply: its row (none when empty), the patient's row and
    // the earlier answers.
    void replyPrograma(const QVariantList& programa)
    {
        Reply r;
        r.table("result", kProgramaColumns, programa.isEmpty() ? QList<QVariantList>() : QList<QVariantList>{programa});
        r.table("Historia", kHistoriaColumns,
                {{12, "76001", "CALI", "CL 5 # 10-20", "3001234567", 7, "2221", "ENFERMERA", "9", "6", "O+"}});
        r.table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                {{"nombrefam1", "PEDRO PEREZ", 0.0}, {"parentescofam1", "ESPOSO", 0.0}, {"zarit1", "3", 3.0}});
        reply("THospital.getProgramaPyPIngreso", r);
    }
    TfrmBase* openNew() { return open(kOFam, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "NovedadIn=88", "ItemId=4"}); }
    static void answer(TfrmBase* form, const QString& name, const QString& code)
    {
        at<TCheckGroup>(form, name)->setValue(code);
    }
    // Fills the values every record needs, the first `upTo` of them in the checks' order.
    void fillRequired(TfrmBase* form, int upTo = 99)
    {
        const struct {
            const char* control;
            const char* value;
            bool choice;
        } values[] = {{"Ocupacion", "2221", false},      {"NivelEducativo", "9", true},      {"EstadoCivil", "CA", true},
                      {"Procedencia", "URBANA", false},  {"Ciudad", "76001", false},         {"PertenenciaEtnica", "6", true},
                      {"NivelSocioeconomico", "3", true}, {"ConceptoMedico", "FAMILIA FUNCIONAL", false},
                      {"MotivoConsulta", "ORIENTACION", false}, {"FinalidadConsulta", "10", true},
                      {"CausaExtConsulta", "13", true},  {"DiagnosticoPpal", "Z630", false}, {"TipoDiagnostico", "1", true}};
        int n = 0;
        for (const auto& v : values) {
            if (n++ >= upTo)
                break;
            const QString error = v.choice ? choose(form, QString::fromLatin1(v.control), QString::fromLatin1(v.value))
                                           : typeInto(form, QString::fromLatin1(v.control), QString::fromUtf8(v.value));
            EXPECT_EQ(error, QString()) << v.control;
        }
    }
    // Empties the values a new record starts with, so the checks see them missing.
    void clearStart(TfrmBase* form)
    {
        for (const char* name : {"Ocupacion", "NivelEducativo", "PertenenciaEtnica", "Ciudad", "FinalidadConsulta",
                                 "CausaExtConsulta", "GrupoSanguineo"})
            FormControls::setValue(at<QWidget>(form, QString::fromLatin1(name)), QVariant());
    }
};

TEST_F(OrientacionFamiliar, ANewRecordStartsFromTheCareProgrammeAndThePatientsData)
{
    const struct {
        const char* name;
        QVariantList programa;
        const char* finalidad;
        const char* causa;
        const char* diagnostico;
    } cases[] = {
        {"programme presets", {5, "08", "01", "Z630", "PROBLEMAS DE PAREJA", "2"}, "08", "01", "Z630"},
        {"no programme", {}, "10", "13", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyPrograma(c.programa);
        clock.advanceSecs(120);
        const int from = sentMethods().size();
        TfrmBase* ofam = openNew();
        EXPECT_EQ(sentMethods(from), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormSalida",
                                                  "THospital.getProgramaPyPIngreso", "THospital.getBarriosXCiudad"}));
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=1520", "NovedadId=88", "ItemId=4"}));
        EXPECT_EQ(ofam->Caption(), QStringLiteral("Atención Básica Orientación Familiar"));
        EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "FinalidadConsulta")), QString::fromLatin1(c.finalidad));
        EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "CausaExtConsulta")), QString::fromLatin1(c.causa));
        EXPECT_EQ(at<LookupComboBox>(ofam, "DiagnosticoPpal")->Text(), QString::fromLatin1(c.diagnostico));
        // The patient's own data and the earlier answers.
        EXPECT_EQ(at<LookupComboBox>(ofam, "Ciudad")->Text(), QStringLiteral("76001"));
        EXPECT_EQ(at<Label>(ofam, "lbNombreCiudad")->text(), QStringLiteral("CALI"));
        EXPECT_EQ(items(ofam, "Barrio"), (QStringList{"EL PEÑON", "SAN FERNANDO"}));
        EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "Barrio")), QStringLiteral("7"));
        EXPECT_EQ(at<LookupComboBox>(ofam, "Ocupacion")->Text(), QStringLiteral("2221"));
        EXPECT_EQ(at<Label>(ofam, "NombreOcupacion")->text(), QStringLiteral("ENFERMERA"));
        EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "NivelEducativo")), QStringLiteral("9"));
        EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "GrupoSanguineo")), QStringLiteral("O+"));
        EXPECT_EQ(at<TextEdit>(ofam, "NombreFam1")->Text(), QStringLiteral("PEDRO PEREZ"));
        // Members 1 and 2 stand in the left column, 3 and 4 beside them on the right.
        QWidget* familia = at<QWidget>(ofam, "gbFamilia");
        const auto pos = [&](const char* name) { return at<QWidget>(ofam, name)->mapTo(familia, QPoint(0, 0)); };
        EXPECT_EQ(pos("NombreFam2").x(), pos("NombreFam1").x());
        EXPECT_GT(pos("ParentescoFam2").y(), pos("NombreFam2").y());
        EXPECT_GT(pos("NombreFam3").x(), pos("NombreFam1").x() + at<QWidget>(ofam, "NombreFam1")->width());
        EXPECT_EQ(pos("NombreFam3").y(), pos("NombreFam1").y());
        EXPECT_EQ(pos("ParentescoFam4").x(), pos("NombreFam3").x());
        EXPECT_EQ(pos("ParentescoFam4").y(), pos("ParentescoFam2").y());
        EXPECT_EQ(at<TCheckGroup>(ofam, "Zarit1")->value(), QStringLiteral("3"));

        // The map editor sits between the concept and the diagnoses, editable; the bar
        // "Consulta" shows with the copy of the last record.
        expectEcoMapaPage(*shell, ofam, QStringLiteral(" EcoMapa "), QStringLiteral("Concepto/Plan de manejo"),
                          QStringLiteral("Diagnóstico"));
        auto* pages = at<PageControl>(ofam, "pcAtencion");
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(at<QWidget>(ofam, "mnHistoria")->windowTitle(), QStringLiteral("Consulta"));
        EXPECT_TRUE(at<QWidget>(ofam, "mnHistoria")->isVisibleTo(ofam));
        EXPECT_TRUE(enabled(ofam, "acCopiarUltEvol"));
        EXPECT_TRUE(at<QWidget>(ofam, "ecomapa")->isHidden());
        closeForm(ofam);
    }
}

TEST_F(OrientacionFamiliar, TheFamilyApgarAndTheZaritTotalFollowEveryAnswer)
{
    TfrmBase* ofam = openNew();
    const ApgarCase apgar[] = {
        {"44440", "16", "Disfunción leve"},     {"44441", "17", "Funcionalidad normal"}, {"33330", "12", "Disfunción moderada"},
        {"33331", "13", "Disfunción leve"},     {"22221", "9", "Disfunción severa"},     {"22222", "10", "Disfunción moderada"},
        {"4444-", "0", ""},
    };
    expectApgar(ofam, apgar);

    // Zarit: no total while one item is missing; the sum once the last is answered.
    auto* total = at<CalcEdit>(ofam, "PuntajeZarit");
    for (int i = 1; i <= 21; ++i)
        answer(ofam, QStringLiteral("Zarit%1").arg(i), QStringLiteral("2"));
    EXPECT_EQ(total->editValue().toString(), QString());
    answer(ofam, QStringLiteral("Zarit22"), QStringLiteral("4"));
    EXPECT_EQ(total->editValue().toString(), QStringLiteral("46"));
    // A changed answer changes the sum; one taken back leaves the last total.
    answer(ofam, QStringLiteral("Zarit3"), QStringLiteral("0"));
    EXPECT_EQ(total->editValue().toString(), QStringLiteral("44"));
    answer(ofam, QStringLiteral("Zarit3"), QString());
    EXPECT_EQ(total->editValue().toString(), QStringLiteral("44"));
    closeForm(ofam);
}

TEST_F(OrientacionFamiliar, TheRequiredValuesAreCheckedInOrderThenTheRecordIsSaved)
{
    const char* const messagesInOrder[] = {
        "No se ha especificado la ocupación",           "No se ha especificado el nivel educativo",
        "No se ha especificado el estado civil",        "No se ha especificado la precedencia",
        "No se ha especificado la ciudad",              "No se ha especificado la pertenencia étnica",
        "No se ha especificado el nivel socioeconómico", "No se ha especificado el concepto médico",
        "No se ha especificado el motivo de la Consulta", "No se ha especificado la finalidad de la consulta",
        "No se ha especificado la causa externa de la consulta", "No se ha especificado el diagnóstico principal",
        "No se ha especificado el tipo de diagnóstico principal",
    };
    TfrmBase* ofam = openNew();
    for (int i = 0; i < int(std::size(messagesInOrder)); ++i) {
        SCOPED_TRACE(messagesInOrder[i]);
        clearStart(ofam);
        fillRequired(ofam, i);
        EXPECT_EQ(accept(ofam), QString::fromUtf8(messagesInOrder[i]));
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());

    // A server error leaves the form open with everything entered.
    reply("THospital.guardarNovedadForm", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    fillRequired(ofam);
    // The city typed again brings its neighbourhoods afresh: one is chosen again.
    EXPECT_EQ(choose(ofam, "Barrio", QStringLiteral("7")), QString());
    EXPECT_EQ(typeInto(ofam, "Intervencion", QStringLiteral("ORIENTACION A LA FAMILIA")), QString());
    EXPECT_NE(accept(ofam), QString());
    EXPECT_EQ(at<Memo>(ofam, "Intervencion")->Text(), QStringLiteral("ORIENTACION A LA FAMILIA"));

    // Saved: the map read first, the record's calls and parameters, the row handed back.
    reply("THospital.guardarNovedadForm", novedadGuardada(120));
    EcoMapaDouble::last->mapa = QStringLiteral("TUFQQS1GQU1JTElB");
    QPointer<TfrmBase> guard(ofam);
    EXPECT_EQ(accept(ofam), QString());
    fd::processEvents();
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    const StandInRequest save = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(save.param("FormId"), "164");
    EXPECT_EQ(save.param("NovedadIn"), "88");
    EXPECT_EQ(save.param("ItemId"), "4");
    QVariantMap datos;
    for (const QVariantMap& row : fd::tableRows(save.param("DatosForm")))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("ecomapa").toString(), QStringLiteral("TUFQQS1GQU1JTElB"));
    EXPECT_EQ(datos.value("ocupacion").toString(), QStringLiteral("2221"));
    EXPECT_EQ(datos.value("barrio").toString(), QStringLiteral("7"));
    EXPECT_EQ(datos.value("intervencion").toString(), QStringLiteral("ORIENTACION A LA FAMILIA"));
    EXPECT_EQ(results(kOFam), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(OrientacionFamiliar, UnknownOccupationsAndCitiesAreRefusedAsTheyAreLeft)
{
    TfrmBase* ofam = openNew();
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup", "NombreOcup"}, {}));
    EXPECT_EQ(typeInto(ofam, "Ocupacion", QStringLiteral("9999")), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(at<Label>(ofam, "NombreOcupacion")->text(), QString());
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId", "NombreCiudad"}, {}));
    reply("THospital.getBarriosXCiudad", Reply().table("result", {"BarrioId:I", "NombreBarrio"}, {{40, "CENTRO"}}));
    EXPECT_EQ(typeInto(ofam, "Ciudad", QStringLiteral("99999")), QStringLiteral("La ciudad especificada no es una ciudad válida"));
    // The neighbourhoods follow the code typed, refused or not.
    EXPECT_EQ(lastParams("THospital.getBarriosXCiudad"), QStringList{"CiudadId=99999"});
    EXPECT_EQ(items(ofam, "Barrio"), QStringList{"CENTRO"});
    closeForm(ofam);
}

TEST_F(OrientacionFamiliar, AnOccupationOrCityRefusedWhenTypedIsRefusedAgainOnSaving)
{
    TfrmBase* ofam = openNew();
    fillRequired(ofam);
    const struct {
        const char* control;
        const char* method;
        QStringList columns;
        const char* code;
        const char* refusal;
        const char* known;
    } cases[] = {
        {"Ocupacion", "TConsole.getOcupacionXCodigo", {"CodigoOcup", "NombreOcup"}, "9999",
            "La Ocupación especificada no es válida", "2221"},
        {"Ciudad", "TContable.getCiudad", {"CiudadId", "NombreCiudad"}, "99999",
            "La ciudad especificada no es una ciudad válida", "76001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        reply(c.method, Reply().table("result", c.columns, {}));
        EXPECT_EQ(
            typeInto(ofam, QString::fromLatin1(c.control), QString::fromLatin1(c.code)), QString::fromUtf8(c.refusal));
        EXPECT_EQ(accept(ofam), QString::fromUtf8(c.refusal));
        EXPECT_TRUE(calls("THospital.guardarNovedadForm").isEmpty());
        reply(c.method, Reply().table("result", c.columns, {{c.known, "CONOCIDO"}}));
        EXPECT_EQ(typeInto(ofam, QString::fromLatin1(c.control), QString::fromLatin1(c.known)), QString());
    }
    closeForm(ofam);
}

TEST_F(OrientacionFamiliar, ASavedRecordLoadsItsNeighbourhoodsFirstAndItsMap)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"ciudad", "76001"}, {"barrio", "3"}, {"conceptomedico", "FAMILIA EN CRISIS"},
                                                          {"ecomapa", "TUFQQS1HVUFSREFETw=="}, {"zarit1", "4"}, {"puntajezarit", "50"}}));
    const ModifyCase cases[] = {
        {"RUN=S,MED=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 29),
         "No se permite modificar La Atención Básica Orientación Familiar después de 30 min(s) de registrada"},
        {"RUN=S,MED=S,ACT=S", 40, 30, dateTime(2024, 3, 1, 8, 31), ""},
    };
    forEachModifyCase(
        cases, [this](const QVariantMap& novedad, double tiempoEvl) { replyParams(ingreso(), {with(novedad, {{"NovedadId", 97}})}, tiempoEvl); },
        [this] { return open(kOFam, {"IngresoId=1520", "NovedadId=97", "Operacion=1"}); },
        [this](TfrmBase* ofam) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=97"}));
            const QStringList sent = sentMethods();
            EXPECT_LT(sent.lastIndexOf("THospital.getNovedadDataForm"), sent.lastIndexOf("THospital.getBarriosXCiudad"));
            EXPECT_EQ(FormControls::valueText(at<QWidget>(ofam, "Barrio")), QStringLiteral("3"));
            EXPECT_EQ(at<Memo>(ofam, "ConceptoMedico")->Text(), QStringLiteral("FAMILIA EN CRISIS"));
            // The stored total stays as saved.
            EXPECT_EQ(at<CalcEdit>(ofam, "PuntajeZarit")->editValue().toString(), QStringLiteral("50"));
            EXPECT_EQ(EcoMapaDouble::last->ops, (QList<int>{SubForm::Enable, SubForm::Set}));
            EXPECT_EQ(EcoMapaDouble::last->mapa, QStringLiteral("TUFQQS1HVUFSREFETw=="));
            // This record's line is named as its memo.
            EXPECT_EQ(EcoMapaDouble::last->setLine, QStringLiteral("ecomapa"));
            EXPECT_TRUE(at<QWidget>(ofam, "mnHistoria")->isVisibleTo(ofam));
        });

    // A record saved without a map leaves the editor blank.
    reply("THospital.getNovedadDataForm", nameValueRows({{"conceptomedico", "SIN MAPA"}, {"ecomapa", ""}}));
    clock.advanceSecs(120);
    replyParams(ingreso(), {registro(97, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* ofam = open(kOFam, {"IngresoId=1520", "NovedadId=97", "Operacion=1"});
    EXPECT_EQ(EcoMapaDouble::last->ops, QList<int>{SubForm::Enable});
    closeForm(ofam);
}

TEST_F(OrientacionFamiliar, TheLastRecordIsCopiedOnceWhenThereIsOne)
{
    const struct {
        const char* name;
        QByteArray rows;
        const char* motivo;
        bool stillEnabled;
    } cases[] = {
        {"a last record", nameValueRows({{"motivoconsulta", "SEGUIMIENTO FAMILIAR"}, {"zarit2", "1"}}), "SEGUIMIENTO FAMILIAR", false},
        {"none", nameValueRows({}), "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getUltConsulta", c.rows);
        clock.advanceSecs(120);
        TfrmBase* ofam = openNew();
        EcoMapaDouble::last->ops.clear();
        messages.answerDialog(mrYes);
        EXPECT_TRUE(run(ofam, QStringLiteral("acCopiarUltEvol")));
        EXPECT_EQ(lastParams("THospital.getUltConsulta"), (QStringList{"IngresoId=1520", "FormId=164"}));
        EXPECT_EQ(at<Memo>(ofam, "MotivoConsulta")->Text(), QString::fromUtf8(c.motivo));
        EXPECT_EQ(enabled(ofam, "acCopiarUltEvol"), c.stillEnabled);
        EXPECT_EQ(EcoMapaDouble::last->ops, QList<int>{SubForm::Enable});
        closeForm(ofam);
    }
    // Without the right "CUC" there is no copy.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* ofam = openNew();
    EXPECT_FALSE(enabled(ofam, "acCopiarUltEvol"));
    EXPECT_FALSE(at<QToolButton>(ofam, "btnCopiarUltCns")->isVisibleTo(ofam));
    closeForm(ofam);
}

TEST_F(OrientacionFamiliar, TheViewIsReadOnlyWithItsSummaryAndPrintsTheMap)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"ecomapa", "TUFQQS1WSVNUQQ=="}, {"motivoconsulta", "ORIENTACION"}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{97, "CONSULTA"}}));
    permisos(QStringLiteral("RUN=S,MED=S,CUC=S"));
    replyParams(ingreso(), {registro(97, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 50)}})}, 30);
    TfrmBase* view = open(kOFam, {"IngresoId=1520", "NovedadId=97", "Operacion=6"});
    EXPECT_EQ(EcoMapaDouble::last->ops, (QList<int>{SubForm::Disable, SubForm::Set}));
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_FALSE(at<QWidget>(view, "mnHistoria")->isVisibleTo(view));
    EXPECT_TRUE(at<QWidget>(view, "pnMenu")->isVisibleTo(view));
    EXPECT_TRUE(at<Memo>(view, "MotivoConsulta")->isReadOnly());
    EXPECT_TRUE(at<TabSheet>(view, "tsAtencion")->TabVisible());
    EXPECT_EQ(at<TabSheet>(view, "tsAtencion")->Caption(), QStringLiteral("Resumen Atención"));

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=97"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SPECIALTYRECORDFORMSOFAM"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    ASSERT_EQ(ui.entries.back().pictures.count(QStringLiteral("ecomapa")), 1u);
    EXPECT_EQ(ui.entries.back().pictures.at(QStringLiteral("ecomapa")).pixelColor(10, 10), QColor(Qt::red));

    // The edit copy reopens the record under the chronic-disease module's name.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    const auto* editar = request(kOFam);
    ASSERT_NE(editar, nullptr);
    EXPECT_EQ(editar->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    closeForm(view);
}

} // namespace
} // namespace srf
