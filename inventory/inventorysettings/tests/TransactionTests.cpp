// Inventory transactions: the group table and the groups each kind offers, the list
// (order, names shown, pick list, "Interface Contable"), and the editor (a new
// transaction, groups following the kind, costing of adjustments, the account check,
// the required values); then the accounting interface of one transaction.
#include "inventory/inventorysettings/TransactionGroupsUnt.h"
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/widgets/PageControl.h"
#include "testing/picklists/PickListDoubles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace inv {
namespace {

const QStringList kMotivoCols{"MotivoId:I", "CodigoMot:S10", "NombreMot", "Descripcion:M", "TipoMovito:S1",
                              "GrupoMovito:I", "TipoCosto:I", "CuentaId:S20", "NombreCuenta"};

QVariantList motivo(int id, const char* code, const char* name, const char* kind, int group, const char* cuenta = "")
{
    return {id, code, name, "", kind, group, 1, cuenta, ""};
}

QStringList groupIds(const QList<TransactionGroup>& groups)
{
    QStringList ids;
    for (const TransactionGroup& g : groups)
        ids << QString::number(g.GrupoId);
    return ids;
}

TEST(TransactionGroupTable, EachKindOffersItsGroupsAndTheTransferBelongsToEntriesAndExits)
{
    struct Case {
        const char* kind;
        QStringList groups;
    };
    const Case cases[] = {
        {"E", {"4", "5", "10", "20", "25", "30", "31"}},
        {"S", {"31", "33", "34", "35", "36", "38", "40"}},
        {"$", {"32"}},
        {"", {"31"}},   // no kind chosen: the shared group alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupIds(TransactionGroups::forKind(QString::fromLatin1(c.kind))), c.groups) << c.kind;
    EXPECT_EQ(TransactionGroups::tbGrupoMov().size(), 14);
    QStringList costed;
    for (const TransactionGroup& g : TransactionGroups::tbGrupoMov())
        if (TransactionGroups::isAdjustment(g.GrupoId))
            costed << QString::fromUtf8(g.NombreGr);
    EXPECT_EQ(costed, (QStringList{"Ajuste de Entrada", "Ajuste de Salida"}));
    EXPECT_FALSE(TransactionGroups::isAdjustment(1));
}

class Transactions : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        // One row of every group, in no order.
        QList<QVariantList> rows;
        int id = 100;
        for (const TransactionGroup& g : TransactionGroups::tbGrupoMov()) {
            const QString code = QStringLiteral("M%1").arg(99 - g.GrupoId, 2, 10, QLatin1Char('0'));
            const QString kind = QString::fromLatin1(g.TipoMovito) == QLatin1String("A") ? QStringLiteral("S")
                                                                                         : QString::fromLatin1(g.TipoMovito);
            rows.append({id++, code, QString::fromUtf8(g.NombreGr).toUpper(), "", kind, g.GrupoId, 1, "", ""});
        }
        reply("TInventar.getMotivosMov", Reply().table("result", kMotivoCols, rows));
        reply("TInventar.getMotivoMov", Reply().table("result", kMotivoCols, {}));
    }

    CatalogListForm* openList() { return catalog->openList(QStringLiteral("TfrmInventorySettingsTran")); }

    static void focusCode(CatalogListForm& list, const QString& code)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QStringLiteral("CodigoMot"), code));
        list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
    }

    // The texts a column shows, top to bottom.
    static QStringList shown(CatalogListForm& list, const char* field)
    {
        GridColumn* c = list.tvDatos->columnByField(QLatin1String(field));
        QStringList out;
        for (int r = 0; r < list.tbDatos()->RecordCount(); ++r)
            out << list.tvDatos->cellText(r, c);
        return out;
    }
};

TEST_F(Transactions, TheListIsOrderedByCodeAndNamesEveryGroupButNoKindForACostAdjustment)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Transacciones de Inventario"));
    EXPECT_EQ(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_TRUE(lastParams("TInventar.getMotivosMov").isEmpty());
    const QStringList codes = catalog->column(list->tbDatos(), "CodigoMot");
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    // Codes run backwards to the groups: the first row is the last group.
    QStringList names;
    for (auto it = TransactionGroups::tbGrupoMov().crbegin(); it != TransactionGroups::tbGrupoMov().crend(); ++it)
        names << QString::fromUtf8(it->NombreGr);
    EXPECT_EQ(shown(*list, "GrupoMovito"), names);
    const QStringList kinds = shown(*list, "TipoMovito");
    EXPECT_EQ(kinds.value(codes.indexOf("M67")), QString());   // group 32, kind "$"
    EXPECT_EQ(kinds.value(codes.indexOf("M94")), QStringLiteral("Entrada a Inventario"));
    EXPECT_EQ(kinds.value(codes.indexOf("M59")), QStringLiteral("Salida de Inventario"));
    EXPECT_EQ(shownCaptions(*list),
              (QStringList{"Motivo", "Nombre del Motivo", "Entrada/Salida", "Tipo / Grupo", QString::fromUtf8("Descripción")}));
    EXPECT_FALSE(list->tvDatos->columnByField("CodigoMot")->Options.Filtering);
    EXPECT_TRUE(list->tvDatos->columnByField("GrupoMovito")->Options.Filtering);
}

TEST_F(Transactions, AsAPickListTheCodeComesBackAndTheDescriptionIsHidden)
{
    bool finished = false;
    QStringList results;
    QStringList captions;
    EXPECT_EQ(pick(QStringLiteral("TfrmInventorySettingsTran"), {},
                   [&](CatalogListForm& list) {
                       captions = shownCaptions(list);
                       focusCode(list, "M64");
                       fd::focus(list.tvDatos);
                       fd::pressKey(list.tvDatos, Qt::Key_Tab);
                   },
                   finished, results),
              mrOk);
    EXPECT_EQ(results, QStringList{"result=M64"});
    EXPECT_FALSE(captions.contains(QString::fromUtf8("Descripción")));
}

TEST_F(Transactions, TheAccountingInterfaceOpensStackedUnderTheTransactionsProgramForAnyoneWithItsRunRight)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
    focusCode(*list, "M64");
    const int motivoId = list->tbDatos()->FieldByName("MotivoId")->AsInteger();
    reply("TInventar.getMotivosMovContable", Reply().table("result", {"MotivoId:I", "FamiliaId:I"}, {}));
    ASSERT_TRUE(catalog->run(*list, "acContable"));
    const auto* req = request(QStringLiteral("TfrmInventorySettingsTranCtac"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(req->library, QStringLiteral("INVENTORYSETTINGSTRA"));
    EXPECT_TRUE(req->sameForm);
    EXPECT_EQ(req->params, QStringList{QStringLiteral("MotivoId=%1").arg(motivoId)});
    EXPECT_TRUE(programsAsked().contains("INVENTORYSETTINGSTRA"));
}

class TransactionEditor : public Transactions {
protected:
    // Runs fn in the editor opened by the list's action.
    void edit(const char* action, const char* code, std::function<void(CatalogEditorForm&)> fn)
    {
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        focusCode(*list, code);
        catalog->onEditor("TfrmInventorySettingsTraE", std::move(fn));
        ASSERT_TRUE(catalog->run(*list, action));
        catalog->close(list);
    }
    static QString groupShown(CatalogEditorForm& ed)
    {
        return dynamic_cast<ImageComboBox*>(ed.control("dbGrupoMovito"))->currentText();
    }
    static bool costShown(CatalogEditorForm& ed) { return !ed.control("dbTipoCosto")->isHidden(); }
};

TEST_F(TransactionEditor, ANewTransactionIsAnEntryWithNoGroupAndItsGroupsFollowTheKind)
{
    reply("TInventar.ActualizarMotivoMov",
          Reply().table("result", kMotivoCols, {motivo(300, "AJS", "AJUSTE SALIDA", "S", 40)}));
    QStringList refusals;
    edit("acNuevo", "M64", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("TipoMovito")->AsString(), QStringLiteral("E"));
        EXPECT_EQ(rec->FieldByName("GrupoMovito")->AsInteger(), 1);
        EXPECT_EQ(groupShown(ed), QString());
        EXPECT_EQ(dynamic_cast<ImageComboBox*>(ed.control("dbTipoCosto"))->currentText(),
                  QString::fromUtf8("Valor de la Transacción"));
        EXPECT_FALSE(costShown(ed));
        EXPECT_EQ(catalog->items(ed, "dbGrupoMovito").size(), 7);

        catalog->type(ed, "dbCodigoMot", "ajs");
        catalog->type(ed, "dbNombreMot", "AJUSTE SALIDA");
        refusals << catalog->accept(ed);

        // The kind's groups; the chosen group shows while the kind offers it.
        catalog->choose(ed, "dbTipoMovito", "S");
        EXPECT_EQ(catalog->items(ed, "dbGrupoMovito").value(0), QStringLiteral("31=Traslado entre Bodegas"));
        EXPECT_EQ(catalog->items(ed, "dbGrupoMovito").size(), 7);
        catalog->choose(ed, "dbGrupoMovito", "31");
        catalog->choose(ed, "dbTipoMovito", "$");
        EXPECT_EQ(catalog->items(ed, "dbGrupoMovito"), QStringList{"32=Ajuste al Costo"});
        EXPECT_EQ(groupShown(ed), QString());
        EXPECT_EQ(rec->FieldByName("GrupoMovito")->AsInteger(), 31);
        catalog->choose(ed, "dbTipoMovito", "E");
        EXPECT_EQ(groupShown(ed), QStringLiteral("Traslado entre Bodegas"));

        // The costing is for the adjustments only.
        catalog->choose(ed, "dbTipoMovito", "S");
        catalog->choose(ed, "dbGrupoMovito", "40");
        EXPECT_TRUE(costShown(ed));
        catalog->choose(ed, "dbGrupoMovito", "33");
        EXPECT_FALSE(costShown(ed));
        catalog->choose(ed, "dbGrupoMovito", "40");
        refusals << catalog->accept(ed);
    });
    EXPECT_EQ(refusals, (QStringList{QString::fromUtf8("No se ha especificado el Tipo / Grupo para la Transacción de "
                                                       "Inventario"),
                                     QString()}));
    const QVariantMap saved = savedRecord("TInventar.ActualizarMotivoMov");
    EXPECT_EQ(saved.value("CodigoMot").toString(), QStringLiteral("AJS"));
    EXPECT_EQ(saved.value("TipoMovito").toString(), QStringLiteral("S"));
    EXPECT_EQ(saved.value("GrupoMovito").toInt(), 40);
    EXPECT_EQ(saved.value("TipoCosto").toInt(), 1);
    EXPECT_EQ(params("TfrmInventorySettingsTraE").value(0), QStringLiteral("Operacion=0"));
}

TEST_F(TransactionEditor, TheKindStandsOnTheCodesRowWithItsOwnCaption)
{
    edit("acEditar", "M64", [&](CatalogEditorForm& ed) {
        auto* grid = static_cast<QGridLayout*>(ed.tsCaptura()->layout());
        const auto rowOf = [&](QWidget* w) {
            int r = -1, c = 0, rs = 0, cs = 0;
            if (w && grid->indexOf(w) >= 0)
                grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
            return r;
        };
        const int codeRow = rowOf(ed.control("dbCodigoMot"));
        EXPECT_GE(codeRow, 0);
        EXPECT_EQ(rowOf(ed.control("dbTipoMovito")), codeRow);
        EXPECT_GT(rowOf(ed.control("dbNombreMot")), codeRow);
        QStringList captions;
        for (QLabel* l : ed.tsCaptura()->findChildren<QLabel*>())
            if (rowOf(l) == codeRow)
                captions << l->text();
        EXPECT_TRUE(captions.contains(QStringLiteral("&Entrada / Salida :"))) << captions.join(QLatin1Char('|')).toStdString();
    });
}

TEST_F(TransactionEditor, AnAccountMustBeAuxiliaryAndKnownAndAnEmptyOneIsAccepted)
{
    reply("TInventar.getMotivoMov", Reply().table("result", kMotivoCols, {motivo(110, "M64", "CONSUMO", "S", 35)}));
    const QStringList cuentaCols{"CuentaId:S20", "NombreCuenta"};
    edit("acEditar", "M64", [&](CatalogEditorForm& ed) {
        // Loaded as an exit: the exits' groups, its group shown, no costing.
        EXPECT_EQ(groupShown(ed), QString::fromUtf8("Devolución en Compras"));
        EXPECT_FALSE(costShown(ed));
        struct Case {
            const char* typed;
            QList<QVariantList> found;
            const char* refusal;
            bool asked;
            const char* name = nullptr;   // the account's name shown after it, when it matters
        };
        const Case cases[] = {
            {"1435", {{"1435", "MERCANCIAS"}}, "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es "
                                               "una cuenta Auxiliar", false},
            {"1435.99", {}, "La cuenta especificada no es una cuenta válida", true},
            {"1435.05", {{"1435.05", "MERCANCIAS NO FABRICADAS"}}, "", true, "MERCANCIAS NO FABRICADAS"},
            // Taken away, the account takes its name along.
            {"", {}, "", false, ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            reply("TContable.getCuentaContable", Reply().table("result", cuentaCols, c.found));
            const int before = calls("TContable.getCuentaContable").size();
            EXPECT_EQ(typed(ed, "dbCuentaId", c.typed), QString::fromUtf8(c.refusal));
            EXPECT_EQ(calls("TContable.getCuentaContable").size() > before, c.asked);
            if (c.name)
                EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreCuenta")->AsString(), QString::fromUtf8(c.name));
        }
    });
    EXPECT_EQ(lastParams("TContable.getCuentaContable"), QStringList{"CuentaId=1435.05"});
    EXPECT_EQ(lastParams("TInventar.getMotivoMov"), QStringList{"MotivoId=110"});
}

TEST_F(TransactionEditor, ABlankFirstInTheAccountOpensTheChartOfAccountsAndItsChoiceIsChecked)
{
    picklists::install();
    picklists::reset();
    picklists::script(QStringLiteral("TfrmChartOfAccountsView"), {QStringLiteral("result=5105.10")});
    reply("TContable.getCuentaContable",
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"5105.10", "SUELDOS"}}));
    edit("acNuevo", "M64", [&](CatalogEditorForm& ed) {
        QWidget* combo = ed.control("dbCuentaId");
        fd::focus(combo);
        fd::typeText(combo, QStringLiteral(" "));
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")).size(), 1);
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmChartOfAccountsView")).value(0),
                  QStringList{"RETURN=SI"});
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CuentaId")->AsString(), QStringLiteral("5105.10"));
        fd::focus(ed.control("dbNombreMot"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName("NombreCuenta")->AsString(), QStringLiteral("SUELDOS"));
    });
    picklists::reset();
}

TEST_F(TransactionEditor, DeletingShowsTheTransactionOnADisabledPageAndSendsOperationTwo)
{
    reply("TInventar.getMotivoMov", Reply().table("result", kMotivoCols, {motivo(110, "M64", "CONSUMO", "S", 35)}));
    reply("TInventar.ActualizarMotivoMov",
          Reply().table("result", kMotivoCols, {motivo(110, "M64", "CONSUMO", "S", 35)}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCode(*list, "M64");
    const int rows = list->tbDatos()->RecordCount();
    catalog->onEditor("TfrmInventorySettingsTraE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QString::fromUtf8("Eliminar Transacción de Inventario?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TInventar.ActualizarMotivoMov").value(0).param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), rows - 1);
    EXPECT_FALSE(list->tbDatos()->Locate("CodigoMot", "M64"));
}

} // namespace
} // namespace inv
