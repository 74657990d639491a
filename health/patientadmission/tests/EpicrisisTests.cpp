// The epicrisis: a new one pre-filled from the admission and its initial consultation
// (the exit diagnoses from the admission's unless it names them), the stay's evolutions
// and orders, the sex and exit-condition rules, the save's checks and call, the edit
// rule, the lock, the co-responsibility and the print.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

namespace padm {
namespace epic {

inline const QString kEpic = QStringLiteral("TfrmPatientAdmissionEpic");

class Epicrisis : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,PRN=S,DSG=S"));
        replyParams(hubIngreso(), {});
        reply("THospital.getEvolucionesIngreso",
              Reply().table("result", {"NovedadId:I", "FechaAtn:D", "NombreUsr", "Analisis:M", "PlanManejo:M", "Diagnostico:M"},
                            {{102, dateTime(2024, 3, 1, 9, 0), "DRA GOMEZ", "ESTABLE", "ALTA MAÑANA", ""}}));
        reply("THospital.getOrdenesIngreso",
              Reply()
                  .table("result", {"CodigoProd", "NombreProd", "Cantidad:F"}, {{"M0301", "ACETAMINOFEN", 10}})
                  .table("Procedimiento", {"CodigoProd", "NombreProd", "Cantidad:F"},
                         {{"902210", "HEMOGRAMA", 1}, {"903841", "GLICEMIA", 1}})
                  .table("Ambulatorio", {"CodigoProd", "NombreProd", "Cantidad:F"}, {}));
        replyIngresoData({});
        reply("THospital.getAtenInicialIng", Reply().table("result", {"NovedadId:I"}, {{101}}));
        reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "DOLOR ABDOMINAL"}, {"finalidadconsulta", "10"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {{"DIARREA Y GASTROENTERITIS"}}));
        reply("THospital.guardarEpicrisis", novedadGuardada(701, 20));
    }
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, int tiempoEvl = 0)
    {
        reply("THospital.getParamsFormEpicrisis", formParams(ingreso, novedad, dateTime(2024, 3, 1, 9, 0), tiempoEvl));
    }
    // The admission's rows: its diagnoses, and those given.
    void replyIngresoData(const QList<std::pair<QString, QString>>& more)
    {
        QList<std::pair<QString, QString>> rows{{"motivoconsulta", "INGRESO"},          {"diagnosticoppal", "R10"},
                                                {"nomdiagnosticoppal", "DOLOR ABDOMINAL"}, {"diagnosticorel1", "A09"},
                                                {"nomdiagnosticorel1", "DIARREA"},      {"tipodiagnostico", "2"}};
        rows += more;
        reply("THospital.getIngresoData", datosForm(rows));
    }
    TfrmBase* openEpic(const QStringList& lines = {"IngresoId=1520", "NovedadId=0", "Operacion=0"}) { return open(kEpic, lines); }
    // What a pre-filled epicrisis lacks to be saved.
    static void completar(QObject* f)
    {
        for (const auto& [name, value] : {std::pair{"EstadoConciencia", "ALERTA"}, std::pair{"CausaExtConsulta", "13"},
                                          std::pair{"SinSignos", "SI"}})
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), QString::fromLatin1(value)), QString()) << name;
    }
};

TEST_F(Epicrisis, ANewEpicrisisStartsFromTheAdmissionAndItsInitialConsultation)
{
    TfrmBase* f = openEpic();
    EXPECT_EQ(sent(), (QStringList{"THospital.getParamsFormEpicrisis", "THospital.getEvolucionesIngreso",
                                   "THospital.getOrdenesIngreso", "THospital.getIngresoData", "THospital.getAtenInicialIng",
                                   "THospital.getNovedadDataConsulta"}));
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=101"}));
    // The consultation's values go over the admission's.
    EXPECT_EQ(valueOf(f, "MotivoConsulta"), QStringLiteral("DOLOR ABDOMINAL"));
    EXPECT_EQ(at<LookupComboBox>(f, "DiagnosticoSal")->text(), QStringLiteral("R10"));
    EXPECT_EQ(at<Label>(f, "NomDiagnosticoSal")->text(), QStringLiteral("DOLOR ABDOMINAL"));
    EXPECT_EQ(at<LookupComboBox>(f, "DiagnosticoSal1")->text(), QStringLiteral("A09"));
    EXPECT_EQ(valueOf(f, "TipoDiagnosticoSal"), QStringLiteral("2"));
    // The stay: its evolution as one text, its orders by kind.
    TClientDataSet* evoluciones = dataset(f, "tbEvoluciones");
    evoluciones->First();
    EXPECT_EQ(text(evoluciones, "NombreCalc"), QStringLiteral("ANALISIS: ESTABLE\rPLAN DE MANEJO: ALTA MAÑANA"));
    EXPECT_EQ(dataset(f, "tbProcedimiento")->RecordCount(), 2);
    EXPECT_EQ(dataset(f, "tbMedicamento")->RecordCount(), 1);
    EXPECT_FALSE(at<TabSheet>(f, "tsActoQx")->TabVisible());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Epicrisis, ExitDiagnosesTheAdmissionNamesAndAnAdmissionWithoutInitialCare)
{
    replyIngresoData({{"diagnosticosal", "K35"}, {"nomdiagnosticosal", "APENDICITIS"}});
    reply("THospital.getAtenInicialIng", Reply().table("result", {"NovedadId:I"}, {}));
    reply("THospital.getNovedadDataConsulta", datosForm({}));
    TfrmBase* f = openEpic();
    EXPECT_EQ(at<LookupComboBox>(f, "DiagnosticoSal")->text(), QStringLiteral("K35"));
    EXPECT_EQ(at<LookupComboBox>(f, "DiagnosticoSal1")->text(), QString());
    // Without an initial care event the form's own (empty) record is read; the admission's values stay.
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(valueOf(f, "MotivoConsulta"), QStringLiteral("INGRESO"));
}

TEST_F(Epicrisis, SexAndExitConditionShapeTheRecord)
{
    struct Case {
        const char* sexo;
        const char* cancer;
        bool enabled;
    } cases[] = {{"M", "NA", false}, {"F", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sexo);
        replyParams(hubIngreso({{"SexoMF", c.sexo}}), {});
        TfrmBase* f = openEpic();
        for (const char* name : {"CancerCervix", "CancerSeno"}) {
            EXPECT_EQ(valueOf(f, QString::fromLatin1(name)), QString::fromLatin1(c.cancer)) << name;
            EXPECT_EQ(at<QWidget>(f, QString::fromLatin1(name))->isEnabled(), c.enabled) << name;
        }
        at<PageControl>(f, "pcAtencion")->setCurrentWidget(at<QWidget>(f, "tsDiagnostico"));
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("2")), QString());
        EXPECT_TRUE(at<QWidget>(f, "gbFallecido")->isVisibleTo(f));
        EXPECT_FALSE(at<QWidget>(f, "gbVivo")->isVisibleTo(f));
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
        EXPECT_TRUE(at<QWidget>(f, "gbVivo")->isVisibleTo(f));
        EXPECT_FALSE(at<QWidget>(f, "gbFallecido")->isVisibleTo(f));
    }
}

// A death taken back before saving leaves nothing of it in the epicrisis, and a cause
// refused while it was typed no longer stops the save from a group no longer shown.
TEST_F(Epicrisis, ADeathTakenBackLeavesNoDeathInTheEpicrisis)
{
    TfrmBase* f = openEpic();
    completar(f);
    EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("2")), QString());
    DataEditor::of(at<QWidget>(f, "FechaDefuncion"))->setEditValue(dateTime(2024, 3, 1));
    EXPECT_EQ(typeInto(f, "CertificadoDef", QStringLiteral("A123")), QString());
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {}));
    EXPECT_EQ(typeInto(f, "CausaMuerte", QStringLiteral("Q99")),
        QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {{"DIARREA Y GASTROENTERITIS"}}));
    EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
    EXPECT_EQ(s(accept(f)), "");
    ASSERT_EQ(calls("THospital.guardarEpicrisis").size(), 1);
    // Nothing of the death is sent.
    for (const QVariantMap& row :
        formdriver::tableRows(calls("THospital.guardarEpicrisis").last().param(QStringLiteral("DatosForm"))))
        if (row.value("NombreVar").toString().contains(QStringLiteral("muerte"))
            || row.value("NombreVar").toString().contains(QStringLiteral("defuncion"))
            || row.value("NombreVar").toString() == QLatin1String("certificadodef"))
            EXPECT_EQ(row.value("ValorStr").toString(), QString()) << s(row.value("NombreVar").toString());
}

TEST_F(Epicrisis, TheSaveChecksThenSendsTheRecordWithItsFindings)
{
    struct Case {
        const char* name;
        std::function<void(QObject*)> answers;
        const char* message;
    } cases[] = {
        {"accidente sin datos del evento", [](QObject* f) { typeInto(f, "CausaExtConsulta", "02"); },
         "No se ha especificado la Fecha y Hora de la ocurrencia del Evento"},
        {"sin signos marcados", [](QObject* f) { typeInto(f, "SinSignos", "NO"); },
         "No se ha especificado un valor para el PESO (en kgs)"},
        {"sistema anormal sin anotación", [](QObject* f) {
             TClientDataSet* sistema = dataset(f, "tbSistema");
             sistema->First();
             sistema->Edit();
             sistema->FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
             sistema->Post();
         }, "No se ha especificado una anotación para el sistema CARDIOVASCULAR, encontrado como ANORMAL"},
        {"completa", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openEpic();
        completar(f);
        if (c.answers)
            c.answers(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
    }
    const StandInRequest r = calls("THospital.guardarEpicrisis").last();
    EXPECT_EQ(calls("THospital.guardarEpicrisis").size(), 1);
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Fisico", "Sistema"}));
    EXPECT_EQ(r.paramLines().mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=20"}));
    EXPECT_EQ(results(kEpic).value(0), QStringLiteral("Operacion=0"));
}

TEST_F(Epicrisis, TheViewsActionsFollowTheAdmissionTheRecordAndTheRights)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "DOLOR"}}));
    struct Case {
        const char* name;
        const char* rights;
        const char* estado;
        int responsable;
        QDateTime atencion;
        bool editar;
        bool imprimir;
        bool responsabilidad;
    } cases[] = {
        {"cerrado, propio", "RUN=S,MED=S,PRN=S", "CE", 15, dateTime(2024, 2, 28, 9, 0), true, true, false},
        {"abierto", "RUN=S,MED=S,PRN=S", "AC", 15, dateTime(2024, 2, 28, 9, 0), false, true, false},
        {"sin MED ni PRN", "RUN=S", "CE", 15, dateTime(2024, 2, 28, 9, 0), false, false, false},
        {"de otro, reciente", "RUN=S", "CE", 40, dateTime(2024, 2, 26, 9, 30), false, false, true},
        {"de otro, hace más de 4 días", "RUN=S", "CE", 40, dateTime(2024, 2, 26, 8, 0), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(hubIngreso({{"Estado", c.estado}}), {registro(701, c.responsable, c.atencion)});
        TfrmBase* f = openEpic({"IngresoId=1520", "NovedadId=701", "Operacion=6"});
        EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=701"}));
        EXPECT_TRUE(at<TabSheet>(f, "tsAtencion")->TabVisible());
        EXPECT_EQ(enabled(f, "acEditar"), c.editar);
        EXPECT_EQ(enabled(f, "acImprimir"), c.imprimir);
        EXPECT_EQ(enabled(f, "acPreliminar"), c.imprimir);
        EXPECT_EQ(enabled(f, "acResponsable"), c.responsabilidad);
    }
}

TEST_F(Epicrisis, AnExpiredLockRefusesTheModification)
{
    reply("THospital.getNovedadDataConsulta", datosForm({}));
    replyParams(hubIngreso({{"Estado", "CE"}}), {registro(701, 40, dateTime(2024, 3, 1, 7, 0))}, 60);
    QString error;
    try {
        openEpic({"IngresoId=1520", "NovedadId=701", "Operacion=1"});
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_EQ(error, QStringLiteral("No se permite modificar La Epicrisis después de 60 min(s) de registrada"));
}

TEST_F(Epicrisis, ThePrintBindsElevenDatasetsInOrder)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataConsulta", datosForm({{"motivoconsulta", "DOLOR"}}));
    replyParams(hubIngreso({{"Estado", "CE"}}), {registro(701, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NovedadId:I", "Nota:M"}, {{530, "SALE CAMINANDO"}}));
    TfrmBase* f = openEpic({"IngresoId=1520", "NovedadId=701", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONEPIC"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico",
                                                       "Medicamento", "Procedimiento", "Evoluciones", "Ambulatorio", "Notas"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace epic
} // namespace padm
