// The contract list: the first load with the empty filter, the display fields and the
// states' styles, the actions each state and right allows, the editor opened by
// operation with its returned row applied, a new contract opening its products, the
// questions of deleting and reviving, the search lines, the duplicate and the print.
#include "sales/serviceorders/tests/ServiceOrdersFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

namespace so {
namespace {

class ListTest : public ServiceOrdersFixture {
protected:
    CellStyle* styleOf(CatalogListForm& list, int id)
    {
        EXPECT_TRUE(list.tbDatos()->Locate(QStringLiteral("ContratoId"), id));
        return list.tvDatos->OnGetContentStyle(GridRecord(list.tvDatos, list.tbDatos()->RecNo() - 1),
                                               list.tvDatos->columnByField(QStringLiteral("ContratoNro")));
    }
    // The search dialog shown modally next: fn drives it.
    static void onFind(std::function<void(TfrmBase& find)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            auto* find = qobject_cast<TfrmBase*>(modal);
            if (!find && modal)
                find = modal->findChild<TfrmBase*>(QStringLiteral("frmServiceOrdersFind"));
            ASSERT_TRUE(find);
            fn(*find);
        });
    }
};

TEST_F(ListTest, TheFirstLoadSendsTheEmptyFilterAndTheRowsShowTheirLastInvoiceAndState)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos"));
    EXPECT_EQ(list->tbMenu->windowTitle(), QString::fromUtf8("Menú Principal"));
    const StandInRequest sent = calls("TInventar.getContratos").value(0);
    EXPECT_EQ(sent.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sent.param("Params"),
              QStringLiteral(R"({"table":[["ContratoId",3,0],["ContratoNro",1,20],["FechaIni",9,0],["FechaFin",9,0],)"
                             R"(["TerceroId",3,0],["Estado",1,2]],"data":[]})"));
    EXPECT_EQ(column(*list, "NumeroDoc"), (QStringList{"FV-1520", "", "", ""}));
    EXPECT_EQ(column(*list, "EstadoCalc"), (QStringList{"ACTIVO", "ACTIVO", "ANULADO", "CERRADO"}));
    EXPECT_EQ(styleOf(*list, 3), dm->getStyle(QStringLiteral("StateAN")));
    EXPECT_EQ(styleOf(*list, 4), dm->getStyle(QStringLiteral("StateCE")));
    EXPECT_EQ(styleOf(*list, 1), nullptr);
    QStringList captions;
    for (GridColumn* c : list->tvDatos->visibleColumns())
        captions << c->Caption();
    EXPECT_EQ(captions, (QStringList{"Contrato", "Plantilla de Facturación", "Cliente", "Nombre del Cliente", "Fecha Inicio",
                                     "Fecha Final", "Valor Mensual", "Facturado a", "Ultima Factura", "Objeto del Contrato",
                                     "Estado"}));
}

TEST_F(ListTest, EachStateAndRightAllowsItsActions)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    struct Case {
        int id;
        bool anular, desanular, verFactura;
    };
    for (const Case& c : {Case{1, true, false, true}, Case{2, true, false, false}, Case{3, false, true, false},
                          Case{4, false, false, false}}) {
        focusRow(*list, "ContratoId", c.id);
        for (const char* name : {"acAnular", "acAnularDoc", "acEliminar", "acFacturar"})
            EXPECT_EQ(isOn(*list, name), c.anular) << c.id << " " << name;
        EXPECT_EQ(isOn(*list, "acDesAnular"), c.desanular) << c.id;
        EXPECT_EQ(list->acManager->find(QStringLiteral("acDesAnular"))->isVisible(), c.desanular) << c.id;
        EXPECT_EQ(isOn(*list, "acVerFactura"), c.verFactura) << c.id;
        for (const char* name : {"acNuevo", "acDuplicar", "acEditar", "acDetalle", "acImprimir"})
            EXPECT_TRUE(isOn(*list, name)) << c.id << " " << name;
    }
    EXPECT_EQ(list->acManager->find(QStringLiteral("acEliminar"))->text(), QStringLiteral("Eliminar Contrato"));
    EXPECT_EQ(list->acManager->find(QStringLiteral("acAnularDoc"))->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(list->acManager->find(QStringLiteral("acEliminar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(list->acManager->find(QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
}

// Without "MOD" nothing new is made; without "ANL" nothing is voided or deleted.
TEST_F(ListTest, WithoutModNothingNewIsMade)
{
    permisos(QStringLiteral("RUN=S,ANL=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 1);
    EXPECT_FALSE(isOn(*list, "acNuevo"));
    EXPECT_FALSE(isOn(*list, "acDuplicar"));
    EXPECT_FALSE(isOn(*list, "acFacturar"));
    EXPECT_TRUE(isOn(*list, "acAnular"));
    EXPECT_TRUE(isOn(*list, "acEditar"));
}

TEST_F(ListTest, WithoutAnlNothingIsVoidedOrDeleted)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 1);
    EXPECT_TRUE(isOn(*list, "acNuevo"));
    for (const char* name : {"acAnular", "acAnularDoc", "acEliminar"})
        EXPECT_FALSE(isOn(*list, name)) << name;
}

TEST_F(ListTest, NewOnAnEmptyListPassesKeyZeroAndTheSavedContractIsAppendedAndOpensItsProducts)
{
    reply("TInventar.getContratos", contratos({}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.ActualizarContrato", contratos({contrato(9, "C-009", "AC")}));
    onModal("TfrmServiceOrdersEdit", [this](TfrmBase& editor) {
        EXPECT_EQ(typeInto(&editor, "dbContratoNro", "c-009"), QString());
        EXPECT_EQ(typeInto(&editor, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(typeInto(&editor, "dbFechaIni", naive::dateTime(2024, 3, 1)), QString());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(params("TfrmServiceOrdersEdit"), (QStringList{"Operacion=0", "ContratoId=0"}));
    const QVariantMap saved = savedRecord("TInventar.ActualizarContrato");
    EXPECT_EQ(saved.value("ContratoNro"), QStringLiteral("C-009"));
    EXPECT_EQ(saved.value("TerceroId").toInt(), 777);
    EXPECT_EQ(saved.value("Frecuencia").toInt(), 1);
    EXPECT_EQ(moduletest::sentField(calls("TInventar.ActualizarContrato").last(), "ContratoNro", "Registro"), QStringLiteral("C-009"));
    EXPECT_EQ(column(*list, "ContratoNro"), QStringList{"C-009"});
    EXPECT_EQ(column(*list, "EstadoCalc"), QStringList{"ACTIVO"});
    const auto* productos = request("TfrmServiceOrdersCont");
    ASSERT_TRUE(productos);
    EXPECT_EQ(productos->params, QStringList{"ContratoId=9"});
    EXPECT_TRUE(productos->sameForm);
}

TEST_F(ListTest, CancellingTheEditorChangesNothingAndVoidingShowsTheRowVoided)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmServiceOrdersEdit", [](TfrmBase& editor) { editor.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_TRUE(calls("TInventar.ActualizarContrato").isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
    EXPECT_EQ(request("TfrmServiceOrdersCont"), nullptr);

    focusRow(*list, "ContratoId", 2);
    reply("TInventar.ActualizarContrato", contratos({contrato(2, "C-002", "AN")}));
    onModal("TfrmServiceOrdersEdit", [this](TfrmBase& editor) {
        EXPECT_EQ(editor.Caption(), QStringLiteral("Anular Contrato?"));
        EXPECT_FALSE(find<QWidget>(&editor, "tsCaptura")->isEnabled());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(list, "acAnularDoc"));
    EXPECT_EQ(params("TfrmServiceOrdersEdit"), (QStringList{"Operacion=3", "ContratoId=2"}));
    EXPECT_EQ(lastParams("TInventar.ActualizarContrato").value(1), QStringLiteral("Operacion=3"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ContratoId"), 2));
    EXPECT_EQ(text(list->tbDatos(), "EstadoCalc"), QStringLiteral("ANULADO"));
    EXPECT_EQ(styleOf(*list, 2), dm->getStyle(QStringLiteral("StateAN")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
}

TEST_F(ListTest, DeletingAndRevivingAskFirstAndNoSendsNothing)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 2);
    reply("TInventar.EliminarContrato", contratos({}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_TRUE(calls("TInventar.EliminarContrato").isEmpty());
    EXPECT_EQ(messages.texts().last(),
              QString::fromUtf8("El contrato C-002 será ELIMINADO definitivamente. Confirma Eliminar el Contrato C-002?"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(lastParams("TInventar.EliminarContrato"), QStringList{"ContratoId=2"});
    EXPECT_EQ(column(*list, "ContratoNro"), (QStringList{"C-001", "C-003", "C-004"}));

    focusRow(*list, "ContratoId", 3);
    reply("TInventar.DesAnularContrato", contratos({contrato(3, "C-003", "AC")}));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, "acDesAnular"));
    EXPECT_TRUE(calls("TInventar.DesAnularContrato").isEmpty());
    EXPECT_EQ(messages.texts().last(), QString::fromUtf8("El Contrato C-003 será \"Revivido\". Confirma reversar la "
                                                         "anulación del Contrato C-003?"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acDesAnular"));
    EXPECT_EQ(lastParams("TInventar.DesAnularContrato"), QStringList{"ContratoId=3"});
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ContratoId"), 3));
    EXPECT_EQ(text(list->tbDatos(), "EstadoCalc"), QStringLiteral("ACTIVO"));
    EXPECT_FALSE(isOn(*list, "acDesAnular"));
}

TEST_F(ListTest, ARowActionWhoseReplyNamesNoRowLeavesTheRowsAndTheFocusAsTheyWere)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 2);
    reply("TInventar.FacturarContrato", contratos({contrato(2, "C-002", "AC", 1530)}));
    ASSERT_TRUE(run(list, "acFacturar"));
    ASSERT_EQ(text(list->tbDatos(), "NumeroDoc"), QStringLiteral("FV-1530"));

    // Reviving the voided contract answers no row: the contract billed before is not
    // put back, and the voided one stays focused and voided.
    focusRow(*list, "ContratoId", 3);
    reply("TInventar.DesAnularContrato", Reply());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acDesAnular"));
    EXPECT_EQ(lastParams("TInventar.DesAnularContrato"), QStringList{"ContratoId=3"});
    EXPECT_EQ(text(list->tbDatos(), "ContratoNro"), QStringLiteral("C-003"));
    EXPECT_EQ(text(list->tbDatos(), "EstadoCalc"), QStringLiteral("ANULADO"));
}

TEST_F(ListTest, TheSearchSendsTheFiltersSetAndAnEmptySearchKeepsTheList)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TInventar.getContratos", contratos({contrato(3, "C-003", "AN")}));
    onFind([this](TfrmBase& find) {
        EXPECT_EQ(items(&find, "cbEstado"),
                  (QStringList{"Todos los Contratos", "Contratos Vigentes", "Contratos Finalizados", "Contratos Anulados"}));
        EXPECT_EQ(at<ImageComboBox>(&find, "cbEstado")->ItemIndex(), 1);
        EXPECT_EQ(at<DateEdit>(&find, "edFechaIni")->Date(), naive::today().addDays(-30));
        EXPECT_EQ(typeInto(&find, "edTerceroId", "900100"), QString());
        EXPECT_EQ(at<Label>(&find, "lbNombreTerc")->text(), QStringLiteral("NUEVO CLIENTE"));
        // A client the server answers nothing for is refused, not taken for the one before.
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
                  StandInReply::object(Reply()));
        EXPECT_EQ(typeInto(&find, "edTerceroId", "555"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
        EXPECT_EQ(typeInto(&find, "edTerceroId", "900100"), QString());
        at<TextEdit>(&find, "edContratoNro")->setText(QStringLiteral("c-003"));
        at<ImageComboBox>(&find, "cbEstado")->setItemIndex(3);
        at<DateEdit>(&find, "edFechaIni")->setDate(naive::dateTime(2024, 1, 1));
        at<DateEdit>(&find, "edFechaFin")->setDate(naive::dateTime(2024, 3, 31));
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(results("TfrmServiceOrdersFind"),
              (QStringList{"FECHAINI=01/01/2024", "FECHAFIN=31/03/2024", "CONTRATONRO=C-003", "TERCEROID=777", "ESTADO=AN"}));
    const StandInRequest sent = calls("TInventar.getContratos").last();
    EXPECT_EQ(moduletest::sentField(sent, "Estado"), QStringLiteral("AN"));
    EXPECT_EQ(moduletest::sentField(sent, "TerceroId").toInt(), 777);
    EXPECT_EQ(column(*list, "ContratoNro"), QStringList{"C-003"});

    // Every filter emptied and "Todos los Contratos": no line, no reload.
    const int loads = int(calls("TInventar.getContratos").size());
    onFind([](TfrmBase& find) {
        fd::find<DateEdit>(&find, QStringLiteral("edFechaIni"))->clear();
        fd::find<DateEdit>(&find, QStringLiteral("edFechaFin"))->clear();
        fd::find<TextEdit>(&find, QStringLiteral("edContratoNro"))->setText(QString());
        fd::find<LookupComboBox>(&find, QStringLiteral("edTerceroId"))->setText(QString());
        fd::find<ImageComboBox>(&find, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(results("TfrmServiceOrdersFind"), QStringList());
    EXPECT_EQ(int(calls("TInventar.getContratos").size()), loads);
    EXPECT_EQ(column(*list, "ContratoNro"), QStringList{"C-003"});
}

// A client refused when typed is still in its box at the search, with no id behind it:
// the search asks for it again instead of going out for every client.
TEST_F(ListTest, ASearchWithAClientRefusedWhenTypedIsRefusedAndSendsNothing)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    const int loads = int(calls("TInventar.getContratos").size());
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
              StandInReply::object(Reply()));
    bool stays = false;
    QString shown;
    onFind([&](TfrmBase& find) {
        EXPECT_EQ(typeInto(&find, "edTerceroId", "555"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
        const int before = int(messages.texts().size());
        fd::clickButton(&find, QStringLiteral("btAceptar"));
        stays = find.isVisible();
        shown = int(messages.texts().size()) > before ? messages.texts().last() : QString();
        if (stays)
            fd::clickButton(&find, QStringLiteral("btCancelar"));
    });
    run(list, "acBuscar");
    EXPECT_TRUE(stays);
    EXPECT_EQ(shown, QString::fromUtf8("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(int(calls("TInventar.getContratos").size()), loads);
}

// A contract duplicated is never offered to be duplicated again: a list that fails to take
// it has its error shown, and the copy's dialog closes all the same.
TEST_F(ListTest, ADuplicatedContractClosesItsDialogWhenItsOpenerFailsToTakeIt)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 2);
    reply("TInventar.DuplicarContrato", contratos({contrato(12, "C-012", "AC")}));
    bool open = true;
    onModal("TfrmServiceOrdersCopy", [this, &open](TfrmBase& copy) {
        copy.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        EXPECT_EQ(typeInto(&copy, "dbContratoNro", "c-012"), QString());
        EXPECT_EQ(typeInto(&copy, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(accept(&copy), QStringLiteral("Server Error: sin conexión"));
        open = copy.isVisible();
    });
    ASSERT_TRUE(run(list, "acDuplicar"));
    EXPECT_FALSE(open) << "the dialog of a contract duplicated stayed open";
    EXPECT_EQ(calls("TInventar.DuplicarContrato").size(), 1);
}

TEST_F(ListTest, DuplicatePrintAndBillingOpenTheirFormsForTheFocusedContract)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 2);
    reply("TInventar.DuplicarContrato", contratos({contrato(12, "C-012", "AC")}));
    onModal("TfrmServiceOrdersCopy", [this](TfrmBase& copy) {
        EXPECT_EQ(at<Label>(&copy, "lbContratoNro")->text(), QStringLiteral("C-002"));
        EXPECT_EQ(accept(&copy), QStringLiteral("No se ha especificado el número de contrato"));
        EXPECT_EQ(typeInto(&copy, "dbContratoNro", "c-012"), QString());
        EXPECT_EQ(accept(&copy), QStringLiteral("No se ha especificado el cliente para el contrato"));
        EXPECT_EQ(typeInto(&copy, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(at<Label>(&copy, "dbNombreTerc")->text(), QStringLiteral("NUEVO CLIENTE"));
        EXPECT_EQ(accept(&copy), QString());
    });
    ASSERT_TRUE(run(list, "acDuplicar"));
    EXPECT_EQ(params("TfrmServiceOrdersCopy"), (QStringList{"ContratoId=2", "ContratoNro=C-002"}));
    EXPECT_EQ(lastParamNames("TInventar.DuplicarContrato"), (QStringList{"ContratoId", "NuevoCont"}));
    const StandInRequest dup = calls("TInventar.DuplicarContrato").last();
    EXPECT_EQ(dup.param("ContratoId"), QStringLiteral("2"));
    EXPECT_EQ(moduletest::sentField(dup, "ContratoNro", "NuevoCont"), QStringLiteral("C-012"));
    EXPECT_EQ(moduletest::sentField(dup, "TerceroId", "NuevoCont").toInt(), 777);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);
    EXPECT_EQ(request("TfrmServiceOrdersCont"), nullptr);
    // A duplicate answered without its row adds none: not the client looked up for it;
    // nor is a client the server answers nothing for taken for the one found before.
    reply("TInventar.DuplicarContrato", Reply());
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("555")}},
              StandInReply::object(Reply()));
    onModal("TfrmServiceOrdersCopy", [this](TfrmBase& copy) {
        EXPECT_EQ(typeInto(&copy, "dbContratoNro", "c-013"), QString());
        EXPECT_EQ(typeInto(&copy, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(typeInto(&copy, "dbTerceroId", "555"), QString::fromUtf8("El Número de Identificación especificado no es válido"));
        EXPECT_EQ(typeInto(&copy, "dbTerceroId", "900100"), QString());
        EXPECT_EQ(accept(&copy), QString());
    });
    ASSERT_TRUE(run(list, "acDuplicar"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);

    focusRow(*list, "ContratoId", 2);
    onModal("TfrmServiceOrdersImpr", [](TfrmBase& impr) { impr.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acImprimir"));
    EXPECT_EQ(params("TfrmServiceOrdersImpr"), QStringList{"ContratoId=2"});

    // Billing the contract shows the invoice the server made.
    reply("TInventar.FacturarContrato", contratos({contrato(2, "C-002", "AC", 1530)}));
    ASSERT_TRUE(run(list, "acFacturar"));
    EXPECT_EQ(lastParams("TInventar.FacturarContrato"), QStringList{"ContratoId=2"});
    EXPECT_EQ(text(list->tbDatos(), "NumeroDoc"), QStringLiteral("FV-1530"));
    const auto* factura = request("TfrmSalesInvoicesFact");
    ASSERT_TRUE(factura);
    EXPECT_EQ(factura->library, QStringLiteral("SALESINVOICES.BPL"));
    EXPECT_EQ(factura->params, (QStringList{"TipoDocId=FV", "Documento=1530"}));
}

} // namespace
} // namespace so
