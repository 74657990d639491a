// The youth and adult programme visits: the opening calls in their order with the
// laboratory references and a new record's programme; the body-mass and waist-to-hip
// indices; what the patient's sex and the answers open; the assessment marks of a new
// first consultation; the age rule of the pressures; the cytology periods; the save with
// its grids; the load merging saved rows; the controls grid's link to each admission;
// the print.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace pvf {
namespace {

const QString kAJvn = QStringLiteral("TfrmPreventionFormsAJvn");
const QString kAdlt = QStringLiteral("TfrmPreventionFormsAdlt");

const QStringList kLabColumns = {"ProductoId:I", "VariableId:I", "CodigoProd:S20", "NombreProd:S80", "Titulo:S80",
                                 "Resultado:S250", "FechaLab:D", "Unidad:S20", "Referencia:S60", "TipoDato:S1",
                                 "Valores:M", "LimiteInf:F", "LimiteSup:F"};

QVariantMap examen(int producto, int variable, const char* nombre, const char* tipo, double inf, double sup)
{
    return {{"ProductoId", producto}, {"VariableId", variable}, {"CodigoProd", QStringLiteral("90%1").arg(producto)},
            {"NombreProd", nombre},   {"Titulo", nombre},       {"Resultado", ""},
            {"Unidad", "mg/dl"},      {"Referencia", ""},       {"TipoDato", tipo},
            {"Valores", tipo == QLatin1String("L") ? "POSITIVO\r\nNEGATIVO" : ""},
            {"LimiteInf", inf},       {"LimiteSup", sup}};
}

// The opening reply both visits share; `member` adds the visit's own tables.
QByteArray visitParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const std::function<void(Reply&)>& member)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("Zonas", kAnswerColumns, {{"01", "CABEZA", "SI", ""}, {"02", "TORAX", "SI", ""}});
    r.table("Habitos", kAnswerColumns, {{"H1", "FUMA", "NO", ""}, {"H2", "ALCOHOL", "NO", ""}});
    member(r);
    r.member("Laboratorio", rowsJson(kLabColumns, {examen(101, 1, "GLICEMIA", "N", 70, 110), examen(102, 1, "VDRL", "L", 0, 0)}));
    r.member("HistoriaPyPCtl", rowsJson(kControlColumns, {{{"FechaAtn", dateTime(2023, 9, 1)}, {"IngresoId", 1400},
                                                           {"CodigoUsr", "MED01"}, {"NombreUsr", "DR CARLOS RUIZ"},
                                                           {"NombreEsp", "MEDICINA GENERAL"}}}));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{5, "05", "13"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"05", "DETECCION ALTERACIONES DEL JOVEN"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

void joven(Reply& r)
{
    r.table("Taner", {"Codigo:S8", "Nombre:S120", "ValorCar:M"},
            {{"1", "I", "MAMAS=Preadolescente\r\nVELLO=No hay vello"}, {"2", "II", "MAMAS=Botón mamario"}});
    r.member("PlanVacunas", rowsJson(kVacunaColumns, plan()));
}

void adulto(Reply& r)
{
    r.table("Tamizaje", {"Codigo:S8", "Nombre:S250", "ValorCar:M", "Indicador:S2", "Resultado:M"},
            {{"T1", "CAIDAS", "REMITIR A FISIOTERAPIA", "NO", ""}});
}

class Visit : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        // A youth of 15 (born on 1 January 2009) and an adult woman.
        reply("THospital.getParamsFormPyPJoven", visitParams(ingreso({{"FechaNac", dateTime(2009, 1, 1)}, {"ProgPyPId", 5}}), {}, joven));
        reply("THospital.getParamsFormPyPAdulto",
              visitParams(ingreso({{"FechaNac", dateTime(1970, 4, 2)}, {"SexoMF", "F"}}), {}, adulto));
        reply("THospital.getProgramaPyPIngreso", programaPyP());
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z003", "EXAMEN DEL ADOLESCENTE", 0}}));
        reply("THospital.guardarNovedadPyPJoven", novedadGuardada(81));
        reply("THospital.guardarNovedadPyPAdulto", novedadGuardada(82));
    }
    TfrmBase* openNew(const QString& cls, const QStringList& more = {"TipoConsId=2"})
    {
        return open(cls, QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0"} + more);
    }
    static void close(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
    // What the youth's save asks of a control visit.
    static void completeJoven(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DEL JOVEN"}, {"Peso", 60.0}, {"Talla", 165.0}, {"Temperatura", 36.5},
            {"FrecuenciaCard", 70.0}, {"FrecuenciaResp", 16.0}, {"cintura", 70.0}, {"Muneca", 15.0},
            {"PresionArtS", 110.0}, {"PresionArtD", 70.0}, {"SituacionEconomica", "DE"}, {"RelacionFamiliar", "B"},
            {"ComunicacionFamiliar", "B"}, {"ActividadSexual", "NO"}, {"PlanificacionFamiliar", "NO"},
            {"ConocimientosETS", "SI"}, {"AntecedentesETS", "NO"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
    static void completeAdulto(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DEL ADULTO"}, {"SituacionEconomica", "RE"}, {"RelacionFamiliar", "B"},
            {"ComunicacionFamiliar", "R"}, {"ultimacitologia", "1"}, {"FechaUltCitologia", dateTime(2023, 10, 1)},
            {"Peso", 70.0}, {"Talla", 160.0}, {"Muneca", 16.0}, {"cintura", 90.0}, {"cadera", 100.0}, {"Temperatura", 36.4},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Visit, TheYouthVisitOpensWithItsCallsReferencesAndProgramme)
{
    TfrmBase* f = openNew(kAJvn, {"TipoConsId=1"});
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPJoven"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Atención al Joven"));
    // A result without its reference shows its limits; the list variable has its editor.
    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    ASSERT_TRUE(lab->Locate("ProductoId", 101));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("70 - 110"));
    // The programme's purpose stays as it set it; the patient's data and earlier answers come in.
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("05"));
    EXPECT_FALSE(at<QWidget>(f, "FinalidadConsulta")->isEnabled());
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("LUISA"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezJoven")->displayValue().toString(), QStringLiteral("01/03/2024"));
    // The Tanner stages carry their breasts and hair texts.
    EXPECT_EQ(column(dataset(f, "tbTaner"), "Mamas"), QStringLiteral("Preadolescente,Botón mamario"));
    EXPECT_EQ(column(dataset(f, "tbTaner"), "Vello"), QStringLiteral("No hay vello,"));
    EXPECT_FALSE(at<QLabel>(f, "ValoradoAntFam")->isHidden());
    close(f);

    // A control visit: no first-visit date and no marks.
    TfrmBase* control = openNew(kAJvn);
    EXPECT_EQ(at<DateEdit>(control, "FechaPrimeraVezJoven")->displayValue().toString(), QString());
    EXPECT_TRUE(at<QLabel>(control, "ValoradoAntPer")->isHidden());
}

TEST_F(Visit, TheYouthsSexAndAnswersOpenWhatTheyAsk)
{
    TfrmBase* f = openNew(kAJvn);
    const struct {
        double peso, talla;
        const char* imc;
    } imc[] = {{70, 170, "24.22"}, {0, 170, "0"}, {70, 0, "0"}};
    for (const auto& c : imc) {
        typeInto(f, "Peso", c.peso);
        typeInto(f, "Talla", c.talla);
        EXPECT_EQ(value(f, "IMC"), QString::fromLatin1(c.imc)) << c.peso << " " << c.talla;
    }
    typeInto(f, "VictimaMaltrato", "SI");
    typeInto(f, "DescripcionMaltrato", "FISICO");
    typeInto(f, "VictimaMaltrato", "NO");
    EXPECT_EQ(value(f, "DescripcionMaltrato"), QString());
    EXPECT_FALSE(at<QWidget>(f, "DescripcionMaltrato")->isEnabled());
    typeInto(f, "ActividadSexual", "SI");
    EXPECT_TRUE(at<QWidget>(f, "CompanerosSexuales")->isEnabled());
    close(f);

    const char* const mujer[] = {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"};
    const char* const hombre[] = {"Espermarca", "CancerProstata", "AutoexamenTesticulos"};
    const struct {
        const char* sexo;
        bool mujer, hombre;
    } sexos[] = {{"M", false, true}, {"F", true, false}, {"", false, false}};
    for (const auto& c : sexos) {
        SCOPED_TRACE(c.sexo);
        reply("THospital.getParamsFormPyPJoven", visitParams(ingreso({{"FechaNac", dateTime(2009, 1, 1)}, {"SexoMF", c.sexo}}), {}, joven));
        TfrmBase* g = openNew(kAJvn);
        for (const char* name : mujer)
            EXPECT_EQ(at<QWidget>(g, name)->isEnabled(), c.mujer) << name;
        for (const char* name : hombre)
            EXPECT_EQ(at<QWidget>(g, name)->isEnabled(), c.hombre) << name;
        // The family's cancers are asked whatever the sex.
        EXPECT_TRUE(at<QWidget>(g, "CancerProstataFam")->isEnabled());
        close(g);
    }
}

TEST_F(Visit, TheYouthsChecksRunInOrderWithThePressuresFromFifteen)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"motivo", [](TfrmBase* f) { typeInto(f, "MotivoConsulta", ""); }, "No se ha especificado el motivo de la Consulta"},
        {"muneca", [](TfrmBase* f) { typeInto(f, "Muneca", 0.0); }, "No se ha especificado un valor para la MUÑECA (en cms)"},
        {"sistole", [](TfrmBase* f) { typeInto(f, "PresionArtS", QVariant()); },
         "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"comunicacion", [](TfrmBase* f) { typeInto(f, "ComunicacionFamiliar", QVariant()); },
         "No se ha especificado la Comunicación Familiar"},
        {"ets", [](TfrmBase* f) { typeInto(f, "AntecedentesETS", QVariant()); },
         "No se ha especificado la condición de Antecedentes ETS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew(kAJvn);
        completeJoven(f);
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPJoven").isEmpty());
        close(f);
    }
    // Signs not taken: no measure is asked, the choice groups still are.
    TfrmBase* tele = openNew(kAJvn);
    completeJoven(tele);
    typeInto(tele, "Peso", 0.0);
    typeInto(tele, "SinSignos", "SI");
    typeInto(tele, "RelacionFamiliar", QVariant());
    EXPECT_EQ(accept(tele), QStringLiteral("No se ha especificado la Relación Familiar"));
    close(tele);

    // At 14 the pressures are not asked.
    reply("THospital.getParamsFormPyPJoven", visitParams(ingreso({{"FechaNac", dateTime(2009, 6, 1)}}), {}, joven));
    TfrmBase* menor = openNew(kAJvn);
    completeJoven(menor);
    typeInto(menor, "PresionArtS", QVariant());
    typeInto(menor, "PresionArtD", QVariant());
    EXPECT_EQ(accept(menor), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPJoven").size(), 1);
}

TEST_F(Visit, AnOccupationRefusedWhenTypedIsNotSaved)
{
    const struct {
        const QString& cls;
        void (*complete)(TfrmBase*);
        const char* save;
    } visits[] = {{kAJvn, &completeJoven, "THospital.guardarNovedadPyPJoven"},
                  {kAdlt, &completeAdulto, "THospital.guardarNovedadPyPAdulto"}};
    for (const auto& v : visits) {
        SCOPED_TRACE(s(v.cls));
        TfrmBase* f = openNew(v.cls);
        v.complete(f);
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
        EXPECT_EQ(typeAndLeave(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
        // Still refused on saving: nothing is sent and the form stays open.
        EXPECT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
        EXPECT_TRUE(calls(QString::fromLatin1(v.save)).isEmpty());
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9999", "ESTUDIANTE"}}));
        EXPECT_EQ(typeAndLeave(f, "Ocupacion", "9999"), QString());
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(calls(QString::fromLatin1(v.save)).size(), 1);
    }
}

TEST_F(Visit, AFirstYouthConsultationAsksTheHistoriesAssessedAndSavesTheMark)
{
    TfrmBase* f = openNew(kAJvn, {"TipoConsId=1"});
    completeJoven(f);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"));
    typeInto(f, "AlcoholismoFam", "SI");
    EXPECT_EQ(accept(f),
              QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Patológicos Personales"));
    EXPECT_EQ(at<QLabel>(f, "ValoradoAntFam")->property("Tag").toInt(), 1);
    QTest::mouseClick(at<QLabel>(f, "ValoradoAntPer"), Qt::LeftButton);
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPJoven");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.back().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                      "FechaIni", "DatosForm", "Habitos", "Fisico", "Taner", "Laboratorio",
                                                      "Vacunas"}));
    EXPECT_EQ(saved.back().paramLines().value(5), QStringLiteral("FormId=55"));
    QStringList names;
    for (const QVariantMap& row : formdriver::tableRows(saved.back().param(QStringLiteral("DatosForm"))))
        names << row.value("NombreVar").toString();
    EXPECT_TRUE(names.contains("valoradoantfam"));
    EXPECT_TRUE(names.contains("valoradoantper"));
    EXPECT_EQ(formdriver::tableRows(saved.back().param(QStringLiteral("Taner"))).size(), 2);
    EXPECT_EQ(request(kAJvn)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Visit, ASavedYouthVisitMergesItsRowsAndLinksEachControlToItsAdmission)
{
    reply("THospital.getParamsFormPyPJoven",
          visitParams(ingreso({{"FechaNac", dateTime(2009, 1, 1)}}), {registro(81, 15, dateTime(2024, 3, 1, 8, 30))}, joven));
    reply("THospital.getNovedadDataPyPJoven",
          datosForm({{"motivoconsulta", "CONTROL"}, {"victimamaltrato", "SI"}, {"descripcionmaltrato", "VERBAL"}})
              .member("Laboratorio", rowsJson({"ProductoId:I", "VariableId:I", "Resultado:S250", "FechaLab:D"},
                                              {{{"ProductoId", 101}, {"VariableId", 1}, {"Resultado", "95"}, {"FechaLab", dateTime(2024, 2, 1)}},
                                               {{"ProductoId", 103}, {"VariableId", 2}, {"Resultado", "12"}, {"FechaLab", dateTime(2024, 2, 1)}}}))
              .member("Vacunas", rowsJson(kAplicadaColumns, {{{"VacunaId", 2}, {"FechaApl", dateTime(2023, 5, 1)},
                                                              {"Vacunador", "LUIS ROJAS"}, {"IngresoId", 1400}}}))
              .member("Taner", rowsJson({"Codigo:S8", "Nombre:S120", "ValorCar:M"}, {{{"Codigo", "9"}, {"Nombre", "X"}}})));
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    TfrmBase* f = open(kAJvn, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPJoven"), (QStringList{"IngresoId=1520", "NovedadId=81"}));
    EXPECT_EQ(value(f, "DescripcionMaltrato"), QStringLiteral("VERBAL"));
    EXPECT_TRUE(at<QWidget>(f, "DescripcionMaltrato")->isEnabled());
    // A result onto its exam and variable; one the opening did not list is appended.
    EXPECT_EQ(column(dataset(f, "tbLaboratorio"), "ProductoId"), QStringLiteral("101,102,103"));
    EXPECT_EQ(column(dataset(f, "tbLaboratorio"), "Resultado"), QStringLiteral("95,,12"));
    TClientDataSet* vacunas = dataset(f, "tbVacuna");
    ASSERT_TRUE(vacunas->Locate("VacunaId", 2));
    EXPECT_EQ(text(vacunas, "Vacunador"), QStringLiteral("LUIS ROJAS"));
    // The Tanner stages are the opening's, not reloaded.
    EXPECT_EQ(column(dataset(f, "tbTaner"), "Codigo"), QStringLiteral("1,2"));

    // The controls grid: the hand only over "Ingreso"; a double click elsewhere opens nothing,
    // on "Ingreso" that admission.
    auto* grid = at<GridView>(f, "tvControl");
    GridColumn* ingreso = grid->columnByField(QStringLiteral("IngresoId"));
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), ingreso), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, 0), grid->columnByField(QStringLiteral("NombreUsr"))), Qt::ArrowCursor);
    dblClickCell(grid, 0, QStringLiteral("tvControlNombreUsr"));
    fd::processEvents();
    EXPECT_TRUE(params(QStringLiteral("TfrmPatientAdmissionIngr")).isEmpty());
    dblClickCell(grid, 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionIngr")), QStringList{"IngresoId=1400"});
}

TEST_F(Visit, WithoutTheRightToRunTheAdmissionNothingOpens)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    permisos(QStringLiteral("RUN=N,MED=S,DSG=S"));
    TfrmBase* f = openNew(kAJvn);
    dblClickCell(at<GridView>(f, "tvControl"), 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    EXPECT_EQ(messages.texts().join('\n'), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                                                          "administrador de la aplicación por la autorización."));
    EXPECT_TRUE(params(QStringLiteral("TfrmPatientAdmissionIngr")).isEmpty());
}

TEST_F(Visit, TheAdultsIndicesAndWomensBlockFollowWhatIsTyped)
{
    TfrmBase* f = openNew(kAdlt);
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPAdulto"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    // Education code 1 reads "No Definido" here.
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("1"));
    EXPECT_EQ(items(f, "NivelEducativo").value(0), QStringLiteral("No Definido"));
    const struct {
        double cintura, cadera;
        const char* icc;
    } icc[] = {{90, 100, "0.9"}, {90, 0, "0"}, {85, 97, "0.88"}};
    for (const auto& c : icc) {
        typeInto(f, "cintura", c.cintura);
        typeInto(f, "cadera", c.cadera);
        EXPECT_EQ(value(f, "ICC"), QString::fromLatin1(c.icc)) << c.cintura << "/" << c.cadera;
    }
    EXPECT_TRUE(at<QWidget>(f, "gbMujer")->isEnabled());
    typeInto(f, "ultimacitologia", "1");
    typeInto(f, "FechaUltCitologia", dateTime(2023, 10, 1));
    typeInto(f, "ResultadoCitologia", "NORMAL");
    typeInto(f, "ultimacitologia", "N");
    EXPECT_EQ(value(f, "FechaUltCitologia"), QString());
    EXPECT_EQ(value(f, "ResultadoCitologia"), QString());
    EXPECT_FALSE(at<QWidget>(f, "FechaUltCitologia")->isEnabled());
    // The dentures' lists only for a prosthesis; the prevalence question not for group 6.
    EXPECT_TRUE(at<QWidget>(f, "dentaduraSuperior")->isHidden());
    typeInto(f, "dentadura", "P");
    EXPECT_FALSE(at<QWidget>(f, "dentaduraSuperior")->isHidden());
    typeInto(f, "EtniaPrevaleceEnf", "SI");
    typeInto(f, "PertenenciaEtnica", "6");
    EXPECT_FALSE(at<QWidget>(f, "EtniaPrevaleceEnf")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "lbEtniaPrevaleceEnf")->isEnabled());
    EXPECT_EQ(value(f, "EtniaPrevaleceEnf"), QString());
    typeInto(f, "PertenenciaEtnica", "1");
    EXPECT_TRUE(at<QWidget>(f, "lbEtniaPrevaleceEnf")->isEnabled());
    close(f);

    reply("THospital.getParamsFormPyPAdulto", visitParams(ingreso({{"FechaNac", dateTime(1970, 4, 2)}}), {}, adulto));
    TfrmBase* hombre = openNew(kAdlt);
    EXPECT_FALSE(at<QWidget>(hombre, "ultimacitologia")->isEnabled());
    EXPECT_TRUE(at<QWidget>(hombre, "CancerProstata")->isEnabled());
    EXPECT_FALSE(at<QWidget>(hombre, "CancerCervix")->isEnabled());
    // No cytology is asked of a man.
    completeAdulto(hombre);
    typeInto(hombre, "FechaUltCitologia", QVariant());
    EXPECT_EQ(accept(hombre), QString());
}

TEST_F(Visit, TheAdultsChecksRunInOrderAndTheSaveSendsTheScreening)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"situacion", [](TfrmBase* f) { typeInto(f, "SituacionEconomica", QVariant()); }, "No se ha especificado la Situación Económica"},
        {"sin citologia", [](TfrmBase* f) { typeInto(f, "ultimacitologia", QVariant()); }, "No ha especificado valor para la CITOLOGIA"},
        {"ultimo ano", [](TfrmBase* f) { typeInto(f, "FechaUltCitologia", dateTime(2023, 1, 26)); },
         "La Fecha última citología no corresponde al Último año"},
        // The attention is at 09:00: the very day a year (three years) before it is earlier.
        {"un ano justo", [](TfrmBase* f) { typeInto(f, "FechaUltCitologia", dateTime(2023, 3, 2)); },
         "La Fecha última citología no corresponde al Último año"},
        {"tres anos justos", [](TfrmBase* f) {
             typeInto(f, "ultimacitologia", "2");
             typeInto(f, "FechaUltCitologia", dateTime(2021, 3, 2));
         },
         "La Fecha última citología no corresponde a los Últimos 3 años"},
        {"tres anos sin fecha", [](TfrmBase* f) {
             typeInto(f, "ultimacitologia", "2");
             typeInto(f, "FechaUltCitologia", QVariant());
         },
         "La Fecha última citología no corresponde a los Últimos 3 años"},
        {"mas de tres", [](TfrmBase* f) {
             typeInto(f, "ultimacitologia", "3");
             typeInto(f, "FechaUltCitologia", dateTime(2022, 3, 1));
         },
         "La Fecha última citología no corresponde a mas de 3 años"},
        {"cadera", [](TfrmBase* f) { typeInto(f, "cadera", 0.0); }, "No se ha especificado un valor para la CADERA (en cms)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew(kAdlt);
        completeAdulto(f);
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPAdulto").isEmpty());
        close(f);
    }

    // A first consultation: empty physical memos and no mark are refused.
    TfrmBase* f = openNew(kAdlt, {"TipoConsId=1"});
    completeAdulto(f);
    typeInto(f, "HiperlipidemiasFam", "SI");
    typeInto(f, "AlergicosPat", "SI");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración Fisica del Paciente"));
    typeInto(f, "MucosaOral", "NORMAL");
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPAdulto");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.back().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                      "FechaIni", "DatosForm", "Habitos", "Fisico", "Tamizaje", "Laboratorio"}));
    EXPECT_EQ(saved.back().paramLines().value(5), QStringLiteral("FormId=56"));
    EXPECT_EQ(formdriver::tableRows(saved.back().param(QStringLiteral("Tamizaje"))).size(), 1);
}

// "Aceptar" pressed by its key while a screening note is still being typed: the note is
// saved with its row, never dropped with the editor.
TEST_F(Visit, TheAdultsScreeningNoteStillBeingTypedIsSaved)
{
    TfrmBase* f = openNew(kAdlt);
    completeAdulto(f);
    auto* grid = at<GridView>(f, "tvTamizaje");
    focusCell(grid, 0, QStringLiteral("tvTamizajeResultado"));
    ASSERT_TRUE(grid->editFocusedCell());
    fd::typeText(grid->activeEditor(), QStringLiteral("CAIDA RECIENTE"));
    at<QPushButton>(f, "btAceptar")->click();
    fd::processEvents();
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPAdulto");
    ASSERT_EQ(saved.size(), 1) << messages.texts().join('\n').toStdString();
    const QList<QVariantMap> rows = formdriver::tableRows(saved.back().param(QStringLiteral("Tamizaje")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().value(QStringLiteral("Resultado")).toString(), QStringLiteral("CAIDA RECIENTE"));
}

TEST_F(Visit, ASavedVisitKeepsItsMarksWhenItIsModified)
{
    // A first consultation saved with its sections marked, opened to be modified: the
    // stored marks come back marked (hidden: a modified record asks none) and go again with
    // the record; a mark the record lacks (an older record) stays unmarked and goes as nothing.
    const struct {
        const QString& cls;
        const char* load;
        const char* open;
        const char* save;
        void (*member)(Reply&);
        void (*complete)(TfrmBase*);
        QStringList marks;
        const char* missing;
    } cases[] = {
        {kAJvn, "THospital.getNovedadDataPyPJoven", "THospital.getParamsFormPyPJoven", "THospital.guardarNovedadPyPJoven",
         joven, completeJoven, {"ValoradoAntFam", "ValoradoAntPer"}, "valoradoantper"},
        {kAdlt, "THospital.getNovedadDataPyPAdulto", "THospital.getParamsFormPyPAdulto", "THospital.guardarNovedadPyPAdulto",
         adulto, completeAdulto, {"ValoradoAntFam", "ValoradoAntPer", "ValoradoFisico"}, "valoradoantper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        const QString save = QString::fromLatin1(c.save);
        TfrmBase* nuevo = openNew(c.cls, {"TipoConsId=1"});
        c.complete(nuevo);
        for (const QString& m : c.marks)
            QTest::mouseClick(at<QLabel>(nuevo, m), Qt::LeftButton);
        ASSERT_EQ(accept(nuevo), QString());
        fd::processEvents();
        QList<std::pair<QString, QString>> rows;
        QStringList stored;
        for (const QVariantMap& row : formdriver::tableRows(calls(save).back().param(QStringLiteral("DatosForm")))) {
            const QString name = row.value("NombreVar").toString();
            if (name == QLatin1String(c.missing))
                continue;
            rows << std::pair{name, row.value("ValorStr").toString()};
            if (name.startsWith(QLatin1String("valorado")))
                stored << name + "=" + row.value("ValorStr").toString();
        }
        EXPECT_EQ(stored.size(), c.marks.size() - 1);

        reply(QString::fromLatin1(c.load), datosForm(rows));
        reply(QString::fromLatin1(c.open),
              visitParams(ingreso({{"FechaNac", dateTime(2009, 1, 1)}}), {registro(81, 15, dateTime(2024, 3, 1, 8, 30))}, c.member));
        TfrmBase* f = open(c.cls, {"IngresoId=1520", "NovedadId=81", "Operacion=1", "TipoConsId=1"});
        for (const QString& m : c.marks) {
            EXPECT_EQ(at<QLabel>(f, m)->property("Tag").toInt(), m.toLower() == QLatin1String(c.missing) ? 0 : 1) << m.toStdString();
            EXPECT_TRUE(at<QLabel>(f, m)->isHidden()) << m.toStdString();
        }
        c.complete(f);
        ASSERT_EQ(accept(f), QString());
        QStringList sent;
        for (const QVariantMap& row : formdriver::tableRows(calls(save).back().param(QStringLiteral("DatosForm"))))
            if (row.value("NombreVar").toString().startsWith(QLatin1String("valorado")))
                sent << row.value("NombreVar").toString() + "=" + row.value("ValorStr").toString();
        EXPECT_EQ(sent, stored);
        EXPECT_EQ(calls(save).back().param(QStringLiteral("Operacion")), QStringLiteral("1"));
        fd::processEvents();
    }
}

TEST_F(Visit, TheVisitsPrintTheirDataSetsAndRefuseAnotherProfessionalsRecord)
{
    const struct {
        const QString& cls;
        const char* load;
        const char* open;
        const char* design;
        QStringList sets;
    } cases[] = {
        {kAJvn, "THospital.getNovedadDataPyPJoven", "THospital.getParamsFormPyPJoven", "PATIENTADMISSIONAJVN",
         {"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos", "Tanner", "Laboratorio", "Vacunas"}},
        {kAdlt, "THospital.getNovedadDataPyPAdulto", "THospital.getParamsFormPyPAdulto", "PATIENTADMISSIONADLT",
         {"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos", "Tamizaje", "Laboratorio"}},
    };
    reply("THospital.getDatosEmpresa", empresaRow());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const bool youth = c.cls == kAJvn;
        auto member = youth ? std::function<void(Reply&)>(joven) : std::function<void(Reply&)>(adulto);
        reply(QString::fromLatin1(c.load), datosForm({{"motivoconsulta", "CONTROL"}}));
        reply(QString::fromLatin1(c.open), visitParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 30))}, member));
        TfrmBase* view = open(c.cls, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, c.sets);
        close(view);

        // "ACT" lifts nothing: another professional's record is refused.
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
        reply(QString::fromLatin1(c.open), visitParams(ingreso(), {registro(81, 40, dateTime(2024, 3, 1, 8, 30))}, member));
        try {
            open(c.cls, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
            ADD_FAILURE() << "opened";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"));
        }
        fd::processEvents();
    }
}

} // namespace
} // namespace pvf
