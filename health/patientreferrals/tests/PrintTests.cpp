// The print of a referral: what the dialog shows of it, the design and datasets it binds,
// the designer only with "DSG", and the printing module gone after each print.
#include "health/patientreferrals/tests/ReferralsFixture.h"

#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

namespace referrals {
namespace {

class PrintTest : public ReferralsFixture {
protected:
    void SetUp() override
    {
        ReferralsFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        reply("THospital.GetRemisionSalImpr",
              Reply()
                  .table("result", {"RemisionId:I", "FechaRem:D", "TipoDoc:S5", "NumeroNit:S20", "NombreBen"},
                         {{17, naive::dateTime(2024, 3, 5), "CC", "123", "ANA ROJAS"}})
                  .table("Empresa", {"NombreEmp", "NitEmp:S20"}, {{"CLINICA CENTRAL", "900123"}}));
    }
    void imprimir(std::function<void(TfrmBase&)> fn)
    {
        TfrmBase* list = openList({fila(17, "CE", "S")});
        onModal(QStringLiteral("TfrmPatientReferralsIRem"), std::move(fn));
        ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    }
    static QString text(TfrmBase& f, const char* label) { return fd::find<Label>(&f, QLatin1String(label))->text(); }
};

// A referral whose record the server leaves out is not offered for print: not as a blank
// referral sheet under the company's header.
TEST_F(PrintTest, AReferralTheReplyLeavesOutIsNotOffered)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table("result", {"RemisionId:I", "FechaRem:D", "TipoDoc:S5", "NumeroNit:S20", "NombreBen"}, {});
        reply("THospital.GetRemisionSalImpr", r.table("Empresa", {"NombreEmp", "NitEmp:S20"}, {{"CLINICA CENTRAL", "900123"}}));
        TfrmBase* list = openList({fila(17, "CE", "S")});
        bool shown = false;
        onModal(QStringLiteral("TfrmPatientReferralsIRem"), [&](TfrmBase& f) {
            shown = true;
            f.Close();
        });
        messages.clear();
        run(list, QStringLiteral("acImprimir"));
        EXPECT_FALSE(shown);
        EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El servidor no devolvió la remisión 17.")))
            << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(printed.entries.empty());
        list->Close();
    }
}

TEST_F(PrintTest, TheDialogNamesTheReferralAndPreviewsItWithItsDesign)
{
    imprimir([&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Remisión"));
        EXPECT_EQ(lastParams("THospital.GetRemisionSalImpr"), QStringList{"RemisionId=17"});
        EXPECT_EQ(text(f, "lbRemisionId"), QStringLiteral("17 del 05/03/2024"));
        EXPECT_EQ(text(f, "lbHistoria"), QStringLiteral("CC - 123"));
        EXPECT_EQ(text(f, "lbNombreBen"), QStringLiteral("ANA ROJAS"));
        EXPECT_TRUE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        EXPECT_EQ(action(&f, QStringLiteral("acImprimirDoc"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        ASSERT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        ASSERT_EQ(printed.entries.size(), 1u) << messages.texts().join('|').toStdString();
        EXPECT_EQ(printed.entries[0].kind, report::RecordingReportUi::Kind::Preview);
        EXPECT_EQ(printed.entries[0].design, QStringLiteral("PATIENTREFERRALSREMS"));
        EXPECT_EQ(printed.entries[0].dataSets, (QStringList{"Remision", "Empresa"}));
        EXPECT_TRUE(f.findChildren<TdmPrint*>().isEmpty());
        // Printing ends the dialog's work.
        ASSERT_TRUE(run(&f, QStringLiteral("acImprimir")));
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(printed.entries.size(), 2u);
    EXPECT_EQ(printed.entries[1].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(PrintTest, WithoutTheDesignRightTheDesignerIsOffAndAFailedOutputLeavesNoPrintingModule)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    imprimir([&](TfrmBase& f) {
        EXPECT_FALSE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        auto& dialog = static_cast<PrintOutputDialog&>(f);
        EXPECT_THROW(dialog.runOutput(2), AppError);
        EXPECT_TRUE(f.findChildren<TdmPrint*>().isEmpty());
        EXPECT_TRUE(printed.entries.empty());
        f.Close(mrCancel);
    });
}

} // namespace
} // namespace referrals
