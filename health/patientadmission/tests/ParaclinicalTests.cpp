// The paraclinical results: the opening and pre-filling calls, the procedure's check
// and its variables, the capture panel's checks and the rows it adds (dates and
// references), the merge of earlier plans' laboratory variables, the form's own edit
// lock, the save and the print.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace padm {
namespace pcli {

inline const QString kPCli = QStringLiteral("TfrmPatientAdmissionPCli");

inline const QStringList kLabColumns = {"ProductoId:I", "CodigoProd:S20", "NombreProd:S80", "VariableId:I", "Titulo:S80",
                                        "Resultado:S200", "FechaLab:D", "Unidad:S20", "Referencia:S80", "LimiteInf:C",
                                        "LimiteSup:C", "TipoDato:S1", "Valores:M"};

inline QByteArray paraclinicosParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad = {},
                                     const QList<QVariantList>& lab = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kHubIngresoColumns, {ingreso}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("Laboratorio", kLabColumns, lab);
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

// The procedure 902210 with a number, a list and a text variable (the number with its limits).
inline QByteArray procedimiento(const QString& estado = QStringLiteral("AC"), const QString& tipo = QStringLiteral("C"))
{
    return Reply()
        .table("result", {"ProductoId:I", "NombreProd", "Estado:S2", "TipoRegId:S1"}, {{501, "HEMOGRAMA", estado, tipo}})
        .table("Variables",
               {"VariableId:I", "CodigoVar", "NombreVar", "TipoDato:S1", "Valores:M", "Unidad", "LimiteInf:C", "LimiteSup:C"},
               {{11, "GLU", "GLUCOSA", "N", "", "mg/dl", 70, 110},
                {12, "ASP", "ASPECTO", "L", "CLARO\nTURBIO", "", 0, 0},
                {13, "OBS", "OBSERVACION", "C", "", "", 0, 0}});
}

class Paraclinical : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,PRN=S,DSG=S"));
        reply("THospital.getParamsFormParaClinicos", paraclinicosParams(hubIngreso()));
        reply("THospital.getIngresoData", datosForm({{"motivoconsulta", "DEL INGRESO"}}));
        reply("THospital.getHistoriaData", datosForm({{"paraclinicos", "PREVIO"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag"}, {{"DIARREA Y GASTROENTERITIS"}}));
        reply("THospital.getProductoVariables", procedimiento());
        reply("THospital.guardarNovedadParaClinicos", novedadGuardada(620, 128));
    }
    // The record opened on its page " Laboratorios ".
    TfrmBase* openPCli(const QStringList& lines = {"IngresoId=1520", "Operacion=0"})
    {
        TfrmBase* f = open(kPCli, lines);
        if (f)
            at<PageControl>(f, "pcAtencion")->setCurrentWidget(at<QWidget>(f, "tsLaboratorio"));
        return f;
    }
    QString agregar(QObject* f)
    {
        const int before = int(messages.texts().size());
        fd::clickButton(f, QStringLiteral("btAgregar"));
        fd::processEvents();
        return int(messages.texts().size()) > before ? messages.texts().last() : QString();
    }
};

TEST_F(Paraclinical, ANewRecordOpensWithItsCallsAndThePreviousRecordsValues)
{
    TfrmBase* f = openPCli();
    EXPECT_EQ(sent(), (QStringList{"THospital.getParamsFormParaClinicos", "THospital.getIngresoData",
                                   "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormParaClinicos"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmPatientAdmissionPCli"}));
    // The admission's values are not taken; the previous record's are.
    EXPECT_EQ(valueOf(f, "MotivoConsulta"), QString());
    EXPECT_EQ(valueOf(f, "Paraclinicos"), QStringLiteral("PREVIO"));
    EXPECT_TRUE(at<QWidget>(f, "pnCaptura")->isVisibleTo(f));
    EXPECT_TRUE(at<QWidget>(f, "mnHistoria")->isVisibleTo(f));
    EXPECT_FALSE(at<QWidget>(f, "dbHoraAtn")->isEnabled());
}

TEST_F(Paraclinical, TheProcedureIsCheckedAndItsVariablesOffered)
{
    struct Case {
        QByteArray reply;
        const char* message;
    } cases[] = {
        {Reply().table("result", {"ProductoId:I", "NombreProd", "Estado:S2", "TipoRegId:S1"}, {}),
         "El código de Procedimiento especificado no fue encontrado"},
        {procedimiento(QStringLiteral("IN")), "El código de Procedimiento no esta disponible para plan de manejo"},
        {procedimiento(QStringLiteral("AC"), QStringLiteral("M")), "El código especificado no corresponde a un Procedimiento"},
        {procedimiento(), ""},
    };
    TfrmBase* f = openPCli();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        reply("THospital.getProductoVariables", c.reply);
        EXPECT_EQ(typeInto(f, "dbCodigoProc", "902210"), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(lastParams("THospital.getProductoVariables"), QStringList{"CodigoProd=902210"});
    EXPECT_EQ(at<Label>(f, "lbNombreProc")->text(), QStringLiteral("HEMOGRAMA"));
    EXPECT_EQ(items(f, "dbVariable"), (QStringList{"GLU - GLUCOSA", "ASP - ASPECTO", "OBS - OBSERVACION"}));

    // The result's editor follows the variable's type.
    struct Editor {
        const char* variable;
        const char* shown;
    } editors[] = {{"11", "dbResultadoN"}, {"12", "dbResultadoL"}, {"13", "dbResultadoC"}};
    for (const Editor& e : editors) {
        EXPECT_EQ(choose(f, "dbVariable", QString::fromLatin1(e.variable)), QString());
        for (const char* name : {"dbResultadoN", "dbResultadoC", "dbResultadoD", "dbResultadoL"})
            EXPECT_EQ(at<QWidget>(f, QString::fromLatin1(name))->isVisibleTo(f), qstrcmp(name, e.shown) == 0)
                << e.variable << " " << name;
    }
    EXPECT_EQ(items(f, "dbResultadoL"), QStringList());
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("12")), QString());
    EXPECT_EQ(items(f, "dbResultadoL"), (QStringList{"CLARO", "TURBIO"}));
}

TEST_F(Paraclinical, TheCapturePanelChecksAndAddsResultRows)
{
    TfrmBase* f = openPCli();
    EXPECT_EQ(agregar(f), QStringLiteral("No se ha especificado un procedimiento"));
    EXPECT_EQ(typeInto(f, "dbCodigoProc", "902210"), QString());
    EXPECT_EQ(agregar(f), QStringLiteral("No se ha especificado un valor para la Variable"));
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("11")), QString());
    EXPECT_EQ(typeInto(f, "dbResultadoN", 0), QString());
    EXPECT_EQ(agregar(f), QStringLiteral("No se ha especificado el resultado"));
    EXPECT_EQ(typeInto(f, "dbResultadoN", 95.5), QString());
    EXPECT_EQ(agregar(f), QStringLiteral("No se ha especificado la Fecha del resultado"));
    EXPECT_EQ(typeInto(f, "FechaLab", dateTime(2024, 2, 28)), QString());
    EXPECT_EQ(agregar(f), QString());

    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    ASSERT_EQ(lab->RecordCount(), 1);
    lab->First();
    EXPECT_EQ(text(lab, "Resultado"), QStringLiteral("95.5"));
    EXPECT_EQ(text(lab, "Titulo"), QStringLiteral("GLU - GLUCOSA"));
    EXPECT_EQ(text(lab, "CodigoProd"), QStringLiteral("902210"));
    EXPECT_EQ(text(lab, "Unidad"), QStringLiteral("mg/dl"));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("70 - 110"));
    // The panel starts again.
    EXPECT_EQ(at<LookupComboBox>(f, "dbCodigoProc")->text(), QString());
    EXPECT_EQ(items(f, "dbVariable"), QStringList());

    // The same variable of the same procedure is refused; a list value is added with no reference.
    EXPECT_EQ(typeInto(f, "dbCodigoProc", "902210"), QString());
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("11")), QString());
    EXPECT_EQ(typeInto(f, "dbResultadoN", 80), QString());
    EXPECT_EQ(agregar(f), QStringLiteral("Ya se registro valor para el laboratorio - análisis especificado"));
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("12")), QString());
    EXPECT_EQ(choose(f, "dbResultadoL", QStringLiteral("TURBIO")), QString());
    EXPECT_EQ(agregar(f), QString());
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{501, 12}));
    EXPECT_EQ(text(lab, "Resultado"), QStringLiteral("TURBIO"));
    EXPECT_EQ(text(lab, "Referencia"), QString());
    // The same variable under another procedure is accepted.
    reply("THospital.getProductoVariables",
          Reply()
              .table("result", {"ProductoId:I", "NombreProd", "Estado:S2", "TipoRegId:S1"}, {{502, "PERFIL", "AC", "C"}})
              .table("Variables", {"VariableId:I", "CodigoVar", "NombreVar", "TipoDato:S1"}, {{11, "GLU", "GLUCOSA", "N"}}));
    EXPECT_EQ(typeInto(f, "dbCodigoProc", "903841"), QString());
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("11")), QString());
    EXPECT_EQ(typeInto(f, "dbResultadoN", 100), QString());
    EXPECT_EQ(agregar(f), QString());
    EXPECT_EQ(lab->RecordCount(), 3);
}

TEST_F(Paraclinical, TheSaveSendsTheResultsWithTheForm)
{
    TfrmBase* f = openPCli();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el motivo de la Consulta"));
    EXPECT_EQ(typeInto(f, "MotivoConsulta", "CONTROL"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el diagnóstico"));
    EXPECT_EQ(typeInto(f, "DiagnosticoPpal", "A09"), QString());
    EXPECT_EQ(typeInto(f, "dbCodigoProc", "902210"), QString());
    EXPECT_EQ(choose(f, "dbVariable", QStringLiteral("13")), QString());
    EXPECT_EQ(typeInto(f, "dbResultadoC", "SIN HALLAZGOS"), QString());
    EXPECT_EQ(typeInto(f, "FechaLab", dateTime(2024, 3, 1)), QString());
    EXPECT_EQ(agregar(f), QString());
    EXPECT_EQ(accept(f), QString());
    const StandInRequest r = calls("THospital.guardarNovedadParaClinicos").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Laboratorio"}));
    EXPECT_EQ(r.paramLines().mid(0, 7),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=128",
                           "FechaIni=" + QString::number(naive::toUnixSeconds(dateTime(2024, 3, 1, 9, 0)))}));
    const QList<QVariantMap> lab = formdriver::tableRows(r.param(QStringLiteral("Laboratorio")));
    ASSERT_EQ(lab.size(), 1);
    EXPECT_EQ(lab.first().value("Resultado").toString(), QStringLiteral("SIN HALLAZGOS"));
    EXPECT_EQ(results(kPCli).value(0), QStringLiteral("Operacion=0"));
}

TEST_F(Paraclinical, EarlierPlansAddTheirLaboratoryVariablesOnce)
{
    reply("THospital.getHistoriaAtencionPlan",
          Reply().table("result", {"IngresoId:I", "NombreTSer:S60", "FechaEnt:D"}, {{1500, "URGENCIAS", dateTime(2024, 2, 1)}}));
    reply("THospital.getHistoriaPlanesManejo",
          Reply().table("result", {"NovedadId:I", "NombreTSer:S60", "FechaAtn:D"}, {{70, "URGENCIAS", dateTime(2024, 2, 1, 10, 0)}}));
    reply("THospital.getDetallePlanManejo",
          Reply().table("result", {"IngresoId:I", "NovedadId:I", "ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S80",
                                   "EstadoArt:S2", "Cantidad:C", "GrupoSerId:I"},
                        {{1500, 70, 1, 501, "902210", "HEMOGRAMA", "AC", 1, 11}}));
    reply("THospital.getVariablesLaboratorio",
          Reply().table("result", kLabColumns,
                        {{501, "902210", "HEMOGRAMA", 11, "GLUCOSA", "", QVariant(), "mg/dl", "", 70, 110, "N", ""},
                         {501, "902210", "HEMOGRAMA", 12, "ASPECTO", "", QVariant(), "", "", 0, 0, "L", "CLARO\nTURBIO"}}));
    TfrmBase* f = openPCli();
    for (int vez = 0; vez < 2; ++vez) {
        onModal(QStringLiteral("TfrmPatientAdmissionOrdA"), [](TfrmBase& picker) {
            fd::clickButton(&picker, QStringLiteral("btTodos"));
            fd::clickButton(&picker, QStringLiteral("btAceptar"));
        });
        fd::click(at<QWidget>(f, "lbUltimosPlanes"));
        fd::processEvents();
    }
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionOrdA")),
              (QStringList{"IngresoId=1520", "HistoriaId=12", "GrupoSerId=11"}));
    EXPECT_EQ(calls("THospital.getVariablesLaboratorio").size(), 2);
    EXPECT_EQ(formdriver::tableRows(calls("THospital.getVariablesLaboratorio").last().param(QStringLiteral("Servicios"))).size(), 1);
    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    EXPECT_EQ(lab->RecordCount(), 2);
    ASSERT_TRUE(lab->Locate(QStringLiteral("ProductoId;VariableId"), QVariantList{501, 11}));
    EXPECT_EQ(text(lab, "Referencia"), QStringLiteral("70 - 110"));
    EXPECT_EQ(text(lab, "Resultado"), QString());
    EXPECT_EQ(lab->FieldByName(QStringLiteral("FechaLab"))->AsDateTime().date(), QDate(2024, 3, 1));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Paraclinical, AModificationFollowsTheFormsOwnLock)
{
    reply("THospital.getNovedadDataParaclinicos", datosForm({{"motivoconsulta", "CONTROL"}}));
    struct Case {
        const char* name;
        int responsable;
        const char* rights;
        const char* tipoSerOt;
        const char* message;
    } cases[] = {
        {"propio en tiempo", 15, "RUN=S,MED=S", "U", ""},
        {"de otro profesional", 40, "RUN=S,MED=S", "U", "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"de otro, con ACT", 40, "RUN=S,MED=S,ACT=S", "U", ""},
        {"vencido", 15, "RUN=S,MED=S", "U", "No se permite modificar la Consulta después de 30 min(s) de registrada"},
        {"vencido, consulta externa", 15, "RUN=S,MED=S", "E", ""},
        {"vencido, con ACT", 15, "RUN=S,MED=S,ACT=S", "U", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        // Recorded at 8:50 (in time) or 8:00 (past the 30 minutes), read at 9:00.
        const QDateTime atencion = QString::fromUtf8(c.name).startsWith(QStringLiteral("vencido")) ? dateTime(2024, 3, 1, 8, 0)
                                                                                                  : dateTime(2024, 3, 1, 8, 50);
        reply("THospital.getParamsFormParaClinicos",
              paraclinicosParams(hubIngreso({{"TipoSerOt", c.tipoSerOt}}), {registro(620, c.responsable, atencion)}, {}, 30));
        QString error;
        try {
            EXPECT_NE(openPCli({"IngresoId=1520", "NovedadId=620", "Operacion=1"}), nullptr);
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, QString::fromUtf8(c.message));
    }
}

TEST_F(Paraclinical, ThePrintBindsTheResultRowsAsDetalle)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataParaclinicos", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getParamsFormParaClinicos",
          paraclinicosParams(hubIngreso(), {registro(620, 15, dateTime(2024, 3, 1, 8, 0))},
                             {{501, "902210", "HEMOGRAMA", 11, "GLUCOSA", "95", dateTime(2024, 3, 1), "mg/dl", "", 70, 110, "N", ""}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* f = openPCli({"IngresoId=1520", "NovedadId=620", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(f, "pnCaptura")->isVisibleTo(f));
    EXPECT_EQ(text(dataset(f, "tbLaboratorio"), "Referencia"), QStringLiteral("70 - 110"));
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=620"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONPCLI"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Detalle", "Empresa", "Novedad", "Atencion"}));
}

} // namespace pcli
} // namespace padm
