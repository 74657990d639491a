// The evolution note: a new note's calls and what it starts from, the checks before
// saving and the save's parameters, the two calculators, the author and edit-time rules
// of a modification, the page's title by the saved FormId, and the view's actions.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QPointer>

namespace srf {
namespace {

const QString kEvol = QStringLiteral("TfrmSpecialtyRecordFormsEvol");

const QStringList kSignosColumns = {"SignoId:I", "Peso:F", "Talla:F", "IndiceMC:F", "Temperatura:F",
                                    "FrecCard:I", "FrecResp:I", "PresSist:I", "PresDias:I"};

class Evolucion : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        replyParams(ingreso(), {});
        reply("THospital.getIngresoData",
              nameValueRows({{"diagnosticoppal", "I10X"}, {"nomdiagnosticoppal", "HIPERTENSION ESENCIAL"},
                         {"diagnosticorel1", "E119"}, {"nomdiagnosticorel1", "DIABETES MELLITUS"},
                         {"tipodiagnostico", "2"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"I10X", "HIPERTENSION ESENCIAL", 1}}));
        reply("THospital.guardarEvolucion", novedadGuardada(88));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0), const QList<QVariantList>& signos = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
        reply("THospital.getParamsFormSalida", r.table("SignosVitales", kSignosColumns, signos));
    }
    TfrmBase* openNew() { return open(kEvol, {"IngresoId=1520", "NovedadId=5", "Operacion=0"}); }
    // A new note with every required value given.
    TfrmBase* openComplete()
    {
        TfrmBase* evol = openNew();
        EXPECT_EQ(typeInto(evol, "Diagnostico", QStringLiteral("Crisis hipertensiva")), QString());
        EXPECT_EQ(typeInto(evol, "HallazgosSub", QStringLiteral("Dolor fuerte")), QString());
        EXPECT_EQ(typeInto(evol, "Objetivo", QStringLiteral("Paciente alerta")), QString());
        EXPECT_EQ(choose(evol, "FinalidadConsulta", QStringLiteral("10")), QString());
        EXPECT_EQ(choose(evol, "CausaExtConsulta", QStringLiteral("13")), QString());
        EXPECT_EQ(choose(evol, "Fase", QStringLiteral("2")), QString());
        return evol;
    }
    static QString number(QObject* form, const char* name)
    {
        return at<CalcEdit>(form, QString::fromLatin1(name))->editValue().toString();
    }
};

TEST_F(Evolucion, ANewNoteStartsFromTheAdmissionAndTheLastVitalSigns)
{
    replyParams(ingreso(), {}, 0, dateTime(2024, 3, 1, 9, 0), {{1, 72.5, 168, 25.69, 36.8, 80, 18, 130, 85}});
    TfrmBase* evol = openNew();
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormSalida", "THospital.getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
    // The consultation's diagnoses and their type.
    EXPECT_EQ(at<LookupComboBox>(evol, "DiagnosticoSal")->Text(), QStringLiteral("I10X"));
    EXPECT_EQ(at<Label>(evol, "NomDiagnosticoSal")->text(), QStringLiteral("HIPERTENSION ESENCIAL"));
    EXPECT_EQ(at<LookupComboBox>(evol, "DiagnosticoSal1")->Text(), QStringLiteral("E119"));
    EXPECT_EQ(at<ImageComboBox>(evol, "TipoDiagnosticoSal")->editValue().toString(), QStringLiteral("2"));
    // The last reading, its index as read.
    EXPECT_EQ(number(evol, "Peso"), "72.5");
    EXPECT_EQ(number(evol, "IMC"), "25.69");
    EXPECT_EQ(number(evol, "FrecuenciaCard"), "80");
    EXPECT_EQ(number(evol, "PresionArtD"), "85");
    EXPECT_EQ(number(evol, "PAM"), "100");
    EXPECT_EQ(at<Label>(evol, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)  Femenino DE 33A 10M"));
    EXPECT_EQ(evol->Caption(), QStringLiteral("Evolución Médica"));
    EXPECT_FALSE(at<TabSheet>(evol, "tsAtencion")->TabVisible());
    closeForm(evol);

    // The admission's rows already give the note its diagnosis: nothing of the consultation is copied.
    reply("THospital.getIngresoData",
          nameValueRows({{"diagnosticosal", "J189"}, {"diagnosticoppal", "I10X"}, {"diagnosticorel1", "E119"}}));
    replyParams(ingreso(), {});
    evol = openNew();
    EXPECT_EQ(at<LookupComboBox>(evol, "DiagnosticoSal")->Text(), QStringLiteral("J189"));
    EXPECT_EQ(at<LookupComboBox>(evol, "DiagnosticoSal1")->Text(), QString());
    EXPECT_EQ(number(evol, "Peso"), "0");
    closeForm(evol);
}

TEST_F(Evolucion, EachCheckStopsTheSaveOnItsControl)
{
    struct Case {
        const char* control;
        QVariant value;   // invalid: the choice cleared
        const char* message;
    } cases[] = {
        {"Diagnostico", QString(), "No se ha especificado la Impresión diagnóstica"},
        {"HallazgosSub", QString(), "No se ha especificado el hallazgo subjetivo"},
        {"Objetivo", QString(), "No se ha especificado el Objetivo"},
        {"HallazgosSub", QStringLiteral("ABCDE"), "El texto especificado debe tener al menos 6 caracteres"},
        {"HallazgosSub", QStringLiteral("123456"), "El texto especificado no es válido. Verificar la cantidad de caracteres"},
        {"Objetivo", QStringLiteral("áéíóúñ"), "El texto especificado no es válido. Verificar la cantidad de caracteres"},
        {"Diagnostico", QStringLiteral("ab 1234"), "El texto especificado no es válido. Verificar la cantidad de caracteres"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la Consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoSal", QString(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnosticoSal", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"Fase", QVariant(), "No se ha especificado la fase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + s(c.value.toString()));
        TfrmBase* evol = openComplete();
        DataEditor::of(at(evol, QString::fromLatin1(c.control)))->setEditValue(c.value);
        EXPECT_EQ(accept(evol), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarEvolucion").isEmpty());
        EXPECT_EQ(evol->focusWidget(), at(evol, QString::fromLatin1(c.control)));
        // Nothing typed is lost.
        EXPECT_EQ(at<Memo>(evol, "Objetivo")->Text().isEmpty(), QString::fromLatin1(c.control) == "Objetivo"
                                                                    && c.value.toString().isEmpty());
        closeForm(evol);
    }
}

TEST_F(Evolucion, TheSaveSendsTheNoteAndHandsItBack)
{
    TfrmBase* evol = openComplete();
    // Phase "0" is a phase chosen.
    EXPECT_EQ(choose(evol, "Fase", QStringLiteral("0")), QString());
    QPointer<TfrmBase> guard(evol);
    EXPECT_EQ(accept(evol), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarEvolucion").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarEvolucion"),
              (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    const StandInRequest save = calls("THospital.guardarEvolucion").last();
    EXPECT_EQ(save.param("IngresoId"), "1520");
    EXPECT_EQ(save.param("NovedadId"), "0");
    EXPECT_EQ(save.param("Operacion"), "0");
    EXPECT_EQ(save.param("FormId"), "10");
    EXPECT_TRUE(save.param("DatosForm").contains("hallazgossub"));
    EXPECT_TRUE(save.param("DatosForm").contains("Dolor fuerte"));
    const QStringList results = this->results(kEvol);
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results.value(0), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results.value(1), QStringLiteral("Novedad"));
    EXPECT_TRUE(guard.isNull());
    // No draft is kept on the workstation.
    EXPECT_TRUE(QDir(folder.path() + QStringLiteral("/Recursos")).entryList({QStringLiteral("DataForm_*")}).isEmpty());

    // A server error leaves everything entered.
    reply("THospital.guardarEvolucion", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    evol = openComplete();
    EXPECT_NE(accept(evol), QString());
    EXPECT_EQ(at<Memo>(evol, "HallazgosSub")->Text(), QStringLiteral("Dolor fuerte"));
    closeForm(evol);
}

TEST_F(Evolucion, TheIndexAndTheMeanPressureFollowWhatIsTyped)
{
    TfrmBase* evol = openNew();
    const struct {
        const char* peso;
        const char* talla;
        const char* imc;
    } bmi[] = {{"70", "170", "24.22"}, {"70", "0", "0"}};
    for (const auto& c : bmi) {
        EXPECT_EQ(typeInto(evol, "Peso", QString::fromLatin1(c.peso)), QString());
        EXPECT_EQ(typeInto(evol, "Talla", QString::fromLatin1(c.talla)), QString());
        EXPECT_EQ(number(evol, "IMC"), c.imc);
    }
    const struct {
        const char* sistole;
        const char* diastole;
        const char* pam;
    } pam[] = {{"120", "80", "93.33"}, {"120", "0", "0"}};
    for (const auto& c : pam) {
        EXPECT_EQ(typeInto(evol, "PresionArtS", QString::fromLatin1(c.sistole)), QString());
        EXPECT_EQ(typeInto(evol, "PresionArtD", QString::fromLatin1(c.diastole)), QString());
        EXPECT_EQ(number(evol, "PAM"), c.pam);
    }
    closeForm(evol);
}

TEST_F(Evolucion, OnlyTheAuthorModifiesAndOnlyWithinTheEditTime)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"hallazgossub", "Dolor leve"}}));
    struct Case {
        const char* rights;
        int responsable;
        double tiempoEvl;
        QVariant mod;
        const char* tipoSerOt;
        const char* refused;   // "" = opens
    } cases[] = {
        {"RUN=S,MED=S,ACT=S", 40, 0, QVariant(), "H", "No se puede Modificar Evolución Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 29), "H",
         "No se permite modificar Evoluciones después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 8, 31), "H", ""},
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 2, 1, 8, 0), "E", ""},
        {"RUN=S,MED=S", 15, 0, dateTime(2024, 2, 1, 8, 0), "H", ""},
        // Never modified: counted from the time of care (8:45).
        {"RUN=S,MED=S", 15, 30, QVariant(), "H", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + s(c.mod.toString()) + " " + c.tipoSerOt);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(ingreso({{"TipoSerOt", c.tipoSerOt}}),
                    {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 45), {{"FechaMod", c.mod}, {"FormId", 10}})},
                    c.tiempoEvl);
        const int before = int(shell->requests().size());
        try {
            TfrmBase* evol = open(kEvol, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(at<Memo>(evol, "HallazgosSub")->Text(), QStringLiteral("Dolor leve"));
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
            closeForm(evol);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
            EXPECT_TRUE(shell->requests().value(before).form.isNull());
        }
        fd::processEvents();
    }
}

TEST_F(Evolucion, TheSavedFormIdTitlesTheNoteAndTheViewsActions)
{
    reply("THospital.getNovedadDataForm", nameValueRows({{"hallazgossub", "Dolor leve"}}));
    const struct {
        int formId;
        const char* title;
    } titles[] = {{10, " Evoluciones Médicas "}, {15, " Evoluciones Intrahospitalarias "},
                  {16, " Evoluciones del Fisioterapeuta "}, {57, " Evolución Médica "}};
    for (const auto& t : titles) {
        replyParams(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 45), {{"FormId", t.formId}})});
        TfrmBase* evol = open(kEvol, {"IngresoId=1520", "NovedadId=77", "Operacion=1", "FormId=10"});
        EXPECT_EQ(at<TabSheet>(evol, "tsBasicos")->Caption(), QString::fromUtf8(t.title));
        if (t.formId == 15) {
            // The record's FormId is the one sent on save.
            EXPECT_EQ(typeInto(evol, "Diagnostico", QStringLiteral("Crisis hipertensiva")), QString());
            EXPECT_EQ(typeInto(evol, "Objetivo", QStringLiteral("Paciente alerta")), QString());
            EXPECT_EQ(typeInto(evol, "HallazgosSub", QStringLiteral("Dolor fuerte")), QString());
            EXPECT_EQ(choose(evol, "FinalidadConsulta", QStringLiteral("10")), QString());
            EXPECT_EQ(choose(evol, "CausaExtConsulta", QStringLiteral("13")), QString());
            EXPECT_EQ(typeInto(evol, "DiagnosticoSal", QStringLiteral("I10X")), QString());
            EXPECT_EQ(choose(evol, "TipoDiagnosticoSal", QStringLiteral("1")), QString());
            EXPECT_EQ(choose(evol, "Fase", QStringLiteral("1")), QString());
            EXPECT_EQ(accept(evol), QString());
            EXPECT_EQ(calls("THospital.guardarEvolucion").last().param("FormId"), "15");
            EXPECT_EQ(calls("THospital.guardarEvolucion").last().param("Operacion"), "1");
            fd::processEvents();
            continue;
        }
        closeForm(evol);
    }

    // The view: edit while the admission is active (whatever the record's state),
    // co-responsibility while active and the note is another's.
    struct Case {
        const char* rights;
        const char* ingreso;
        const char* novedad;
        int responsable;
        bool edit, coResponsable;
    } cases[] = {
        {"RUN=S,MED=S,MES=S", "AC", "CE", 40, true, true},
        {"RUN=S,MED=S,MES=S", "SU", "AC", 40, false, false},
        {"RUN=S,MED=S,MES=S", "AC", "AC", 15, true, false},
        {"RUN=S,MES=S", "AC", "AC", 40, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.ingreso + " " + c.novedad);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(ingreso({{"Estado", c.ingreso}}),
                    {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"Estado", c.novedad}})});
        TfrmBase* view = open(kEvol, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
        EXPECT_TRUE(at<TabSheet>(view, "tsAtencion")->TabVisible());
        EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
        EXPECT_EQ(enabled(view, "acEditar"), c.edit);
        EXPECT_EQ(enabled(view, "acResponsable"), c.coResponsable);
        if (c.coResponsable && c.edit) {
            messages.answerDialog(mrNo);
            ASSERT_TRUE(fd::trigger(view, QStringLiteral("acResponsable")));
            EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información "
                                                          "registrada en esta Evolución? "));
        }
        closeForm(view);
    }

    // The note's print.
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kEvol, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONEVOL"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    closeForm(view);
}

} // namespace
} // namespace srf
