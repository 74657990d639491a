// The package's two evolution notes over the engine's note: the note without phase
// (Evol) and the SOAP note (Soap) with its copy of the last note, its bar, its report,
// its captions and its edit-time lock without the service exemption.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace psf {
namespace {

const QString kEvolNote = QStringLiteral("TfrmPatientSafetyFormsEvol");
const QString kSoapNote = QStringLiteral("TfrmPatientSafetyFormsSoap");

const QString kCopyQuestion = QStringLiteral(
    "Este proceso copia la información de la última Evolución. Es su responsabilidad modificar, eliminar o confirmar "
    "los datos copiados. ¿Confirma que desea copiar la información de la última Evolución?");

const QStringList kVitalColumns = {"SignoId:I", "Peso:F", "Talla:F", "IndiceMC:F", "Temperatura:F",
                                   "FrecCard:I", "FrecResp:I", "PresSist:I", "PresDias:I"};

class EvolutionNotes : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"I10X", "HIPERTENSION ESENCIAL", 1}}));
        reply("THospital.guardarEvolucion", novedadGuardada(88));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
        replyParams(ingreso(), {});
    }
    // getParamsFormSalida with the codes of the diagnosis page and a vital-sign reading.
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 30)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"TipoSerOt:S2"}, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        reply("THospital.getParamsFormSalida",
              r.table("SignosVitales", kVitalColumns, {{1, 72.5, 168, 25.69, 36.8, 80, 18, 130, 85}}));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    // A new note with every required value given.
    TfrmBase* openComplete(const QString& cls)
    {
        TfrmBase* f = openNew(cls);
        EXPECT_EQ(typeInto(f, "Diagnostico", QStringLiteral("Crisis hipertensiva")), QString());
        EXPECT_EQ(typeInto(f, "HallazgosSub", QStringLiteral("Dolor fuerte")), QString());
        EXPECT_EQ(typeInto(f, "Objetivo", QStringLiteral("Paciente alerta")), QString());
        EXPECT_EQ(choose(f, "FinalidadConsulta", QStringLiteral("10")), QString());
        EXPECT_EQ(choose(f, "CausaExtConsulta", QStringLiteral("13")), QString());
        EXPECT_EQ(typeInto(f, "DiagnosticoSal", QStringLiteral("I10X")), QString());
        EXPECT_EQ(choose(f, "TipoDiagnosticoSal", QStringLiteral("1")), QString());
        return f;
    }
    static QString number(QObject* f, const char* name)
    {
        return at<CalcEdit>(f, QString::fromLatin1(name))->editValue().toString();
    }
    // Whether the form offers that bar button (it and its bar shown).
    static bool offered(TfrmBase* f, const char* button)
    {
        auto* b = f->findChild<QToolButton*>(QString::fromLatin1(button));
        return b && b->isVisibleTo(f);
    }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(EvolutionNotes, BothAreTheEnginesNoteWithoutPhaseAndSaveWithoutOne)
{
    for (const QString& cls : {kEvolNote, kSoapNote}) {
        SCOPED_TRACE(s(cls));
        TfrmBase* f = openComplete(cls);
        EXPECT_EQ(f->Caption(), QStringLiteral("Evolución Médica"));
        EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("Fase")), nullptr);
        EXPECT_EQ(accept(f), QString());
        fd::processEvents();
        ASSERT_FALSE(calls("THospital.guardarEvolucion").isEmpty());
        const StandInRequest save = calls("THospital.guardarEvolucion").last();
        EXPECT_EQ(save.param("FormId"), "10");
        EXPECT_FALSE(save.param("DatosForm").contains("\"fase\""));
    }
    // The captions each note gives its memos.
    const struct {
        const QString& cls;
        const char* analisis;
        const char* plan;
        const char* summary;
    } captions[] = {
        {kEvolNote, "Analisis :", "Plan de Manejo :", "Resumen Atención"},
        {kSoapNote, "Analisis y Plan de Manejo :", "Ordenes Médicas :", " Registro  "},
    };
    for (const auto& c : captions) {
        TfrmBase* f = openNew(c.cls);
        EXPECT_EQ(at<QLabel>(f, "lbAnalisis")->text(), QString::fromUtf8(c.analisis));
        EXPECT_EQ(at<QLabel>(f, "lbPlanManejo")->text(), QString::fromUtf8(c.plan));
        EXPECT_EQ(at<TabSheet>(f, "tsAtencion")->Caption(), QString::fromUtf8(c.summary));
        closeForm(f);
    }
}

TEST_F(EvolutionNotes, OnlyTheNoteWithoutPhaseStartsFromTheLastVitalSigns)
{
    TfrmBase* evol = openNew(kEvolNote);
    EXPECT_EQ(number(evol, "Peso"), "72.5");
    EXPECT_EQ(number(evol, "FrecuenciaCard"), "80");
    closeForm(evol);

    TfrmBase* soap = openNew(kSoapNote);
    for (const char* sign : {"Peso", "Talla", "IMC", "Temperatura", "FrecuenciaCard", "PresionArtS"})
        EXPECT_EQ(number(soap, sign), "0") << sign;
    closeForm(soap);
}

TEST_F(EvolutionNotes, ANewSoapNoteOffersOnlyTheCopyOfTheLastNote)
{
    reply("THospital.getIngresoData", datosForm({{"analisis", "Analisis de la admision"}, {"diagnosticoppal", "I10X"}}));
    TfrmBase* soap = openNew(kSoapNote);
    EXPECT_TRUE(offered(soap, "btnCopiarUltCns"));
    EXPECT_FALSE(offered(soap, "btEditar"));
    EXPECT_FALSE(offered(soap, "btImprimir"));
    EXPECT_EQ(at<Memo>(soap, "Analisis")->Text(), QString());
    EXPECT_EQ(at<LookupComboBox>(soap, "DiagnosticoSal")->Text(), QStringLiteral("I10X"));

    // No: nothing is asked of the server.
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(soap, QStringLiteral("acCopiarUltEvol")));
    EXPECT_TRUE(calls("THospital.getUltEvolucion").isEmpty());
    EXPECT_EQ(messages.texts().last(), kCopyQuestion);

    // Yes, and the admission has no earlier note: nothing changes, the copy stays offered.
    reply("THospital.getUltEvolucion", datosForm({}));
    EXPECT_EQ(typeInto(soap, "Objetivo", QStringLiteral("Paciente alerta")), QString());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(soap, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(lastParams("THospital.getUltEvolucion"), (QStringList{"IngresoId=1520", "FormId=10"}));
    EXPECT_EQ(at<Memo>(soap, "Objetivo")->Text(), QStringLiteral("Paciente alerta"));
    EXPECT_TRUE(enabled(soap, QStringLiteral("acCopiarUltEvol")));

    // Yes with a note: every control it names is filled, and the copy is spent.
    reply("THospital.getUltEvolucion",
          datosForm({{"hallazgossub", "Cefalea persistente"}, {"objetivo", "Tension 150/95"}, {"peso", "71"}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(soap, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(at<Memo>(soap, "HallazgosSub")->Text(), QStringLiteral("Cefalea persistente"));
    EXPECT_EQ(at<Memo>(soap, "Objetivo")->Text(), QStringLiteral("Tension 150/95"));
    EXPECT_EQ(number(soap, "Peso"), "71");
    EXPECT_FALSE(enabled(soap, QStringLiteral("acCopiarUltEvol")));
    closeForm(soap);

    // The note without phase has no copy.
    TfrmBase* evol = openNew(kEvolNote);
    EXPECT_FALSE(offered(evol, "btnCopiarUltCns"));
    closeForm(evol);
}

TEST_F(EvolutionNotes, TheSoapNotesLockKnowsNoServiceExemption)
{
    reply("THospital.getNovedadDataForm", datosForm({{"hallazgossub", "Dolor leve"}}));
    struct Case {
        const QString& cls;
        int responsable;
        const char* tipoSerOt;
        QVariant mod;
        const char* refused;   // "" = opens
    } cases[] = {
        {kSoapNote, 15, "H", dateTime(2024, 3, 1, 8, 29), "No se permite modificar Evoluciones después de 30 min(s) de registrada"},
        {kSoapNote, 15, "E", dateTime(2024, 3, 1, 8, 29), "No se permite modificar Evoluciones después de 30 min(s) de registrada"},
        {kEvolNote, 15, "E", dateTime(2024, 3, 1, 8, 29), ""},
        {kSoapNote, 15, "H", dateTime(2024, 3, 1, 8, 31), ""},
        {kSoapNote, 40, "H", dateTime(2024, 3, 1, 8, 50), "No se puede Modificar Evolución Registrada por otro Profesional"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.cls) + " " + c.tipoSerOt + " " + s(c.mod.toString()));
        replyParams(ingreso({{"TipoSerOt", c.tipoSerOt}}),
                    {registro(77, dateTime(2024, 3, 1, 8, 0), {{"ResponsId", c.responsable}, {"FechaMod", c.mod}, {"FormId", 10}})});
        try {
            TfrmBase* f = open(c.cls, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(at<Memo>(f, "HallazgosSub")->Text(), QStringLiteral("Dolor leve"));
            // The copy is not offered while modifying.
            EXPECT_FALSE(offered(f, "btnCopiarUltCns"));
            closeForm(f);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(EvolutionNotes, EachNotePrintsItsOwnReportAndTheViewHidesTheCopy)
{
    reply("THospital.getNovedadDataForm", datosForm({{"hallazgossub", "Dolor leve"}}));
    replyParams(ingreso({{"TipoSerOt", "H"}}), {registro(77, dateTime(2024, 3, 1, 8, 0), {{"ResponsId", 15}, {"FormId", 10}})});
    const struct {
        const QString& cls;
        const char* report;
    } reports[] = {{kEvolNote, "PATIENTADMISSIONEVOL"}, {kSoapNote, "PATIENTSAFETYFORMSEV"}};
    for (const auto& r : reports) {
        SCOPED_TRACE(s(r.cls));
        TfrmBase* f = open(r.cls, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
        EXPECT_FALSE(offered(f, "btnCopiarUltCns"));
        EXPECT_TRUE(offered(f, "btImprimir"));
        const QStringList printed = previewed(f);
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_EQ(printed.first(), QString::fromLatin1(r.report));
        // Modifying reopens the note under the admissions' library.
        ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEditar")));
        fd::processEvents();
        const fd::TestShell::Request* reopened = request(r.cls);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->library, QStringLiteral("PATIENTADMISSION.BPL"));
        EXPECT_TRUE(reopened->params.contains(QStringLiteral("Operacion=1")));
        if (reopened->form)
            closeForm(reopened->form);
        closeForm(f);
    }
}

} // namespace
} // namespace psf
