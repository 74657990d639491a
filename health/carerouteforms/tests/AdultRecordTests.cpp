// The adult care-route record on the frame: what its data module computes (ages, the
// edit-time lock, attachment texts, education levels), how it opens (calls, map pages,
// patient label, pre-filling), what stops a save and what a save sends, the draft of a
// new record, and the modify, view and edit-copy modes.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/DraftAutosave.h"
#include "platform/rtl/Base64Lines.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QPointer>
#include <QTabBar>

namespace careroute {
namespace {

class AdultRecord : public CareRouteFixture {
protected:
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0,
                  const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0), const QList<QVariantList>& campos = {},
                  const QList<QVariantMap>& lab = {laboratorio(501, 1, "Glicemia")})
    {
        reply("THospital.getParamsFormAdultez", adultezParams(ing, novedad, fechaSys, tiempoEvl, campos, lab));
    }
    static QString draftFile() { return ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_56.xml"); }
};

TEST_F(AdultRecord, TheAdmissionRowCarriesTheAgesAndTheLabelOfThePatient)
{
    struct Case {
        QDateTime nacimiento, entrada;
        const char* edad;
        const char* edadMin;
        const char* edadDMin;
        int edadAA;
    } cases[] = {
        {dateTime(2000, 1, 31), dateTime(2000, 2, 29), "0 Años 1 Meses 0 Dias", "0a 1m", "0a 1m 0d", 0},
        {dateTime(2000, 1, 31), dateTime(2000, 2, 28), "0 Años 0 Meses 28 Dias", "0a 1m", "0a 0m 28d", 0},
        {dateTime(2000, 1, 15), dateTime(2000, 3, 10), "0 Años 1 Meses 24 Dias", "0a 2m", "0a 1m 24d", 0},
        // EdadAA is the span over 365.25 days: on the first birthday it still reads 0.
        {dateTime(2001, 1, 1), dateTime(2002, 1, 1), "1 Años 0 Meses 0 Dias", "1a 0m", "1a 0m 0d", 0},
        {dateTime(1990, 1, 5), dateTime(2024, 3, 1), "34 Años 1 Meses 25 Dias", "34a 2m", "34a 1m 25d", 34},
        {dateTime(2024, 3, 2), dateTime(2024, 3, 1), "", "", "", 0},   // born after the entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString() + " / " + c.entrada.toString()));
        openWith(ingreso({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}}));
        TfrmBase* form = open(kAdlt, {"IngresoId=10"});
        TClientDataSet* row = dataset(form, "tbIngreso");
        EXPECT_EQ(text(row, "Edad"), QString::fromUtf8(c.edad));
        EXPECT_EQ(text(row, "EdadMin"), QString::fromLatin1(c.edadMin));
        EXPECT_EQ(text(row, "EdadDMin"), QString::fromLatin1(c.edadDMin));
        EXPECT_EQ(row->FieldByName("EdadAA")->AsInteger(), c.edadAA);
        closeForm(form);
    }
    openWith(ingreso());
    TfrmBase* form = open(kAdlt, {"IngresoId=10"});
    EXPECT_EQ(at<Label>(form, "lbPaciente")->text(), QStringLiteral("MARTA LUCIA ROJAS (CC-123)  Femenino DE 34a 2m"));

    // The education levels read from the highest.
    TClientDataSet* niveles = dataset(form, "tbNivelEduc");
    niveles->First();
    EXPECT_EQ(niveles->FieldByName("NivelId")->AsInteger(), 12);
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Doctorado"));
    niveles->Last();
    EXPECT_EQ(niveles->FieldByName("NivelId")->AsInteger(), 0);
    EXPECT_EQ(text(niveles, "NombreNiv"), QStringLiteral("Ninguno"));

    // Attachment rows: the extension and the name with its size.
    auto* dm = form->findChild<ClinicalDataModule*>();
    ASSERT_NE(dm, nullptr);
    TClientDataSet files;
    files.FieldDefs().Add("NombreArc", ftString, 120);
    files.FieldDefs().Add("Tamano", ftInteger);
    files.FieldDefs().Add("Extension", ftString, 20);
    files.FieldDefs().Add("NombreCalc", ftString, 250);
    files.CreateDataSet();
    const struct {
        const char* nombre;
        int tamano;
        const char* extension;
        const char* calc;
    } archivos[] = {{"informe", 1199999, "def", "informe (1172 KB)"},
                    {"informe", 1200000, "def", "informe (1 MB)"},
                    {"rx.torax.jpeg", 2621440, "jpeg", "rx.torax.jpeg (2 MB)"}};
    for (const auto& a : archivos) {
        files.Append();
        files.FieldByName("NombreArc")->SetAsString(QString::fromLatin1(a.nombre));
        files.FieldByName("Tamano")->SetAsInteger(a.tamano);
        dm->computeAttachmentRow(files);
        files.Post();
        EXPECT_EQ(text(&files, "Extension"), QString::fromLatin1(a.extension));
        EXPECT_EQ(text(&files, "NombreCalc"), QString::fromLatin1(a.calc));
    }
}

TEST_F(AdultRecord, OpeningWithOnlyTheAdmissionAsksItsCallsAndDocksTheMapsBeforeTheDiagnosis)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kAdlt, {"IngresoId=10"});
    EXPECT_EQ(sent(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormAdultez",
                                         "THospital.getProgramaPyPIngreso", "THospital.getBarriosXCiudad"}));
    EXPECT_EQ(server.requests().value(before).paramLines(), QStringList{"CodigoProg=PATIENTADMISSION.BPL"});
    EXPECT_EQ(lastParams("THospital.getParamsFormAdultez"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=56"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=10", "NovedadId=0", "ItemId=0"}));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1. Datos Básicos", "2. Antecedentes Familiar", "3. Antecedentes Personales",
                           "4. Prácticas y Hábitos Saludables ", "5. Hábitos alimentarios, Actividad Laboral",
                           "6. Derechos Sexuales y Reproductivos", "7. Examen Físico", "8. Patrones Antropométricos",
                           "9. Dinámica familiar y comunitaria", "10. Valorar Salud", "11. Resultados Laboratorios",
                           "12.  Vigilancia Nutricional", "13. EcoMapa", "14. FamilioGrama", "15. Diagnóstico "}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Adultez"));
    // Pre-filled from the programme and the patient's own data.
    EXPECT_EQ(value(form, "FinalidadConsulta"), QStringLiteral("07"));
    EXPECT_EQ(value(form, "DiagnosticoPpal"), QStringLiteral("Z000"));
    EXPECT_EQ(at<Label>(form, "NomDiagnosticoPpal")->text(), QStringLiteral("EXAMEN MEDICO GENERAL"));
    EXPECT_EQ(value(form, "Ocupacion"), QStringLiteral("2221"));
    EXPECT_EQ(at<Label>(form, "NombreOcupacion")->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(value(form, "Barrio"), QStringLiteral("4"));
    EXPECT_EQ(lastParams("THospital.getBarriosXCiudad"), QStringList{"CiudadId=76001"});
    EXPECT_EQ(value(form, "GrupoSanguineo"), QStringLiteral("O+"));
    EXPECT_EQ(dataset(form, "tbFisico")->RecordCount(), 2);
    closeForm(form);

    // An admission of a care programme keeps the programme's purpose and cause.
    openWith(ingreso({{"ProgPyPId", 3}}));
    TfrmBase* programa = open(kAdlt, {"IngresoId=10"});
    EXPECT_FALSE(at<QWidget>(programa, "FinalidadConsulta")->isEnabled());
    EXPECT_FALSE(at<QWidget>(programa, "CausaExtConsulta")->isEnabled());
    closeForm(programa);
    openWith(ingreso());

    // The programme's item and origin, and a first-time consultation's date.
    TfrmBase* first = open(kAdlt, {"IngresoId=10", "NovedadIn=31", "ItemId=7", "TipoConsId=1"});
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=10", "NovedadId=31", "ItemId=7"}));
    EXPECT_EQ(at<DateEdit>(first, "PrimeraVezAdulto")->Date(), dateTime(2024, 3, 1));
    closeForm(first);
}

TEST_F(AdultRecord, EachMissingValueStopsTheSaveBeforeAnythingIsSent)
{
    struct Case {
        const char* control;
        QVariant empty;
        const char* message;
    } cases[] = {
        {"MotivoConsulta", QString(), "No se ha especificado el motivo de la Consulta"},
        {"Ocupacion", QString(), "No se ha especificado la Ocupación del paciente"},
        {"PertenenciaEtnica", QVariant(), "No se ha especificado la Pertenencia Etnica del paciente"},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"cadera", 0, "No se ha especificado un valor para la CADERA (en cms)"},
        {"Temperatura", 0, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* form = openComplete();
        DataEditor::of(at(form, QString::fromLatin1(c.control)))->setEditValue(c.empty);
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadAdultez").isEmpty());
        closeForm(form);
    }

    // Vital signs not taken: every measure may be 0.
    TfrmBase* form = openComplete();
    for (const char* m : {"Peso", "Talla", "Muneca", "cintura", "cadera", "Temperatura"})
        EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 0), QString());
    at<CheckBox>(form, "SinSignos")->setChecked(true);
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadAdultez").size(), 1);
}

TEST_F(AdultRecord, TheServersFieldRulesAndTheLaboratoryDatesStopTheSave)
{
    // A rule names its control in any case; a rule for a control the form lacks is skipped.
    openWith(ingreso(), {}, 0, dateTime(2024, 3, 1, 9, 0),
             {{"ControlQueNoExiste", "S", "No debe verse"}, {"procedencia", "S", "Falta procedencia"},
              {"EstadoCivil", "N", "No obligatorio"}});
    TfrmBase* form = openComplete();
    EXPECT_EQ(accept(form), QStringLiteral("Falta procedencia"));
    EXPECT_EQ(form->focusWidget(), at(form, "Procedencia"));
    EXPECT_EQ(typeInto(form, "Procedencia", QStringLiteral("URBANA")), QString());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadAdultez").size(), 1);

    struct Case {
        QVariant resultado, fecha;
        const char* message;
    } cases[] = {
        {"95", QVariant(), "No se ha especificado la fecha del resultado para  Glicemia"},
        {QVariant(), dateTime(2024, 2, 20), "No se ha especificado valor del resultado para  Glicemia"},
        {"95", dateTime(2024, 3, 2), "La fecha del resultado para  Glicemia No puede ser mayor a la actual"},
        {"95", dateTime(1989, 12, 31), "La fecha del resultado para  Glicemia No puede ser menor a la Fecha de Nacimiento"},
        {"95", dateTime(2024, 2, 20), ""},
    };
    openWith(ingreso());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QPointer<TfrmBase> f = openComplete();
        TClientDataSet* lab = dataset(f, "tbLaboratorio");
        lab->First();
        lab->Edit();
        lab->FieldByName("Resultado")->SetValue(c.resultado);
        lab->FieldByName("FechaLab")->SetValue(c.fecha);
        lab->Post();
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        closeForm(f);
    }
}

TEST_F(AdultRecord, AFullSaveSendsTheRecordWithItsMapsAndRowsAndDropsTheDraft)
{
    TfrmBase* form = openComplete();
    clock.advanceSecs(5);
    ASSERT_TRUE(QFile::exists(draftFile()));
    // A server error keeps the form, its answers and the draft.
    reply("THospital.guardarNovedadAdultez", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    EXPECT_EQ(accept(form), QStringLiteral("Server Error: Error de prueba del servidor"));
    EXPECT_TRUE(QFile::exists(draftFile()));
    EXPECT_EQ(at<Memo>(form, "MotivoConsulta")->Text(), QStringLiteral("CONTROL DE ADULTO SANO"));

    reply("THospital.guardarNovedadAdultez", novedadGuardada(88));
    QPointer<TfrmBase> alive(form);
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadAdultez");
    ASSERT_EQ(saves.size(), 2);
    QStringList names;
    for (const QString& line : saves.last().paramLines())
        names << line.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(names, (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                  "DatosForm", "Fisico", "Laboratorio"}));
    EXPECT_EQ(saves.last().paramLines().mid(0, 6),
              (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=56"}));
    // The ecomap travels in the record's rows as base64 lines of at most 76.
    QString ecomapa;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        if (row.value("NombreVar").toString().compare("ecomapa", Qt::CaseInsensitive) == 0)
            ecomapa = row.value("ValorStr").toString();
    ASSERT_FALSE(ecomapa.isEmpty());
    for (const QString& line : ecomapa.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 76);
    EXPECT_TRUE(ecomapa.contains(QStringLiteral("\r\n")));
    bool ok = false;
    EXPECT_FALSE(Base64Lines::decode(ecomapa, &ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_EQ(formdriver::tableRows(saves.last().param(QStringLiteral("Fisico"))).size(), 2);
    EXPECT_EQ(results(kAdlt).value(0), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results(kAdlt).value(1), QStringLiteral("Novedad"));
    EXPECT_FALSE(QFile::exists(draftFile()));
    EXPECT_TRUE(alive.isNull());
}

TEST_F(AdultRecord, ANewRecordsDraftIsWrittenKeptByCancelAndRestoredOnlyForNewRecords)
{
    TfrmBase* form = open(kAdlt, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("DOLOR LUMBAR")), QString());
    EXPECT_FALSE(QFile::exists(draftFile()));
    clock.advanceSecs(5);
    EXPECT_TRUE(QFile::exists(draftFile()));
    closeForm(form);
    EXPECT_TRUE(QFile::exists(draftFile()));

    TfrmBase* again = open(kAdlt, {"IngresoId=10"});
    EXPECT_EQ(at<Memo>(again, "MotivoConsulta")->Text(), QStringLiteral("DOLOR LUMBAR"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    closeForm(again);

    // Another professional's draft is only taken up when asked for; No starts from the
    // pre-filled values and keeps that draft for its writer, saying so.
    sessionUser(20);
    messages.clear();
    messages.answerDialog(mrNo);
    TfrmBase* other = open(kAdlt, {"IngresoId=10"});
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[1].contains(QStringLiteral(" se conserva."))) << s(messages.texts()[1]);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("Existe un registro sin guardar de ")))
        << s(messages.texts()[0]);
    EXPECT_TRUE(messages.texts()[0].endsWith(QStringLiteral(" del 01/03/2024 09:00. ¿Desea recuperarlo?")))
        << s(messages.texts()[0]);
    EXPECT_EQ(at<Memo>(other, "MotivoConsulta")->Text(), QString());
    EXPECT_EQ(value(other, "Ocupacion"), QStringLiteral("2221"));
    closeForm(other);
    messages.clear();
    messages.answerDialog(mrYes);
    TfrmBase* taken = open(kAdlt, {"IngresoId=10"});
    EXPECT_EQ(at<Memo>(taken, "MotivoConsulta")->Text(), QStringLiteral("DOLOR LUMBAR"));
    closeForm(taken);
    sessionUser(15);

    // Modify and view neither restore nor write it.
    reply("THospital.getNovedadDataAdultez", datosForm({{"motivoconsulta", "CONTROL"}}));
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    for (const char* mode : {"Operacion=1", "Operacion=6"}) {
        SCOPED_TRACE(mode);
        QFile::remove(draftFile());
        TfrmBase* f = open(kAdlt, {"IngresoId=10", "NovedadId=77", QString::fromLatin1(mode)});
        EXPECT_EQ(at<Memo>(f, "MotivoConsulta")->Text(), QStringLiteral("CONTROL"));
        clock.advanceSecs(10);
        EXPECT_FALSE(QFile::exists(draftFile()));
        closeForm(f);
    }
}

TEST_F(AdultRecord, ModifyChecksTheAuthorAndTheEditTimeAndViewIsReadOnly)
{
    reply("THospital.getNovedadDataAdultez", datosForm({{"motivoconsulta", "CONTROL"}}));
    struct Case {
        const char* rights;
        int responsable;
        int tiempoEvl;
        QVariant mod;
        QDateTime server;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S", 40, 0, QVariant(), dateTime(2024, 3, 1, 10, 5),
         "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, 0, QVariant(), dateTime(2024, 3, 1, 10, 5), ""},
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 10, 30, 0), ""},
        {"RUN=S,MED=S", 15, 30, QVariant(), dateTime(2024, 3, 1, 10, 30, 1),
         "No se permite modificar Consulta Adultez después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 0, QVariant(), dateTime(2024, 3, 9, 10, 0), ""},
        // A modification time counts from itself; a zero one falls back to the time of care.
        {"RUN=S,MED=S", 15, 30, dateTime(2024, 3, 1, 10, 20), dateTime(2024, 3, 1, 10, 45), ""},
        {"RUN=S,MED=S", 15, 30, dateTime(1899, 12, 30), dateTime(2024, 3, 1, 10, 30, 1),
         "No se permite modificar Consulta Adultez después de 30 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, dateTime(1899, 12, 30), dateTime(2024, 3, 1, 10, 29), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + s(c.server.toString()));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        openWith(ingreso(), {registro(77, c.responsable, dateTime(2024, 3, 1, 10, 0), {{"FechaMod", c.mod}})}, c.tiempoEvl,
                 c.server);
        try {
            TfrmBase* f = open(kAdlt, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
            closeForm(f);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }

    permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
    clock.advanceSecs(120);
    reply("THospital.getNovedadDataAdultez",
          datosForm({{"motivoconsulta", "CONTROL"}, {"ocupacion", "2221"}, {"niveleducativo", "10"},
                     {"pertenenciaetnica", "6"}, {"finalidadconsulta", "07"}, {"causaextconsulta", "13"},
                     {"diagnosticoppal", "Z000"}, {"tipodiagnostico", "1"}}));
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* view = open(kAdlt, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(at<Memo>(view, "MotivoConsulta")->isReadOnly());
    EXPECT_FALSE(run(at<QWidget>(view, "frmCareRouteFormsEcom"), "acNuevo"));
    EXPECT_FALSE(run(at<QWidget>(view, "frmCareRouteFormsFGram"), "acRelacion"));

    // The edit copy: the same class stacked, asked of the prevention library, and the view reloads after its save.
    const int loads = int(calls("THospital.getNovedadDataAdultez").size());
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PREVENTIONFORMS.BPL")));
    const fd::TestShell::Request* copy = request(kAdlt);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
    QPointer<TfrmBase> edit = copy->form;
    ASSERT_FALSE(edit.isNull());
    EXPECT_TRUE(at<QWidget>(edit, "pnAceptar")->isVisibleTo(edit));
    for (const char* m : {"Peso", "Talla", "Muneca", "cintura", "cadera", "Temperatura"})
        EXPECT_EQ(typeInto(edit, QString::fromLatin1(m), 60), QString()) << m;
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadAdultez").value(4), QStringLiteral("Operacion=1"));
    fd::processEvents();
    // The copy's own load, then the view's.
    EXPECT_EQ(int(calls("THospital.getNovedadDataAdultez").size()), loads + 2);
}

TEST_F(AdultRecord, CodesAreLookedUpAsTheyAreLeftAndTheCityBringsItsNeighbourhoods)
{
    reply("TConsole.getOcupacionXCodigo",
          Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {}));
    TfrmBase* form = open(kAdlt, {"IngresoId=10"});
    struct Case {
        const char* control;
        const char* code;
        const char* method;
        QByteArray found;      // empty: none found
        const char* refusal;   // "" = accepted
        const char* label;
        const char* labelText;
    } cases[] = {
        {"Ocupacion", "9999", "TConsole.getOcupacionXCodigo", {}, "La Ocupación especificada no es válida", "NombreOcupacion", ""},
        {"Ocupacion", "2221", "TConsole.getOcupacionXCodigo",
         Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"2221", "ENFERMERA"}}), "", "NombreOcupacion", "ENFERMERA"},
        {"Ciudad", "99999", "TContable.getCiudad", {}, "La ciudad especificada no es una ciudad válida", "lbNombreCiudad", "CALI"},
        {"Ciudad", "05001", "TContable.getCiudad",
         Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {{"05001", "MEDELLIN"}}), "", "lbNombreCiudad", "MEDELLIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.code);
        reply(QString::fromLatin1(c.method),
              c.found.isEmpty() ? Reply().table("result", {"Codigo:S10"}, {}).json() : c.found);
        const int barrios = int(calls("THospital.getBarriosXCiudad").size());
        EXPECT_EQ(typeAndLeave(form, QString::fromLatin1(c.control), QString::fromLatin1(c.code)), QString::fromUtf8(c.refusal));
        EXPECT_EQ(at<Label>(form, QString::fromLatin1(c.label))->text(), QString::fromUtf8(c.labelText));
        // Whether found or not, a city's code reloads its neighbourhoods.
        if (QLatin1String(c.control) == QLatin1String("Ciudad")) {
            EXPECT_EQ(int(calls("THospital.getBarriosXCiudad").size()), barrios + 1);
            EXPECT_EQ(lastParams("THospital.getBarriosXCiudad"), QStringList{QStringLiteral("CiudadId=") + c.code});
        }
    }
    EXPECT_EQ(items(form, "Barrio"), (QStringList{"EL PEÑON", "SAN FERNANDO"}));

    // The companion's "which" only for "Otro", emptied when another is chosen.
    EXPECT_FALSE(at<QWidget>(form, "CualAcompanante")->isEnabled());
    DataEditor::of(at(form, "Acompanante"))->setEditValue(QStringLiteral("OT"));
    EXPECT_TRUE(at<QWidget>(form, "CualAcompanante")->isEnabled());
    EXPECT_EQ(typeInto(form, "CualAcompanante", QStringLiteral("VECINA")), QString());
    DataEditor::of(at(form, "Acompanante"))->setEditValue(QStringLiteral("MA"));
    EXPECT_FALSE(at<QWidget>(form, "CualAcompanante")->isEnabled());
    EXPECT_EQ(at<TextEdit>(form, "CualAcompanante")->Text(), QString());

    // The examination's "SI" and "NO" are one answer.
    TClientDataSet* fisico = dataset(form, "tbFisico");
    auto* grid = at<GridView>(form, "ExamenFisico");
    fisico->First();
    EXPECT_EQ(text(fisico, "Indicador"), QStringLiteral("SI"));
    ASSERT_TRUE(grid->toggleCheck(0, grid->columnByName(QStringLiteral("tvFisicoNO"))));
    fisico->First();
    EXPECT_EQ(text(fisico, "Indicador"), QStringLiteral("NO"));
}

TEST_F(AdultRecord, ACodeRefusedAsItsBoxWasLeftStopsTheSave)
{
    // A code refused when its box was left stays shown, but the record is not saved with it.
    const struct {
        const char* control;
        const char* method;
        const char* refusal;
        QByteArray found;
    } refused[] = {
        {"Ocupacion", "TConsole.getOcupacionXCodigo", "La Ocupación especificada no es válida",
            Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "MINERO"}})},
        {"Ciudad", "TContable.getCiudad", "La ciudad especificada no es una ciudad válida",
            Reply().table("result", {"CiudadId:S10", "NombreCiudad"}, {{"9999", "TUMACO"}})},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.control);
        reply(QString::fromLatin1(r.method), Reply().table("result", {"Codigo:S10"}, {}).json());
        const auto saves = calls("THospital.guardarNovedadAdultez").size();
        QPointer<TfrmBase> f = openComplete();
        EXPECT_EQ(
            typeAndLeave(f, QString::fromLatin1(r.control), QStringLiteral("9999")), QString::fromUtf8(r.refusal));
        EXPECT_EQ(accept(f), QString::fromUtf8(r.refusal));
        fd::processEvents();
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(calls("THospital.guardarNovedadAdultez").size(), saves);
        EXPECT_EQ(f->focusWidget(), at(f, QString::fromLatin1(r.control)));
        // Once the server knows the code, the same record saves.
        reply(QString::fromLatin1(r.method), r.found);
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(calls("THospital.guardarNovedadAdultez").size(), saves + 1);
        fd::processEvents();
    }
}

} // namespace
} // namespace careroute
