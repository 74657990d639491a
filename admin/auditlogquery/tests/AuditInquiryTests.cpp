// The audit log inquiry against the stand-in: the session's modules and the objects of
// each, the opening dates, the user check, the checks that stop a print before any call,
// the parameter record a print sends, the outputs by action with their datasets, and
// the audit grid opened on the inquiry's own rows.
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

const QString kInquiryCall = QStringLiteral("TConsole.getInformeAuditoria");

QStringList itemTexts(ImageComboBox* ABox)
{
    QStringList out;
    for (int i = 0; i < ABox->Items().Count(); ++i)
        out << ABox->Items()[i].Value + QLatin1Char('=') + ABox->Items()[i].Description;
    return out;
}

class AuditInquiryTest : public moduletest::ReportFixture {
protected:
    AuditInquiryTest() : ReportFixture(QStringLiteral("AUDITLOGQUERY.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        // The shell's module list: a module without a tab still reads as its state.
        modules.list = StringList{QStringLiteral("2=Contabilidad"), QStringLiteral("4=Gestión Salud"),
                                  QStringLiteral("13=AC"), QStringLiteral("33=Administración"),
                                  QStringLiteral("9=Inventarios")};
        dm->svrParams().addObject(QStringLiteral("Modulos"), &modules);
        reply(QStringLiteral("TConsole.getUsuarioXCod"), Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
        server.on(QStringLiteral("TConsole.getUsuarioXCod"), {{"CodigoUsr", "JGOMEZ"}},
                  StandInReply::object(Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{12, "JUAN GOMEZ RUIZ"}})));
        reply(kInquiryCall, informe({{"2024-03-05 10:00", "7"}, {"2024-03-01 08:30", "6"}, {"2024-03-09 17:45", "8"}}));
    }

    void TearDown() override
    {
        ReportFixture::TearDown();
        modules.list.clear();
    }

    // Audit records with their registration time and kind, and the company row.
    static QByteArray informe(const QList<std::pair<const char*, const char*>>& ARows)
    {
        QList<QVariantList> rows;
        for (const auto& [fecha, tipo] : ARows) {
            const QDateTime at = QDateTime::fromString(QLatin1String(fecha), QStringLiteral("yyyy-MM-dd HH:mm"));
            rows << QVariantList{at, at, "ADMIN", "ANA PEREZ", "Ingreso de Pacientes", "1521", tipo, "PC-ADMISION",
                                 QStringLiteral("Estado=%1").arg(QLatin1String(tipo))};
        }
        return Reply()
            .table("result",
                   {"FechaReg:D", "FechaMod:D", "CodigoUsr:S20", "NombreUsr:S120", "NombreObj:S120", "NumeroDoc:S30",
                    "TipoRegId:S1", "NombrePC:S60", "Contenido:M"},
                   rows)
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    }

    // The inquiry's form and its editors.
    struct Inquiry {
        ReportLauncherForm* form = nullptr;
        LookupComboBox* edPersonalId = nullptr;
        QLabel* lbNombreUsr = nullptr;
        ImageComboBox* edModuloId = nullptr;
        ImageComboBox* edObjeto = nullptr;
        TextEdit* edDocumento = nullptr;
        SpinEdit* edRegistros = nullptr;
        DateEdit* edFechaIni = nullptr;
        DateEdit* edFechaFin = nullptr;
        ReportLauncherForm* operator->() const { return form; }
        explicit operator bool() const { return form && edPersonalId && lbNombreUsr && edModuloId && edObjeto && edDocumento && edRegistros; }
    };
    Inquiry inquiry()
    {
        Inquiry i;
        i.form = launcher("TfrmAuditLogQueryView");
        if (!i.form)
            return i;
        i.edPersonalId = find<LookupComboBox>(i.form, QStringLiteral("edPersonalId"));
        i.lbNombreUsr = find<QLabel>(i.form, QStringLiteral("lbNombreUsr"));
        i.edModuloId = find<ImageComboBox>(i.form, QStringLiteral("edModuloId"));
        i.edObjeto = find<ImageComboBox>(i.form, QStringLiteral("edObjeto"));
        i.edDocumento = find<TextEdit>(i.form, QStringLiteral("edDocumento"));
        i.edRegistros = find<SpinEdit>(i.form, QStringLiteral("edRegistros"));
        i.edFechaIni = i.form->edFechaIni;
        i.edFechaFin = i.form->edFechaFin;
        return i;
    }

    // The module and object chosen as the user does, the dates set.
    static void choose(const Inquiry& f, const char* AModulo, const char* AObjeto,
                       const QDate& AFrom = QDate(2024, 3, 1), const QDate& ATo = QDate(2024, 3, 10))
    {
        f.edModuloId->setItemIndex(f.edModuloId->Items().indexOfValue(QLatin1String(AModulo)));
        if (AObjeto)
            f.edObjeto->setItemIndex(f.edObjeto->Items().indexOfValue(QLatin1String(AObjeto)));
        f.edFechaIni->setDate(naive::dateTime(AFrom));
        f.edFechaFin->setDate(naive::dateTime(ATo));
    }

    StringListHolder modules;
};

TEST_F(AuditInquiryTest, OpensOnTheLastWeekWithTheSessionsModulesAndNoneChosen)
{
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f.edFechaIni->Date().date(), today.addDays(-6));
    EXPECT_EQ(f.edFechaFin->Date().date(), today);
    EXPECT_EQ(f.edRegistros->Value(), 0);
    // In the list's order; the module without a tab is not offered.
    EXPECT_EQ(itemTexts(f.edModuloId),
              (QStringList{"2=Contabilidad", "4=Gestión Salud", "33=Administración", "9=Inventarios"}));
    EXPECT_EQ(f.edModuloId->ItemIndex(), -1);
    EXPECT_EQ(f.edObjeto->Items().Count(), 0);
    EXPECT_TRUE(f.lbNombreUsr->text().isEmpty());
    EXPECT_EQ(f->FocusCtl(), f.edPersonalId);
    EXPECT_EQ(f->Caption(), QStringLiteral("Informe de Auditoria"));
    EXPECT_TRUE(calls(kInquiryCall).isEmpty());
}

TEST_F(AuditInquiryTest, TheObjectListFollowsTheModuleChosen)
{
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    const struct {
        const char* modulo;
        QStringList objetos;
    } cases[] = {
        {"4",
         {"=Todos los Objetos", "HC_BENEFICIARIO=Usuarios / Beneficiarios", "HC_CITA=Cita", "HC_CONTRATO=Contratos",
          "HC_INGRESO=Ingreso de Pacientes"}},
        {"2",
         {"=Todos los Objetos", "CT_DOCUMENTO=Documentos Contables", "CT_MOVIMIENTO=Registros Contables (Movimiento)",
          "CT_TERCERO=Plan de Terceros"}},
        // A module the log keeps no table of.
        {"33", {"=Todos los Objetos"}},
    };
    for (const auto& c : cases) {
        choose(f, c.modulo, nullptr);
        EXPECT_EQ(itemTexts(f.edObjeto), c.objetos) << c.modulo;
        EXPECT_EQ(f.edObjeto->ItemIndex(), 0) << c.modulo;
    }
    choose(f, "9", nullptr);
    EXPECT_EQ(f.edObjeto->Items().Count(), 16);
    EXPECT_EQ(f.edObjeto->Items()[15].Value, QStringLiteral("IN_TIPOTRASLADO"));
}

TEST_F(AuditInquiryTest, ThePrintIsRefusedBeforeAnyCall)
{
    const struct {
        const char* what;
        const char* modulo;   // nullptr: none chosen
        const char* objeto;   // nullptr: "Todos los Objetos" stays chosen
        QDate from, to;
        QString message;
    } cases[] = {
        {"no module", nullptr, nullptr, QDate(2024, 3, 1), QDate(2024, 3, 2),
         QStringLiteral("No se ha especificado el módulo sobre el cual se desea hacer la consulta")},
        {"every object", "4", nullptr, QDate(2024, 3, 1), QDate(2024, 3, 2), QStringLiteral("No se ha especificado un Objeto")},
        {"a module without objects", "33", nullptr, QDate(2024, 3, 1), QDate(2024, 3, 2),
         QStringLiteral("No se ha especificado un Objeto")},
        {"91 days", "4", "HC_CITA", QDate(2024, 1, 1), QDate(2024, 4, 1),
         QStringLiteral("El rango de fechas especificado supera los 90 días")},
        {"91 days the other way", "4", "HC_CITA", QDate(2024, 4, 1), QDate(2024, 1, 1),
         QStringLiteral("El rango de fechas especificado supera los 90 días")},
        {"no start", "4", "HC_CITA", QDate(), QDate(2024, 3, 2), QStringLiteral("No se ha especificado la Fecha Inicial")},
        {"no end", "4", "HC_CITA", QDate(2024, 3, 1), QDate(), QStringLiteral("No se ha especificado la Fecha Final")},
    };
    for (const auto& c : cases) {
        Inquiry f = inquiry();
        ASSERT_TRUE(f) << c.what;
        if (c.modulo)
            choose(f, c.modulo, c.objeto, c.from, c.to);
        else {
            f.edFechaIni->setDate(naive::dateTime(c.from));
            f.edFechaFin->setDate(naive::dateTime(c.to));
        }
        if (!c.from.isValid())
            f.edFechaIni->clear();
        if (!c.to.isValid())
            f.edFechaFin->clear();
        for (const char* action : {"acImprime", "acDatos"}) {
            EXPECT_EQ(runReport(f.form, action), QStringList{c.message}) << c.what << " " << action;
            EXPECT_EQ(f->FocusCtl(), f.edPersonalId) << c.what;
        }
        EXPECT_TRUE(calls(kInquiryCall).isEmpty()) << c.what;
        EXPECT_TRUE(ui.entries.empty()) << c.what;
        EXPECT_EQ(request(QStringLiteral("TfrmAuditLogQueryData")), nullptr) << c.what;
        f->close();
    }
}

TEST_F(AuditInquiryTest, APrintSendsTheCriteriaAsTheParameterRecord)
{
    const struct {
        const char* what;
        const char* usuario;
        const char* documento;
        int registros;
        QDate from, to;
        QVariant usuarioId, codigo, nombre;
    } cases[] = {
        // 90 days apart each way round: accepted, and sent as given.
        {"a user checked", "jgomez", "fv-12", 50, QDate(2024, 1, 1), QDate(2024, 3, 31), 12, "JGOMEZ", "JUAN GOMEZ RUIZ"},
        {"no user, the start after the end", "", "", 0, QDate(2024, 3, 31), QDate(2024, 1, 1), 0, "", ""},
    };
    for (const auto& c : cases) {
        Inquiry f = inquiry();
        ASSERT_TRUE(f) << c.what;
        choose(f, "4", "HC_INGRESO", c.from, c.to);
        if (*c.usuario) {
            EXPECT_EQ(typeAndLeave(f.form, QStringLiteral("edPersonalId"), QLatin1String(c.usuario)), QString()) << c.what;
        }
        f.edDocumento->setText(QLatin1String(c.documento));
        f.edRegistros->setValueByCode(c.registros);
        ASSERT_EQ(runReport(f.form, "acPreliminar"), QStringList()) << c.what;
        const StandInRequest sent = calls(kInquiryCall).last();
        EXPECT_EQ(sentField(sent, QStringLiteral("UsuarioId")).toInt(), c.usuarioId.toInt()) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("CodigoUsr")).toString(), c.codigo.toString()) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("NombreUsr")).toString(), c.nombre.toString()) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("Objeto")).toString(), QStringLiteral("HC_INGRESO")) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("Documento")).toString(), QString::fromLatin1(c.documento).toUpper()) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaIni")).toLongLong(), naive::toUnixSeconds(naive::dateTime(c.from))) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("FechaFin")).toLongLong(), naive::toUnixSeconds(naive::dateTime(c.to))) << c.what;
        EXPECT_EQ(sentField(sent, QStringLiteral("Registros")).toInt(), c.registros) << c.what;
        // The module travels as nothing: the object names it.
        EXPECT_TRUE(sentField(sent, QStringLiteral("ModuloId")).isNull()) << c.what;
        EXPECT_TRUE(sentField(sent, QStringLiteral("NombreMod")).isNull()) << c.what;
        f->close();
    }
}

TEST_F(AuditInquiryTest, TheUserFieldTakesOnlyAKnownUser)
{
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f.form, QStringLiteral("edPersonalId"), QStringLiteral("jgomez")), QString());
    EXPECT_EQ(f.edPersonalId->Tag(), 12);
    EXPECT_EQ(f.lbNombreUsr->text(), QStringLiteral("JUAN GOMEZ RUIZ"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioXCod")), QStringList{"CodigoUsr=JGOMEZ"});

    const struct {
        const char* typed;
        QByteArray reply;   // empty: the default (no row)
        QString refused;
    } cases[] = {
        {"NADIE", {}, QStringLiteral("El código de usuario especificado no es un usuario válido")},
        {"CAIDO", Reply().value("exception", "Sin conexión con la base de datos"),
         QStringLiteral("Server Error: Sin conexión con la base de datos")},
    };
    for (const auto& c : cases) {
        if (!c.reply.isEmpty())
            server.on(QStringLiteral("TConsole.getUsuarioXCod"), {{"CodigoUsr", c.typed}}, StandInReply::object(c.reply));
        f.edPersonalId->setEditValue(QString());
        EXPECT_EQ(typeAndLeave(f.form, QStringLiteral("edPersonalId"), QLatin1String(c.typed)), c.refused) << c.typed;
        // The user checked before goes with its code.
        EXPECT_EQ(f.edPersonalId->Tag(), 0) << c.typed;
        EXPECT_TRUE(f.lbNombreUsr->text().isEmpty()) << c.typed;
    }
}

TEST_F(AuditInquiryTest, EachActionPutsTheRecordsOutInRegistrationOrder)
{
    const struct {
        const char* action;
        report::RecordingReportUi::Kind kind;
    } cases[] = {
        {"acImprime", report::RecordingReportUi::Kind::Preview},
        {"acImprimir", report::RecordingReportUi::Kind::Print},
        {"acPreliminar", report::RecordingReportUi::Kind::Preview},
        {"acDiseno", report::RecordingReportUi::Kind::Design},
    };
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    choose(f, "4", "HC_INGRESO");
    for (const auto& c : cases) {
        ui.entries.clear();
        ASSERT_EQ(runReport(f.form, c.action), QStringList()) << c.action;
        ASSERT_EQ(ui.entries.size(), 1u) << c.action;
        EXPECT_EQ(ui.entries.front().kind, c.kind) << c.action;
        EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"})) << c.action;
        EXPECT_EQ(f->FocusCtl(), f.edPersonalId) << c.action;
    }
    EXPECT_EQ(f->reportCode(), QStringLiteral("AUDITLOGQUERYAUDI"));
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"TipoRegId"}), (QStringList{"6", "7", "8"}));
    EXPECT_EQ(rowsOf(*f->tbEmpresa(), {"NombreEmp"}), QStringList{"CLINICA NORTE"});
}

TEST_F(AuditInquiryTest, WithoutTheDesignRightTheDesignerDoesNotOpen)
{
    permisos(QStringLiteral("RUN=S"));
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    choose(f, "4", "HC_INGRESO");
    runReport(f.form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("AUDITLOGQUERY.BPL")));
}

TEST_F(AuditInquiryTest, AServerErrorKeepsTheLastResult)
{
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    choose(f, "4", "HC_INGRESO");
    ASSERT_EQ(runReport(f.form, "acPreliminar"), QStringList());
    reply(kInquiryCall, Reply().value("exception", "Tabla de auditoría no disponible"));
    ui.entries.clear();
    EXPECT_EQ(runReport(f.form, "acPreliminar"), QStringList{"Server Error: Tabla de auditoría no disponible"});
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(f->tbInforme()->RecordCount(), 3);
    EXPECT_EQ(f->FocusCtl(), f.edPersonalId);
}

TEST_F(AuditInquiryTest, TheDataViewOpensTheAuditGridOnTheInquirysOwnRows)
{
    Inquiry f = inquiry();
    ASSERT_TRUE(f);
    choose(f, "4", "HC_INGRESO");
    ASSERT_EQ(runReport(f.form, "acDatos"), QStringList());
    // The design is loaded and bound for the data view too.
    EXPECT_EQ(f->dmPrint->frInforme->dataSets().size(), 3);
    EXPECT_TRUE(f->dmPrint->frInforme->fileName().endsWith(QStringLiteral("AUDITLOGQUERYAUDI.qrep")))
        << f->dmPrint->frInforme->fileName().toStdString();
    const auto* opened = request(QStringLiteral("TfrmAuditLogQueryData"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->library, QStringLiteral("AuditLogQuery.BPL"));
    EXPECT_FALSE(opened->sameForm);
    EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
    auto* grid = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->tbInforme(), f->tbInforme());
    EXPECT_EQ(grid->object(QStringLiteral("Params")), f->tbParams());
    GridView* tv = grid->tvDatos;
    ASSERT_EQ(tv->recordCount(), 3);
    EXPECT_EQ(tv->cellText(0, grid->column(QStringLiteral("TipoRegId"))), QStringLiteral("Crear Registro"));

    // A later print refills the grid it opened.
    reply(kInquiryCall, informe({{"2024-03-07 09:00", "5"}}));
    ASSERT_EQ(runReport(f.form, "acImprimir"), QStringList());
    EXPECT_EQ(tv->recordCount(), 1);
    EXPECT_EQ(tv->cellText(0, grid->column(QStringLiteral("TipoRegId"))), QStringLiteral("Eliminar Documento"));
}

} // namespace
