// The list of the year's expense budget documents: only the year is asked, the order, the
// type texts, the attachment mark and the states; a new document opens at once; the
// attachment is stored and fetched; rights and states enable the actions; verification.
#include "budget/common/tests/InitialBudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QMenu>

namespace initialexpensebudget {
namespace {

using namespace initialbudgettest;

class ExpenseListTest : public InitialBudgetFixture {
protected:
    ExpenseListTest() : InitialBudgetFixture("INITIALEXPENSEBUDGET.BPL", "", "TfrmInitialExpenseBudget") {}
    void SetUp() override
    {
        InitialBudgetFixture::SetUp();
        reply("TPresupto.getDocumentos", Reply().table("result", kDocCols,
                                                      {doc(7, "TR", "AN", 3, 1), doc(5, "IN", "CE", 1, 2, 31),
                                                       doc(6, "MD", "AC", 2, 10)}));
    }
    BudgetDocListForm* openList() { return dynamic_cast<BudgetDocListForm*>(open("TfrmInitialExpenseBudgetView")); }
    static int focusDoc(BudgetDocListForm* list, int documento)
    {
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row);
            if (list->documentos()->FieldByName("Documento")->AsInteger() == documento) {
                list->acManager->updateNow();
                return row;
            }
        }
        return -1;
    }
    static QString shown(BudgetDocListForm* list, int row, const char* column)
    {
        GridColumn* c = list->tvDatos->columnByName(QLatin1String(column));
        return c->ImageItems.descriptionOf(GridRecord(list->tvDatos, row).Values(c->FieldName()));
    }
};

TEST_F(ExpenseListTest, TheYearIsAllItAsksAndRowsShowTheirTypeAttachmentAndState)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Modificaciones al Presupuesto"));
    EXPECT_EQ(lastParams("TPresupto.getDocumentos"), QStringList{"Vigencia=2024"});
    // By date: 5 (2 January), 6 (10 February), 7 (1 March).
    EXPECT_EQ(GridRecord(list->tvDatos, 0).Values("Documento").toInt(), 5);
    EXPECT_EQ(GridRecord(list->tvDatos, 2).Values("Documento").toInt(), 7);
    EXPECT_EQ(shown(list, 0, "tvDatosTipoDocId"), QStringLiteral("Presupuesto Inicial"));
    EXPECT_EQ(shown(list, 1, "tvDatosTipoDocId"), QStringLiteral("Modificaciones"));
    EXPECT_EQ(shown(list, 2, "tvDatosTipoDocId"), QStringLiteral("Traslado"));
    EXPECT_EQ(shown(list, 0, "tvDatosEstado"), QStringLiteral("Cerrado"));
    // The attachment mark: 1 only where the document has an attachment.
    EXPECT_EQ(GridRecord(list->tvDatos, 0).Values("Adjuntos").toInt(), 1);
    EXPECT_EQ(GridRecord(list->tvDatos, 1).Values("Adjuntos").toInt(), 0);
    GridColumn* mark = list->tvDatos->columnByName("tvDatosAdjuntos");
    EXPECT_EQ(mark->ImageItems.Count(), 1);
    EXPECT_EQ(mark->ImageItems[0].Value, QStringLiteral("1"));
    EXPECT_EQ(mark->ImageItems[0].ImageIndex, dm->getImageIndex("AttachS"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 1), nullptr), dm->getStyle("StateSU"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 2), nullptr), dm->getStyle("StateAN"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 0), nullptr), nullptr);
    // No search, no delete, no duplicate: not offered.
    for (Action* a : {list->acBuscar, list->acEliminar, list->acCopiar, list->acDesAnular}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isVisible());
        EXPECT_FALSE(a->isEnabled());
    }
    EXPECT_EQ(list->acDetalle->text(), QStringLiteral("Registros"));
    QStringList tools;
    for (QAction* a : list->mnHerramientas->actions())
        tools << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(tools, (QStringList{"Copiar a Excel", "Adjuntar Archivo", "-", "Verificar Presupuesto"}));
}

TEST_F(ExpenseListTest, ANewDocumentAcceptedOpensAtOnceAndACancelledOneOpensNothing)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.getDocumento", Reply().table("result", kDocCols, {doc(5, "IN", "CE")}));
    onModal("TfrmInitialExpenseBudgetEdit", [&](TfrmBase& f) { fd::clickButton(&f, "btCancelar"); });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_FALSE(request("TfrmInitialExpenseBudgetDocm"));
    EXPECT_EQ(list->documentos()->RecordCount(), 3);

    reply("TPresupto.ActualizarDocumento", Reply().table("result", kDocCols, {doc(8, "MD", "AC", 3, 15, 0, 0)}));
    detail(doc(8, "MD", "AC", 3, 15, 0, 0), {});
    onModal("TfrmInitialExpenseBudgetEdit", [&](TfrmBase& f) {
        typeAndLeave(&f, "dbDescripcion", "ADICION CONVENIO");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(list->documentos()->RecordCount(), 4);
    const auto* docm = request("TfrmInitialExpenseBudgetDocm");
    ASSERT_TRUE(docm);
    EXPECT_EQ(docm->params, (QStringList{"Vigencia=2024", "Documento=8"}));
}

TEST_F(ExpenseListTest, AnAttachmentIsSentWithItsNameAndBytesAndTheReplyReplacesTheRow)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    const QString path = folder.filePath(QStringLiteral("acta.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray bytes("%PDF-1.4\x00\xFF acta", 15);
    f.write(bytes);
    f.close();
    StandInReply stored = StandInReply::object(Reply().table("result", kDocCols, {doc(6, "MD", "AC", 2, 10, 44)}).json());
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TPresupto.GuardarAnexoDocumento"), stored);

    // A voided document takes no attachment.
    focusDoc(list, 7);
    EXPECT_FALSE(list->acAdjuntar->isEnabled());
    const int row = focusDoc(list, 6);
    ASSERT_TRUE(list->acAdjuntar->isEnabled());
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    const StandInRequest sent = calls("TPresupto.GuardarAnexoDocumento").last();
    EXPECT_EQ(sent.paramLines(), (QStringList{"Vigencia=2024", "Documento=6", "Nombre=acta.pdf"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, bytes);
    EXPECT_EQ(GridRecord(list->tvDatos, row).Values("AnexosId").toInt(), 44);
    EXPECT_EQ(GridRecord(list->tvDatos, row).Values("Adjuntos").toInt(), 1);
    EXPECT_EQ(list->documentos()->RecordCount(), 3);
}

struct FetchCase {
    const char* reported;   // the name the server gives
    const char* saved;      // what is written in Temp
    bool opened;            // opened with its program (else only shown in the file manager)
};

class ExpenseAttachmentFetch : public ExpenseListTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(ExpenseAttachmentFetch, ADoubleClickOnTheMarkFetchesTheAttachmentIntoTempUnderItsNameOnly)
{
    const FetchCase& c = GetParam();
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    StandInReply download = StandInReply::object(Reply().value("files", 1).value("Nombre", c.reported).json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("contenido"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosAdjuntos"));
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=31", "ItemId=1"}));
    const QString saved = GetTempDirectory() + QLatin1String(c.saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("contenido"));
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(desktop.opened, c.opened ? QStringList{saved} : QStringList());
    EXPECT_EQ(desktop.revealed, c.opened ? QStringList() : QStringList{saved});
    // Elsewhere a double click opens the document.
    EXPECT_FALSE(request("TfrmInitialExpenseBudgetDocm"));
}

INSTANTIATE_TEST_SUITE_P(Names, ExpenseAttachmentFetch,
                         ::testing::Values(FetchCase{"acta.pdf", "acta.pdf", true}, FetchCase{"../../x.sh", "x.sh", false},
                                           FetchCase{"C:\\Actas\\acta 2.PDF", "acta 2.PDF", true}));

struct RightsCase {
    const char* rights;
    int documento;          // 5 closed, 6 open, 7 voided
    const char* toggle;     // the state button's caption
    bool toggleEnabled, anular, imprimir, nuevo;
};

class ExpenseRightsTest : public ExpenseListTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(ExpenseRightsTest, RightsAndTheRowsStateEnableTheActions)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusDoc(list, c.documento);
    EXPECT_EQ(list->acContabilizar->text(), QString::fromUtf8(c.toggle));
    EXPECT_EQ(list->acContabilizar->isEnabled(), c.toggleEnabled);
    EXPECT_EQ(list->acAnular->isEnabled(), c.anular);
    EXPECT_EQ(list->acImprimir->isEnabled(), c.imprimir);
    EXPECT_EQ(list->acNuevo->isEnabled(), c.nuevo);
    EXPECT_TRUE(list->acEditar->isEnabled());
    EXPECT_TRUE(list->acDetalle->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    RightsAndStates, ExpenseRightsTest,
    ::testing::Values(RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 6, "Cerrar Documento", true, true, false, true},
                      RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 5, "Abrir Documento", true, false, true, true},
                      RightsCase{"RUN=S,MOD=S,ANL=S,CON=S,DES=S", 7, "Cerrar Documento", false, false, false, true},
                      RightsCase{"RUN=S,DES=S", 6, "Cerrar Documento", false, false, false, false},
                      RightsCase{"RUN=S,DES=S", 5, "Abrir Documento", true, false, true, false},
                      RightsCase{"RUN=S,CON=S", 5, "Abrir Documento", false, false, true, false}));

TEST_F(ExpenseListTest, CloseFromTheListReplacesTheRowAndVerificationSendsPRE)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.AsentarDocumento", Reply().table("result", kDocCols, {doc(6, "MD", "CE", 2, 10)}));
    focusDoc(list, 6);
    ASSERT_TRUE(run(list, "acContabilizar"));
    EXPECT_EQ(lastParams("TPresupto.AsentarDocumento"), (QStringList{"Vigencia=2024", "Documento=6"}));
    focusDoc(list, 6);
    EXPECT_EQ(list->documentos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(list->acContabilizar->text(), QStringLiteral("Abrir Documento"));

    reply("TPresupto.VerificarPresuptoEgr", Reply());
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoEgr"), (QStringList{"Vigencia=2024", "Documentos=PRE"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace initialexpensebudget
