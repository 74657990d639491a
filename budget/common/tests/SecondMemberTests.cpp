// The family's bases driven by a member other than the availability certificates: a
// table shaped like the registrations (its own key and type lines, a list with neither
// duplicate, reversal of voiding nor request print, follow-up documents
// under another reply member, no paste of lines, reopening that needs a line, a line
// editor whose read takes the type and whose item is checked against the header's source
// document, its own value field and print label). Whatever the bases took from the
// availability member instead of the table shows here.
#include "budget/common/BudgetDocForm.h"
#include "budget/common/BudgetDocListForm.h"
#include "budget/common/BudgetDocSpec.h"
#include "budget/common/BudgetHeaderEditor.h"
#include "budget/common/BudgetLineEditor.h"
#include "budget/common/BudgetPrintDialog.h"
#include "budget/common/BudgetRules.h"
#include "budget/common/tests/BudgetSession.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QAction>
#include <QTemporaryFile>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const BudgetDocSpec& testSpec()
{
    static const BudgetDocSpec spec = [] {
        BudgetDocSpec s;
        s.library = QStringLiteral("BUDGETTESTDOCS.BPL");
        s.formPrefix = QStringLiteral("TfrmBudgetTestDocs");
        s.keyField = QStringLiteral("ReservaId");
        s.typeParam = QStringLiteral("TipoRsvId");
        s.typeDefault = QStringLiteral("R");
        s.adjustmentType = QStringLiteral("A");
        s.listCaption = QStringLiteral("Registro Presupuestal");
        s.mList = QStringLiteral("getReservas");
        s.mClose = QStringLiteral("AsentarReserva");
        s.mReopen = QStringLiteral("DesAsentarReserva");
        s.mDetail = QStringLiteral("getDetalleReserva");
        s.mLineSave = QStringLiteral("ActualizarRegistroReserva");
        s.mPrint = QStringLiteral("getReservaImpr");
        s.reportDoc = QStringLiteral("BUDGETTESTDOCSDOCM");
        s.printDocCaption = QStringLiteral("Imprimir Registro");
        s.columns = {{.name = "tvDatosReservaId", .field = "ReservaId", .caption = "Número"},
                     {.name = "tvDatosEstado", .field = "Estado", .caption = "Estado Actual"}};
        s.document = {
            .caption = QStringLiteral("Registro Presupuestal"),
            .adjustmentCaption = QStringLiteral("Ajuste Registro"),
            .header = {{.caption = "Registro :", .name = "dbReservaId", .field = "ReservaId"},
                       {.caption = "Definitivas Pago :", .name = "dbValorPag", .field = "ValorPag", .row = 1, .documentOnly = true}},
            .linesCaption = QStringLiteral(" Detalle Registro Presupuestal "),
            .lines = {{.name = "tvDetalleRubroId", .field = "RubroId", .caption = "Rubro"},
                      {.name = "tvDetalleValorREG", .field = "ValorReg", .caption = "Valor Registro", .adjustmentCaption = "Valor Ajuste"},
                      {.name = "tvDetalleValorPAG", .field = "ValorPag", .caption = "Definitivas", .documentOnly = true}},
            .linesExcelName = QStringLiteral("Registro Prespuestal"),
            .followUp = {.caption = QStringLiteral(" Definitivas de Pago "),
                         .side = QStringLiteral("DefsPago"),
                         .columns = {{.name = "tvRegistroDefPagoId", .field = "DefPagoId", .caption = "Definitiva"}},
                         .linkColumn = QStringLiteral("tvRegistroDefPagoId"),
                         .linkField = QStringLiteral("DefPagoId"),
                         .linkLibrary = QStringLiteral("PAYMENTDEFINITIVES.BPL"),
                         .linkForm = QStringLiteral("TfrmPaymentDefinitivesDocm")},
            .reopenNeedsLines = true,
            .importErrorBase = QString(),   // no paste of lines
        };
        s.line = {
            .suffix = QStringLiteral("Movt"),
            .caption = QStringLiteral("Registro"),
            .readMethod = QStringLiteral("getRegistroReserva"),
            .readType = QStringLiteral("R"),
            .sessionBranch = true,
            .itemMethod = QStringLiteral("getRubroEgresoDispon"),
            .sourceParam = QStringLiteral("DisponId"),
            .sourceField = QStringLiteral("DisponId"),
            .itemSides = {{"Disponibilidad", "tbTrabajo"}},
            .notDetailMessage = QStringLiteral("El Rubro especificado no permite el registro de Movimientos"),
            .sourceMissingMessage = QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"),
            .sourceAmounts = {{"Saldo Disponibilidad :", "dbSaldoDsp", "SaldoDsp", "SaldoDSP"}},
            .valueField = QStringLiteral("ValorReg"),
        };
        s.printPage = QStringLiteral(" Registro Presupuestal ");
        s.printItem = QStringLiteral("Imprimir Registro");
        s.printLabels = {{"Beneficiario :", "lbBeneficiario", "NombreTerc"}};
        return s;
    }();
    return spec;
}

ModuleData* makeData(QObject* AOwner)
{
    return new ModuleData(AOwner, BudgetRules::documentTables(QStringLiteral("TipoRsv")));
}

class TfrmBudgetTestDocsView : public BudgetDocListForm {
public:
    explicit TfrmBudgetTestDocsView(QObject* o = nullptr) : BudgetDocListForm(testSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsView"));
    }
};
class TfrmBudgetTestDocsDocm : public BudgetDocForm {
public:
    explicit TfrmBudgetTestDocsDocm(QObject* o = nullptr) : BudgetDocForm(testSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsDocm"));
    }
};
class TfrmBudgetTestDocsMovt : public BudgetLineEditor {
public:
    explicit TfrmBudgetTestDocsMovt(QObject* o = nullptr) : BudgetLineEditor(testSpec(), testSpec().line, makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsMovt"));
    }
};
class TfrmBudgetTestDocsIDoc : public BudgetPrintDialog {
public:
    explicit TfrmBudgetTestDocsIDoc(QObject* o = nullptr)
        : BudgetPrintDialog(testSpec(), testSpec().reportDoc, QStringLiteral("Imprimir Registro"), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestDocsIDoc"));
    }
};

// The same member with the list's duplicate, reversal of voiding and attachment, and a
// header editor of one field.
const BudgetDocSpec& fullListSpec()
{
    static const BudgetDocSpec spec = [] {
        BudgetDocSpec s = testSpec();
        s.formPrefix = QStringLiteral("TfrmBudgetTestFull");
        s.mDuplicate = QStringLiteral("DuplicarReserva");
        s.mRevive = QStringLiteral("DesAnularReserva");
        s.mAttach = QStringLiteral("AdjuntarReserva");
        s.mRead = QStringLiteral("getReserva");
        s.mSave = QStringLiteral("ActualizarReserva");
        s.mVoid = QStringLiteral("AnularReserva");
        s.headerEditor = {.caption = QStringLiteral("Registro"),
                          .fields = {{.caption = "Concepto :", .name = "dbConcepto", .field = "Concepto"}},
                          .modifyFocus = QStringLiteral("dbConcepto")};
        return s;
    }();
    return spec;
}

class TfrmBudgetTestFullView : public BudgetDocListForm {
public:
    explicit TfrmBudgetTestFullView(QObject* o = nullptr) : BudgetDocListForm(fullListSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestFullView"));
    }
};
class TfrmBudgetTestFullDocm : public BudgetDocForm {
public:
    explicit TfrmBudgetTestFullDocm(QObject* o = nullptr) : BudgetDocForm(fullListSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestFullDocm"));
    }
};
class TfrmBudgetTestFullEdit : public BudgetHeaderEditor {
public:
    explicit TfrmBudgetTestFullEdit(QObject* o = nullptr) : BudgetHeaderEditor(fullListSpec(), makeData, o)
    {
        setFormClassName(QStringLiteral("TfrmBudgetTestFullEdit"));
    }

protected:
    void bindLookups() override {}
    void activateLookups() override {}
    void bindChecks() override {}
};

const QStringList kDocCols{"Vigencia:I", "ReservaId:I", "FechaDoc:D", "TipoRsvId:S1", "Estado:S2", "DisponId:I",
                           "NombreTerc", "Concepto", "ValorReg:C", "ValorPag:C"};
QVariantList header(const char* estado, const char* tipo = "R", int reserva = 30, const char* concepto = "CONTRATO 5")
{
    return {2024, reserva, naive::dateTime(QDate(2024, 3, 2)), tipo, estado, 12, "PROVEEDOR SAS", concepto, 900, 100};
}
const QStringList kLineCols{"Vigencia:I", "ReservaId:I", "RegistroId:I", "SucursalId:I", "CodigoSuc:S10", "NombreSuc",
                            "RubroId:S30", "NombreRubro", "ValorReg:C", "ValorPag:C", "SaldoDsp:C"};
QVariantList line(int registro, double valor)
{
    return {2024, 30, registro, 1, "001", "PRINCIPAL", "2101", "SUELDOS", valor, 0, 0};
}
const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};

class SecondMemberTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,CON=S,DES=S,DSG=S"));
        budgettest::budgetSession(*dm, "N");
    }

    // An open document of one line, and the replies a new line of the item 2101 reads.
    void newLineOnAnOpenDocument()
    {
        detail("AC", {line(1, 900)});
        reply("TPresupto.getRegistroReserva",
              Reply().table("result", kLineCols, {line(1, 900)}).table("Documento", kDocCols, {header("AC")}));
        server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2101"}},
                  Reply()
                      .table("result", kRubroCols, {{"2101", "SUELDOS", "D"}})
                      .table("Disponibilidad", {"SaldoDSP:C", "ValorReg:C"}, {{650, 650}}));
    }
    static void typeLine(TfrmBase& e)
    {
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "2101"), QString());
        typeAndLeave(&e, "dbValorReg", "300");
    }

    void detail(const char* estado, const QList<QVariantList>& lines, const char* tipo = "R")
    {
        reply("TPresupto.getDetalleReserva",
              Reply()
                  .table("result", kLineCols, lines)
                  .table("Documento", kDocCols, {header(estado, tipo)})
                  .table("DefsPago", {"DefPagoId:I"}, {{41}}));
    }

    TfrmBase* openDocument() { return open("TfrmBudgetTestDocsDocm", {"Vigencia=2024", "ReservaId=30"}); }
};

TEST_F(SecondMemberTest, TheListOffersOnlyTheActionsTheMemberHas)
{
    reply("TPresupto.getReservas", Reply().table("result", kDocCols, {header("AN")}));
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestDocsView"));
    ASSERT_TRUE(list);
    ASSERT_EQ(calls("TPresupto.getReservas").size(), 1);
    EXPECT_EQ(calls("TPresupto.getReservas").first().paramNames(), (QStringList{"Vigencia", "TipoRsvId", "Params"}));
    EXPECT_EQ(calls("TPresupto.getReservas").first().param("TipoRsvId"), QStringLiteral("R"));
    focusCell(list->tvDatos, 0);
    list->acManager->updateNow();
    // A voided row, every right: still no reversal, no duplicate and no request print to offer.
    for (Action* a : {list->acDesAnular, list->acCopiar, list->acImpSol}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->isVisible());
    }
    EXPECT_TRUE(list->acDetalle->isEnabled());
}

TEST_F(SecondMemberTest, TheDocumentFormLoadsClosesAndReopensByTheMembersKeyWithoutAPasteOfLines)
{
    detail("CE", {});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getDetalleReserva"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_EQ(find<GridView>(f, "tvRegistro")->recordCount(), 1);   // the follow-up documents' own member
    EXPECT_EQ(f->findChild<QAction*>(QStringLiteral("acPegar")), nullptr);
    EXPECT_EQ(find<QWidget>(f, "dbValorPag")->isVisibleTo(f), true);
    // Reopening needs a line in this member.
    EXPECT_FALSE(action(f, "acDesAsentar")->isEnabled());

    detail("CE", {line(1, 900)});
    StringList none;
    f->doUpdateForm(none);
    EXPECT_TRUE(action(f, "acDesAsentar")->isEnabled());
    reply("TPresupto.DesAsentarReserva", Reply().table("result", kDocCols, {header("AC")}));
    ASSERT_TRUE(run(f, "acDesAsentar"));
    EXPECT_EQ(lastParams("TPresupto.DesAsentarReserva"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_TRUE(action(f, "acNuevo")->isEnabled());

    // An adjustment's look comes from the table too.
    detail("AC", {line(1, -50)}, "A");
    f->doUpdateForm(none);
    EXPECT_EQ(f->Caption(), QStringLiteral("Ajuste Registro"));
    EXPECT_FALSE(find<QWidget>(f, "dbValorPag")->isVisibleTo(f));
    GridView* lines = find<GridView>(f, "tvDetalle");
    EXPECT_FALSE(lines->columnByName(QStringLiteral("tvDetalleValorPAG"))->Visible());
    EXPECT_EQ(lines->columnByName(QStringLiteral("tvDetalleValorREG"))->Caption(), QStringLiteral("Valor Ajuste"));
}

TEST_F(SecondMemberTest, TheLineEditorReadsWithTheTypeChecksTheItemInTheSourceDocumentAndSavesItsOwnValueField)
{
    detail("AC", {line(1, 900)});
    reply("TPresupto.getRegistroReserva",
          Reply().table("result", kLineCols, {line(1, 900)}).table("Documento", kDocCols, {header("AC")}));
    const QStringList sourceCols{"SaldoDSP:C"};
    reply("TPresupto.getRubroEgresoDispon",
          Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Disponibilidad", sourceCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2101"}},
              Reply().table("result", kRubroCols, {{"2101", "SUELDOS", "D"}}).table("Disponibilidad", sourceCols, {{650}}));
    QVariantList saved = line(2, 300);
    reply("TPresupto.ActualizarRegistroReserva",
          Reply().table("result", kLineCols, {saved}).table("Documento", kDocCols, {header("AC")}));
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    onModal("TfrmBudgetTestDocsMovt", [&](TfrmBase& e) {
        EXPECT_EQ(lastParams("TPresupto.getRegistroReserva"),
                  (QStringList{"Vigencia=2024", "ReservaId=30", "RegistroId=1", "TipoRsvId=R"}));
        TClientDataSet* reg = find<TClientDataSet>(&e, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("ReservaId")->AsInteger(), 30);
        EXPECT_EQ(reg->FieldByName("CodigoSuc")->AsString(), QStringLiteral("001"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "2102"),
                  QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"));
        EXPECT_EQ(typeAndLeave(&e, "dbRubroId", "2101"), QString());
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoDispon"),
                  (QStringList{"Vigencia=2024", "DisponId=12", "SucursalId=1", "RubroId=2101"}));
        EXPECT_EQ(reg->FieldByName("SaldoDsp")->AsCurrency(), Currency::fromInt(650));
        typeAndLeave(&e, "dbValorReg", "0");
        messages.clear();
        fd::clickButton(&e, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
        typeAndLeave(&e, "dbValorReg", "300");
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroReserva").value("ValorReg").toDouble(), 300);
    EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 2);
}

TEST_F(SecondMemberTest, ThePrintReadsByTheMembersKeyAndShowsItsOwnLabels)
{
    reply("TPresupto.getReservaImpr",
          Reply()
              .table("result", kDocCols, {header("CE")})
              .table("Detalle", kLineCols, {line(1, 900)})
              .table("Empresa", {"NombreEmp"}, {{"HOSPITAL"}}));
    TfrmBase* f = open("TfrmBudgetTestDocsIDoc", {"Vigencia=2024", "ReservaId=30"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TPresupto.getReservaImpr"), (QStringList{"Vigencia=2024", "ReservaId=30"}));
    EXPECT_EQ(find<Label>(f, "lbDocumento")->text(), QStringLiteral("30 del 02/03/2024"));
    EXPECT_EQ(find<Label>(f, "lbBeneficiario")->text(), QStringLiteral("PROVEEDOR SAS"));
    f->close();
}

// A read of the document that leaves a part out shows that part empty, never the lines,
// header or follow-up documents of the read before.
TEST_F(SecondMemberTest, ADocumentReadAgainWithoutAPartShowsItEmpty)
{
    struct Case {
        const char* member;
        const char* table;
    };
    const Case cases[] = {{"result", "tbDetalle"}, {"Documento", "tbDocumento"}, {"DefsPago", "tbRegistro"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        detail("AC", {line(1, 900)});
        TfrmBase* f = openDocument();
        ASSERT_TRUE(f);
        Reply without;
        if (qstrcmp(c.member, "result") != 0)
            without.table("result", kLineCols, {line(2, 400)});
        if (qstrcmp(c.member, "Documento") != 0)
            without.table("Documento", kDocCols, {header("AC", "R", 30, "OTRO")});
        if (qstrcmp(c.member, "DefsPago") != 0)
            without.table("DefsPago", {"DefPagoId:I"}, {{42}});
        reply("TPresupto.getDetalleReserva", without);
        StringList none;
        f->doUpdateForm(none);
        for (const char* name : {"tbDetalle", "tbDocumento", "tbRegistro"}) {
            TClientDataSet* t = find<TClientDataSet>(f, QLatin1String(name));
            ASSERT_TRUE(t->Active()) << name;
            EXPECT_EQ(t->RecordCount(), qstrcmp(name, c.table) == 0 ? 0 : 1) << name;
        }
        EXPECT_EQ(find<GridView>(f, qstrcmp(c.table, "tbRegistro") == 0 ? "tvRegistro" : "tvDetalle")->recordCount(),
                  qstrcmp(c.table, "tbDocumento") == 0 ? 1 : 0);
        f->close();
    }
}

// Reopening answered without the header keeps the header read, not the row an earlier
// reopening gave back.
TEST_F(SecondMemberTest, AStateChangeAnsweredWithoutTheHeaderKeepsTheHeaderShown)
{
    detail("CE", {line(1, 900)});
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    reply("TPresupto.DesAsentarReserva", Reply().table("result", kDocCols, {header("AC")}));
    ASSERT_TRUE(run(f, "acDesAsentar"));
    TClientDataSet* doc = find<TClientDataSet>(f, "tbDocumento");
    EXPECT_EQ(doc->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    // Closed again meanwhile; reopened once more with a reply that names no header.
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(doc->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    reply("TPresupto.DesAsentarReserva", QByteArray("{}"));
    ASSERT_TRUE(run(f, "acDesAsentar"));
    EXPECT_EQ(doc->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    f->close();
}

// The list's calls on one document: the first one's reply changes document 30; the same
// call on document 31 answered without a row leaves the list as read, never putting back
// (or adding again) the row of the call before.
TEST_F(SecondMemberTest, AListCallAnsweredWithoutARowPutsBackNoRowOfTheCallBefore)
{
    QTemporaryFile attachment;
    ASSERT_TRUE(attachment.open());
    attachment.write("acta");
    attachment.flush();
    struct Case {
        const char* action;
        const char* method;
        const char* estado;
        QVariantList first;   // the first call's reply row
    };
    const Case cases[] = {
        {"acAsentar", "AsentarReserva", "AC", header("CE", "R", 30, "CAMBIADO")},
        {"acDesAnular", "DesAnularReserva", "AN", header("AC", "R", 30, "CAMBIADO")},
        {"acAdjuntar", "AdjuntarReserva", "AC", header("AC", "R", 30, "CAMBIADO")},
        {"acCopiar", "DuplicarReserva", "AC", header("AC", "R", 32, "CAMBIADO")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const QList<QVariantList> rows{header(c.estado, "R", 30), header(c.estado, "R", 31)};
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, rows));
        auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestFullView"));
        ASSERT_TRUE(list);
        TClientDataSet* docs = find<TClientDataSet>(list, "tbDocumentos");
        const auto act = [&](int row) {
            focusCell(list->tvDatos, row);
            list->acManager->updateNow();
            messages.answerDialog(mrYes);
            messages.answerFile(attachment.fileName());
            return run(list, QLatin1String(c.action));
        };
        // The attachment's file goes up before the reply.
        const auto answer = [&](const QByteArray& json) {
            StandInReply r = StandInReply::object(json);
            if (qstrcmp(c.action, "acAdjuntar") == 0)
                r.askUploads = QStringList{QStringLiteral("Archivo")};
            server.on(QStringLiteral("TPresupto.") + QLatin1String(c.method), r);
        };
        answer(Reply().table("result", kDocCols, {c.first}));
        ASSERT_TRUE(act(0));
        ASSERT_TRUE(docs->Locate(QStringLiteral("Concepto"), QVariant(QStringLiteral("CAMBIADO"))));

        StringList none;
        list->doUpdateForm(none);
        ASSERT_EQ(docs->RecordCount(), 2);
        answer(QByteArray("{}"));
        ASSERT_TRUE(act(1));
        EXPECT_EQ(docs->RecordCount(), 2);
        EXPECT_FALSE(docs->Locate(QStringLiteral("Concepto"), QVariant(QStringLiteral("CAMBIADO"))));
        ASSERT_TRUE(docs->Locate(QStringLiteral("ReservaId"), QVariant(30)));
        EXPECT_EQ(docs->FieldByName("Estado")->AsString(), QLatin1String(c.estado));
        list->close();
    }
}

// A search whose reply brings no list shows none, not the rows of the search before.
TEST_F(SecondMemberTest, AListReadWithoutRowsShowsNone)
{
    reply("TPresupto.getReservas", Reply().table("result", kDocCols, {header("AC"), header("AC", "R", 31)}));
    auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestDocsView"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tvDatos->recordCount(), 2);
    reply("TPresupto.getReservas", QByteArray("{}"));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(list->tvDatos->recordCount(), 0);
    TClientDataSet* docs = find<TClientDataSet>(list, "tbDocumentos");
    ASSERT_TRUE(docs->Active());
    EXPECT_TRUE(docs->FindField(QStringLiteral("ReservaId")));
    list->close();
}

// A new document saved, or one voided, with a reply that brings no row hands back none:
// never the row a code check left in the editor's work table.
TEST_F(SecondMemberTest, AHeaderSavedWithoutARowHandsBackNone)
{
    const QStringList tercero{"NitTercero:S20", "NombreTerc"};
    struct Case {
        const char* action;
        const char* method;
    };
    const Case cases[] = {{"acNuevo", "ActualizarReserva"}, {"acAnular", "AnularReserva"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, {header("AC")}));
        reply("TPresupto.getReserva", Reply().table("result", kDocCols, {header("AC")}));
        reply(QStringLiteral("TPresupto.") + QLatin1String(c.method), QByteArray("{}"));
        auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestFullView"));
        ASSERT_TRUE(list);
        TClientDataSet* docs = find<TClientDataSet>(list, "tbDocumentos");
        bool saved = false;
        onModal("TfrmBudgetTestFullEdit", [&](TfrmBase& e) {
            // What a check of the beneficiary left behind.
            TClientDataSet* work = find<TClientDataSet>(&e, "tbTrabajo");
            work->Close();
            work->FieldDefs().Clear();
            work->FieldDefs().Add(QStringLiteral("NitTercero"), ftString, 20);
            work->FieldDefs().Add(QStringLiteral("NombreTerc"), ftString, 60);
            work->CreateDataSet();
            work->AppendRecord({QStringLiteral("800100"), QStringLiteral("TERCERO DEL CHEQUEO")});
            if (auto* causa = e.findChild<Memo*>(QStringLiteral("edCausaAnul")); causa && causa->isEnabled())
                causa->setText(QStringLiteral("ERROR DE DIGITACION"));
            dynamic_cast<BudgetHeaderEditor&>(e).btAceptarClick();
            saved = true;
        });
        focusCell(list->tvDatos, 0);
        list->acManager->updateNow();
        const auto before = calls(QStringLiteral("TPresupto.") + QLatin1String(c.method)).size();
        ASSERT_TRUE(run(list, QLatin1String(c.action)));
        ASSERT_TRUE(saved);
        EXPECT_EQ(calls(QStringLiteral("TPresupto.") + QLatin1String(c.method)).size(), before + 1);
        EXPECT_EQ(docs->RecordCount(), 1);
        EXPECT_FALSE(docs->Locate(QStringLiteral("NombreTerc"), QVariant(QStringLiteral("TERCERO DEL CHEQUEO"))));
        list->close();
    }
}

// A new document saved opens at once on its own row; one saved with a reply that brings
// no row is not in the list, and the document focused there does not open in its place.
TEST_F(SecondMemberTest, ANewDocumentSavedWithoutARowOpensNoOtherDocument)
{
    struct Case {
        const char* name;
        QByteArray saveReply;
        QStringList opened;   // the document form's opening lines; none when empty
    };
    const Case cases[] = {
        {"sin fila", QByteArray("{}"), {}},
        {"con fila", Reply().table("result", kDocCols, {header("AC", "R", 33, "NUEVO")}),
         {"Vigencia=2024", "ReservaId=33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("TPresupto.getReservas", Reply().table("result", kDocCols, {header("AC")}));
        reply("TPresupto.getReserva", Reply().table("result", kDocCols, {header("AC")}));
        reply("TPresupto.ActualizarReserva", c.saveReply);
        detail("AC", {});
        auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetTestFullView"));
        ASSERT_TRUE(list);
        onModal("TfrmBudgetTestFullEdit", [&](TfrmBase& e) { dynamic_cast<BudgetHeaderEditor&>(e).btAceptarClick(); });
        focusCell(list->tvDatos, 0);
        list->acManager->updateNow();
        ASSERT_TRUE(run(list, "acNuevo"));
        const auto* docm = request("TfrmBudgetTestFullDocm");
        if (c.opened.isEmpty()) {
            EXPECT_EQ(docm, nullptr) << docm->params.join(QLatin1Char(' ')).toStdString();
        } else {
            ASSERT_TRUE(docm);
            EXPECT_EQ(docm->params, c.opened);
        }
        EXPECT_EQ(find<TClientDataSet>(list, "tbDocumentos")->RecordCount(), c.opened.isEmpty() ? 1 : 2);
        if (docm && docm->form)
            docm->form->close();
        list->close();
    }
}

// A line to change or remove whose read brings no line opens no editor: an empty one
// would only fail at Aceptar on a table that is not there.
TEST_F(SecondMemberTest, ALineReadWithoutItsRowOpensNoEditorToChangeOrRemoveIt)
{
    struct Case {
        const char* action;
    };
    const Case cases[] = {{"acEditar"}, {"acEliminar"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        detail("AC", {line(1, 900)});
        reply("TPresupto.getRegistroReserva", Reply().table("Documento", kDocCols, {header("AC")}));
        TfrmBase* f = openDocument();
        ASSERT_TRUE(f);
        bool shown = false;
        onModal("TfrmBudgetTestDocsMovt", [&](TfrmBase& e) {
            shown = true;
            fd::clickButton(&e, "btAceptar");
        });
        focusCell(find<GridView>(f, "tvDetalle"), 0);
        messages.clear();
        run(f, QLatin1String(c.action));
        EXPECT_FALSE(shown);
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("El servidor no devolvió la línea del documento."));
        EXPECT_TRUE(calls("TPresupto.ActualizarRegistroReserva").isEmpty());
        EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 1);
        f->close();
    }
}

// A line saved with a reply that brings no line adds none to the document: never the
// source document's line its item check left in the editor's work table.
TEST_F(SecondMemberTest, ALineSavedWithoutARowAddsNone)
{
    newLineOnAnOpenDocument();
    reply("TPresupto.ActualizarRegistroReserva", Reply().table("Documento", kDocCols, {header("AC")}));
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    onModal("TfrmBudgetTestDocsMovt", [&](TfrmBase& e) {
        typeLine(e);
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(calls("TPresupto.ActualizarRegistroReserva").size(), 1);
    EXPECT_EQ(find<TClientDataSet>(f, "tbDetalle")->RecordCount(), 1);
}

// A line the server saved is never saved twice: an opener that fails to take it has its
// error shown, and the line editor closes all the same.
TEST_F(SecondMemberTest, ALineSavedWhoseOpenerFailsToTakeItClosesItsEditor)
{
    newLineOnAnOpenDocument();
    reply("TPresupto.ActualizarRegistroReserva",
          Reply().table("result", kLineCols, {line(2, 300)}).table("Documento", kDocCols, {header("AC")}));
    TfrmBase* f = openDocument();
    ASSERT_TRUE(f);
    bool closed = false;
    onModal("TfrmBudgetTestDocsMovt", [&](TfrmBase& e) {
        e.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        typeLine(e);
        messages.clear();
        fd::clickButton(&e, "btAceptar");
        closed = !e.isVisible();
    });
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(calls("TPresupto.ActualizarRegistroReserva").size(), 1);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Server Error: sin conexión"));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmBudgetTestDocsView);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsDocm);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsMovt);
QUORLA_REGISTER_FORM(TfrmBudgetTestDocsIDoc);
QUORLA_REGISTER_FORM(TfrmBudgetTestFullView);
QUORLA_REGISTER_FORM(TfrmBudgetTestFullEdit);
QUORLA_REGISTER_FORM(TfrmBudgetTestFullDocm);
