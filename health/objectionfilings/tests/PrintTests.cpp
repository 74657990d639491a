// The print of a filing from the register: the filing the dialog names, the shipped
// design over its three datasets bound by the names the design reads, the output of
// each item (print ends the dialog, preview and design keep it), the designer behind
// "DSG", and failures that leave the register and the dialog as they were.
#include "health/objectionfilings/tests/FilingsFixture.h"

#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

namespace filings {
namespace {

// Keeps, beside what the recorder keeps, the text of every report output, and fails a
// preview while asked to.
class FilingPrintUi : public report::RecordingReportUi {
public:
    bool print(report::Report& r, const QString& printer, bool dialog) override
    {
        const bool done = RecordingReportUi::print(r, printer, dialog);
        texts << textOf(r);
        return done;
    }
    void preview(report::Report& r) override
    {
        if (failPreview)
            throw AppError(QStringLiteral("El informe no se pudo preparar"));
        RecordingReportUi::preview(r);
        texts << textOf(r);
    }
    static QString textOf(report::Report& r)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        r.exportText(out);
        return QString::fromUtf8(out.data());
    }
    QStringList texts;
    bool failPreview = false;
};

const QStringList kDetalleCols{"GlosaId:I", "TipoDocId:S4", "Documento:I", "Descripcion", "ValorGlosa:C"};

class FilingPrintTest : public FilingsFixture {
protected:
    void SetUp() override
    {
        FilingsFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        ASSERT_FALSE(shipDesign(QStringLiteral("ObjectionFilings"), QStringLiteral("OBJECTIONFILINGSRADC")).isEmpty());
        QVariantList filing = registro(8, QStringLiteral("AC"));
        filing[1] = QStringLiteral("C-2024-0008");
        filing[7] = QStringLiteral("ST-88120");
        reply("THospital.getRadicadoImpr",
              Reply()
                  .table("result", kRegistroCols, {filing})
                  .table("Detalle", kDetalleCols, {{41, "FV", 1234, "GLOSA POR TARIFA", 125000.5}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA CENTRAL"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        FilingsFixture::TearDown();
    }
    // The print of the register's second filing; fn runs while the dialog is open.
    void imprimir(std::function<void(TfrmBase&)> fn)
    {
        TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "CE")});
        ASSERT_TRUE(list);
        focus(list, 1);
        onModal(QStringLiteral("TfrmObjectionFilingsImpr"), std::move(fn));
        ASSERT_TRUE(run(list, "acImprimir"));
    }
    static QString label(TfrmBase& f, const char* name) { return fd::find<Label>(&f, QString::fromLatin1(name))->text(); }

    FilingPrintUi ui;
};

TEST_F(FilingPrintTest, EachItemOutputsTheFilingOnItsDesignAndOnlyPrintingEndsTheDialog)
{
    using Kind = report::RecordingReportUi::Kind;
    const struct {
        const char* item;
        Kind kind;
        bool closes;
    } cases[] = {{"acPreliminar", Kind::Preview, false},
                 {"acDiseno", Kind::Design, false},
                 {"acImprimirDoc", Kind::Print, true},
                 {"acImprimir", Kind::Print, true}};
    for (const auto& c : cases) {
        ui.entries.clear();
        ui.texts.clear();
        bool visible = false;
        QStringList labels;
        imprimir([&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Radicado"));
            labels = {label(f, "lbRadicaId"), label(f, "lbNombreFdo"), label(f, "lbRadicado"), label(f, "lbRadicaEnt")};
            EXPECT_TRUE(run(&f, QString::fromLatin1(c.item))) << c.item;
            visible = f.isVisible();
        });
        EXPECT_EQ(params("TfrmObjectionFilingsImpr"), QStringList{"RadicaId=8"});
        EXPECT_EQ(lastParams("THospital.getRadicadoImpr"), QStringList{"RadicaId=8"});
        EXPECT_EQ(labels, (QStringList{"8", "SALUD TOTAL EPS", "C-2024-0008", "ST-88120"})) << c.item;
        EXPECT_EQ(visible, !c.closes) << c.item;
        ASSERT_EQ(ui.entries.size(), 1u) << c.item << " " << messages.texts().join('\n').toStdString();
        EXPECT_EQ(ui.entries[0].kind, c.kind) << c.item;
        EXPECT_EQ(ui.entries[0].design, QStringLiteral("OBJECTIONFILINGSRADC")) << c.item;
        QStringList bound = ui.entries[0].dataSets;
        bound.sort();
        EXPECT_EQ(bound, (QStringList{"Detalle", "Empresa", "Radicado"})) << c.item;
        // What the design reads of each dataset reaches the page.
        if (c.kind != Kind::Design) {
            ASSERT_EQ(ui.texts.size(), 1) << c.item;
            for (const char* shown : {"CLINICA CENTRAL", "RADICADO DE GLOSAS No. C-2024-0008", "ST-88120", "22/03/2024",
                                      "GLOSA POR TARIFA", "125,000.50"})
                EXPECT_TRUE(ui.texts[0].contains(QString::fromLatin1(shown))) << c.item << ": " << shown << "\n"
                                                                             << ui.texts[0].toStdString();
        }
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("OBJECTIONFILINGS.BPL")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// A filing whose record the server leaves out is not offered for print: not as a blank
// cover sheet with only the company's header.
TEST_F(FilingPrintTest, AFilingTheReplyLeavesOutIsNotOffered)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table("result", kRegistroCols, {});
        reply("THospital.getRadicadoImpr", r.table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA CENTRAL"}}));
        TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "CE")});
        ASSERT_TRUE(list);
        focus(list, 1);
        bool shown = false;
        onModal(QStringLiteral("TfrmObjectionFilingsImpr"), [&](TfrmBase& f) {
            shown = true;
            f.Close();
        });
        messages.clear();
        run(list, "acImprimir");
        fd::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El servidor no devolvió el radicado 8.")))
            << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(ui.entries.empty());
        list->Close();
    }
}

TEST_F(FilingPrintTest, TheDesignerNeedsTheDesignRight)
{
    const struct {
        const char* rights;
        bool design;
    } cases[] = {{"RUN=S,MOD=S,ANL=S,DSG=S", true}, {"RUN=S,MOD=S,ANL=S", false}};
    // The session keeps a program's rights for a minute: each case comes later.
    ManualClock clock(naive::dateTime(2024, 3, 4, 8, 0));
    ScopedClock scoped(clock);
    for (const auto& c : cases) {
        clock.advanceMs(5 * 60 * 1000);
        permisos(QString::fromLatin1(c.rights));
        ui.entries.clear();
        imprimir([&](TfrmBase& f) {
            EXPECT_EQ(action(&f, QStringLiteral("acDiseno"))->isEnabled(), c.design) << c.rights;
            // Even when the item is reached, the right is asked again.
            auto& dialog = static_cast<PrintOutputDialog&>(f);
            if (c.design)
                EXPECT_NO_THROW(dialog.runOutput(2)) << c.rights;
            else
                EXPECT_THROW(dialog.runOutput(2), AppError) << c.rights;
            EXPECT_TRUE(f.isVisible());
            // Preview and print stay open to everyone.
            EXPECT_TRUE(action(&f, QStringLiteral("acPreliminar"))->isEnabled()) << c.rights;
            EXPECT_TRUE(action(&f, QStringLiteral("acImprimir"))->isEnabled()) << c.rights;
        });
        EXPECT_EQ(ui.entries.size(), c.design ? 1u : 0u) << c.rights;
    }
}

TEST_F(FilingPrintTest, AFailedPreviewKeepsTheDialogWithItsFilingAndAFailedReadOpensNone)
{
    ui.failPreview = true;
    QPointer<TfrmBase> dialog;
    imprimir([&](TfrmBase& f) {
        dialog = &f;
        run(&f, "acPreliminar");
        EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("El informe no se pudo preparar")))
            << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(label(f, "lbRadicado"), QStringLiteral("C-2024-0008"));
        // Once the report can be prepared, the same dialog previews it.
        ui.failPreview = false;
        ASSERT_TRUE(run(&f, "acPreliminar"));
        EXPECT_TRUE(f.isVisible());
    });
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(calls("THospital.getRadicadoImpr").size(), 1);

    // The server refusing the filing: its error is told, no dialog stays, and the
    // register keeps its rows and its focused filing.
    messages.clear();
    server.on(QStringLiteral("THospital.getRadicadoImpr"), StandInReply::exception(QStringLiteral("Radicado inexistente")));
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "CE")});
    ASSERT_TRUE(list);
    focus(list, 1);
    run(list, "acImprimir");
    fd::processEvents();
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Radicado inexistente")))
        << messages.texts().join('\n').toStdString();
    const auto* req = request(QStringLiteral("TfrmObjectionFilingsImpr"));
    ASSERT_TRUE(req);
    EXPECT_TRUE(!req->form || !req->form->isVisible());
    EXPECT_TRUE(list->isVisible());
    TClientDataSet* rows = grid(list)->DataSet();
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("RadicaId"))->AsInteger(), 8);
    EXPECT_EQ(ui.entries.size(), 1u);
}

} // namespace
} // namespace filings
