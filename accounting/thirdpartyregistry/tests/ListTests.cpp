// The register as listed and picked: the criteria of the first load, the columns the
// company and the session name, the search dialog, the shared pick list, blocking,
// the permissions and the jumps to other forms.
#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

namespace tprtest {
namespace {

class ListTest : public ThirdPartyFixture {
protected:
    // The next modal window, a kept dialog shown again too.
    static void modal(std::function<void(TfrmBase&)> fn)
    {
        fd::whenModal([fn](QWidget* w) {
            auto* form = qobject_cast<TfrmBase*>(w);
            if (!form && w)
                form = w->findChild<TfrmBase*>();
            ASSERT_NE(form, nullptr);
            fn(*form);
        });
    }
    // The criteria the latest load sent, as the compact table object.
    QString criterios() const { return calls(QStringLiteral("TContable.getPlanTerceros")).last().param(QStringLiteral("Params")); }
};

const char* const kParamsTable = R"({"table":[["NumeroNit",1,15],["Nombre1",1,30],["Nombre2",1,30],["Cliente",1,1],)"
                                 R"(["Proveedor",1,1],["Empleado",1,1],["Vendedor",1,1],["Registros",3,0],)"
                                 R"(["FiltroStr",1,250],["Estado",1,2],["Transportador",1,1],["VendedorId",3,0]])";

TEST_F(ListTest, TheRoleFilterNamesTheListAndRidesInTheFirstCriteria)
{
    const struct {
        const char* tipo;
        const char* caption;
        const char* data;
    } cases[] = {
        {"C", "Terceros - (Clientes)", R"("data":[[null,null,null,"S",null,null,null,null,null,null,null,null]])"},
        {"V", "Terceros - (Vendedores)", R"("data":[[null,null,null,null,null,null,"S",null,null,null,null,null]])"},
        {"T", "Terceros - (Transportador)", R"("data":[[null,null,null,null,null,null,null,null,null,null,"S",null]])"},
        {"", "Terceros", R"("data":[[null,null,null,null,null,null,null,null,null,null,null,null]])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        const int before = int(calls(QStringLiteral("TContable.getPlanTerceros")).size());
        CatalogListForm* list = openList(*c.tipo ? QStringList{QStringLiteral("TIPOTER=") + QLatin1String(c.tipo)} : QStringList{});
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        ASSERT_EQ(calls(QStringLiteral("TContable.getPlanTerceros")).size(), before + 1);
        EXPECT_TRUE(criterios().startsWith(QLatin1String(kParamsTable))) << s(criterios());
        EXPECT_TRUE(criterios().contains(QLatin1String(c.data))) << s(criterios());
        // Sorted by name.
        EXPECT_EQ(codes(list), (QStringList{"830500600", "800100200", "900"}));
        catalog->close(list);
    }
}

TEST_F(ListTest, ColumnsFollowTheCompanyAndTheSessionAndRowsTheirState)
{
    const struct {
        const char* indNumNit;
        bool identificacion;
    } cases[] = {{"", false}, {"N", false}, {"S", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indNumNit);
        session(QLatin1String(c.indNumNit));
        CatalogListForm* list = openList();
        GridView* tv = list->tvDatos;
        EXPECT_EQ(tv->columnByName(QStringLiteral("tvDatosNitFiscal"))->Visible(), c.identificacion);
        QStringList clases;
        for (int i = 1; i <= 4; ++i)
            if (GridColumn* col = tv->columnByName(QStringLiteral("tvDatosNombreClas%1").arg(i)); col->Visible())
                clases << col->Caption();
        EXPECT_EQ(clases, (QStringList{"Tipo Cliente", "Zona"}));
        catalog->close(list);
    }

    CatalogListForm* list = openList();
    GridView* tv = list->tvDatos;
    // The check digit neither sorts nor filters; the address and the telephone do not sort.
    const struct {
        const char* column;
        bool sorts;
        bool filters;
    } options[] = {{"tvDatosChequeo", false, false}, {"tvDatosDireccion", false, true}, {"tvDatosTelefono", false, true},
                   {"tvDatosNombreTerc", true, true}};
    for (const auto& o : options) {
        SCOPED_TRACE(o.column);
        GridColumn* col = tv->columnByName(QLatin1String(o.column));
        EXPECT_EQ(col->Options.Sorting, o.sorts);
        EXPECT_EQ(col->Options.Filtering, o.filters);
    }
    CellStyle* ca = dm->getStyle(QStringLiteral("StateCA"));
    CellStyle* su = dm->getStyle(QStringLiteral("StateSU"));
    const auto estilo = [&](int id) {
        focus(list, id);
        return tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField(QStringLiteral("NombreTerc")));
    };
    EXPECT_EQ(estilo(1), ca);
    EXPECT_EQ(estilo(12), su);
    EXPECT_EQ(estilo(15), nullptr);
    // The company's own row blocked: blocked wins.
    reply(QStringLiteral("TContable.getPlanTerceros"), planReply({tercero(1, "800100200", "LA EMPRESA SAS", "SU")}));
    list->doUpdateForm(*std::make_unique<StringList>());
    EXPECT_EQ(estilo(1), su);
    // The attachment icon follows AnexosId.
    focus(list, 1);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);
    reply(QStringLiteral("TContable.getPlanTerceros"), planReply(terceros()));
    list->doUpdateForm(*std::make_unique<StringList>());
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
}

TEST_F(ListTest, ATypedLetterOpensTheKeptSearchWithItAndItsCriteriaReload)
{
    CatalogListForm* list = openList({QStringLiteral("TIPOTER=C")});
    ASSERT_NE(list, nullptr);
    fd::show(list);
    QString nombre;
    TfrmBase* dialog = nullptr;
    modal([&](TfrmBase& dlg) {
        dialog = &dlg;
        nombre = find<TextEdit>(&dlg, QStringLiteral("edNombre1"))->text();
        find<TextEdit>(&dlg, QStringLiteral("edNumeroNit"))->setText(QStringLiteral("830"));
        fd::clickButton(&dlg, QStringLiteral("btBuscar"));
    });
    fd::focus(list->tvDatos);
    fd::typeText(list->tvDatos, QStringLiteral("7"));
    fd::processEvents();
    EXPECT_EQ(nombre, QStringLiteral("7"));
    EXPECT_EQ(params(QStringLiteral("TfrmThirdPartyRegistryFind")), QStringList{"TipoTerc=C"});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Results().toStringList(),
              (QStringList{"NUMERONIT=830", "NOMBRE1=7", "CLIENTE=S", "PROVEEDOR=N", "VENDEDOR=N", "EMPLEADO=N",
                           "TRANSPORTADOR=N", "VENDEDORID=0", "REGISTROS=0", "ESTADO=AC"}));
    ASSERT_EQ(calls(QStringLiteral("TContable.getPlanTerceros")).size(), 2);
    EXPECT_TRUE(criterios().contains(QLatin1String(R"("data":[["830","7",null,"S","N","N","N",0,null,"AC","N",0]])")))
        << s(criterios());

    // Anything but a letter or a digit is the grid's.
    fd::typeText(list->tvDatos, QStringLiteral("-"));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanTerceros")).size(), 2);

    // Cancelled, nothing is sent; the same dialog is shown again.
    modal([&](TfrmBase& dlg) {
        EXPECT_EQ(&dlg, dialog);
        fd::clickButton(&dlg, QStringLiteral("btCancelar"));
    });
    fd::trigger(list, QStringLiteral("acBuscar"));
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanTerceros")).size(), 2);
}

TEST_F(ListTest, TheSellersSearchKeepsItsRoleAndTellsSellerAndState)
{
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit:S15", "NombreTerc"}, {{31, "79111", "PEDRO VENDE"}}));
    CatalogListForm* list = openList({QStringLiteral("TIPOTER=V")});
    QStringList sinVendedor, conVendedor;
    bool vendedorFijo = false;
    modal([&](TfrmBase& dlg) {
        vendedorFijo = !find<QCheckBox>(&dlg, QStringLiteral("cbVendedor"))->isEnabled();
        find<ImageComboBox>(&dlg, QStringLiteral("cbEstado"))->setItemIndex(1);
        fd::clickButton(&dlg, QStringLiteral("btBuscar"));
        sinVendedor = dlg.Results().toStringList();
    });
    fd::trigger(list, QStringLiteral("acBuscar"));
    EXPECT_TRUE(vendedorFijo);
    EXPECT_TRUE(sinVendedor.contains(QStringLiteral("VENDEDOR=S")));
    EXPECT_TRUE(sinVendedor.contains(QStringLiteral("VENDEDORID=0")));
    EXPECT_TRUE(sinVendedor.contains(QStringLiteral("ESTADO=SU")));

    QString etiqueta;
    modal([&](TfrmBase& dlg) {
        EXPECT_TRUE(typeAndLeave(&dlg, QStringLiteral("edTerceroId"), QStringLiteral("79111")).isEmpty());
        etiqueta = find<QLabel>(&dlg, QStringLiteral("lbTerceroId"))->text();
        fd::clickButton(&dlg, QStringLiteral("btBuscar"));
        conVendedor = dlg.Results().toStringList();
    });
    fd::trigger(list, QStringLiteral("acBuscar"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTerceroXNit")), QStringList{"NumeroNit=79111"});
    EXPECT_EQ(etiqueta, QStringLiteral("PEDRO VENDE"));
    EXPECT_TRUE(conVendedor.contains(QStringLiteral("VENDEDORID=31"))) << s(conVendedor.join(','));
}

// A seller refused when its box was left is refused again by Buscar: the search never runs
// over every seller, nor the seller found before, while the box shows the code refused.
TEST_F(ListTest, ASellerRefusedWhenLeftIsRefusedAgainBySearching)
{
    const QStringList cols{"TerceroId:I", "NumeroNit:S15", "NombreTerc"};
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", cols, {}));
    server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("79111")}},
              StandInReply::object(Reply().table("result", cols, {{31, "79111", "PEDRO VENDE"}}).json()));
    CatalogListForm* list = openList({QStringLiteral("TIPOTER=V")});
    const int loads = int(calls(QStringLiteral("TContable.getPlanTerceros")).size());
    QString refused;
    QStringList shown;
    modal([&](TfrmBase& dlg) {
        EXPECT_TRUE(typeAndLeave(&dlg, QStringLiteral("edTerceroId"), QStringLiteral("79111")).isEmpty());
        refused = typeAndLeave(&dlg, QStringLiteral("edTerceroId"), QStringLiteral("777"));
        messages.clear();
        fd::clickButton(&dlg, QStringLiteral("btBuscar"));
        shown = messages.texts();
        if (dlg.isVisible())
            fd::clickButton(&dlg, QStringLiteral("btCancelar"));
    });
    fd::trigger(list, QStringLiteral("acBuscar"));
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_TRUE(shown.contains(refused)) << s(shown.join(QLatin1Char('|')));
    EXPECT_EQ(int(calls(QStringLiteral("TContable.getPlanTerceros")).size()), loads);
}

TEST_F(ListTest, ThePickListReturnsTheFocusedCodeAndEscRunsNoCallback)
{
    bool finished = false;
    QStringList results;
    int r = pickList(QStringLiteral("TfrmThirdPartyRegistryView"), {}, [&](TfrmBase& f) {
        auto* list = dynamic_cast<CatalogListForm*>(&f);
        focus(list, 15);
        EXPECT_FALSE(list->tvDatos->columnByField(QStringLiteral("Telefono"))->Visible());
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
    }, finished, results);
    EXPECT_EQ(r, int(mrOk));
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=830500600"});

    // The list is one instance for the session: Esc closes it and runs no callback.
    finished = false;
    r = pickList(QStringLiteral("TfrmThirdPartyRegistryView"), {}, [&](TfrmBase& f) {
        fd::pressKey(dynamic_cast<CatalogListForm*>(&f)->tvDatos, Qt::Key_Escape);
    }, finished, results);
    EXPECT_EQ(r, int(mrCancel));
    EXPECT_FALSE(finished);
    EXPECT_EQ(calls(QStringLiteral("TContable.getPlanTerceros")).size(), 1);
}

TEST_F(ListTest, AnEmptyPickListStillReturnsAnEmptyCode)
{
    reply(QStringLiteral("TContable.getPlanTerceros"), planReply({}));
    bool finished = false;
    QStringList results;
    pickList(QStringLiteral("TfrmThirdPartyRegistryView"), {}, [&](TfrmBase& f) {
        fd::pressKey(dynamic_cast<CatalogListForm*>(&f)->tvDatos, Qt::Key_Tab);
    }, finished, results);
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result="});
}

TEST_F(ListTest, BlockingTogglesTheFocusedStateWithoutAQuestion)
{
    reply(QStringLiteral("TContable.CambiarEstadoTercero"),
          Reply().table("result", kTerceroCols, {tercero(12, "900", "ZAPATA Y CIA", "AC")}));
    CatalogListForm* list = openList();
    focus(list, 12);
    Action* toggle = action(list, QStringLiteral("acBloqueo"));
    EXPECT_EQ(toggle->text(), QStringLiteral("DesBloquear"));
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acBloqueo")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.CambiarEstadoTercero")), (QStringList{"TerceroId=12", "Estado=AC"}));
    EXPECT_TRUE(messages.texts().isEmpty());
    focus(list, 12);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(action(list, QStringLiteral("acBloqueo"))->text(), QStringLiteral("Bloquear"));
}

// A toggle answered without the party's row changes no row: the party blocked before is
// neither copied over its own row nor focused in place of the party toggled.
TEST_F(ListTest, AToggleAnsweredWithoutTheRowChangesNoRow)
{
    reply(QStringLiteral("TContable.CambiarEstadoTercero"),
          Reply().table("result", kTerceroCols, {tercero(12, "900", "ZAPATA Y CIA", "AC")}));
    CatalogListForm* list = openList();
    focus(list, 12);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acBloqueo")));

    reply(QStringLiteral("TContable.CambiarEstadoTercero"), QByteArray("{}"));
    focus(list, 15);
    fd::trigger(list, QStringLiteral("acBloqueo"));
    ASSERT_EQ(lastParams(QStringLiteral("TContable.CambiarEstadoTercero")), (QStringList{"TerceroId=15", "Estado=SU"}));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(codes(list), (QStringList{"830500600", "800100200", "900"}));
}

TEST_F(ListTest, MissingRightsDisableTheirActions)
{
    const struct {
        const char* rights;
        QStringList disabled;
        QStringList enabled;
    } cases[] = {
        {"RUN=S,CRG=S,BLQ=S", {"acNuevo", "acEliminar"}, {"acEditar", "acBloqueo"}},
        {"RUN=S,MOD=S,BLQ=S", {"acPegar", "acImportar"}, {"acNuevo", "acEliminar"}},
        {"RUN=S,MOD=S,CRG=S", {"acBloqueo"}, {"acNuevo", "acImportar"}},
    };
    clipboard.setText(QStringLiteral("900\tZAPATA"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        clock->advanceSecs(120);
        permisos(QLatin1String(c.rights));
        CatalogListForm* list = openList({QStringLiteral("Modulo=VTA")});
        focus(list, 15);
        for (const QString& a : c.disabled)
            EXPECT_FALSE(enabled(list, a)) << s(a);
        for (const QString& a : c.enabled)
            EXPECT_TRUE(enabled(list, a)) << s(a);
        catalog->close(list);
    }
    // The module's own program is asked on the module named.
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("THIRDPARTYREGISTRYVTA")));
}

TEST_F(ListTest, TheTrialBalanceOpensForTheFocusedPartyAndTheListExports)
{
    CatalogListForm* list = openList();
    focus(list, 12);
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acCuentas")));
    EXPECT_EQ(params(QStringLiteral("TfrmTrialBalanceView")), (QStringList{"TerceroId=12", "NumeroNit=900"}));
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Terceros_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

} // namespace
} // namespace tprtest

namespace tprtest {
namespace {

TEST_F(ListTest, PastedThirdPartiesAreAppendedAndTheRefusedOnesTold)
{
    StandInReply cargue = StandInReply::object(Reply()
                                                   .table("result", kTerceroCols, {tercero(40, "444", "NUEVO TERCERO SAS")})
                                                   .table("Errados", {"NumeroNit:S15", "NombreTerc", "msgError"},
                                                          {{"555", "MAL SAS", "Ciudad no existe"}}));
    cargue.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TContable.cargarTerceros"), cargue);
    CatalogListForm* list = openList();
    clipboard.setText(QStringLiteral("444\tNUEVO TERCERO SAS\n555\tMAL SAS\n"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPegar")));
    EXPECT_EQ(calls(QStringLiteral("TContable.cargarTerceros")).first().uploads.first().second,
              QByteArray("444\tNUEVO TERCERO SAS\r\n555\tMAL SAS\r\n"));
    EXPECT_TRUE(codes(list).contains(QStringLiteral("444")));
    EXPECT_EQ(codes(list).size(), 4);
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(messages.lastText(), QStringLiteral("Se cargaron 1 terceros correctamente y se intento cargar 1 tercero(s) que "
                                                  "presenta(n) error(es) al cargue. Desea ver el detalle de los terceros que "
                                                  "no fueron cargados?"));
}

} // namespace
} // namespace tprtest
