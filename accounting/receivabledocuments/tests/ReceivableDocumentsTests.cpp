// The receivable and payable documents against the stand-in: the first load and the
// rows' own columns at this moment, the kept search and the lines it sends, the support
// file, the voucher forms of one document, and the filing data of several documents
// saved at once.
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace receivabledocuments_tests {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kDocCols{"Juzgado", "TipoDocId:S4", "Documento:I",  "CuentaId:S20",  "NombreCuenta", "TerceroId:I",  "NumeroNit:S20",
                           "NombreTerc",   "FechaDoc:D",   "Vencimiento:D", "MovtoDebMon:C", "MovtoCreMon:C", "SoporteId:I",
                           "NumGuia:S20",  "FechaRad:D",   "Estado:S2",     "CausaAnul"};

QVariantList doc(const char* ATipo, int ADocumento, const QVariant& AVence, double ADeb, double ACre, int ASoporte = 0,
                 const char* AEstado = "AC")
{
    return {"", ATipo, ADocumento, "130505", "CLIENTES", 7, "800100200", "CLIENTE UNO", naive::dateTime(2026, 12, 1), AVence,
            ADeb, ACre, ASoporte, "", QVariant(), AEstado, ""};
}

const QString kEmptyFilter = QStringLiteral(
    R"({"table":[["TipoDocId",1,4],["TipoCtaId",3,0],["CuentaId",1,20],["TerceroId",3,0],["Documento",3,0],)"
    R"(["DocFinal",3,0],["FechaIni",9,0],["FechaFin",9,0],["Registros",3,0],["Estado",1,2]],"data":[]})");

class ReceivableDocumentsTest : public moduletest::ModuleFixture {
protected:
    ReceivableDocumentsTest() : ModuleFixture(QStringLiteral("RECEIVABLEDOCUMENTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,MOD=S"));
        // Once in the process: a second registration would be a conflict the next module load reports.
        static const bool doubled = picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm")) &&
                                    picklists::installDouble(QStringLiteral("TfrmAccountingVouchersIDoc"));
        (void)doubled;
        replyList({doc("FV", 10, naive::dateTime(2026, 12, 17), 100, 40, 1), doc("FV", 11, naive::dateTime(2026, 12, 18), 100, 0),
                   doc("FV", 12, naive::dateTime(2026, 12, 31), 50, 80, 0, "CE"), doc("NC", 13, QVariant(), 0, 0, 0, "AN")});
    }

    void replyList(const QList<QVariantList>& ARows)
    {
        reply(QStringLiteral("TContable.getDocumentosCart"), Reply().table("result", kDocCols, ARows));
    }
    DocumentListForm* openList()
    {
        auto* f = qobject_cast<DocumentListForm*>(open(QStringLiteral("TfrmReceivableDocumentsView")));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    static GridView* grid(TfrmBase* f) { return fd::find<GridView>(f, QStringLiteral("tvDatos")); }
    static TClientDataSet* docs(DocumentListForm* f) { return f->dataset(QStringLiteral("tbDocumentos")); }
    static void select(TfrmBase* f, std::initializer_list<int> ARows)
    {
        GridView* g = grid(f);
        focusCell(g, *ARows.begin());
        g->selectionModel()->clearSelection();
        for (int r : ARows)
            g->selectionModel()->select(g->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Runs AFn once the dialog (kept by its list, so made before) is up modally again;
    // left open, it is cancelled.
    static void whenModal(QPointer<TfrmBase> ADialog, std::function<void(TfrmBase&)> AFn, int ATries = 50)
    {
        QTimer::singleShot(0, [ADialog, AFn, ATries] {
            if (!ADialog)
                return;
            if (!ADialog->isShownModally()) {
                if (ATries > 0)
                    whenModal(ADialog, AFn, ATries - 1);
                return;
            }
            AFn(*ADialog);
            QCoreApplication::processEvents();
            if (ADialog && ADialog->isShownModally())
                ADialog->Close(mrCancel);
        });
    }
    static QString cell(TfrmBase* f, int ARow, const char* AColumn)
    {
        return grid(f)->cellText(ARow, grid(f)->columnByName(QLatin1String(AColumn)));
    }

    ManualClock clock{naive::dateTime(2026, 12, 18, 10, 0)};
    ScopedClock scopedClock{clock};
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(ReceivableDocumentsTest, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    ASSERT_EQ(docs(f)->RecordCount(), 4);
    reply(QStringLiteral("TContable.getDocumentosCart"), Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCart")).size(), 2);
    EXPECT_TRUE(!docs(f)->Active() || docs(f)->IsEmpty());
}

TEST_F(ReceivableDocumentsTest, TheFirstLoadSendsNoFilterAndTheRowsTakeTheirBalanceTermAndDaysToDueDate)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Documentos CxC / CxP"));
    ASSERT_EQ(calls(QStringLiteral("TContable.getDocumentosCart")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCart")).first().param(QStringLiteral("Params")), kEmptyFilter);
    EXPECT_EQ(moduletest::rowsOf(*docs(f), {"Documento", "SaldoDocMon", "Plazo", "DiasVenc"}),
              (QStringList{"10|60|16|-1", "11|100|17|0", "12|-30|30|12", "13|0||"}));
    // Overdue days in parentheses, the balance below zero too; the state by its name.
    EXPECT_EQ(cell(f, 0, "tvDatosDiasVenc"), QStringLiteral("(1)"));
    EXPECT_EQ(cell(f, 1, "tvDatosDiasVenc"), QString());
    EXPECT_EQ(cell(f, 2, "tvDatosSaldoDocMon"), QStringLiteral("(30.00)"));
    EXPECT_EQ(cell(f, 2, "tvDatosEstado"), QStringLiteral("Cerrado (Cancelado)"));
    EXPECT_EQ(cell(f, 3, "tvDatosEstado"), QStringLiteral("Anulado"));
    GridView* g = grid(f);
    const auto style = [g](int ARow, const char* AColumn) {
        return g->OnGetContentStyle(GridRecord(g, ARow), g->columnByName(QLatin1String(AColumn)));
    };
    EXPECT_EQ(style(0, "tvDatosDiasVenc"), dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(style(0, "tvDatosNombreTerc"), nullptr);
    EXPECT_EQ(style(2, "tvDatosSaldoDocMon"), dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(style(2, "tvDatosNombreTerc"), dm->getStyle(QStringLiteral("StateCE")));
    EXPECT_EQ(style(3, "tvDatosNombreTerc"), dm->getStyle(QStringLiteral("StateAN")));
    EXPECT_EQ(grid(f)->footerText(grid(f)->columnByName(QStringLiteral("tvDatosCuentaId"))), QStringLiteral("4 Doc(s)"));
    EXPECT_EQ(grid(f)->footerText(grid(f)->columnByName(QStringLiteral("tvDatosSaldoDocMon"))), QStringLiteral("130.00"));
    EXPECT_FALSE(grid(f)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());
    EXPECT_FALSE(grid(f)->columnByName(QStringLiteral("tvDatosTerceroId"))->Visible());
    // No right is asked to list.
    EXPECT_TRUE(programsAsked().isEmpty());
}

TEST_F(ReceivableDocumentsTest, TheKeptSearchSendsItsLinesInOrderAndAnEmptyOneListsWithoutFilter)
{
    reply(QStringLiteral("TContable.getCuentasTipoCuenta"),
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"130505", "CLIENTES"}, {"131005", "DEUDORES"}}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{7, "CLIENTE UNO"}}));
    reply(QStringLiteral("TContable.getTiposDocumento"), Reply().table("result", {"TipoDocId:S4", "NombreTDoc"}, {}));
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    int shown = 0;
    const auto search = [&](std::function<void(TfrmBase&)> AFill) {
        const auto script = [&, AFill](TfrmBase& d) {
            ++shown;
            AFill(d);
            if (d.isVisible())
                fd::click(fd::find<QPushButton>(&d, "btBuscar"));
        };
        // Created on the first search; the kept dialog is shown again afterwards.
        if (const auto* kept = request(QStringLiteral("TfrmReceivableDocumentsFind")); kept && kept->form)
            whenModal(kept->form, script);
        else
            onModal(QStringLiteral("TfrmReceivableDocumentsFind"), script);
        messages.clear();
        fd::trigger(f, QStringLiteral("acBuscar"));
    };
    QString refused;
    search([&](TfrmBase& d) {
        EXPECT_EQ(fd::find<DateEdit>(&d, "edFechaIni")->Date().date(), QDate(2026, 12, 17));
        EXPECT_TRUE(fd::find<ImageComboBox>(&d, "cbCuentaId")->isHidden());
        fd::find<ImageComboBox>(&d, "cbCartera")->setItemIndex(1);
        auto* cuentas = fd::find<ImageComboBox>(&d, "cbCuentaId");
        EXPECT_FALSE(cuentas->isHidden());
        EXPECT_EQ(cuentas->Items().Count(), 3);
        EXPECT_EQ(cuentas->Items()[2].Description, QStringLiteral("131005 - DEUDORES"));
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=3"});
        // Payables whose accounts do not come offer none of the receivables'.
        server.on(QStringLiteral("TContable.getCuentasTipoCuenta"), {{QStringLiteral("TipoCtaId"), QStringLiteral("4")}},
                  StandInReply::object(Reply()));
        fd::find<ImageComboBox>(&d, "cbCartera")->setItemIndex(2);
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentasTipoCuenta")), QStringList{"TipoCtaId=4"});
        EXPECT_EQ(cuentas->Items().Count(), 1);
        fd::find<ImageComboBox>(&d, "cbCartera")->setItemIndex(1);
        ASSERT_EQ(cuentas->Items().Count(), 3);
        cuentas->setItemIndex(2);
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edTerceroId"), QStringLiteral("800100200")), QString());
        EXPECT_EQ(fd::find<QLabel>(&d, "lbTerceroId")->text(), QStringLiteral("CLIENTE UNO"));
        // A number the server answers nothing for is refused, not taken for the one found before.
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
                  StandInReply::object(Reply()));
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edTerceroId"), QStringLiteral("555")),
                  QStringLiteral("El Número de Identificación especificado no es válido"));
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("edTerceroId"), QStringLiteral("800100200")), QString());
        refused = typeAndLeave(&d, QStringLiteral("edTipoDocId"), QStringLiteral("ZZ"));
        fd::find<LookupComboBox>(&d, "edTipoDocId")->setEditValue(QString());
        fd::find<LargeIntSpinEdit>(&d, "edDocumento")->setValue(10);
        fd::find<ImageComboBox>(&d, "cbEstado")->setItemIndex(3);
    });
    EXPECT_EQ(refused, QStringLiteral("El Tipo de Documento especificado no es válido"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTiposDocumento")), QStringList{"TipoDocId=ZZ"});
    EXPECT_EQ(results(QStringLiteral("TfrmReceivableDocumentsFind")),
              (QStringList{"FECHAINI=17/12/2026", "CUENTAID=131005", "FECHAFIN=18/12/2026", "DOCUMENTO=10", "TERCEROID=7",
                           "ESTADO=AN"}));
    const StandInRequest sent = calls(QStringLiteral("TContable.getDocumentosCart")).last();
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("CuentaId")), QStringLiteral("131005"));
    EXPECT_EQ(moduletest::sentField(sent, QStringLiteral("TerceroId")).toString(), QStringLiteral("7"));
    EXPECT_TRUE(grid(f)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());

    // The same dialog again, as the user left it; back to every document: neither the
    // account nor the kind of portfolio goes.
    search([&](TfrmBase& d) {
        EXPECT_EQ(fd::find<LargeIntSpinEdit>(&d, "edDocumento")->Value(), 10);
        fd::find<ImageComboBox>(&d, "cbCartera")->setItemIndex(0);
        EXPECT_TRUE(fd::find<ImageComboBox>(&d, "cbCuentaId")->isHidden());
    });
    EXPECT_EQ(shown, 2);
    const QStringList lines = results(QStringLiteral("TfrmReceivableDocumentsFind"));
    EXPECT_EQ(lines.filter(QStringLiteral("CUENTAID")), QStringList());
    EXPECT_EQ(lines.filter(QStringLiteral("TIPOCTAID")), QStringList());
    EXPECT_TRUE(lines.contains(QStringLiteral("ESTADO=AN")));
    EXPECT_TRUE(grid(f)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());

    // Every box emptied: no line, and the list asks with no filter record.
    search([&](TfrmBase& d) {
        for (const char* name : {"edFechaIni", "edFechaFin"})
            fd::find<DateEdit>(&d, name)->setEditValue(QVariant());
        fd::find<LookupComboBox>(&d, "edTerceroId")->setEditValue(QString());
        fd::find<LargeIntSpinEdit>(&d, "edDocumento")->setValue(0);
        fd::find<ImageComboBox>(&d, "cbEstado")->setItemIndex(0);
    });
    EXPECT_EQ(results(QStringLiteral("TfrmReceivableDocumentsFind")), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCart")).last().param(QStringLiteral("Params")), kEmptyFilter);
    EXPECT_FALSE(grid(f)->columnByName(QStringLiteral("tvDatosCausaAnul"))->Visible());

    // "Cancelar" leaves the list as it was.
    const int loads = calls(QStringLiteral("TContable.getDocumentosCart")).size();
    whenModal(request(QStringLiteral("TfrmReceivableDocumentsFind"))->form,
              [](TfrmBase& d) { fd::click(fd::find<QPushButton>(&d, "btCerrar")); });
    fd::trigger(f, QStringLiteral("acBuscar"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentosCart")).size(), loads);
}

TEST_F(ReceivableDocumentsTest, TheSupportFileGoesIntoTempUnderItsPlainNameAndAnEmptyOneDoesNothing)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    StandInReply r = StandInReply::object(R"({"files":1,"Nombre":"..\\..\\soportes\\FV-10.pdf"})");
    r.files[QStringLiteral("file")] = "%PDF-1.4 soporte";
    server.on(QStringLiteral("TContable.getSoporteDocumento"), r);
    dblClickCell(grid(f), 0, QStringLiteral("tvDatosSoporteId"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getSoporteDocumento")), (QStringList{"TipoDocId=FV", "Documento=10"}));
    const QString file = QDir(ProgramFolder::path() + QStringLiteral("Temp")).filePath(QStringLiteral("FV-10.pdf"));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 soporte"));
    EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(desktop.opened, QStringList{file});
    // The editor does not open from the support column.
    EXPECT_EQ(request(QStringLiteral("TfrmReceivableDocumentsDocu")), nullptr);

    StandInReply empty = StandInReply::object(R"({"files":1,"Nombre":"FV-11.pdf"})");
    empty.files[QStringLiteral("file")] = "";
    server.on(QStringLiteral("TContable.getSoporteDocumento"), empty);
    dblClickCell(grid(f), 1, QStringLiteral("tvDatosSoporteId"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getSoporteDocumento")), (QStringList{"TipoDocId=FV", "Documento=11"}));
    EXPECT_FALSE(QFile::exists(QDir(ProgramFolder::path() + QStringLiteral("Temp")).filePath(QStringLiteral("FV-11.pdf"))));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(ReceivableDocumentsTest, OneDocumentIsViewedOrPrintedThroughTheVoucherForms)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    focusCell(grid(f), 1);
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(docm, nullptr);
    EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(docm->params, (QStringList{"TipoDocId=FV", "Documento=11"}));
    EXPECT_TRUE(docm->sameForm);
    EXPECT_FALSE(docm->hasFinish);
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    const auto* idoc = request(QStringLiteral("TfrmAccountingVouchersIDoc"));
    ASSERT_NE(idoc, nullptr);
    EXPECT_EQ(idoc->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(idoc->params, (QStringList{"TipoDocId=FV", "Documento=11"}));

    // Two documents selected: neither opens, the filing data may be recorded for both.
    select(f, {0, 2});
    EXPECT_FALSE(action(f, QStringLiteral("acDetalle"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acImprimir"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acDocumentar"))->isEnabled());
}

class FilingTest : public ReceivableDocumentsTest {
protected:
    void SetUp() override
    {
        ReceivableDocumentsTest::SetUp();
        reply(QStringLiteral("TContable.getDocumCarteraParams"),
              Reply()
                  .table("result", {"FechaRad:D", "CausaEstado:S4", "FecProceso:D", "NumGuia:S20", "Juzgado", "Abogado",
                                    "NumProceso:S30", "FechaPre:D"},
                         {{QVariant(), "", QVariant(), "", "", "", "", QVariant()}})
                  .table("Estados", {"CausaEst:S4", "NombreEstd"}, {{"RAD", "RADICADO"}, {"JUR", "COBRO JURIDICO"}}));
        reply(QStringLiteral("TContable.ActualizarDocumCartera"),
              Reply().table("result", {"TipoDocId:S4", "Documento:I", "CuentaId:S20", "TerceroId:I", "NumGuia:S20", "FechaRad:D",
                                       "CausaEstado:S4", "Juzgado"},
                            {{"FV", 12, "130505", 7, "G-77", naive::dateTime(2026, 12, 15), "JUR", "JUZGADO 3"}}));
    }
};

TEST_F(FilingTest, TheSelectedDocumentsGetTheSameFilingDataInOneCallAndKeepTheirKeys)
{
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    // Selected the third first, then the first.
    select(f, {2, 0});
    QStringList estados;
    bool accepted = false;
    onModal(QStringLiteral("TfrmReceivableDocumentsDocu"), [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Documentación"));
        auto* estado = fd::find<ImageComboBox>(&d, "cbEstado");
        for (int i = 0; i < estado->Items().Count(); ++i)
            estados << estado->Items()[i].Value + QLatin1Char('=') + estado->Items()[i].Description;
        // As the user picks it (setItemIndex is a change by code).
        estado->setCurrentIndex(1);
        estado->postEditValue();
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbNumGuia"), QStringLiteral("g-77")), QString());
        accepted = fd::find<QPushButton>(&d, "btAceptar")->isEnabled();
        fd::click(fd::find<QPushButton>(&d, "btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acDocumentar")));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(estados, (QStringList{"RAD=RADICADO", "JUR=COBRO JURIDICO"}));
    // The record of the first document selected is the one shown.
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumCarteraParams")),
              (QStringList{"CuentaId=130505", "TerceroId=7", "TipoDocId=FV", "Documento=12"}));
    const StandInRequest saved = calls(QStringLiteral("TContable.ActualizarDocumCartera")).last();
    EXPECT_EQ(saved.paramNames(), (QStringList{"Documentos", "Registro"}));
    EXPECT_TRUE(saved.param(QStringLiteral("Documentos"))
                    .contains(QStringLiteral(R"("data":[["130505",7,"FV",12],["130505",7,"FV",10]])")))
        << saved.param(QStringLiteral("Documentos")).toStdString();
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarDocumCartera")).value(QStringLiteral("NumGuia")), QStringLiteral("G-77"));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarDocumCartera")).value(QStringLiteral("CausaEstado")), QStringLiteral("JUR"));
    // Both rows show the filing data; each keeps its own key and its other rows are untouched.
    EXPECT_EQ(moduletest::rowsOf(*docs(f), {"TipoDocId", "Documento", "NumGuia", "FechaRad", "Juzgado"}),
              (QStringList{"FV|10|G-77|15/12/2026|JUZGADO 3", "FV|11|||", "FV|12|G-77|15/12/2026|JUZGADO 3", "NC|13|||"}));
    EXPECT_EQ(results(QStringLiteral("TfrmReceivableDocumentsDocu")).first(), QStringLiteral("Documento"));
}

TEST_F(FilingTest, WithoutTheRightToModifyTheRecordIsOnlyShownAndCancelChangesNothing)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    DocumentListForm* f = openList();
    ASSERT_TRUE(f);
    select(f, {1});
    bool enabled = true;
    onModal(QStringLiteral("TfrmReceivableDocumentsDocu"), [&](TfrmBase& d) {
        enabled = fd::find<QPushButton>(&d, "btAceptar")->isEnabled();
        fd::click(fd::find<QPushButton>(&d, "btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acDocumentar")));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarDocumCartera")).isEmpty());
    EXPECT_FALSE(request(QStringLiteral("TfrmReceivableDocumentsDocu"))->finished);
    EXPECT_EQ(moduletest::rowsOf(*docs(f), {"Documento", "NumGuia"}), (QStringList{"10|", "11|", "12|", "13|"}));

    // A server error while saving keeps the editor open with what was typed.
    permisos(QStringLiteral("RUN=S,MOD=S"));
    clock.advanceSecs(120);
    server.on(QStringLiteral("TContable.ActualizarDocumCartera"), StandInReply::exception(QStringLiteral("Documento bloqueado")));
    QString guia;
    onModal(QStringLiteral("TfrmReceivableDocumentsDocu"), [&](TfrmBase& d) {
        EXPECT_EQ(typeAndLeave(&d, QStringLiteral("dbNumGuia"), QStringLiteral("G-9")), QString());
        fd::click(fd::find<QPushButton>(&d, "btAceptar"));
        EXPECT_TRUE(d.isVisible());
        guia = fd::find<TextEdit>(&d, "dbNumGuia")->editValue().toString();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acDocumentar")));
    EXPECT_EQ(guia, QStringLiteral("G-9"));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Documento bloqueado")));
    EXPECT_EQ(moduletest::rowsOf(*docs(f), {"Documento", "NumGuia"}), (QStringList{"10|", "11|", "12|", "13|"}));
}

} // namespace
} // namespace receivabledocuments_tests
