// The print of a store request: the request read by its id, its header shown, the
// module's design bound to the request, its lines and the company, the design right,
// a print that closes the dialog, refusals of a missing or unknown request, and the
// print opened by the medication record after a pharmacy request came back.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QString kISol = QStringLiteral("TfrmStoreRequestsISol");

QByteArray requestReply(const QList<QVariantList>& header)
{
    return Reply()
        .table("result", {"ItemId:I", "CodigoProd:S20", "NombreProd:S120", "UnidadInv:S10", "Cantidad:C"},
               {{1, "M0301", "ACETAMINOFEN 500 MG", "TAB", 6.0}, {2, "T0101", "GASA ESTERIL", "UND", 10.0}})
        .table("Solicitud",
               {"SolicitaId:I", "FechaSol:D", "CodigoTSol:S10", "NombreTSol:S60", "CodigoBod:S10", "NombreBod:S60",
                "IngresoId:I", "NombreBen:S120", "NombreUsr:S80"},
               header)
        .table("Empresa", {"NombreEmp"}, {{"CLINICA CENTRAL"}})
        .json();
}

QVariantList header77()
{
    return {77, naive::dateTime(2024, 3, 12, 9, 30), "SF", "SOLICITUD FARMACIA", "B01", "FARMACIA CENTRAL", 1520,
            "ANA RUIZ", "ENF. RUIZ"};
}

class StoreRequestPrint : public moduletest::ModuleFixture {
protected:
    StoreRequestPrint() : ModuleFixture(QStringLiteral("STOREREQUESTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return QStringLiteral("<report name=\"%1\"><band type=\"MasterData\" height=\"5\" dataset=\"Detalle\">"
                                  "<memo x=\"0\" y=\"0\" w=\"60\" h=\"5\">[Detalle.\"CodigoProd\"]</memo></band></report>")
                .arg(code)
                .toUtf8();
        });
        reply(QStringLiteral("TInventar.getSolicitudImpr"), requestReply({header77()}));
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    // The message the dialog refused to open with ("" when it opened).
    QString refusal(const QStringList& lines)
    {
        try {
            TfrmBase* f = open(kISol, lines);
            if (f)
                f->Close(mrCancel);
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name))->text(); }

    report::RecordingReportUi ui;
    QStringList asked;
};

TEST_F(StoreRequestPrint, TheRequestIsReadByItsIdShownAndBoundToTheModulesDesign)
{
    TfrmBase* f = open(kISol, {"SolicitaId=77"});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Solicitud"));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getSolicitudImpr")), QStringList{"SolicitaId=77"});
    EXPECT_EQ(label(f, "lbSolicitud"), QStringLiteral("77 del 12/03/2024 09:30"));
    EXPECT_EQ(label(f, "lbTipoSol"), QStringLiteral("SF - SOLICITUD FARMACIA"));
    EXPECT_EQ(label(f, "lbBodega"), QStringLiteral("B01 - FARMACIA CENTRAL"));
    EXPECT_EQ(label(f, "lbSolicitante"), QStringLiteral("ENF. RUIZ"));
    EXPECT_EQ(asked, QStringList{"STOREREQUESTSSOL"});
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STOREREQUESTS.BPL")));
    EXPECT_TRUE(action(f, QStringLiteral("acDiseno"))->isEnabled());

    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("STOREREQUESTSSOL"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Solicitud", "Detalle", "Empresa"}));
    EXPECT_TRUE(f->isVisible());

    // Printing closes the dialog.
    QPointer<TfrmBase> guard(f);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    fd::processEvents();
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_TRUE(!guard || !guard->isVisible());
}

TEST_F(StoreRequestPrint, WithoutTheDesignRightOnlyPrintAndPreviewAreOffered)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* f = open(kISol, {"SolicitaId=77"});
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(action(f, QStringLiteral("acDiseno"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acPreliminar"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acImprimir"))->isEnabled());
    f->Close(mrCancel);
}

TEST_F(StoreRequestPrint, AMissingOrUnknownRequestIsRefusedBeforeAnythingIsShown)
{
    const struct {
        QStringList lines;
        const char* message;
        int calls;   // the reads of the request the refusal leaves
    } cases[] = {{{}, "No se ha especificado la Solicitud a imprimir", 0},
                 {{"SolicitaId=abc"}, "No se ha especificado la Solicitud a imprimir", 0},
                 {{"SolicitaId=0"}, "No se ha especificado la Solicitud a imprimir", 0},
                 {{"SolicitaId=78"}, "La Solicitud 78 no se encuentra registrada", 1}};
    reply(QStringLiteral("TInventar.getSolicitudImpr"), requestReply({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const qsizetype before = calls(QStringLiteral("TInventar.getSolicitudImpr")).size();
        EXPECT_EQ(refusal(c.lines), QString::fromUtf8(c.message));
        EXPECT_EQ(calls(QStringLiteral("TInventar.getSolicitudImpr")).size() - before, c.calls);
    }
    server.on(QStringLiteral("TInventar.getSolicitudImpr"), StandInReply::exception(QStringLiteral("Solicitud anulada")));
    EXPECT_EQ(refusal({"SolicitaId=77"}), QStringLiteral("Server Error: Solicitud anulada"));
    EXPECT_TRUE(ui.entries.empty());
}

// The medication record opens the print of the request its pharmacy request created,
// with the request's id, and the print reads that request.
TEST_F(StoreRequestPrint, TheMedicationRecordPrintsTheRequestItCreated)
{
    if (moduletest::builtModule(QStringLiteral("PATIENTADMISSION.BPL")).isEmpty())
        GTEST_SKIP() << "PatientAdmission is not part of this build";
    ASSERT_NO_FATAL_FAILURE(addModule(QStringLiteral("PATIENTADMISSION.BPL")));
    const QString solF = QStringLiteral("TfrmPatientStatementSolF");
    if (!FormRegistry::isRegistered(solF))
        picklists::installDouble(solF);
    picklists::scriptResults(solF, {picklists::ResultLine::table("Solicitud", {"SolicitaId:I"}, {{77}})});
    permisos(QStringLiteral("RUN=S,SME=S,DSG=S"));
    reply(QStringLiteral("THospital.getAdmonPlanManejoDet"),
          Reply()
              .table("result", {"NovedadId:I", "ItemId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2", "IndDosis:S1"}, {})
              .table("Detalle", {"NovedadId:I", "ItemId:I", "RegistroId:I", "FechaAdm:D", "NombreUsr:S80"}, {})
              .table("Ingreso", {"IngresoId:I", "Estado:S2", "TipoSerOt:S2", "CamaId:I", "FechaEnt:D", "HoraEnt:D", "FechaSal:D"},
                     {{1520, "AC", "U", 0, naive::dateTime(2024, 3, 5), naive::dateTime(2024, 3, 5, 9, 15), QVariant()}})
              .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2024, 3, 12, 9, 0)}})
              .json());
    reply(QStringLiteral("THospital.getInventarioIngreso"),
          Reply().table("result", {"CodigoProd:S20", "NombreProd:S80", "Cantidad:C", "TipoRegId:S2"}, {}).json());
    TfrmBase* sheet = open(QStringLiteral("TfrmPatientAdmissionMedc"), {"IngresoId=1520"}, QStringLiteral("PATIENTADMISSION.BPL"));
    ASSERT_NE(sheet, nullptr) << messages.texts().join('\n').toStdString();

    QString shown;
    onModal(kISol, [&](TfrmBase& print) {
        shown = fd::find<QLabel>(&print, QStringLiteral("lbSolicitud"))->text();
        EXPECT_TRUE(run(&print, QStringLiteral("acImprimir")));
    });
    ASSERT_TRUE(run(sheet, QStringLiteral("acSolicitarMed")));
    fd::processEvents();
    const auto* opened = request(kISol);
    ASSERT_NE(opened, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(opened->library, QStringLiteral("STOREREQUESTS.BPL"));
    EXPECT_EQ(opened->params, QStringList{"SolicitaId=77"});
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getSolicitudImpr")), QStringList{"SolicitaId=77"});
    EXPECT_EQ(shown, QStringLiteral("77 del 12/03/2024 09:30"));
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Print);

    // A request the server no longer knows is told to the nurse; the record stays open.
    picklists::scriptResults(solF, {picklists::ResultLine::table("Solicitud", {"SolicitaId:I"}, {{78}})});
    reply(QStringLiteral("TInventar.getSolicitudImpr"), requestReply({}));
    messages.clear();
    run(sheet, QStringLiteral("acSolicitarMed"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("La Solicitud 78 no se encuentra registrada")))
        << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries.size(), 1u);
    EXPECT_TRUE(sheet->isVisible());
}

} // namespace
