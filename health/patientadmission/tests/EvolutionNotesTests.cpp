// The evolutions of an episode: the list (its groups, texts and order, when a new or a
// selected evolution may be opened and how the catalogue's form opens, its print) and
// the three evolution-style notes: the evolution (pre-filling, the concept's text rule,
// the checks in order, ownership and edit time, the copy of the last one), the
// inter-consultation and the gynaecological consultation, each by its differences.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QToolButton>

namespace padm {
namespace evolution_notes {

const QString kEvls = QStringLiteral("TfrmPatientAdmissionEvls");
const QString kEvol = QStringLiteral("TfrmPatientAdmissionEvol");
const QString kICns = QStringLiteral("TfrmPatientAdmissionICns");
const QString kEvGn = QStringLiteral("TfrmPatientAdmissionEvGn");

const QStringList kEvolucionColumns = {"NovedadId:I",  "FormId:I",   "TipoOrden:S1", "FechaAtn:D",   "NombreUsr:S80",
                                       "Diagnostico:M", "HallazgosSub:M", "Objetivo:M", "ApoyoDx:M",   "Analisis:M",
                                       "EstadoActual:M", "ConceptoMedico:M", "PlanManejo:M"};

QVariantMap evolucion(int id, int formId, const QDateTime& fecha, const QVariantMap& more = {})
{
    QVariantMap r{{"NovedadId", id}, {"FormId", formId}, {"FechaAtn", fecha}, {"NombreUsr", "DR LUIS PEREZ"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray evoluciones(const QVariantMap& ingreso, const QList<QVariantMap>& rows)
{
    Reply r;
    r.member("result", rowsJson(kEvolucionColumns, rows));
    return r.member("Ingreso", rowsJson(kHubIngresoColumns, {ingreso}));
}

QByteArray catalogo(const QString& library, const QString& cls)
{
    return Reply().table("result", {"FormId:I", "bplFile:S40", "ClassForm:S60"}, {{10, library, cls}});
}

// The last vital-sign reading: Peso, Talla, IndiceMC, Temperatura, FrecCard, FrecResp, PresSist, PresDias.
QList<QVariantList> lectura(double peso, double talla, double imc, double temp)
{
    return {{peso, talla, imc, temp, 80.0, 18.0, 120.0, 80.0}};
}

class EvolutionNotes : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S,CUC=S,ACT=S"));
        replyParams(hubIngreso(), {});
        reply("THospital.getIngresoData",
              datosForm({{"diagnosticoppal", "R10"}, {"nomdiagnosticoppal", "DOLOR ABDOMINAL"}, {"tipodiagnostico", "2"},
                         {"diagnosticorel1", "K29"}, {"nomdiagnosticorel1", "GASTRITIS"}, {"temperatura", "38"},
                         {"peso", "61"}, {"talla", "160"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"GASTRITIS", 1}}));
        reply("THospital.guardarEvolucion", novedadGuardada(701, 10));
        reply("THospital.getNovedadDataForm", datosForm({{"conceptomedico", "PACIENTE ESTABLE"}}));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                     const QList<QVariantList>& signos = {}, const QDateTime& sys = dateTime(2024, 3, 1, 9, 0))
    {
        reply("THospital.getParamsFormSalida", formParams(ingreso, novedad, sys, tiempoEvl, signos));
    }
    static QString value(QObject* form, const char* name)
    {
        return DataEditor::of(at<QWidget>(form, QString::fromLatin1(name)))->editValue().toString();
    }
    // What a new note lacks to be saved.
    static void completar(QObject* form, const QString& concepto = QStringLiteral("PACIENTE ESTABLE"))
    {
        EXPECT_EQ(typeInto(form, "ConceptoMedico", concepto), QString());
        EXPECT_EQ(choose(form, "FinalidadConsulta", QStringLiteral("10")), QString());
        EXPECT_EQ(choose(form, "CausaExtConsulta", QStringLiteral("13")), QString());
    }
    static QVariantMap datosEnviados(const StandInRequest& r)
    {
        QVariantMap out;
        for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
            out.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        return out;
    }
    // The preview's design and datasets.
    std::pair<QString, QStringList> preview(TfrmBase* form)
    {
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool ran = fd::trigger(form, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        if (!ran || ui.entries.empty())
            return {QString(), {}};
        return {ui.entries.back().design, ui.entries.back().dataSets};
    }
};

// ---------------------------------------------------------------- the list

TEST_F(EvolutionNotes, TheListAsksEveryKindForTheMedicalOneAndGroupsThem)
{
    const QDateTime hora = dateTime(2024, 3, 1, 10, 0);
    reply("THospital.getEvolucionesAtencion",
          evoluciones(hubIngreso({{"ConsultaId", 88}}),
                      {evolucion(1, 16, hora, {{"EstadoActual", "MEJOR MOVILIDAD"}}),
                       evolucion(2, 10, hora.addSecs(600), {{"ConceptoMedico", "ESTABLE"}, {"PlanManejo", "ALTA"}}),
                       evolucion(3, 10, hora.addSecs(-600), {{"TipoOrden", "E"}, {"ConceptoMedico", "VALORADO POR CIRUGIA"}}),
                       evolucion(4, 15, hora.addSecs(-1200), {{"Diagnostico", "DOLOR"}, {"Analisis", "MEJORIA"}}),
                       evolucion(5, 130, hora.addSecs(-60), {{"ConceptoMedico", "CONTROL PRENATAL"}})}));
    const struct {
        int formId;
        const char* sent;
        const char* caption;
    } cases[] = {{10, "FormId=0", " Evoluciones Médicas "},
                 {15, "FormId=15", " Evoluciones Intrahospitalarias "},
                 {16, "FormId=16", " Evoluciones del Fisioterapeuta "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formId);
        TfrmBase* list = open(kEvls, {"IngresoId=1520", "AtencionId=1", "FormId=" + QString::number(c.formId)});
        ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParams("THospital.getEvolucionesAtencion"),
                  (QStringList{"IngresoId=1520", "AtencionId=1", QString::fromLatin1(c.sent)}));
        EXPECT_EQ(at<TabSheet>(list, "tsEvolucion")->Caption(), QString::fromUtf8(c.caption));
        list->Close(mrCancel);
        fd::processEvents();
    }

    TfrmBase* list = open(kEvls, {"IngresoId=1520", "AtencionId=1", "FormId=10"});
    TClientDataSet* rows = dataset(list, "tbDetalle");
    QStringList order;
    for (rows->First(); !rows->Eof(); rows->Next())
        order << text(rows, "TipoEvol") + QLatin1Char(':') + text(rows, "NovedadId");
    // Grouped by kind, each group by date; intrahospital evolutions with the medical ones.
    EXPECT_EQ(order, (QStringList{"CI:3", "EM:4", "EM:5", "EM:2", "FT:1"}));
    ASSERT_TRUE(rows->Locate(QStringLiteral("NovedadId"), 2));
    EXPECT_EQ(text(rows, "NombreCalc"), QStringLiteral("CONCEPTO MÉDICO: ESTABLE\rPLAN DE MANEJO: ALTA"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("NovedadId"), 4));
    EXPECT_EQ(text(rows, "NombreCalc"), QStringLiteral("DIAGNOSTICO: DOLOR\rANALISIS: MEJORIA"));
    auto* grid = at<GridView>(list, "tvEvolucion");
    EXPECT_EQ(grid->recordCount(), 5);
    EXPECT_TRUE(grid->isGrouped());
}

TEST_F(EvolutionNotes, TheListsActionsFollowTheAdmissionAndTheRight)
{
    const struct {
        const char* rights;
        const char* estado;
        int consulta;
        const char* servicio;
        bool nuevo, editar;
    } cases[] = {
        {"RUN=S,MED=S", "AC", 88, "U", true, true},   {"RUN=S,MED=S", "AC", 0, "C", true, false},
        {"RUN=S,MED=S", "AC", 0, "K", true, false},   {"RUN=S,MED=S", "AC", 0, "U", false, false},
        {"RUN=S,MED=S", "CE", 88, "U", false, false}, {"RUN=S", "AC", 88, "U", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado + " " + std::to_string(c.consulta) + " " + c.servicio);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        reply("THospital.getEvolucionesAtencion",
              evoluciones(hubIngreso({{"Estado", c.estado}, {"ConsultaId", c.consulta}, {"TipoSerId", c.servicio}}),
                          {evolucion(2, 10, dateTime(2024, 3, 1, 10, 0))}));
        TfrmBase* list = open(kEvls, {"IngresoId=1520", "AtencionId=1", "FormId=10"});
        EXPECT_EQ(enabled(list, "acNuevo"), c.nuevo);
        EXPECT_EQ(enabled(list, "acEditar"), c.editar);
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(EvolutionNotes, TheListOpensTheCataloguesFormWithItsOwnCallback)
{
    reply("THospital.getEvolucionesAtencion",
          evoluciones(hubIngreso({{"ConsultaId", 88}}), {evolucion(2, 15, dateTime(2024, 3, 1, 10, 0))}));
    bool told = false;
    QStringList heard;
    StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("AtencionId=1"), QStringLiteral("FormId=10")};
    TfrmBase* list = shell->openForm(QString::fromLatin1(kLibrary), kEvls, true, &lines,
                                     [&](QObject*, StringList& r) {
                                         told = true;
                                         for (int i = 0; i < r.count(); ++i)
                                             heard << r[i];
                                     });
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));

    reply("THospital.getFormularioXFormId", catalogo(QString::fromLatin1(kLibrary), kEvol));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getFormularioXFormId"), QStringList{"FormId=10"});
    const auto* nueva = &shell->requests().last();
    ASSERT_EQ(nueva->className, kEvol);
    EXPECT_EQ(nueva->params, (QStringList{"IngresoId=1520", "AtencionId=1", "NovedadId=2", "FormId=10", "Operacion=0"}));
    EXPECT_TRUE(nueva->sameForm);
    EXPECT_TRUE(nueva->hasFinish);
    // The evolution saved: whoever opened the list hears it, "Operacion" then "Novedad".
    QPointer<TfrmBase> evol = nueva->form;
    ASSERT_FALSE(evol.isNull()) << s(messages.texts().join('\n'));
    completar(evol);
    EXPECT_EQ(accept(evol), QString());
    fd::processEvents();
    EXPECT_TRUE(told);
    EXPECT_EQ(heard.value(0), QStringLiteral("Operacion=0"));
    EXPECT_EQ(heard.value(1).section(QLatin1Char('='), 0, 0), QStringLiteral("Novedad"));

    // Modifying looks up the selected evolution's form type.
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getFormularioXFormId"), QStringList{"FormId=15"});
    EXPECT_EQ(shell->requests().last().params.last(), QStringLiteral("Operacion=1"));

    // A form type the catalogue lacks, and a class that is no clinical event form.
    messages.clear();
    reply("THospital.getFormularioXFormId", Reply().table("result", {"FormId:I", "bplFile:S40", "ClassForm:S60"}, {}));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("El Formulario especificado no fue encontrado"));
    messages.clear();
    const int before = int(shell->requests().size());
    reply("THospital.getFormularioXFormId", catalogo(QString::fromLatin1(kLibrary), QStringLiteral("TfrmPatientAdmissionView")));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_FALSE(messages.texts().isEmpty());
    for (int i = before; i < int(shell->requests().size()); ++i)
        EXPECT_TRUE(shell->requests()[i].form.isNull());
}

TEST_F(EvolutionNotes, TheListPrintsItsRows)
{
    reply("THospital.getEvolucionesAtencion",
          evoluciones(hubIngreso(), {evolucion(2, 10, dateTime(2024, 3, 1, 10, 0), {{"ConceptoMedico", "ESTABLE"}})}));
    TfrmBase* list = open(kEvls, {"IngresoId=1520", "AtencionId=1", "FormId=10"});
    const auto [design, datasets] = preview(list);
    EXPECT_EQ(design, QStringLiteral("PATIENTADMISSIONEVLS"));
    EXPECT_EQ(datasets, (QStringList{"Ingreso", "Empresa", "Evolucion"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

// ---------------------------------------------------------------- the evolution

TEST_F(EvolutionNotes, ANewEvolutionStartsFromTheAdmissionAndTheLastReading)
{
    const struct {
        const char* what;
        QList<QVariantList> signos;
        const char* peso;
        const char* talla;
        const char* imc;
    } cases[] = {
        {"a full reading", lectura(70, 175, 22.86, 36.5), "70", "175", "22.86"},
        {"no weight nor height", lectura(0, 0, 0, 36.5), "61", "160", "23.83"},
        {"no reading", {}, "61", "160", "23.83"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyParams(hubIngreso(), {}, 0, c.signos);
        TfrmBase* evol = open(kEvol, {"IngresoId=1520", "NovedadId=77", "Operacion=0", "FormId=15"});
        ASSERT_NE(evol, nullptr) << s(messages.texts().join('\n'));
        // A new evolution is always a new record.
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(at<LookupComboBox>(evol, "DiagnosticoSal")->text(), QStringLiteral("R10"));
        EXPECT_EQ(at<Label>(evol, "NomDiagnosticoSal1")->text(), QStringLiteral("GASTRITIS"));
        EXPECT_EQ(value(evol, "TipoDiagnosticoSal"), QStringLiteral("2"));
        EXPECT_EQ(value(evol, "Peso"), QString::fromLatin1(c.peso));
        EXPECT_EQ(value(evol, "Talla"), QString::fromLatin1(c.talla));
        EXPECT_EQ(value(evol, "IMC"), QString::fromLatin1(c.imc));
        EXPECT_EQ(value(evol, "Temperatura"), c.signos.isEmpty() ? QStringLiteral("0") : QStringLiteral("36.5"));
        EXPECT_EQ(value(evol, "Fetocardia"), QStringLiteral("0"));
        // The bar with the copy of the last evolution alone; the plain patient header.
        EXPECT_TRUE(at<QWidget>(evol, "mnHistoria")->isVisibleTo(evol));
        EXPECT_TRUE(at<QToolButton>(evol, "btnCopiarUltCns")->isVisibleTo(evol));
        EXPECT_FALSE(at<QToolButton>(evol, "btHistoria")->isVisibleTo(evol));
        EXPECT_EQ(s(at<Label>(evol, "lbPaciente")->text()), "ANA PEREZ (CC-52123456)  Femenino DE 33A 9M");
        evol->Close(mrCancel);
        fd::processEvents();
    }
    // The index as weight and height are typed, on exact decimals.
    TfrmBase* evol = open(kEvol, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(typeInto(evol, "Peso", 70), QString());
    EXPECT_EQ(typeInto(evol, "Talla", 175), QString());
    EXPECT_EQ(value(evol, "IMC"), QStringLiteral("22.86"));
    EXPECT_EQ(typeInto(evol, "Talla", 0), QString());
    EXPECT_EQ(value(evol, "IMC"), QStringLiteral("0"));
}

TEST_F(EvolutionNotes, TheEvolutionsChecksInTheirOrder)
{
    const struct {
        const char* concepto;
        const char* finalidad;
        const char* causa;
        const char* diagnostico;
        const char* refused;   // "" = saved
    } cases[] = {
        {"", "10", "13", "R10", "No se ha especificado el concepto médico"},
        {"ABCDE", "", "13", "R10", "No se ha especificado la finalidad de la Consulta"},
        {"ABCDE", "10", "", "R10", "No se ha especificado la causa externa de la consulta"},
        {"ABCDE", "10", "13", "", "El texto especificado debe tener al menos 6 caracteres"},
        {"......", "10", "13", "R10", "El texto especificado no es válido. Verificar la cantidad de caracteres"},
        {"ÁÉÍ123", "10", "13", "R10", "El texto especificado no es válido. Verificar la cantidad de caracteres"},
        {"ABC123", "10", "13", "", "No se ha especificado el diagnóstico principal"},
        {"ABC123", "10", "13", "R10", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.concepto);
        TfrmBase* evol = open(kEvol, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(evol, nullptr);
        EXPECT_EQ(typeInto(evol, "ConceptoMedico", QString::fromUtf8(c.concepto)), QString());
        if (*c.finalidad)
            EXPECT_EQ(choose(evol, "FinalidadConsulta", QString::fromLatin1(c.finalidad)), QString());
        if (*c.causa)
            EXPECT_EQ(choose(evol, "CausaExtConsulta", QString::fromLatin1(c.causa)), QString());
        if (!*c.diagnostico)
            at<LookupComboBox>(evol, "DiagnosticoSal")->setText(QString());
        EXPECT_EQ(s(accept(evol)), c.refused);
        if (*c.refused) {
            EXPECT_FALSE(evol->isHidden());
            evol->Close(mrCancel);
        }
        fd::processEvents();
    }
    // A text of spaces is no concept, whatever its length.
    TfrmBase* evol = open(kEvol, {"IngresoId=1520", "Operacion=0"});
    completar(evol, QStringLiteral("          "));
    EXPECT_FALSE(accept(evol).isEmpty());
}

TEST_F(EvolutionNotes, TheEvolutionSavesAndHandsBackTheRecord)
{
    TfrmBase* evol = open(kEvol, {"IngresoId=1520", "Operacion=0", "FormId=15"});
    completar(evol);
    EXPECT_EQ(accept(evol), QString());
    const StandInRequest r = calls("THospital.guardarEvolucion").last();
    EXPECT_EQ(r.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=15"}));
    EXPECT_EQ(r.paramNames().last(), QStringLiteral("DatosForm"));
    EXPECT_EQ(r.paramNames().size(), 5);
    const QVariantMap datos = datosEnviados(r);
    EXPECT_EQ(datos.value("conceptomedico").toString(), QStringLiteral("PACIENTE ESTABLE"));
    EXPECT_EQ(datos.value("diagnosticosal").toString(), QStringLiteral("R10"));
    const auto* opened = request(kEvol);
    EXPECT_EQ(opened->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_EQ(opened->resultObjects, QStringList{"Novedad"});
}

TEST_F(EvolutionNotes, OnlyItsAuthorModifiesAnEvolutionWithinTheEditTime)
{
    const struct {
        int responsable;
        QDateTime server;
        const char* servicio;
        const char* refused;
    } cases[] = {
        {40, dateTime(2024, 3, 1, 8, 30), "U", "No se puede Modificar Evolución Registrada por otro Profesional"},
        {15, dateTime(2024, 3, 1, 9, 0), "U", ""},
        // The outpatient service is locked too.
        {15, dateTime(2024, 3, 1, 9, 1), "E", "No se permite modificar La Evolucion después de 60 min(s) de registrada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        replyParams(hubIngreso({{"TipoSerOt", c.servicio}}), {registro(601, c.responsable, dateTime(2024, 3, 1, 8, 0))}, 60,
                    {}, c.server);
        try {
            TfrmBase* evol = open(kEvol, {"IngresoId=1520", "NovedadId=601", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(value(evol, "ConceptoMedico"), QStringLiteral("PACIENTE ESTABLE"));
            evol->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(EvolutionNotes, AViewedEvolutionTitledByItsKindWithCoResponsibility)
{
    replyParams(hubIngreso(), {registro(601, 40, dateTime(2024, 3, 1, 8, 0), {{"FormId", 15}})});
    TfrmBase* evol = open(kEvol, {"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    ASSERT_NE(evol, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(at<TabSheet>(evol, "tsBasicos")->Caption(), QStringLiteral(" Evoluciones Intrahospitalarias "));
    EXPECT_EQ(at<TabSheet>(evol, "tsAtencion")->Caption(), QStringLiteral(" Registro  "));
    EXPECT_FALSE(at<QWidget>(evol, "mnHistoria")->isVisibleTo(evol));
    EXPECT_TRUE(enabled(evol, "acEditar"));
    EXPECT_TRUE(enabled(evol, "acResponsable"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(evol, QStringLiteral("acResponsable")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Evolución? "));
    const auto [design, datasets] = preview(evol);
    EXPECT_EQ(design, QStringLiteral("PATIENTADMISSIONEVOL"));
    EXPECT_EQ(datasets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
}

TEST_F(EvolutionNotes, TheCopyOfTheLastEvolution)
{
    const QString question = QStringLiteral(
        "Este proceso copia la información de la última Evolución. Es su responsabilidad modificar, eliminar o "
        "confirmar los datos copiados. ¿Confirma que desea copiar la información de la última Evolución?");
    reply("THospital.getUltEvolucion", datosForm({{"conceptomedico", "IGUAL AL INGRESO"}, {"planmanejo", "SEGUIR"}}));
    TfrmBase* evol = open(kEvol, {"IngresoId=1520", "Operacion=0", "FormId=16"});
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(evol, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(messages.lastText(), question);
    EXPECT_TRUE(calls("THospital.getUltEvolucion").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(evol, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(lastParams("THospital.getUltEvolucion"), (QStringList{"IngresoId=1520", "FormId=16"}));
    EXPECT_EQ(value(evol, "PlanManejo"), QStringLiteral("SEGUIR"));
    EXPECT_FALSE(enabled(evol, "acCopiarUltEvol"));

    // Without the right the copy stays off.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    evol = open(kEvol, {"IngresoId=1520", "Operacion=0"});
    EXPECT_FALSE(enabled(evol, "acCopiarUltEvol"));
}

// ---------------------------------------------------------------- inter-consultation

TEST_F(EvolutionNotes, AnInterConsultationKeepsItsIdsAndTheAdmissionsSigns)
{
    replyParams(hubIngreso(), {}, 0, lectura(70, 175, 22.86, 36.5));
    TfrmBase* icns = open(kICns, {"IngresoId=1520", "NovedadId=77", "Operacion=0", "NovedadIn=55", "ItemId=3"});
    ASSERT_NE(icns, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    EXPECT_EQ(at<TabSheet>(icns, "tsBasicos")->Caption(), QStringLiteral(" Inter Consulta "));
    EXPECT_EQ(at<LookupComboBox>(icns, "DiagnosticoSal")->text(), QStringLiteral("R10"));
    // The admission's signs stay; no reading is taken; no header, no isolation measure.
    EXPECT_EQ(value(icns, "Temperatura"), QStringLiteral("38"));
    EXPECT_EQ(value(icns, "Peso"), QStringLiteral("61"));
    EXPECT_FALSE(at<QWidget>(icns, "PerCefalico")->isEnabled());
    EXPECT_EQ(at<Label>(icns, "lbPaciente")->text(), QString());
    EXPECT_EQ(icns->findChild<QWidget*>(QStringLiteral("medidaAislamiento")), nullptr);
    EXPECT_FALSE(at<QWidget>(icns, "mnHistoria")->isVisibleTo(icns));
    // No minimum text: a short concept saves.
    completar(icns, QStringLiteral("OK"));
    EXPECT_EQ(accept(icns), QString());
    const StandInRequest r = calls("THospital.guardarEvolucion").last();
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=1520", "NovedadId=77", "NovedadIn=55", "ItemId=3",
                                                     "Operacion=0", "FormId=13"}));
    EXPECT_EQ(r.paramNames().last(), QStringLiteral("DatosForm"));
    EXPECT_EQ(request(kICns)->results, (QStringList{"Operacion=0", "Novedad"}));

    // Cancel hands back nothing.
    icns = open(kICns, {"IngresoId=1520", "Operacion=0"});
    const auto* second = &shell->requests().last();
    fd::click(at<QWidget>(icns, "btCerrar"));
    fd::processEvents();
    EXPECT_TRUE(second->results.isEmpty());
    EXPECT_FALSE(second->finished);
}

TEST_F(EvolutionNotes, AnInterConsultationsViewAndRights)
{
    const struct {
        const char* rights;
        const char* estado;
        int responsable;
        bool responsable_enabled;
    } cases[] = {
        {"RUN=S,MED=S", "AC", 40, true},
        {"RUN=S,MED=S", "CE", 40, false},
        {"RUN=S,MED=S", "AC", 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + " " + std::to_string(c.responsable));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(hubIngreso({{"Estado", c.estado}}), {registro(602, c.responsable, dateTime(2024, 3, 1, 8, 0))});
        TfrmBase* icns = open(kICns, {"IngresoId=1520", "NovedadId=602", "Operacion=6"});
        ASSERT_NE(icns, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(at<TabSheet>(icns, "tsAtencion")->Caption(), QStringLiteral("Resumen Atención"));
        // The edit copy whatever the states; co-responsibility with no right of its own.
        EXPECT_TRUE(enabled(icns, "acEditar"));
        EXPECT_EQ(enabled(icns, "acResponsable"), c.responsable_enabled);
        icns->Close(mrCancel);
        fd::processEvents();
    }
    // Only its author, whatever the rights; then the edit time.
    permisos(QStringLiteral("RUN=S,MED=S,ACT=S,MES=S"));
    clock.advanceSecs(120);
    replyParams(hubIngreso(), {registro(602, 40, dateTime(2024, 3, 1, 8, 0))});
    try {
        open(kICns, {"IngresoId=1520", "NovedadId=602", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"));
    }
    replyParams(hubIngreso(), {registro(602, 15, dateTime(2024, 3, 1, 8, 0))}, 30);
    try {
        open(kICns, {"IngresoId=1520", "NovedadId=602", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar La Inter-Consulta después de 30 min(s) de registrada"));
    }
    replyParams(hubIngreso(), {registro(602, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* icns = open(kICns, {"IngresoId=1520", "NovedadId=602", "Operacion=6"});
    const auto [design, datasets] = preview(icns);
    EXPECT_EQ(design, QStringLiteral("PATIENTADMISSIONICNS"));
    EXPECT_EQ(datasets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
}

// ---------------------------------------------------------------- gynaecological consultation

TEST_F(EvolutionNotes, AGynaecologicalConsultationCopiesTheReadingAsItIs)
{
    permisos(QStringLiteral("RUN=S,MED=S"));   // no "CUC": the copy is there all the same
    replyParams(hubIngreso(), {}, 0, lectura(0, 0, 0, 0));
    TfrmBase* evgn = open(kEvGn, {"IngresoId=1520", "NovedadId=77", "Operacion=0"});
    ASSERT_NE(evgn, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(value(evgn, "Peso"), QStringLiteral("0"));
    EXPECT_EQ(value(evgn, "Talla"), QStringLiteral("0"));
    EXPECT_EQ(value(evgn, "FrecuenciaCard"), QStringLiteral("80"));
    EXPECT_EQ(at<TabSheet>(evgn, "tsBasicos")->Caption(), QStringLiteral(" Evolución Médica "));
    EXPECT_TRUE(at<QToolButton>(evgn, "btnCopiarUltCns")->isVisibleTo(evgn));
    EXPECT_TRUE(enabled(evgn, "acCopiarUltEvol"));
    // The last note without rows leaves the copy available.
    reply("THospital.getUltEvolucion", datosForm({}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(evgn, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(lastParams("THospital.getUltEvolucion"), (QStringList{"IngresoId=1520", "FormId=130"}));
    EXPECT_TRUE(enabled(evgn, "acCopiarUltEvol"));
    // No minimum text.
    completar(evgn, QStringLiteral("OK"));
    EXPECT_EQ(accept(evgn), QString());
    EXPECT_EQ(lastParams("THospital.guardarEvolucion").value(3), QStringLiteral("FormId=130"));
}

TEST_F(EvolutionNotes, AViewedGynaecologicalConsultation)
{
    replyParams(hubIngreso(), {registro(603, 15, dateTime(2024, 3, 1, 8, 0), {{"FormId", 15}})});
    TfrmBase* evgn = open(kEvGn, {"IngresoId=1520", "NovedadId=603", "Operacion=6"});
    ASSERT_NE(evgn, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(at<TabSheet>(evgn, "tsBasicos")->Caption(), QStringLiteral(" Evoluciones Intrahospitalarias "));
    EXPECT_FALSE(at<QWidget>(evgn, "mnHistoria")->isVisibleTo(evgn));
    const auto [design, datasets] = preview(evgn);
    EXPECT_EQ(design, QStringLiteral("PATIENTADMISSIONGINE"));
    EXPECT_EQ(datasets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace evolution_notes
} // namespace padm
