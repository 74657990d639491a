// The list of price lists: the program of the rights by destination and server
// generation, the first load with the empty filter table and the kind of list, the
// insurer columns, the search of voided lists, deleting exactly the row asked, the
// rights' gates, and "Nuevo" opening the new list's detail.
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPushButton>

namespace pl {
namespace {

class ListTest : public PriceListsFixture {
protected:
    // The search dialog shown modally next: fn drives it.
    static void onFind(std::function<void(TfrmBase& find)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            auto* find = qobject_cast<TfrmBase*>(modal);
            if (!find && modal)
                find = modal->findChild<TfrmBase*>(QStringLiteral("frmPriceListsFind"));
            ASSERT_TRUE(find);
            fn(*find);
        });
    }
};

TEST_F(ListTest, TheProgramOfTheRightsFollowsTheDestinationAndTheServerGeneration)
{
    struct Case {
        const char* destino;   // nullptr: no line
        const char* version;
        const char* program;
    };
    const Case cases[] = {
        {nullptr, "3.0", "PRICELISTS.BPL"}, {nullptr, "4.0", "PRICELISTS.BPL"}, {"INV", "10.0", "PRICELISTS.BPL"},
        {"SALUD", "3.0", "PRICELISTS.BPL"}, {"SALUD", "4.0", "PRICELISTSHSP"},   {"SALUD", "10.0", "PRICELISTSHSP"},
    };
    for (const Case& c : cases) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        QStringList lines;
        if (c.destino)
            lines << QStringLiteral("DESTINO=") + QLatin1String(c.destino);
        CatalogListForm* list = openList(lines);
        ASSERT_TRUE(list) << c.version;
        // The editor is made under the program of the rights, and told the destination.
        onModal("TfrmPriceListsEdit", [](TfrmBase& editor) { editor.Close(mrCancel); });
        ASSERT_TRUE(list->acNuevo->execute());
        const auto* editor = request("TfrmPriceListsEdit");
        EXPECT_EQ(editor->library, QLatin1String(c.program)) << (c.destino ? c.destino : "-") << " " << c.version;
        EXPECT_EQ(editor->params.value(2), QStringLiteral("DESTINO=") + QLatin1String(c.destino ? c.destino : "INV"));
        EXPECT_EQ(list->Caption(), QLatin1String(c.destino && QByteArray(c.destino) == "SALUD" ? "Manuales Tarifarios"
                                                                                              : "Listas de Precios"));
        list->Close(mrCancel);
    }
}

TEST_F(ListTest, TheFirstLoadSendsTheEmptyFilterTableThenTheKindOfList)
{
    CatalogListForm* list = openList({"TIPOLISTA=C"});
    ASSERT_TRUE(list);
    const StandInRequest sent = calls("TInventar.getListasPrecio").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"Params", "TipoLista"}));
    EXPECT_EQ(sent.param("Params"),
              QStringLiteral(R"({"table":[["TipoLista",1,5],["FechaIni",9,0],["FechaFin",9,0],["CodigoLst",1,20],)"
                             R"(["TerceroId",3,0],["Estado",1,2],["ListaIni",1,10],["ListaFin",1,10],)"
                             R"(["GrupoIni",1,10],["GrupoFin",1,10],["PreciosIva",1,1]],"data":[]})"));
    EXPECT_EQ(sent.param("TipoLista"), QStringLiteral("C"));
    EXPECT_EQ(column(*list, "CodigoLst"), (QStringList{"L01", "L02", "L03"}));
    EXPECT_EQ(list->tbMenu->windowTitle(), QStringLiteral("Lista de Precios"));
    // Contract lists show their insurer and provider; the void cause waits for a search of voided lists.
    EXPECT_TRUE(shown(*list, "CodigoEPS"));
    EXPECT_TRUE(shown(*list, "CodigoIPS"));
    EXPECT_FALSE(shown(*list, "CausaAnul"));
    EXPECT_FALSE(shown(*list, "Estado"));
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("CodigoEPS"))->Caption(), QStringLiteral("E.P.S."));

    CatalogListForm* other = openList({"TIPOLISTA=V"});
    ASSERT_TRUE(other);
    EXPECT_FALSE(shown(*other, "CodigoEPS"));
    EXPECT_FALSE(shown(*other, "CodigoIPS"));
}

TEST_F(ListTest, ASearchForVoidedListsSendsItsStateAndShowsTheCauseAndVoidedRowsTheirStyle)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombreLst"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 14));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, list->tbDatos()->RecNo() - 1), nombre),
              dm->getStyle(QStringLiteral("StateAN")));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 12));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, list->tbDatos()->RecNo() - 1), nombre), nullptr);

    reply("TInventar.getListasPrecio", listas({fila(14, "L03", "VIEJA", "AN", 0, 0, "FUERA DE USO")}));
    onFind([](TfrmBase& find) {
        auto* estado = fd::find<ImageComboBox>(&find, QStringLiteral("cbEstado"));
        EXPECT_EQ(estado->ItemIndex(), 1);   // "Listas de Precios Vigentes" at first
        estado->setItemIndex(2);
        fd::find<TextEdit>(&find, QStringLiteral("edCodigoLst"))->setText(QStringLiteral("l03"));
        find.findChild<DateEdit*>(QStringLiteral("edFechaIni"))->clear();
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acBuscar"))->execute());
    EXPECT_EQ(request("TfrmPriceListsFind")->library, QStringLiteral("PRICELISTS.BPL"));
    const QList<QVariantMap> filtro = fd::tableRows(calls("TInventar.getListasPrecio").last().param("Params"));
    ASSERT_EQ(filtro.size(), 1);
    EXPECT_EQ(filtro.first().value("Estado"), QStringLiteral("AN"));
    EXPECT_EQ(filtro.first().value("CodigoLst"), QStringLiteral("L03"));
    EXPECT_FALSE(filtro.first().value("FechaIni").isValid() && !filtro.first().value("FechaIni").toString().isEmpty());
    EXPECT_TRUE(shown(*list, "CausaAnul"));
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("CausaAnul"))->Caption(), QString::fromUtf8("Causa Anulación"));

    // "Todas las Listas de Precios" sends no state, and the cause hides again.
    onFind([](TfrmBase& find) {
        fd::find<ImageComboBox>(&find, QStringLiteral("cbEstado"))->setItemIndex(0);
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acBuscar"))->execute());
    EXPECT_EQ(fd::tableRows(calls("TInventar.getListasPrecio").last().param("Params")).value(0).value("Estado").toString(),
              QString());
    EXPECT_FALSE(shown(*list, "CausaAnul"));
}

TEST_F(ListTest, DeletingAsksWithNoFirstAndTakesOffExactlyTheDeletedRow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "PrecioId", 12);
    Action* eliminar = list->acManager->find(QStringLiteral("acEliminarLP"));
    ASSERT_TRUE(eliminar);
    const QString pregunta = QString::fromUtf8(
        "La Lista de Precios L01 será ELIMINADA definitivamente. Confirma Eliminar La Lista de Precios L01?");

    messages.answerDialog(mrNo);
    ASSERT_TRUE(eliminar->execute());
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().back().text, pregunta);
    EXPECT_EQ(messages.entries().back().type, mtWarning);
    EXPECT_EQ(messages.entries().back().defaultButton, mbNo);
    EXPECT_TRUE(calls("TInventar.EliminarListaPrecios").isEmpty());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);

    // The server answers with the deleted row: that row goes, whatever is focused by then.
    reply("TInventar.EliminarListaPrecios", listas({fila(12, "L01", "GENERAL")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(eliminar->execute());
    EXPECT_EQ(lastParams("TInventar.EliminarListaPrecios"), QStringList{"PrecioId=12"});
    EXPECT_EQ(calls("TInventar.EliminarListaPrecios").last().param("PrecioId"), QStringLiteral("12"));
    EXPECT_EQ(column(*list, "CodigoLst"), (QStringList{"L02", "L03"}));

    // A server refusal leaves the rows as they were.
    focusRow(*list, "PrecioId", 13);
    server.on(QStringLiteral("TInventar.EliminarListaPrecios"), StandInReply::exception(QStringLiteral("La lista tiene dependientes")));
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(list, QStringLiteral("acEliminarLP")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: La lista tiene dependientes"));
    EXPECT_EQ(column(*list, "CodigoLst"), (QStringList{"L02", "L03"}));
}

TEST_F(ListTest, WithoutTheRightsTheGuardedActionsStayDisabledAndAnEmptyListOnlyCreates)
{
    permisos(QStringLiteral("RUN=S,MOD=N,COP=N"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acAnular", "acEliminarLP", "acCopiar"})
        EXPECT_FALSE(enabled(*list, a)) << a;
    for (const char* a : {"acBuscar", "acDetalle", "acImprimir"})
        EXPECT_TRUE(enabled(*list, a)) << a;
    list->Close(mrCancel);

    // The tariff manuals' program is asked afresh: there the user may.
    permisos(QStringLiteral("RUN=S,MOD=S,COP=S"));
    reply("TInventar.getListasPrecio", listas({}));
    CatalogListForm* empty = openList({"DESTINO=SALUD"});
    ASSERT_TRUE(empty);
    for (const char* a : {"acEditar", "acEliminar", "acAnular", "acEliminarLP", "acCopiar", "acDetalle", "acImprimir"})
        EXPECT_FALSE(enabled(*empty, a)) << a;
    ASSERT_TRUE(enabled(*empty, "acNuevo"));
    reply("TInventar.getListaPrecioMon", cabeceraMon({}));
    onModal("TfrmPriceListsEdit", [](TfrmBase& editor) { editor.Close(mrCancel); });
    empty->acNuevo->execute();
    EXPECT_EQ(lastParams("TInventar.getListaPrecioMon"), QStringList{"PrecioId=0"});
    EXPECT_EQ(request("TfrmPriceListsEdit")->params,
              (QStringList{"Operacion=0", "PrecioId=0", "DESTINO=SALUD", "TIPOLISTA="}));
    EXPECT_EQ(request("TfrmPriceListsEdit")->library, QStringLiteral("PRICELISTSHSP"));
}

TEST_F(ListTest, ANewListAcceptedOpensItsDetailAndACopyLeavesTheGridAlone)
{
    CatalogListForm* list = openList({"TIPOLISTA=V"});
    ASSERT_TRUE(list);
    focusRow(*list, "PrecioId", 13);
    reply("TInventar.ActualizarListaPrecio", listas({fila(20, "L20", "NUEVA")}));
    reply("TInventar.getListaPrecioMon", cabeceraMon({cabecera(13, "L02", "HIJA", 12, 10)}));
    onModal("TfrmPriceListsEdit", [](TfrmBase& editor) {
        auto& e = dynamic_cast<CatalogEditorForm&>(editor);
        TClientDataSet* rec = e.tbRegistro();
        rec->Edit();
        rec->FieldByName("CodigoLst")->SetAsString("L20");
        rec->FieldByName("NombreLst")->SetAsString("NUEVA");
        rec->Post();
        e.btAceptarClick();
    });
    ASSERT_TRUE(list->acNuevo->execute());
    EXPECT_EQ(request("TfrmPriceListsEdit")->params,
              (QStringList{"Operacion=0", "PrecioId=13", "DESTINO=INV", "TIPOLISTA=V"}));
    EXPECT_EQ(column(*list, "CodigoLst"), (QStringList{"L01", "L02", "L03", "L20"}));
    const auto* detalle = request("TfrmPriceListsLsta");
    ASSERT_TRUE(detalle);
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(detalle->sameForm);
    EXPECT_EQ(detalle->library, QStringLiteral("PRICELISTS.BPL"));
    EXPECT_EQ(detalle->params, (QStringList{"PrecioId=20", "DESTINO=INV"}));

    // "Copiar Lista de Precios" sends operation 6; the grid shows the copy only after a search.
    const int opened = int(shell->requests().size());
    focusRow(*list, "PrecioId", 12);
    reply("TInventar.ActualizarListaPrecio", listas({fila(21, "L21", "COPIA")}));
    onModal("TfrmPriceListsEdit", [](TfrmBase& editor) { dynamic_cast<CatalogEditorForm&>(editor).btAceptarClick(); });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acCopiar"))->execute());
    EXPECT_EQ(request("TfrmPriceListsEdit")->params,
              (QStringList{"Operacion=6", "PrecioId=12", "DESTINO=INV", "TIPOLISTA=V"}));
    EXPECT_EQ(calls("TInventar.ActualizarListaPrecio").last().param("Operacion"), QStringLiteral("6"));
    EXPECT_EQ(column(*list, "CodigoLst"), (QStringList{"L01", "L02", "L03", "L20"}));
    for (int i = opened; i < int(shell->requests().size()); ++i)
        EXPECT_NE(shell->requests().at(i).className, QStringLiteral("TfrmPriceListsLsta"));
}

TEST_F(ListTest, VoidingAsksTheCauseAndPutsTheVoidedListInPlace)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "PrecioId", 13);
    reply("TInventar.AnularListaPrecio", listas({fila(13, "L02", "HIJA", "AN", 12, 10, "ERROR DE DIGITACION")}));
    const int before = shownCount();
    onModal(QStringLiteral("TfrmPriceListsAnul"), [](TfrmBase& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("Anular Lista de Precios"));
        auto* aceptar = fd::find<QPushButton>(&form, QStringLiteral("btAceptar"));
        fd::click(aceptar);   // no cause yet
        fd::find<Memo>(&form, QStringLiteral("mmCausaAnul"))->setText(QStringLiteral("ERROR DE DIGITACION"));
        fd::click(aceptar);
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acAnular"))->execute());
    EXPECT_EQ(shownSince(before), QStringList{QString::fromUtf8("No se ha especificado la causa de la Anulación")});
    ASSERT_EQ(calls("TInventar.AnularListaPrecio").size(), 1);
    const StandInRequest sent = calls("TInventar.AnularListaPrecio").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"PrecioId", "CausaAnul"}));
    EXPECT_EQ(sent.param("PrecioId"), QStringLiteral("13"));
    EXPECT_EQ(sent.param("CausaAnul"), QStringLiteral("ERROR DE DIGITACION"));
    const auto* r = request("TfrmPriceListsAnul");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, QStringList{"PrecioId=13"});
    EXPECT_EQ(r->results.value(1), QStringLiteral("Operacion=1"));
    // In place, voided, drawn as such.
    EXPECT_EQ(column(*list, "PrecioId"), (QStringList{"12", "13", "14"}));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 13));
    EXPECT_EQ(list->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AN"));
    EXPECT_EQ(list->tbDatos()->FieldByName("CausaAnul")->AsString(), QStringLiteral("ERROR DE DIGITACION"));
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombreLst"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, list->tbDatos()->RecNo() - 1), nombre),
              dm->getStyle(QStringLiteral("StateAN")));

    // A server refusal changes no row.
    focusRow(*list, "PrecioId", 12);
    server.on(QStringLiteral("TInventar.AnularListaPrecio"), StandInReply::exception(QStringLiteral("La lista tiene facturas")));
    onModal(QStringLiteral("TfrmPriceListsAnul"), [](TfrmBase& form) {
        fd::find<Memo>(&form, QStringLiteral("mmCausaAnul"))->setText(QStringLiteral("X"));
        fd::click(fd::find<QPushButton>(&form, QStringLiteral("btAceptar")));
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acAnular"))->execute());
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 12));
    EXPECT_EQ(list->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
}

// The void is stored when the list cannot take its answer (the row comes without its
// key): the dialog still closes with the error shown, instead of staying open for a second
// Aceptar to void the list again.
TEST_F(ListTest, AVoidTheListCannotTakeClosesItsDialogOnce)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "PrecioId", 13);
    reply("TInventar.AnularListaPrecio", Reply().table("result", {"Estado:S2"}, {{"AN"}}));
    bool open = true;
    onModal(QStringLiteral("TfrmPriceListsAnul"), [&](TfrmBase& form) {
        fd::find<Memo>(&form, QStringLiteral("mmCausaAnul"))->setText(QStringLiteral("ERROR DE DIGITACION"));
        fd::click(fd::find<QPushButton>(&form, QStringLiteral("btAceptar")));
        open = form.isVisible();
    });
    const int before = shownCount();
    list->acManager->find(QStringLiteral("acAnular"))->execute();
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("TInventar.AnularListaPrecio").size(), 1);
    EXPECT_FALSE(shownSince(before).isEmpty());
}

TEST_F(ListTest, PrintingOpensItsDialogForTheFocusedList)
{
    sessionUser(7);
    reply("TInventar.getDatosEmpresaInv", Reply().table("result", {"EmpresaId:I", "PreciosIVA:S1"}, {{1, "N"}}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "PrecioId", 13);
    onModal(QStringLiteral("TfrmPriceListsILis"), [](TfrmBase& f) {
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbCodigoLst"))->text(), QStringLiteral("L02"));
        EXPECT_FALSE(fd::find<CheckBox>(&f, QStringLiteral("cbPreciosIva"))->isChecked());
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acImprimir"))->execute());
    const auto* r = request("TfrmPriceListsILis");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->params, (QStringList{"PrecioId=13", "CodigoLst=L02"}));
    EXPECT_FALSE(r->hasFinish);
}

} // namespace
} // namespace pl
