// The programme's consultations: cardiovascular risk and nephroprotection (the twin
// records with their grids, vital-sign calculators and laboratory blocks) and the
// medical consultation (free-text review, every vital sign required, the violence event
// of emergency admissions only, its rights on two programs).
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

namespace psf {
namespace {

const QString kCard = QStringLiteral("TfrmPatientSafetyFormsCard");
const QString kNefr = QStringLiteral("TfrmPatientSafetyFormsNefr");
const QString kCons = QStringLiteral("TfrmPatientSafetyFormsCons");

const QStringList kHallazgoColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};

QList<QVariantMap> hallazgos(const QList<std::pair<const char*, const char*>>& rows)
{
    QList<QVariantMap> out;
    for (const auto& [codigo, nombre] : rows)
        out << QVariantMap{{"Codigo", codigo}, {"Nombre", nombre}, {"Indicador", "SI"}, {"Resultado", ""}};
    return out;
}

// A man of 60 by calendar years at entry (born in December: 59 by whole years).
QVariantMap hombre(const QVariantMap& more = {})
{
    return withValues(ingreso({{"SexoMF", "M"}, {"NombreBen", "PEDRO GOMEZ"}, {"FechaNac", dateTime(1964, 12, 20)}}), more);
}

class Consultations : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,MES=S"));
        replyParams(ingreso(), {});
        reply("THospital.getHistoriaData", datosForm({{"peso", "70"}, {"talla", "175"}, {"temperatura", "37"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"I10X", "HIPERTENSION ESENCIAL", 1}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(90));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"TipoIngId:S1"}, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", 0}});
        r.member("Sistema", rowsJson(kHallazgoColumns, hallazgos({{"01", "RESPIRATORIO"}})));
        r.member("Zonas", rowsJson(kHallazgoColumns, hallazgos({{"10", "CABEZA"}, {"11", "ABDOMEN"}})));
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
                {{"02", "ACCIDENTE DE TRANSITO"}, {"09", "VIOLENCIA"}, {"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        reply("THospital.getParamsFormConsulta", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    // A new record with every value its save asks for.
    TfrmBase* openComplete(const QString& cls)
    {
        TfrmBase* f = openNew(cls);
        const bool cons = cls == kCons;
        QList<std::pair<const char*, QVariant>> values = {
            {"MotivoConsulta", "CONTROL"}, {"DiagnosticoPpal", "I10X"}, {"Temperatura", 36.5},
            {"FrecuenciaCard", 72},        {"FrecuenciaResp", 16},
        };
        if (cons)
            values += {{"PresionArtS", 120}, {"PresionArtD", 80}};
        else
            values += {{"EstadoConciencia", "ALERTA"}};
        for (const auto& [name, value] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), value), QString()) << name;
        EXPECT_EQ(choose(f, "TipoDiagnostico", QStringLiteral("1")), QString());
        return f;
    }
    static QString number(QObject* f, const char* name)
    {
        return at<CalcEdit>(f, QString::fromLatin1(name))->editValue().toString();
    }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(Consultations, ANewRiskRecordStartsFromThePatientsLastOneWithTheSignsToTakeAgain)
{
    const struct {
        const QString& cls;
        const char* caption;
        const char* formId;
    } forms[] = {{kCard, "Riesgo Cardiovascular", "104"}, {kNefr, "Nefroprotección", "105"}};
    replyParams(hombre(), {});
    for (const auto& c : forms) {
        SCOPED_TRACE(s(c.cls));
        const int before = int(server.requests().size());
        TfrmBase* f = openNew(c.cls);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(sentMethods(before).contains(QStringLiteral("THospital.getParamsFormConsulta")));
        EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=" + c.cls}));
        EXPECT_EQ(number(f, "Peso"), "70");
        for (const char* sign : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp"})
            EXPECT_EQ(number(f, sign), "0") << sign;
        EXPECT_EQ(shown(f, "FinalidadConsulta"), QStringLiteral("10"));
        EXPECT_EQ(shown(f, "CausaExtConsulta"), QStringLiteral("13"));
        // A man: cervix "No Aplica" and never enabled; no gestations.
        EXPECT_EQ(shown(f, "CancerCervix"), QStringLiteral("NA"));
        EXPECT_FALSE(at(f, "CancerCervix")->isEnabled());
        EXPECT_TRUE(at(f, "gbGestacion")->isHidden());
        EXPECT_EQ(at<GridView>(f, "ExamenFisico")->recordCount(), 2);
        closeForm(f);
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
    EXPECT_FALSE(programsAsked().contains(QStringLiteral("PATIENTSAFETYFORMS.BPL")));

    TfrmBase* card = openComplete(kCard);
    EXPECT_EQ(accept(card), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
                           "Fisico", "Sistema"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=104")));
}

TEST_F(Consultations, TheRiskRecordsClassTheBodyMassTheGirthAndTheLipids)
{
    // Weight, height -> index and nutritional state.
    const struct {
        double peso, talla;
        const char* imc;
        const char* estado;
    } masas[] = {{70, 175, "22.86", "4"}, {64, 160, "25", "6"}, {40, 170, "13.84", "1"}, {125, 175, "40.82", "10"}};
    // Girth for a woman and a man.
    const struct {
        const char* sexo;
        double perimetro;
        const char* riesgo;
    } perimetros[] = {{"F", 80, "NO"}, {"F", 80.5, "SI"}, {"M", 90, "NO"}, {"M", 90.5, "SI"}};
    // Total, HDL, triglycerides (empty: none) -> LDL.
    const struct {
        QVariant total, hdl, trig;
        const char* ldl;
    } lipidos[] = {{200, 50, 150, "120"}, {200, 50, QVariant(), "150"}, {180.5, 40.25, 101, "120.05"}};

    TfrmBase* card = openNew(kCard);
    for (const auto& m : masas) {
        EXPECT_EQ(typeInto(card, "Peso", m.peso), QString());
        EXPECT_EQ(typeInto(card, "Talla", m.talla), QString());
        EXPECT_EQ(number(card, "IMC"), m.imc) << m.peso << "/" << m.talla;
        EXPECT_EQ(shown(card, "EstadoNutricional"), QString::fromLatin1(m.estado)) << m.imc;
    }
    for (const auto& l : lipidos) {
        EXPECT_EQ(typeInto(card, "ColesterolTot", l.total), QString());
        EXPECT_EQ(typeInto(card, "ColesterolHDL", l.hdl), QString());
        EXPECT_EQ(typeInto(card, "Trigliceridos", l.trig), QString());
        EXPECT_EQ(shown(card, "LDL"), QString::fromLatin1(l.ldl));
    }
    EXPECT_FALSE(at(card, "LDL")->isEnabled());
    closeForm(card);

    for (const auto& p : perimetros) {
        replyParams(ingreso({{"SexoMF", p.sexo}}), {});
        TfrmBase* f = openNew(kNefr);
        EXPECT_EQ(typeInto(f, "PerAbdominal", p.perimetro), QString());
        EXPECT_EQ(shown(f, "RiesgoPerimAbdominal"), QString::fromLatin1(p.riesgo)) << p.sexo << " " << p.perimetro;
        closeForm(f);
    }
}

TEST_F(Consultations, NephroprotectionWorksTheClearanceAndItsStage)
{
    const struct {
        const char* sexo;
        const char* tfg;
    } clearances[] = {{"M", "77.78"}, {"F", "66.11"}};
    for (const auto& c : clearances) {
        replyParams(hombre({{"SexoMF", c.sexo}}), {});
        TfrmBase* nefr = openNew(kNefr);
        EXPECT_EQ(typeInto(nefr, "Peso", 70), QString());
        EXPECT_EQ(typeInto(nefr, "Creatinina", 1.0), QString());
        EXPECT_EQ(number(nefr, "TFG"), c.tfg) << c.sexo;
        EXPECT_EQ(shown(nefr, "IndicadorTFG"), QStringLiteral("2"));
        // Without a creatinine the rate and its stage stay.
        EXPECT_EQ(typeInto(nefr, "Creatinina", QVariant()), QString());
        EXPECT_EQ(typeInto(nefr, "Creatinina", 0), QString());
        EXPECT_EQ(number(nefr, "TFG"), c.tfg);
        EXPECT_EQ(shown(nefr, "IndicadorTFG"), QStringLiteral("2"));
        closeForm(nefr);
    }
    // Without a birth date the age is unknown: no clearance is worked out (an age of 0 would
    // give a newborn's rate), and the rate is left to be typed.
    {
        replyParams(hombre({{"FechaNac", QVariant()}}), {});
        TfrmBase* nefr = openNew(kNefr);
        EXPECT_EQ(typeInto(nefr, "Peso", 70), QString());
        EXPECT_EQ(typeInto(nefr, "Creatinina", 1.0), QString());
        EXPECT_EQ(shown(nefr, "TFG"), QString());
        EXPECT_EQ(shown(nefr, "IndicadorTFG"), QString());
        closeForm(nefr);
    }
    // A rate typed by hand sets its stage too.
    const struct {
        double tfg;
        const char* estadio;
    } estadios[] = {{120, "0"}, {99.5, "0"}, {95, "1"}, {60, "2"}, {59.9, "31"}, {44.5, "31"},
                    {44, "32"}, {30, "32"}, {29.9, "4"}, {15, "4"},  {14.9, "5"}, {0, "5"}};
    TfrmBase* nefr = openNew(kNefr);
    for (const auto& e : estadios) {
        EXPECT_EQ(typeInto(nefr, "TFG", e.tfg), QString());
        EXPECT_EQ(shown(nefr, "IndicadorTFG"), QString::fromLatin1(e.estadio)) << e.tfg;
    }
}

TEST_F(Consultations, ASavedStageChosenByHandLoadsAsSaved)
{
    replyParams(ingreso(), {registro(90, dateTime(2024, 3, 1, 8, 0), {{"ResponsId", 15}})});
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"tfg", "80"}, {"indicadortfg", "998"}, {"creatinina", "1.1"}, {"peso", "70"}, {"talla", "150"},
                     {"imc", "31.11"}, {"estadonutricional", "7"}}));
    TfrmBase* nefr = open(kNefr, {"IngresoId=1520", "NovedadId=90", "Operacion=1"});
    EXPECT_EQ(number(nefr, "TFG"), "80");
    EXPECT_EQ(shown(nefr, "IndicadorTFG"), QStringLiteral("998"));
    EXPECT_EQ(shown(nefr, "EstadoNutricional"), QStringLiteral("7"));
}

TEST_F(Consultations, TheRiskRecordsRefuseMissingSignsAndUnannotatedFindings)
{
    TfrmBase* card = openComplete(kCard);
    EXPECT_EQ(typeInto(card, "Temperatura", 0), QString());
    EXPECT_EQ(accept(card), QStringLiteral("No se ha especificado un valor para la TEMPERATURA (en c°)"));
    EXPECT_EQ(typeInto(card, "Temperatura", 36.5), QString());

    TClientDataSet* zonas = dataset(card, "tbFisico");
    ASSERT_TRUE(zonas->Locate(QStringLiteral("Codigo"), QStringLiteral("11")));
    zonas->Edit();
    zonas->FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO"));
    zonas->Post();
    zonas->First();
    EXPECT_EQ(accept(card),
              QStringLiteral("No se ha especificado una anotación para la zona ABDOMEN del exámen físico, encontrado como ANORMAL"));
    EXPECT_NE(at<GridView>(card, "ExamenFisico")->activeEditor(), nullptr);
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
}

TEST_F(Consultations, TheRiskRecordsPrintWithTheirNotesAndOfferTheSoatAttentionForTrafficAccidents)
{
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA"}}));
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NotaId:I", "Nota:M"}, {{1, "ESTABLE"}}));
    replyParams(ingreso(), {registro(90, dateTime(2024, 3, 1, 8, 0))});
    const struct {
        const QString& cls;
        const char* design;
        const char* causa;
        bool soat;
    } cases[] = {{kCard, "PATIENTSAFETYFORMSCARD", "02", true}, {kNefr, "PATIENTSAFETYFORMSNEFR", "13", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.cls));
        reply("THospital.getNovedadDataConsulta", datosForm({{"causaextconsulta", c.causa}}));
        TfrmBase* f = open(c.cls, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
        EXPECT_EQ(previewed(f), (QStringList{c.design, "Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico",
                                             "Detalle", "Notas"}));
        EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
        auto* soat = f->findChild<QToolButton*>(QStringLiteral("btImpSoat"));
        ASSERT_NE(soat, nullptr);
        EXPECT_EQ(soat->isVisibleTo(f), c.soat);
        closeForm(f);
    }
}

TEST_F(Consultations, TheMedicalConsultationAsksItsRightsOnTwoPrograms)
{
    TfrmBase* cons = openComplete(kCons);
    EXPECT_EQ(cons->Caption(), QStringLiteral("Consulta Médica"));
    EXPECT_EQ(programsAsked(), (QStringList{"PATIENTSAFETYFORMS.BPL", "PATIENTADMISSION.BPL"}));
    // Free-text review and examination: no grids.
    EXPECT_EQ(cons->findChild<GridView*>(QStringLiteral("ExamenFisico")), nullptr);
    EXPECT_EQ(typeInto(cons, "Peso", 80), QString());
    EXPECT_EQ(typeInto(cons, "Talla", 160), QString());
    EXPECT_EQ(typeInto(cons, "PresionArtS", 110), QString());
    EXPECT_EQ(typeInto(cons, "PresionArtD", 70), QString());
    EXPECT_EQ(number(cons, "IMC"), "31.25");
    EXPECT_EQ(number(cons, "PAM"), "83.33");
    EXPECT_EQ(accept(cons), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=103")));
}

TEST_F(Consultations, TheMedicalConsultationRequiresEverySign)
{
    const struct {
        const char* signo;
        const char* message;
    } signos[] = {
        {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
        {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
        {"FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
        {"PresionArtS", "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"PresionArtD", "No se ha especificado un valor para la Presión Arterial (Diástole)"},
    };
    // A child of three: the pressures are asked all the same.
    replyParams(ingreso({{"FechaNac", dateTime(2021, 1, 5)}}), {});
    for (const auto& c : signos) {
        TfrmBase* cons = openComplete(kCons);
        EXPECT_EQ(typeInto(cons, QString::fromLatin1(c.signo), 0), QString());
        EXPECT_EQ(accept(cons), QString::fromUtf8(c.message));
        EXPECT_TRUE(focusedOn(cons, c.signo)) << c.signo;
        closeForm(cons);
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
}

TEST_F(Consultations, TheViolenceEventBelongsToEmergencyAdmissionsOnly)
{
    const struct {
        const char* tipoIngreso;
        const char* causa;
        bool shown;
    } cases[] = {{"U", "02", true}, {"U", "09", true}, {"U", "13", false}, {"H", "02", false}, {"", "09", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tipoIngreso) + " " + c.causa);
        replyParams(ingreso({{"TipoIngId", c.tipoIngreso}}), {});
        const int saves = int(calls("THospital.guardarNovedadConsulta").size());
        TfrmBase* cons = openComplete(kCons);
        EXPECT_EQ(choose(cons, "CausaExtConsulta", QString::fromLatin1(c.causa)), QString());
        EXPECT_EQ(!at(cons, "GrupoViolencia")->isHidden(), c.shown);
        if (c.shown) {
            // Each date with its time beside it under one caption; each notification's answer "Notificado :".
            const struct {
                const char* fecha;
                const char* caption;
                const char* notificado;
            } fechas[] = {{"FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr},
                          {"FechaNotifPol", "Fecha y Hora :", "NotificaPolicia"},
                          {"FechaNotifFam", "Fecha y Hora :", "NotificaFamilia"},
                          {"FechaNotifInst", "Fecha y Hora :", "NotificaInstSalud"}};
            for (const auto& f : fechas) {
                QWidget* dia = at(cons, f.fecha);
                QWidget* hora = at(cons, QString::fromLatin1(f.fecha) + QStringLiteral("Hora"));
                ASSERT_NE(FormControls::labelOf(dia), nullptr) << f.fecha;
                EXPECT_EQ(FormControls::labelOf(dia)->text(), QString::fromUtf8(f.caption));
                EXPECT_EQ(FormControls::labelOf(hora), nullptr) << f.fecha;
                EXPECT_EQ(dia->parentWidget(), hora->parentWidget());
                if (f.notificado)
                    EXPECT_EQ(at<QGroupBox>(cons, f.notificado)->title(), QStringLiteral("Notificado :"));
            }
            EXPECT_EQ(accept(cons), QStringLiteral("No se ha especificado la Fecha y Hora de la ocurrencia del Evento"));
            // Back to a general illness: the event is neither shown nor asked.
            EXPECT_EQ(choose(cons, "CausaExtConsulta", QStringLiteral("13")), QString());
            EXPECT_TRUE(at(cons, "GrupoViolencia")->isHidden());
        }
        EXPECT_EQ(accept(cons), QString());
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves + 1);
    }
}

TEST_F(Consultations, TheMedicalConsultationPrintsItsRecordAndOrders)
{
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA"}}));
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NotaId:I", "Nota:M"}, {{1, "ESTABLE"}}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"}, {{90, 1, "P1", "", ""}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "CONTROL"}}));
    replyParams(ingreso(), {registro(90, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* cons = open(kCons, {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    EXPECT_EQ(previewed(cons), (QStringList{"PATIENTSAFETYFORMSCONS", "Ingreso", "Empresa", "Novedad", "Atencion", "Detalle",
                                            "Notas"}));
    EXPECT_EQ(previewed(cons, "acPrelOrden").value(0), QStringLiteral("PATIENTSAFETYFORMSORDN"));
    EXPECT_EQ(cons->findChild<QToolButton*>(QStringLiteral("btImpSoat")), nullptr);
}

} // namespace
} // namespace psf
