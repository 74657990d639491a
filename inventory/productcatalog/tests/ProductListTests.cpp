// The product list: its first load with the empty filter table, the search typed into
// the grid or asked with Ctrl+B, the columns by company settings, variant and rights,
// blocking, the editor's lines and program, and the forms of the focused product.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace pc {
namespace {

class ProductList : public ProductCatalogFixture {
protected:
    // The search dialog shown modally next: fn drives it.
    void onFind(std::function<void(TfrmBase& find)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            ASSERT_TRUE(modal);
            TfrmBase* find = modal->objectName() == QLatin1String("frmProductCatalogFind")
                                 ? qobject_cast<TfrmBase*>(modal)
                                 : modal->findChild<TfrmBase*>(QStringLiteral("frmProductCatalogFind"));
            ASSERT_TRUE(find);
            fn(*find);
        });
    }
};

TEST_F(ProductList, TheFirstLoadSendsTheWholeFilterTableWithoutARow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Productos / Servicios"));
    EXPECT_EQ(list->tbMenu->windowTitle(), QString::fromUtf8("Menú Principal"));
    const StandInRequest sent = calls("TInventar.getProductosParam").value(0);
    EXPECT_EQ(sent.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sent.param("Params"),
              QStringLiteral(R"({"table":[["CodigoProd",1,15],["Nombre1",1,30],["Nombre2",1,30],["GrupoId",3,0],)"
                             R"(["FamiliaId",3,0],["Registros",3,0],["Estado",1,2],["FiltroStr",1,250],)"
                             R"(["TipoRegId",1,1],["proveedor",3,0],["FechaIni",11,0],["FechaFin",11,0],)"
                             R"(["SkuId",1,20],["NombreProd",1,200],["ProductoId",3,0]],"data":[]})"));
    // The server's order is kept.
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"P55", "P57", "P58"}));
    EXPECT_EQ(list->FocusCtl(), list->tvDatos);
    QStringList bar;
    for (QAction* a : list->tbMenu->actions())
        if (!a->isSeparator() && a->isVisible())
            bar << a->objectName();
    EXPECT_EQ(bar, (QStringList{"acBuscar", "acNuevo", "acEditar", "acEliminar", "acBloquear", "acHerramientas"}));
}

TEST_F(ProductList, ALetterOrDigitTypedInTheGridSearchesByNameAndAnUntouchedSearchSendsItsDefaults)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    fd::focus(list->tvDatos);
    // Anything else typed does nothing: no search, no filter row.
    fd::typeText(list->tvDatos, QStringLiteral("% "));
    QKeyEvent enie(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, QString::fromUtf8("ñ"));
    QApplication::sendEvent(list->tvDatos, &enie);
    EXPECT_EQ(request("TfrmProductCatalogFind"), nullptr);
    EXPECT_FALSE(list->tvDatos->isFilterRowVisible());

    QString name;
    int caret = -1;
    bool tipoShown = true;
    onFind([&](TfrmBase& find) {
        auto* nombre = fd::find<TextEdit>(&find, QStringLiteral("edNombre1"));
        name = nombre->text();
        caret = nombre->cursorPosition();
        tipoShown = fd::find<QWidget>(&find, QStringLiteral("dbTipoRegId"))->isVisible();
        EXPECT_EQ(nombre->window()->focusWidget(), nombre);
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    fd::typeText(list->tvDatos, QStringLiteral("7"));
    fd::processEvents();
    EXPECT_EQ(params("TfrmProductCatalogFind"), QStringList{"MODULO="});
    EXPECT_EQ(name, QStringLiteral("7"));
    EXPECT_EQ(caret, 1);
    EXPECT_FALSE(tipoShown);
    EXPECT_EQ(request("TfrmProductCatalogFind")->form->Results().toStringList(),
              (QStringList{"CODIGOPROD=", "NOMBRE1=7", "FAMILIAID=0", "GRUPOID=0", "REGISTROS=0", "PROVEEDOR=0"}));
    ASSERT_EQ(calls("TInventar.getProductosParam").size(), 2);
    const QVariantMap row = lastFilter();
    EXPECT_EQ(row.value("Nombre1").toString(), QStringLiteral("7"));
    EXPECT_FALSE(row.value("CodigoProd").isValid() && !row.value("CodigoProd").isNull());
    for (const char* id : {"FamiliaId", "GrupoId", "Registros", "proveedor"})
        EXPECT_EQ(row.value(QLatin1String(id)).toInt(), 0) << id;
    EXPECT_TRUE(row.value("Estado").isNull());

    // Ctrl+B later: the kept dialog shows what was left, without a new seed.
    onFind([&](TfrmBase& find) {
        name = fd::find<TextEdit>(&find, QStringLiteral("edNombre1"))->text();
        auto* estado = fd::find<ImageComboBox>(&find, QStringLiteral("cbEstado"));
        estado->setItemIndex(2);
        fd::clickButton(&find, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(action(*list, "acBuscar")->execute());
    fd::processEvents();
    EXPECT_EQ(name, QStringLiteral("7"));
    EXPECT_EQ(lastFilter().value("Estado").toString(), QStringLiteral("SU"));
    int created = 0;
    for (const auto& r : shell->requests())
        created += r.className == QLatin1String("TfrmProductCatalogFind") ? 1 : 0;
    EXPECT_EQ(created, 1);
}

TEST_F(ProductList, ASearchCodeTheServerDoesNotKnowIsRefusedAndSearchesNothing)
{
    reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {}));
    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{31, "DROGUERIA"}}));
    CatalogListForm* list = openList({"MODULO=SALUD"});
    ASSERT_TRUE(list);
    QString refusal;
    QString tercero;
    qint64 terceroId = 0;
    onFind([&](TfrmBase& find) {
        EXPECT_TRUE(fd::find<QWidget>(&find, QStringLiteral("dbTipoRegId"))->isVisible());
        auto* familia = fd::find<LookupComboBox>(&find, QStringLiteral("dbFamilia"));
        familia->setEditValue(QStringLiteral("F99"));
        familia->setEditModified(true);
        try {
            familia->postEditValue();
        } catch (const AppError& e) {
            refusal = e.message();
        }
        auto* proveedor = fd::find<LookupComboBox>(&find, QStringLiteral("edTerceroId"));
        proveedor->setEditValue(QStringLiteral("900123"));
        proveedor->setEditModified(true);
        proveedor->postEditValue();
        terceroId = proveedor->Tag();
        tercero = fd::find<QLabel>(&find, QStringLiteral("lbNombreTerc"))->text();
        // "&Aceptar" with the refused family still in its box produces nothing.
        familia->setEditValue(QStringLiteral("F99"));
        familia->setEditModified(true);
        fd::clickButton(&find, QStringLiteral("btAceptar"));
        EXPECT_TRUE(find.isVisible());
        fd::clickButton(&find, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(action(*list, "acBuscar")->execute());
    fd::processEvents();
    EXPECT_EQ(refusal, QString::fromUtf8("El código de Familia especificado no corresponde a una Familia válida"));
    EXPECT_EQ(lastParams("TInventar.getFamiliaXCodigo"), QStringList{"CodigoFam=F99"});
    EXPECT_EQ(terceroId, 31);
    EXPECT_EQ(tercero, QStringLiteral("DROGUERIA"));
    EXPECT_EQ(params("TfrmProductCatalogFind"), QStringList{"MODULO=SALUD"});
    EXPECT_EQ(calls("TInventar.getProductosParam").size(), 1);
}

TEST_F(ProductList, ColumnsFollowTheCompanysPricesClassificationsAndTheCostRight)
{
    struct Case {
        const char* name;
        QVariantList company;
        const char* rights;
        QStringList lines;
        bool precioIva, costo, clasif1, clasif2, salud, familia;
    };
    const Case cases[] = {
        {"prices with VAT", empresa("S", "LINEA"), "RUN=S,MOD=S,CST=S", {}, true, true, true, true, false, true},
        {"no second classification, no cost", empresa("N", ""), "RUN=S,MOD=S", {}, false, false, true, false, false, true},
        {"health variant", empresa("N"), "RUN=S,MOD=S", {"MODULO=SALUD"}, false, false, true, true, true, true},
        {"pick list", empresa("S"), "RUN=S,MOD=S,CST=S", {"RETURN=SI"}, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSession(QString::fromLatin1(c.name).remove(' '));
        permisos(QString::fromLatin1(c.rights));
        reply("TInventar.getProductosParam", listReply({producto(55, "P55", "ACETAMINOFEN")}, c.company));
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(shown(*list, "PrecioIva"), c.precioIva);
        EXPECT_EQ(shown(*list, "PrecioVta"), !c.precioIva);
        EXPECT_EQ(shown(*list, "CostoProm"), c.costo);
        EXPECT_EQ(shown(*list, "CodigoAlt1"), c.clasif1);
        EXPECT_EQ(shown(*list, "CodigoAlt2"), c.clasif2);
        EXPECT_FALSE(shown(*list, "CodigoAlt3"));
        EXPECT_EQ(shown(*list, "TipoRegId"), c.salud);
        EXPECT_EQ(shown(*list, "Concepto"), c.salud);
        EXPECT_EQ(shown(*list, "NombreFam"), c.familia);
        EXPECT_FALSE(shown(*list, "Estado"));
        // The stock, the prices and the cost offer no filter; the code does.
        for (const char* field : {"Cantidad", "PrecioVta", "PrecioIva", "CostoProm"})
            EXPECT_FALSE(list->tvDatos->columnByField(QLatin1String(field))->Options.Filtering) << field;
        EXPECT_TRUE(list->tvDatos->columnByField("CodigoProd")->Options.Filtering);
        EXPECT_EQ(list->tvDatos->columnByField("CodigoAlt1")->Caption(), QStringLiteral("MARCA"));
        if (c.salud)
            EXPECT_EQ(list->tvDatos->cellText(0, list->tvDatos->columnByField("Concepto")), QStringLiteral("CONSULTAS"));
        list->Free();
    }
}

TEST_F(ProductList, AsAPickListThePriceFollowsTheUnitAndTabReturnsTheCode)
{
    permisos("RUN=S,MOD=S,CST=S");
    reply("TInventar.getProductosParam", listReply({producto(55, "P55", "ACETAMINOFEN")}, empresa("N")));
    QStringList results;
    QStringList order;
    StringList lines;
    lines.add(QStringLiteral("RETURN=SI"));
    onModal("TfrmProductCatalogView", [&](TfrmBase& f) {
        auto& list = dynamic_cast<CatalogListForm&>(f);
        order = shownFields(list);
        focusProduct(list, 55);
        fd::focus(list.tvDatos);
        fd::pressKey(list.tvDatos, Qt::Key_Tab);
    });
    TfrmBase* form = shell->createForm(kLibrary, "TfrmProductCatalogView", &lines,
                                      [&](QObject*, StringList& r) { results = r.toStringList(); }, nullptr);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->showModal(), mrOk);
    EXPECT_EQ(order, (QStringList{"CodigoProd", "NombreProd", "Referencia", "Cantidad", "UnidadInv", "PrecioVta",
                                  "CodigoTar", "NombreGrp", "CodigoAlt", "NumeroNit", "NombreTerc"}));
    EXPECT_EQ(results, QStringList{"result=P55"});
}

TEST_F(ProductList, OneInstanceServesEveryPickListOpenerWithTheFirstOpenersVariant)
{
    const auto openPick = [&](const QStringList& extra, QStringList& results) -> TfrmBase* {
        StringList lines;
        lines.add(QStringLiteral("RETURN=SI"));
        for (const QString& l : extra)
            lines.add(l);
        return shell->createForm(kLibrary, "TfrmProductCatalogView", &lines,
                                 [&results](QObject*, StringList& r) { results = r.toStringList(); }, nullptr);
    };
    QStringList first, second;
    onModal("TfrmProductCatalogView", [](TfrmBase& f) { f.Close(mrCancel); });
    TfrmBase* a = openPick({"MODULO=SALUD"}, first);
    ASSERT_TRUE(a);
    a->showModal();
    TfrmBase* b = openPick({}, second);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(shell->last("TfrmProductCatalogView")->reused);
    EXPECT_EQ(calls("TInventar.getProductosParam").size(), 1);
    auto* list = dynamic_cast<CatalogListForm*>(b);
    ASSERT_TRUE(list);
    EXPECT_TRUE(shown(*list, "TipoRegId"));
    fd::whenModal([&](QWidget*) {
        focusProduct(*list, 58);
        fd::focus(list->tvDatos);
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(b->showModal(), mrOk);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, QStringList{"result=P58"});
}

TEST_F(ProductList, BlockingSendsTheOtherStateAndTheStoredRowReplacesItsOwn)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusProduct(*list, 57);
    Action* bloquear = action(*list, "acBloquear");
    list->updateActions();
    EXPECT_EQ(bloquear->text(), QStringLiteral("Bloquear"));
    reply("TInventar.CambiarEstadoProducto",
          Reply().table("result", kProductoCols, {producto(57, "P57", "JABON AZUL", "SU", "S")}));
    ASSERT_TRUE(bloquear->execute());
    EXPECT_EQ(lastParams("TInventar.CambiarEstadoProducto"), (QStringList{"ProductoId=57", "Estado=SU"}));
    ASSERT_TRUE(list->tbDatos()->Locate("ProductoId", 57));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreProd")->AsString(), QStringLiteral("JABON AZUL"));
    EXPECT_EQ(column(*list, "Estado"), (QStringList{"AC", "SU", "SU"}));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    list->updateActions();
    EXPECT_EQ(bloquear->text(), QStringLiteral("DesBloquear"));
    GridColumn* nombre = list->tvDatos->columnByField("NombreProd");
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 1), nombre), dm->getStyle("StateSU"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 0), nombre), nullptr);

    // A server error leaves the row as it was.
    focusProduct(*list, 58);
    server.on("TInventar.CambiarEstadoProducto", StandInReply::exception(QStringLiteral("Producto con saldo")));
    EXPECT_THROW(bloquear->execute(), AppError);
    EXPECT_EQ(lastParams("TInventar.CambiarEstadoProducto"), (QStringList{"ProductoId=58", "Estado=AC"}));
    EXPECT_EQ(column(*list, "Estado"), (QStringList{"AC", "SU", "SU"}));
}

TEST_F(ProductList, TheRightsProgramFollowsTheVariantAndTheServerAndWithholdsWithoutModify)
{
    struct Case {
        const char* version;
        QStringList lines;
        const char* program;
    };
    const Case cases[] = {
        {"3.0", {"MODULO=SALUD"}, "PRODUCTCATALOG.BPL"},
        {"4.0", {"MODULO=SALUD"}, "PRODUCTCATALOGHSP"},
        {"4.0", {}, "PRODUCTCATALOG.BPL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.lines.join(',').toStdString());
        freshSession(QString::fromLatin1(c.version) + c.lines.join(QString()), QString::fromLatin1(c.version));
        const int asked = programsAsked().size();
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        focusProduct(*list, 55);
        onModal("TfrmProductCatalogEdit", [](TfrmBase& editor) { editor.Close(mrCancel); });
        ASSERT_TRUE(action(*list, "acCopiar")->execute());
        EXPECT_EQ(request("TfrmProductCatalogEdit")->library, QString::fromLatin1(c.program));
        EXPECT_EQ(params("TfrmProductCatalogEdit"),
                  (QStringList{"Operacion=7", "MODULO=" + c.lines.join(QString()).mid(7), "ProductoId=55"}));
        list->Free();
    }

    permisos("RUN=S,MOD=N");
    freshSession(QStringLiteral("SINMOD"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusProduct(*list, 55);
    for (const char* withheld : {"acNuevo", "acEliminar", "acBloquear", "acCopiar", "acPegar", "acImportar"})
        EXPECT_FALSE(enabled(*list, withheld)) << withheld;
    EXPECT_TRUE(enabled(*list, "acEditar"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ProductList, TheEditorsRowComesBackByItsKey)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusProduct(*list, 57);
    const auto accept = [](TfrmBase& editor) { fd::clickButton(&editor, QStringLiteral("btAceptar")); };
    reply("TInventar.ActualizarProducto", listReply({producto(57, "P57", "JABON LIQUIDO")}));
    onModal("TfrmProductCatalogEdit", accept);
    ASSERT_TRUE(action(*list, "acEditar")->execute());
    fd::processEvents();
    EXPECT_EQ(params("TfrmProductCatalogEdit"), (QStringList{"Operacion=1", "MODULO=", "ProductoId=57"}));
    EXPECT_EQ(column(*list, "NombreProd"), (QStringList{"ACETAMINOFEN", "JABON LIQUIDO", "GUANTES"}));
    // A copy comes back as a new product.
    reply("TInventar.ActualizarProducto", listReply({producto(90, "P90", "JABON 2")}));
    onModal("TfrmProductCatalogEdit", [](TfrmBase& editor) {
        // The copy needs a code of its own.
        auto* codigo = fd::find<TextEdit>(&editor, QStringLiteral("dbCodigoProd"));
        codigo->setText(QStringLiteral("P90"));
        codigo->setEditModified(true);
        codigo->postEditValue();
        fd::clickButton(&editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(action(*list, "acCopiar")->execute());
    fd::processEvents();
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"P55", "P57", "P58", "P90"}));
}

// A save whose reply names no product hands none back: the list stays as it was,
// never taking the last code the editor checked (the tax rate) for the saved product.
TEST_F(ProductList, ASaveWithoutTheSavedProductLeavesTheListAsItWas)
{
    for (const char* verb : {"acNuevo", "acEditar"}) {
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        focusProduct(*list, 57);
        reply("TInventar.ActualizarProducto", Reply().value("result", QVariant()));
        QStringList refused;
        onModal("TfrmProductCatalogEdit", [&refused](TfrmBase& editor) {
            for (const auto& [control, value] :
                 {std::pair{"dbCodigoProd", "P90"}, std::pair{"dbNombreProd", "JABON NUEVO"}, std::pair{"dbCodigoFam", "F01"},
                  std::pair{"dbCodigoGrp", "G01"}, std::pair{"dbCodigoTar", "IVA19"}})
                if (const QString error = typeAndLeave(&editor, QLatin1String(control), QLatin1String(value)); !error.isEmpty())
                    refused << error;
            fd::clickButton(&editor, QStringLiteral("btAceptar"));
        });
        const int saves = int(calls("TInventar.ActualizarProducto").size());
        ASSERT_TRUE(action(*list, verb)->execute());
        fd::processEvents();
        EXPECT_EQ(refused, QStringList()) << verb;
        EXPECT_EQ(calls("TInventar.ActualizarProducto").size(), saves + 1) << verb;
        EXPECT_EQ(column(*list, "ProductoId"), (QStringList{"55", "57", "58"})) << verb;
        EXPECT_EQ(column(*list, "NombreProd"), (QStringList{"ACETAMINOFEN", "JABON", "GUANTES"})) << verb;
        list->Free();
    }
}

TEST_F(ProductList, TheFocusedProductsFormsOpenDockedFromATabAndModallyFromAPickList)
{
    reply("TInventar.getProductosParam",
          listReply({producto(55, "P55", "ACETAMINOFEN"), producto(57, "P57", "CONSULTA", "AC", "S")},
                    empresa("N", "LINEA", "R")));
    CatalogListForm* list = dynamic_cast<CatalogListForm*>(shell->openForm(kLibrary, "TfrmProductCatalogView", false, nullptr, {}));
    ASSERT_TRUE(list);
    focusProduct(*list, 55);
    ASSERT_TRUE(action(*list, "acKardex")->execute());
    const auto* kardex = request("TfrmProductCatalogKdxr");
    ASSERT_NE(kardex, nullptr);
    EXPECT_EQ(kardex->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(kardex->sameForm);
    EXPECT_EQ(kardex->params, (QStringList{"ProductoId=55", "CodigoProd=P55", "Modulo="}));
    ASSERT_TRUE(action(*list, "acProveedor")->execute());
    EXPECT_EQ(params("TfrmProductCatalogTerc"), (QStringList{"ProductoId=55", "Tipo=P"}));
    ASSERT_TRUE(list->detailAction("acCodBarras")->execute());
    EXPECT_EQ(request("TfrmProductCatalogVBar")->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(params("TfrmProductCatalogVBar"), QStringList{"ProductoId=55"});
    ASSERT_TRUE(list->detailAction("acDetalleInv")->execute());
    EXPECT_EQ(request("TfrmStockInquirySald")->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(request("TfrmStockInquirySald")->library, QStringLiteral("STOCKINQUIRY.BPL"));
    // A service has no stock card.
    focusProduct(*list, 57);
    EXPECT_FALSE(enabled(*list, "acKardex"));
    EXPECT_TRUE(enabled(*list, "acClientes"));

    // As a modal pick list the same forms open modally.
    StringList lines;
    lines.add(QStringLiteral("RETURN=SI"));
    onModal("TfrmProductCatalogView", [this](TfrmBase& f) {
        auto& pick = dynamic_cast<CatalogListForm&>(f);
        focusProduct(pick, 55);
        ASSERT_TRUE(action(pick, "acClientes")->execute());
        f.Close(mrCancel);
    });
    onModal("TfrmProductCatalogTerc", [](TfrmBase&) {});
    TfrmBase* pick = shell->createForm(kLibrary, "TfrmProductCatalogView", &lines, {}, nullptr);
    ASSERT_TRUE(pick);
    pick->showModal();
    EXPECT_EQ(request("TfrmProductCatalogTerc")->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(params("TfrmProductCatalogTerc"), (QStringList{"ProductoId=55", "Tipo=V"}));
}

} // namespace
} // namespace pc
