// Payment forms: the list with its scope texts, rights and pick list; the editor's
// record and groups, the document types of the chosen scope, the boxes shown by the
// account's type, the account checks and the save with the ticked document types.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

namespace inv {
namespace {

const QStringList kPagoCols{"FormaPagId:I", "CodigoPago:S10", "NombrePago", "NombreCorto", "CuentaId:S20",
    "NombreCuenta", "TipoCtaId:I", "GrupoId:I", "CodigoISO:S5", "IndCreBco:S1", "Alcance:S5", "CuentaOt:S20",
    "NombreCtaCruce", "TipoPagId:I", "IndCuota:S1", "IndCtlTerc:S1", "IndDetDoc:S1", "Descripcion"};
const QStringList kTipoCols{"TipoDocId:S5", "NombreTDoc", "IndAplica:S1"};
const QStringList kCuentaCols{"CuentaId:S20", "NombreCuenta", "TipoCtaId:I"};

QVariantList pago(
    int id, const char* code, const char* name, const char* alcance, int tipoCta = 1, const char* detDoc = "S")
{
    return {id, code, name, "", "1105.05", "CAJA GENERAL", tipoCta, 2, "10", "N", alcance, "", "", 0, "N", "N", detDoc,
        "DESCRIPCION"};
}

class PaymentForms : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        reply("TInventar.getFormasPagoView",
            Reply().table("result", kPagoCols,
                {pago(1, "EF", "EFECTIVO", ""), pago(2, "TC", "TARJETA", "FV", 2), pago(3, "CR", "CREDITO", "ND", 3),
                    pago(4, "CO", "CONSIGNACION", "FS")}));
        record(pago(2, "TC", "TARJETA", "FV", 2, ""), {{"01", "FACTURA POS", "S"}, {"02", "FACTURA ELECTRONICA", "N"}});
        reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {}));
    }

    void record(const QVariantList& row, const QList<QVariantList>& tipos)
    {
        reply("TInventar.getFormaPagoDet",
            Reply()
                .table("result", kPagoCols, {row})
                .table("TipoFact", kTipoCols, tipos)
                .table("GrupoPago", {"GrupoId:I", "NombrePago"}, {{1, "CONTADO"}, {2, "TARJETAS"}}));
    }

    CatalogEditorForm* openEditor(int op, int id = 2)
    {
        return catalog->openEditor(QStringLiteral("TfrmInventorySettingsFPgE"),
            {QStringLiteral("Operacion=%1").arg(op), QStringLiteral("FormaPagId=%1").arg(id)});
    }
    // "Solo para :".
    static CheckListBox& tipos(CatalogEditorForm& ed)
    {
        return *fd::find<CheckListBox>(&ed, QStringLiteral("clTipoFact"));
    }

    static QStringList checkList(CatalogEditorForm& ed)
    {
        QStringList items;
        for (int i = 0; i < tipos(ed).count(); ++i)
            items << tipos(ed).item(i)->text() + (tipos(ed).Checked(i) ? QStringLiteral(" [x]") : QString());
        return items;
    }
    // Shown on its page (the page itself may be behind another).
    static bool shown(CatalogEditorForm& ed, const char* name) { return !ed.control(QLatin1String(name))->isHidden(); }
};

TEST_F(PaymentForms, TheListNamesEightScopesAndAsksTheRightOfPaymentForms)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    struct Case {
        const char* version;
        const char* grants;
        const char* program;
        bool allowed;
    };
    for (const Case& c : {Case{"3.0", "RUN=S,MOD=S,PAG=N", "INVENTORYSETTINGS.BPL", false},
             Case{"3.0", "RUN=S,MOD=N,PAG=S", "INVENTORYSETTINGS.BPL", true},
             Case{"4.0", "RUN=S,MOD=S", "INVENTORYSETTINGSPAG", true},
             Case{"4.1", "RUN=S,MOD=N,PAG=S", "INVENTORYSETTINGSPAG", false}}) {
        SCOPED_TRACE(std::string(c.version) + " " + c.grants);
        QStringList asked;
        CatalogListForm* list
            = openWithRights(clock, c.version, c.grants, QStringLiteral("TfrmInventorySettingsFpag"), {}, asked);
        ASSERT_TRUE(list);
        EXPECT_EQ(asked, QStringList{QString::fromLatin1(c.program)});
        for (const char* action : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, action), c.allowed) << action;
        catalog->close(list);
    }

    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsFpag"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Formas de Pago"));
    EXPECT_EQ(shownCaptions(*list),
        (QStringList{"Código", "Nombre Forma de Pago", "Nombre Corto", "Aplica para", "Cuenta",
            "Nombre de la Cuenta Contable", "Descripción"}));
    // The server's order is kept; all documents and the debit notes show no scope.
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoPago"), (QStringList{"EF", "TC", "CR", "CO"}));
    GridColumn* scope = list->tvDatos->columnByField(QStringLiteral("Alcance"));
    QStringList texts;
    for (int row = 0; row < 4; ++row)
        texts << list->tvDatos->cellText(row, scope);
    EXPECT_EQ(texts, (QStringList{"", "Factura de Venta", "", "Recepción Consignación"}));
}

TEST_F(PaymentForms, AsAPickListItReturnsTheCodeWithoutTheAccountsName)
{
    bool finished = false;
    QStringList results;
    QStringList captions;
    EXPECT_EQ(pick(
                  QStringLiteral("TfrmInventorySettingsFpag"), {},
                  [&](CatalogListForm& list) {
                      captions = shownCaptions(list);
                      ASSERT_TRUE(list.tbDatos()->Locate("CodigoPago", "CR"));
                      list.tvDatos->focusRecNo(list.tbDatos()->RecNo());
                      fd::focus(list.tvDatos);
                      fd::pressKey(list.tvDatos, Qt::Key_Tab);
                  },
                  finished, results),
        mrOk);
    EXPECT_EQ(captions, (QStringList{"Código", "Nombre Forma de Pago", "Nombre Corto", "Aplica para", "Cuenta"}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=CR"});
}

TEST_F(PaymentForms, ANewPaymentFormStartsForAllDocumentsAndTheScopeLoadsItsDocumentTypes)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsFpag"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("FormaPagId", 3));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    record(pago(0, "", "", "", 0, ""), {{"01", "FACTURA POS", "S"}});
    reply("TInventar.getTipoDocsPagoDet",
        Reply().table("result", kTipoCols, {{"01", "FACTURA POS", "N"}, {"05", "FACTURA MOSTRADOR", "S"}}));
    catalog->onEditor("TfrmInventorySettingsFPgE", [&](CatalogEditorForm& ed) {
        // Asked with the id 0, whatever row the list stood on.
        EXPECT_EQ(lastParams("TInventar.getFormaPagoDet"), QStringList{"FormaPagId=0"});
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_EQ(rec->FieldByName("Alcance")->AsString(), QString());
        EXPECT_EQ(rec->FieldByName("IndCtlTerc")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(rec->FieldByName("IndCuota")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(rec->FieldByName("IndDetDoc")->AsString(), QStringLiteral("S"));
        EXPECT_EQ(checkList(ed), QStringList{"01 - FACTURA POS"});
        EXPECT_EQ(catalog->items(ed, "dbGrupoId"), (QStringList{"1=CONTADO", "2=TARJETAS"}));
        EXPECT_EQ(catalog->items(ed, "dbCodigoISO").size(), 12);
        EXPECT_EQ(catalog->items(ed, "dbTipoPagId"),
            (QStringList{"=-- No Aplica --", "1=Cargo a Subsidio a la Oferta", "2=Cartera a nombre del Paciente"}));

        catalog->choose(ed, "dbAlcance", "FV");
        EXPECT_EQ(lastParams("TInventar.getTipoDocsPagoDet"), (QStringList{"FormaPagId=0", "Alcance=FV"}));
        EXPECT_EQ(checkList(ed), (QStringList{"01 - FACTURA POS", "05 - FACTURA MOSTRADOR [x]"}));
        tipos(ed).setChecked(0, true);
        tipos(ed).setChecked(1, false);

        EXPECT_EQ(acceptAsFilled(ed, {{"dbCodigoPago", "bono"}, {"dbNombrePago", "bonos regalo"}}),
            (QStringList{"No se ha especificado el código para la forma de pago",
                "No se ha especificado el Nombre para la forma de pago",
                "No se ha especificado la Cuenta Contable para la forma de pago"}));
        EXPECT_TRUE(calls("TInventar.ActualizarFormaPago").isEmpty());
        reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"1105.10", "BONOS", 1}}));
        catalog->type(ed, "dbCuentaId", "1105.10");
        reply("TInventar.ActualizarFormaPago",
            Reply().table("result", kPagoCols, {pago(9, "BONO", "BONOS REGALO", "FV")}));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmInventorySettingsFPgE"), (QStringList{"Operacion=0", "FormaPagId=3"}));

    const StandInRequest sent = calls("TInventar.ActualizarFormaPago").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "TipoFact", "Operacion"}));
    EXPECT_EQ(sent.param("Operacion"), QStringLiteral("0"));
    const QVariantMap rec = savedRecord("TInventar.ActualizarFormaPago");
    EXPECT_EQ(rec.value("CodigoPago").toString(), QStringLiteral("BONO"));
    EXPECT_EQ(rec.value("NombrePago").toString(), QStringLiteral("BONOS REGALO"));
    EXPECT_EQ(rec.value("Alcance").toString(), QStringLiteral("FV"));
    EXPECT_EQ(rec.value("NombreCuenta").toString(), QStringLiteral("BONOS"));
    QStringList aplica;
    for (const QVariantMap& row : fd::tableRows(sent.param(QStringLiteral("TipoFact"))))
        aplica << row.value("TipoDocId").toString() + "=" + row.value("IndAplica").toString();
    EXPECT_EQ(aplica, (QStringList{"01=S", "05=N"}));
    EXPECT_EQ(results("TfrmInventorySettingsFPgE"), (QStringList{"FormaPago", "Operacion=0"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoPago"), (QStringList{"EF", "TC", "CR", "CO", "BONO"}));
}

TEST_F(PaymentForms, TheAccountsTypeShowsTheCardTerminalOrTheInstallmentsBox)
{
    struct Case {
        int tipoCta;
        bool terminal;
        bool cuotas;
    };
    for (const Case& c : {Case{2, true, false}, Case{3, false, true}, Case{1, false, false}}) {
        SCOPED_TRACE(c.tipoCta);
        record(pago(2, "TC", "TARJETA", "FV", c.tipoCta), {});
        CatalogEditorForm* ed = openEditor(1);
        ASSERT_TRUE(ed);
        EXPECT_EQ(shown(*ed, "dbIndCreBco"), c.terminal);
        EXPECT_EQ(shown(*ed, "dbIndCuota"), c.cuotas);
        catalog->close(ed);
    }
    // Another account changes the boxes, not the stored type.
    record(pago(2, "TC", "TARJETA", "FV", 2), {});
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"1305.05", "CLIENTES", 3}}));
    EXPECT_EQ(typed(*ed, "dbCuentaId", "1305.05"), QString());
    EXPECT_FALSE(shown(*ed, "dbIndCreBco"));
    EXPECT_TRUE(shown(*ed, "dbIndCuota"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCuenta")->AsString(), QStringLiteral("CLIENTES"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("TipoCtaId")->AsInteger(), 2);
}

TEST_F(PaymentForms, BothAccountsMustBeAuxiliaryAndKnown)
{
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    for (const char* combo : {"dbCuentaId", "dbCuentaOt"}) {
        SCOPED_TRACE(combo);
        const qsizetype before = calls("TContable.getCuentaContable").size();
        EXPECT_EQ(typed(*ed, combo, "1105"),
            QStringLiteral(
                "Solo se permite especificar cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
        EXPECT_EQ(calls("TContable.getCuentaContable").size(), before);
        EXPECT_EQ(typed(*ed, combo, "1105.99"), QStringLiteral("La cuenta especificada no es una cuenta válida"));
        EXPECT_EQ(lastParams("TContable.getCuentaContable"), QStringList{"CuentaId=1105.99"});
    }
    reply("TContable.getCuentaContable", Reply().table("result", kCuentaCols, {{"2805.05", "ANTICIPOS", 1}}));
    EXPECT_EQ(typed(*ed, "dbCuentaOt", "2805.05"), QString());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCtaCruce")->AsString(), QStringLiteral("ANTICIPOS"));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCuenta")->AsString(), QStringLiteral("CAJA GENERAL"));
    server.on("TContable.getCuentaContable", StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(typed(*ed, "dbCuentaId", "1105.07").contains(QStringLiteral("Sin conexión")));
}

TEST_F(PaymentForms, AnOffsettingAccountTakenAwayIsSavedWithoutTheNameItHad)
{
    QVariantList row = pago(2, "TC", "TARJETA", "FV", 2);
    row[11] = "2805.05";
    row[12] = "ANTICIPOS";
    record(row, {});
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    EXPECT_EQ(typed(*ed, "dbCuentaOt", ""), QString());
    EXPECT_TRUE(calls("TContable.getCuentaContable").isEmpty());
    EXPECT_EQ(ed->tbRegistro()->FieldByName("NombreCtaCruce")->AsString(), QString());
    reply("TInventar.ActualizarFormaPago", Reply().table("result", kPagoCols, {pago(2, "TC", "TARJETA", "FV", 2)}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    const QVariantMap saved = savedRecord("TInventar.ActualizarFormaPago");
    EXPECT_EQ(saved.value("CuentaOt").toString(), QString());
    EXPECT_EQ(saved.value("NombreCtaCruce").toString(), QString());
    EXPECT_EQ(saved.value("NombreCuenta").toString(), QStringLiteral("CAJA GENERAL"));
}

TEST_F(PaymentForms, EditingKeepsTheTicksAndReadsAnEmptyDetailFlagAsAllowed)
{
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TInventar.getFormaPagoDet"), QStringList{"FormaPagId=2"});
    EXPECT_EQ(ed->tbRegistro()->FieldByName("IndDetDoc")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(checkList(*ed), (QStringList{"01 - FACTURA POS [x]", "02 - FACTURA ELECTRONICA"}));
    tipos(*ed).setChecked(1, true);
    reply("TInventar.ActualizarFormaPago", Reply().table("result", kPagoCols, {pago(2, "TC", "TARJETA", "FV", 2)}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    QStringList aplica;
    for (const QVariantMap& row :
        fd::tableRows(calls("TInventar.ActualizarFormaPago").value(0).param(QStringLiteral("TipoFact"))))
        aplica << row.value("IndAplica").toString();
    EXPECT_EQ(aplica, (QStringList{"S", "S"}));
    EXPECT_EQ(calls("TInventar.ActualizarFormaPago").value(0).param("Operacion"), QStringLiteral("1"));
}

TEST_F(PaymentForms, AScopeWhoseDocumentTypesCannotBeReadGoesBackToTheScopeOfTheTypesShown)
{
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    server.on("TInventar.getTipoDocsPagoDet", StandInReply::exception(QStringLiteral("Sin conexión")));
    catalog->choose(*ed, "dbAlcance", "RC");
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Sin conexión")));
    // The document types shown are still those of sales invoices: so is the scope.
    EXPECT_EQ(checkList(*ed), (QStringList{"01 - FACTURA POS [x]", "02 - FACTURA ELECTRONICA"}));
    EXPECT_EQ(ed->tbRegistro()->FieldByName("Alcance")->AsString(), QStringLiteral("FV"));
    EXPECT_EQ(qobject_cast<ImageComboBox*>(ed->control("dbAlcance"))->editValue().toString(), QStringLiteral("FV"));
    reply("TInventar.ActualizarFormaPago", Reply().table("result", kPagoCols, {pago(2, "TC", "TARJETA", "FV", 2)}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(savedRecord("TInventar.ActualizarFormaPago").value("Alcance").toString(), QStringLiteral("FV"));
    EXPECT_EQ(calls("TInventar.getTipoDocsPagoDet").size(), 1);
}

// A scope whose reply names no document types offers none and saves none: never the
// ticks of the scope before under the new one.
TEST_F(PaymentForms, AScopeWithoutDocumentTypesInItsReplyOffersAndSavesNone)
{
    CatalogEditorForm* ed = openEditor(1);
    ASSERT_TRUE(ed);
    ASSERT_EQ(checkList(*ed), (QStringList{"01 - FACTURA POS [x]", "02 - FACTURA ELECTRONICA"}));
    reply("TInventar.getTipoDocsPagoDet", Reply().value("result", QVariant()));
    catalog->choose(*ed, "dbAlcance", "RC");
    EXPECT_EQ(lastParams("TInventar.getTipoDocsPagoDet"), (QStringList{"FormaPagId=2", "Alcance=RC"}));
    EXPECT_EQ(checkList(*ed), QStringList());
    reply("TInventar.ActualizarFormaPago", Reply().table("result", kPagoCols, {pago(2, "TC", "TARJETA", "RC", 2)}));
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(savedRecord("TInventar.ActualizarFormaPago").value("Alcance").toString(), QStringLiteral("RC"));
    EXPECT_TRUE(fd::tableRows(calls("TInventar.ActualizarFormaPago").value(0).param(QStringLiteral("TipoFact"))).isEmpty());
}

TEST_F(PaymentForms, DeletingOnlyConfirmsTheFirstPageAndSendsOperationTwo)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmInventorySettingsFpag"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate("FormaPagId", 2));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    reply("TInventar.ActualizarFormaPago", Reply().table("result", kPagoCols, {pago(2, "TC", "TARJETA", "FV", 2)}));
    catalog->onEditor("TfrmInventorySettingsFPgE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Forma de Pago?"));
        EXPECT_FALSE(ed.control("dbCodigoPago")->isEnabled());
        EXPECT_FALSE(ed.control("dbAlcance")->isEnabled());
        EXPECT_TRUE(ed.control("dbIndCtlTerc")->isEnabled());
        // The scope does not reload its document types here.
        catalog->choose(ed, "dbAlcance", "RC");
        EXPECT_TRUE(calls("TInventar.getTipoDocsPagoDet").isEmpty());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TInventar.ActualizarFormaPago").value(0).param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoPago"), (QStringList{"EF", "CR", "CO"}));
}

} // namespace
} // namespace inv
