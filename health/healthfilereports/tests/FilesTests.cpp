// The regulatory files and the surveillance loader against the stand-in: the previous
// month proposed, the checks in their order, the record each run sends (only its own
// fields), the parameters ahead of it, the folder and name of each file, the old files
// removed, the body and the list of errors saved as sent, the folder opened, and the
// surveillance rows handed to the grid of their kind.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/picklists/PickListDoubles.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>

namespace {

using healthfilereports::HealthFileReportsFixture;
using moduletest::Reply;
namespace fd = formdriver;

const QString kPlanoGestantes = QStringLiteral("THospitalInf.GenerarPlanoPARMM");
const QString kPlanoFt025 = QStringLiteral("THospitalInf.GenerarPlanoFT025");
const QString kPlano1604 = QStringLiteral("THospitalInf.GenerarPlano1604");
const QString kSiepvan = QStringLiteral("THospitalInf.getInformeSiepvan");
const QString kRefusedRun = QStringLiteral(
    "No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la aplicación por la "
    "autorización.");

class FilesTest : public HealthFileReportsFixture {
protected:
    void SetUp() override
    {
        HealthFileReportsFixture::SetUp();
        companyRow("N", "8001", "7", "760010001");
        server.on(kPlanoGestantes, body("GEST|1\r\n"));
        server.on(kPlano1604, body("1604|1\r\n"));
        reply(kSiepvan, Reply()
                            .table("result",
                                   {"IngresoId:I", "FechaAtn:D", "Nombre1", "Apellido1", "NumeroNit", "ProgPyPId:I"},
                                   {{701, naive::dateTime(2024, 2, 10), "LINA", "RUIZ", "1020", 3},
                                    {702, naive::dateTime(2024, 2, 11), "SARA", "GIL", "1030", 3}})
                            .json());
    }

    void companyRow(const char* ATipoDoc, const char* ANit, const char* AChequeo, const char* ACodigoHab)
    {
        reply(QStringLiteral("THospital.getDatosEmpresa"),
              Reply()
                  .table("result", {"EmpresaId:I", "NombreEmp", "TipoDoc:S2", "NumeroNit:S20", "Chequeo:S2", "CodigoHab:S20"},
                         {{1, "CLINICA NORTE", ATipoDoc, ANit, AChequeo, ACodigoHab}})
                  .json());
    }

    static void period(ReportLauncherForm* AForm, const QDate& AFrom, const QDate& ATo)
    {
        AForm->edFechaIni->setDate(naive::dateTime(AFrom));
        AForm->edFechaFin->setDate(naive::dateTime(ATo));
    }

    // The fields of the record sent that hold a value, as "Name=value".
    QStringList filledParams(const QString& AMethod) const
    {
        const QList<StandInRequest> sent = calls(AMethod);
        if (sent.isEmpty())
            return {QStringLiteral("<not called>")};
        QStringList out;
        const QList<QVariantMap> rows = fd::tableRows(sent.last().param(QStringLiteral("Params")));
        for (const QVariantMap& row : rows)
            for (auto it = row.begin(); it != row.end(); ++it)
                if (!it.value().isNull() && !it.value().toString().isEmpty())
                    out << it.key() + QLatin1Char('=') + it.value().toString();
        out.sort();
        return out;
    }

    static QString secs(int y, int m, int d)
    {
        return QString::number(naive::toUnixSeconds(naive::dateTime(y, m, d)));
    }
};

TEST_F(FilesTest, EveryDialogProposesThePreviousMonth)
{
    ManualClock clock{naive::dateTime(2024, 3, 15, 10, 30)};
    ScopedClock scoped{clock};
    const struct {
        const char* cls;
        const char* caption;
        const char* button;
    } dialogs[] = {
        {"TfrmHealthFileReportsPrmm", "Archivo Plano de Atenciones a Gestantes", "&Generar"},
        {"TfrmHealthFileReportsRepF", "Generación de Archivos FT025", "&Generar FT025"},
        {"TfrmHealthFileReportsRepM", "Generación de Archivo Resolución 1604 de 2013", "&Generar 1604"},
        {"TfrmHealthFileReportsVSie", "Generación de Archivo Siepvan", "&Generar"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.cls);
        ReportLauncherForm* f = launcher(d.cls);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(d.caption));
        EXPECT_EQ(f->edFechaIni->Date().date(), QDate(2024, 2, 1));
        EXPECT_EQ(f->edFechaFin->Date().date(), QDate(2024, 2, 29));
        // A drop-down button shows its action's caption without the accelerator mark.
        EXPECT_EQ(f->btAceptar->text().remove(QLatin1Char('&')), QString::fromUtf8(d.button).remove(QLatin1Char('&')));
        EXPECT_EQ(f->btCerrar->text(), QStringLiteral("Cerrar"));
    }
}

// The 1604 file and the surveillance loader show the contract's object on its own row
// under the contract box; the rows after it follow below.
TEST_F(FilesTest, TheContractsObjectSitsUnderItsBox)
{
    for (const char* cls : {"TfrmHealthFileReportsRepM", "TfrmHealthFileReportsVSie"}) {
        SCOPED_TRACE(cls);
        ReportLauncherForm* f = launcher(cls);
        ASSERT_TRUE(f);
        QWidget* box = f->control(QStringLiteral("edContratoId"));
        QLabel* object = f->nameLabel(QStringLiteral("edContratoId"));
        ASSERT_TRUE(box && object);
        auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
        ASSERT_TRUE(grid);
        const auto at = [grid](QWidget* w) {
            int r = -1, c = -1, rs = 0, cs = 0;
            if (grid->indexOf(w) >= 0)
                grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
            return std::pair{r, c};
        };
        EXPECT_EQ(at(object), std::pair(at(box).first + 1, 1));
        if (QWidget* kind = f->control(QStringLiteral("cbInforme")))
            EXPECT_EQ(at(kind).first, at(object).first + 1);
    }
}

TEST_F(FilesTest, ThePregnantWomensFileIsNamedByTheCompanyAndTheInsurerAndSavedUnderIt)
{
    const struct {
        const char* tipoDoc;
        const char* nit;
        const char* tipoId;
        const char* name;
    } cases[] = {
        {"N", "8001", "NI", "SGD126GEST20240131NI000000008001EPS01"},
        {"C", "8001", "", "SGD126GEST20240131000000008001EPS01"},
        // A longer number keeps its last twelve digits.
        {"N", "12345678901234", "NI", "SGD126GEST20240131NI345678901234EPS01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        companyRow(c.tipoDoc, c.nit, "7", "760010001");
        ReportLauncherForm* f = launcher("TfrmHealthFileReportsPrmm");
        ASSERT_TRUE(f);
        period(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
        ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
        EXPECT_EQ(fd::find<QLabel>(f, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
        const QString base = downloads(QStringLiteral("PARMM/EPS01/") + QLatin1String(c.name));
        touch(base + QStringLiteral(".txt"));
        desktop.folders.clear();
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        EXPECT_EQ(lastParamNames(kPlanoGestantes), (QStringList{"TipoId", "NumeroNit", "CodigoFdo", "Params"}));
        EXPECT_EQ(lastParams(kPlanoGestantes).mid(0, 3),
                  (QStringList{"TipoId=" + QLatin1String(c.tipoId), "NumeroNit=" + QLatin1String(c.nit), "CodigoFdo=EPS01"}));
        EXPECT_EQ(filledParams(kPlanoGestantes),
                  (QStringList{"EntidadId=32", "FechaFin=" + secs(2024, 1, 31), "FechaIni=" + secs(2024, 1, 1), "SedeId=4"}));
        EXPECT_EQ(contents(base + QStringLiteral(".txt")), QByteArray("GEST|1\r\n"));
        EXPECT_EQ(modeOf(base + QStringLiteral(".txt")), 0600u);
        EXPECT_EQ(desktop.folders, QStringList{downloads(QStringLiteral("PARMM/EPS01"))});
        f->Close();
    }
}

TEST_F(FilesTest, TheFilesByInsurerAskForTheInsurerFirstAndThenEachDate)
{
    for (const char* cls : {"TfrmHealthFileReportsPrmm", "TfrmHealthFileReportsRepM"}) {
        SCOPED_TRACE(cls);
        ReportLauncherForm* f = launcher(cls);
        ASSERT_TRUE(f);
        f->edFechaIni->clear();
        EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la entidad"});
        ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
        EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la fecha inicial"});
        f->edFechaIni->setDate(naive::dateTime(2024, 1, 1));
        f->edFechaFin->clear();
        EXPECT_EQ(runReport(f, "acDatos"), QStringList{"No se ha especificado la fecha final"});
    }
    ReportLauncherForm* ft025 = launcher("TfrmHealthFileReportsRepF");
    ASSERT_TRUE(ft025);
    ft025->edFechaFin->clear();
    EXPECT_EQ(runReport(ft025, "acDatos"), QStringList{"No se ha especificado la fecha final"});
    EXPECT_TRUE(calls(kPlanoGestantes).isEmpty());
    EXPECT_TRUE(calls(kPlano1604).isEmpty());
    EXPECT_TRUE(calls(kPlanoFt025).isEmpty());
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(FilesTest, Ft025SavesItsErrorsBesideTheFileOnlyWhenTheFileHasRows)
{
    const QString base = downloads(QStringLiteral("FT025/80017012023FT025"));
    const struct {
        QByteArray body;
        QByteArray errors;
        bool saved;
    } cases[] = {
        {"FT|1\r\n", "linea 3: sin documento\r\n", true},
        {"", "linea 3: sin documento\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        StandInReply reply = body(c.body);
        reply.files[QStringLiteral("Errores")] = c.errors;
        server.on(kPlanoFt025, reply);
        touch(base + QStringLiteral(".txt"));
        touch(base + QStringLiteral(".err"));
        desktop.folders.clear();
        ReportLauncherForm* f = launcher("TfrmHealthFileReportsRepF");
        ASSERT_TRUE(f);
        // The month of the end and the year of the start name the period.
        period(f, QDate(2023, 12, 1), QDate(2024, 1, 31));
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        EXPECT_EQ(filledParams(kPlanoFt025), (QStringList{"FechaFin=" + secs(2024, 1, 31), "FechaIni=" + secs(2023, 12, 1)}));
        EXPECT_EQ(lastParamNames(kPlanoFt025), QStringList{"Params"});
        EXPECT_EQ(contents(base + QStringLiteral(".txt")), c.saved ? c.body : QByteArray("<missing>"));
        EXPECT_EQ(contents(base + QStringLiteral(".err")), c.saved ? c.errors : QByteArray("<missing>"));
        EXPECT_EQ(desktop.folders, QStringList{downloads(QStringLiteral("FT025"))});
        f->Close();
    }
}

TEST_F(FilesTest, The1604FileTakesTheHabilitationCodeAndAContractOfTheInsurer)
{
    ReportLauncherForm* f = launcher("TfrmHealthFileReportsRepM");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
    reply(QStringLiteral("THospital.getContratoXNumero"),
          Reply().table("result", {"ContratoId:I", "ContratoNro:S30", "Objeto", "EntidadId:I"}, {}).json());
    for (const QVariantList& c : QList<QVariantList>{{77, "C-100", "CAPITA", 32}, {78, "C-200", "OTRA", 40}, {1, "CON000", "EVENTO", 0}})
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), c.at(1).toString()}},
                  StandInReply::object(Reply().table("result", {"ContratoId:I", "ContratoNro:S30", "Objeto", "EntidadId:I"}, {c}).json()));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    const struct {
        const char* contract;
        const char* refused;
        const char* object;
    } contracts[] = {
        {"C-200", "El Contrato no pertenece a la Entidad Seleccionada", "OTRA"},
        {"CON000", "", "EVENTO"},
        {"C-999", "El contrato especificado no fue encontrado", ""},
        {"C-100", "", "CAPITA"},
    };
    for (const auto& c : contracts) {
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edContratoId"), QLatin1String(c.contract)), QString::fromUtf8(c.refused))
            << c.contract;
        EXPECT_EQ(fd::find<QLabel>(f, "lbContratoId")->text(), QLatin1String(c.object)) << c.contract;
    }
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    EXPECT_EQ(filledParams(kPlano1604), (QStringList{"CodigoHab=760010001", "ContratoId=77", "EntidadId=32",
                                                     "FechaFin=" + secs(2024, 1, 31), "FechaIni=" + secs(2024, 1, 1)}));
    EXPECT_EQ(contents(downloads(QStringLiteral("1604/EPS01/1604EPS0120240131.txt"))), QByteArray("1604|1\r\n"));
    EXPECT_EQ(desktop.folders, QStringList{downloads(QStringLiteral("1604/EPS01"))});
}

TEST_F(FilesTest, AServerErrorSavesNothingAndLeavesTheFolderClosed)
{
    const QString old = downloads(QStringLiteral("1604/EPS01/1604EPS0120240131.txt"));
    touch(old);
    server.on(kPlano1604, StandInReply::exception(QStringLiteral("Tiempo agotado")));
    ReportLauncherForm* f = launcher("TfrmHealthFileReportsRepM");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    const QStringList shown = runReport(f, "acDatos");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Tiempo agotado"))) << shown.first().toStdString();
    // The older file was removed before the call.
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(desktop.folders.isEmpty());
}

TEST_F(FilesTest, TheSurveillanceRowsOpenInTheGridOfTheirKindWhicheverEntryIsChosen)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    ReportLauncherForm* f = launcher("TfrmHealthFileReportsVSie");
    ASSERT_TRUE(f);
    period(f, QDate(2024, 2, 1), QDate(2024, 2, 29));
    ASSERT_EQ(typeAndLeave(f, QStringLiteral("dbEntidadId"), QStringLiteral("EPS01")), QString());
    const struct {
        int kind;
        const char* action;
        const char* code;
        const char* grid;
    } runs[] = {
        {0, "acImprime", "G", "TfrmHealthFileReportsDataS"},
        {1, "acPreliminar", "M", "TfrmHealthFileReportsDMen"},
        {2, "acImprimir", "A", "TfrmHealthFileReportsDAdu"},
        {0, "acDatos", "G", "TfrmHealthFileReportsDataS"},
        {1, "acDiseno", "M", "TfrmHealthFileReportsDMen"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.action);
        fd::find<ImageComboBox>(f, "cbInforme")->setItemIndex(r.kind);
        ASSERT_EQ(runReport(f, r.action), QStringList());
        EXPECT_EQ(filledParams(kSiepvan), (QStringList{"ContratoId=0", "EntidadId=32", "FechaFin=" + secs(2024, 2, 29),
                                                       "FechaIni=" + secs(2024, 2, 1), "Informe=" + QLatin1String(r.code),
                                                       "SedeId=4"}));
        const fd::TestShell::Request* opened = request(QLatin1String(r.grid));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("HEALTHFILEREPORTS.BPL"));
        EXPECT_EQ(opened->params, (QStringList{"Informe", "Params"}));
        EXPECT_TRUE(opened->sameForm);
        ReportResultGridForm* view = dataView(r.grid);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->tbInforme(), f->tbInforme());
        EXPECT_EQ(view->object(QStringLiteral("Params")), f->tbParams());
        EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("dbSede")));
    }
    // Nothing was printed, previewed or designed.
    EXPECT_TRUE(ui.entries.empty());

    // The admission column is hidden, and a double click on any cell opens the row's.
    ReportResultGridForm* view = dataView("TfrmHealthFileReportsDataS");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->column(QStringLiteral("IngresoId"))->Visible());
    dblClickCell(view->tvDatos, 1, QStringLiteral("tvDatosNombre1"));
    fd::processEvents();
    const fd::TestShell::Request* admission = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_TRUE(admission);
    EXPECT_EQ(admission->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(admission->params, QStringList{"IngresoId=702"});
    EXPECT_TRUE(admission->sameForm);
}

TEST_F(FilesTest, WithoutTheDesignRightOrTheModulesRunTheLoaderShowsNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("HEALTHFILEREPORTS.BPL")}},
              StandInReply::value(QStringLiteral("RUN=N,DSG=N")));
    ReportLauncherForm* f = launcher("TfrmHealthFileReportsVSie");
    ASSERT_TRUE(f);
    EXPECT_FALSE(action(f, "acDiseno")->isEnabled());
    EXPECT_EQ(runReport(f, "acDiseno"), QStringList());
    EXPECT_TRUE(calls(kSiepvan).isEmpty());
    // The rows are loaded, but the grid is refused.
    EXPECT_EQ(runReport(f, "acDatos"), QStringList{kRefusedRun});
    EXPECT_EQ(calls(kSiepvan).size(), 1);
    EXPECT_EQ(request(QStringLiteral("TfrmHealthFileReportsDataS")), nullptr);
}

} // namespace
