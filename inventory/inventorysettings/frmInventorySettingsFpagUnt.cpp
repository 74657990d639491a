#include "inventory/inventorysettings/frmInventorySettingsFpagUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "inventory/inventorysettings/LedgerAccountsUnt.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace {

const CatalogListSpec kFpag{
    .formClass = "TfrmInventorySettingsFpag",
    .caption = "Formas de Pago",
    .editorClass = "TfrmInventorySettingsFPgE",
    .list = {.method = "getFormasPagoView"},
    .columns = {{.field = "CodigoPago", .caption = "Código"},
        {.field = "NombrePago", .caption = "Nombre Forma de Pago"}, {.field = "NombreCorto", .caption = "Nombre Corto"},
        // The list names eight scopes; "all documents" and the debit notes show blank.
        {.field = "Alcance",
            .caption = "Aplica para",
            .valueMap = {{"FV", "Factura de Venta"}, {"DV", "Devolución en Venta"}, {"FC", "Factura de Compra"},
                {"DC", "Devolución en Compra"}, {"RC", "Recibos de Caja"}, {"CE", "Comprobantes de Pago"},
                {"FS", "Recepción Consignación"}, {"DS", "Devolución Consignación"}}},
        {.field = "CuentaId", .caption = "Cuenta"},
        {.field = "NombreCuenta", .caption = "Nombre de la Cuenta Contable"},
        {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("FormaPagId", "FormaPagId", "0")},
    .keyFields = {"FormaPagId"},
    .resultName = "FormaPago",
    .gates = {{.rule = byOption("PAG"), .withheld = Act::All}},
    .excelName = "Formas_Pago",
    .pick = {.supported = true,
        .resultField = "CodigoPago",
        .hideColumns = {"NombreCuenta", "Descripcion"},
        .keepResults = true},
    .dataModule = makeInventorySettingsData,
};

const CatalogEditorSpec kFPgE{
    .formClass = "TfrmInventorySettingsFPgE",
    .caption = "Forma de Pago",
    .page = " Forma de Pago ",
    .dataModule = makeInventorySettingsData,
    .keys = {"FormaPagId"},
    .load = {.method = "getFormaPagoDet",
        .params = {ctx("FormaPagId")},
        .sides = {{"TipoFact", "tbTipoFact"}, {"GrupoPago", "tbGrupoPago"}}},
    .fields = {{.field = "CodigoPago", .label = "Código :", .kind = EditorKind::Upper},
        {.field = "NombreCorto", .label = "Nombre Corto :", .beside = true},
        {.field = "NombrePago", .label = "&Nombre :", .kind = EditorKind::Upper},
        {.field = "CuentaId",
            .label = "&Cuenta :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarCuenta",
            .nameField = "NombreCuenta",
            .upperCase = true},
        {.field = "IndCreBco", .label = "Conexión Datafono Credibanco", .kind = EditorKind::Check},
        {.field = "GrupoId",
            .label = "G&rupo :",
            .kind = EditorKind::ImageCombo,
            .source = {.dataset = "tbGrupoPago", .descFields = {"NombrePago"}, .valueField = "GrupoId"}},
        {.field = "CodigoISO",
            .label = "ISO :",
            .kind = EditorKind::ImageCombo,
            .items
            = {{"10", "Efectivo"}, {"49", "Tarjeta Débito"}, {"42", "Consiganción Bancaria"}, {"48", "Tarjeta Crédito"},
                {"47", "Transferencia Débito Bancaria"}, {"20", "Cheque"}, {"23", "Cheque bancario de gerencia"},
                {"71", "Bonos"}, {"72", "Vales"}, {"CR", "Crédito - Cartera"}, {"PA", "Anticipo"}, {"DS", "Descuento"}},
            .beside = true},
        {.field = "Alcance",
            .label = "A&plica para :",
            .kind = EditorKind::ImageCombo,
            .items = {{"", "Todos los Documentos"}, {"FV", "Factura de Venta"}, {"DV", "Devolución en Venta"},
                {"FC", "Factura de Compra"}, {"DC", "Devolución en Compras"}, {"RC", "Recibos de Caja"},
                {"CE", "Comprobantes de Pago"}, {"ND", "Notas Débito"}}},
        {.field = "CuentaOt",
            .label = "Cuenta Cruce :",
            .kind = EditorKind::Lookup,
            .lookup = "BuscarCuenta",
            .nameField = "NombreCtaCruce",
            .upperCase = true,
            .sheet = "tsOtros"},
        {.field = "TipoPagId",
            .label = "Pago en Salud :",
            .kind = EditorKind::ImageCombo,
            .items
            = {{"", "-- No Aplica --"}, {"1", "Cargo a Subsidio a la Oferta"}, {"2", "Cartera a nombre del Paciente"}},
            .sheet = "tsOtros"},
        {.field = "IndCuota",
            .label = "Manejo de Cuota y Número de cuotas",
            .kind = EditorKind::Check,
            .sheet = "tsOtros"},
        {.field = "IndCtlTerc",
            .label = "Permite Cruzar documentos de diferente Tercero",
            .kind = EditorKind::Check,
            .sheet = "tsOtros"},
        {.field = "IndDetDoc",
            .label = "Permite consultar detalle de documentos (Cartera)",
            .kind = EditorKind::Check,
            .sheet = "tsOtros"}},
    .sheets = {{.objectName = "tsOtros", .caption = "Otros Parámetros"}},
    .newDefaults = {{"Alcance", ""}, {"IndCtlTerc", "N"}, {"IndCuota", "N"}, {"IndDetDoc", "S"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigoPago", .message = "No se ha especificado el código para la forma de pago"},
        {.objectName = "dbNombrePago", .message = "No se ha especificado el Nombre para la forma de pago"},
        {.objectName = "dbCuentaId", .message = "No se ha especificado la Cuenta Contable para la forma de pago"}},
    // The account's own check is bound by the form (it also shows the boxes of its type).
    .checks = {LedgerAccounts::check("dbCuentaOt", "NombreCtaCruce")},
    .picks = {LedgerAccounts::pick("dbCuentaId"), LedgerAccounts::pick("dbCuentaOt")},
    .saveMethod = "ActualizarFormaPago",
    .saveParams = {{.src = SaveParam::Registro},
        {.src = SaveParam::Dataset, .name = "TipoFact", .dataset = "tbTipoFact"}, {.src = SaveParam::Op}},
    .resultName = "FormaPago",
};

} // namespace

TfrmInventorySettingsFPgE::TfrmInventorySettingsFPgE(QObject* AOwner) : CatalogEditorForm(kFPgE, AOwner) { }

void TfrmInventorySettingsFPgE::doCreateForm(StringList& AParams)
{
    if (getRecOperation(AParams) == rcAdd)
        AParams.setValue(QStringLiteral("FormaPagId"), QStringLiteral("0"));
    CatalogEditorForm::doCreateForm(AParams);
}

void TfrmInventorySettingsFPgE::afterBuild()
{
    // "Solo para :" goes below the scope, on the first page.
    auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout());
    clTipoFact = new CheckListBox(tsCaptura(), QStringLiteral("clTipoFact"));
    auto* label = new QLabel(QStringLiteral("Solo para :"), tsCaptura());
    label->setObjectName(QStringLiteral("lbTipoFact"));
    label->setBuddy(clTipoFact);
    const int row = grid ? grid->rowCount() : 0;
    if (grid) {
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(clTipoFact, row, 1, 1, -1);
    }

    // The account's type decides which of the two boxes it offers; the stored type stays.
    CodeCheck check = LedgerAccounts::check("dbCuentaId", "NombreCuenta");
    check.after = [this](TClientDataSet& reply, DataEditor&) {
        ShowByAccountType(FormHelpers::fieldInt(&reply, QStringLiteral("TipoCtaId")));
    };
    bindCodeCheck(*editor(QStringLiteral("dbCuentaId")), check, codeCheckEnv());
}

void TfrmInventorySettingsFPgE::afterLoad()
{
    RebuildTipos();
    TClientDataSet* rec = tbRegistro();
    FAlcanceTipos = FormHelpers::fieldText(rec, QStringLiteral("Alcance"));
    if (FOperacion() == rcAdd) {
        for (int i = 0; i < clTipoFact->count(); ++i)
            clTipoFact->setChecked(i, false);
    } else if (FOperacion() == rcMod && rec->Active() && !rec->IsEmpty()) {
        // An empty detail flag reads as allowed.
        if (TField* f = rec->FindField(QStringLiteral("IndDetDoc"))) {
            rec->Edit();
            if (f->AsString() != QLatin1String("N"))
                f->SetAsString(QStringLiteral("S"));
            rec->Post();
        }
    }
    // A deletion only confirms: the scope does not reload its document types.
    if (FOperacion() == rcAdd || FOperacion() == rcMod) {
        QPointer<TfrmInventorySettingsFPgE> self(this);
        editor(QStringLiteral("dbAlcance"))->OnChange = [self] {
            if (self)
                guarded([self] { self->AlcanceChange(); });
        };
    }
    ShowByAccountType(FormHelpers::fieldInt(rec, QStringLiteral("TipoCtaId")));
}

void TfrmInventorySettingsFPgE::AlcanceChange()
{
    if (FRestaurandoAlcance)
        return;
    DataEditor* alcance = editor(QStringLiteral("dbAlcance"));
    const QVariant chosen = alcance->editValue();
    const QString scope = chosen.isValid() ? chosen.toString() : QString();
    try {
        TTCPClientCall call(svrCont(), QStringLiteral("getTipoDocsPagoDet"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("FormaPagId"), int64_t(FFormaPagId()));
        call->AddParam(QStringLiteral("Alcance"), scope);
        // The new scope's document types only: a reply without them offers (and saves)
        // none, never those of the scope before.
        takeReplyRows(call.client(), tbTipoFact());
    } catch (...) {
        // The document types shown (and sent with the save) are still those of the scope
        // before: the scope goes back to it, so the two are never saved apart.
        FRestaurandoAlcance = true;
        const FormHelpers::ScopeExit done([this] { FRestaurandoAlcance = false; });
        alcance->setEditValue(FAlcanceTipos);
        TClientDataSet* rec = tbRegistro();
        if (TField* f = rec->FindField(QStringLiteral("Alcance")); f && f->AsString() != FAlcanceTipos) {
            if (rec->State() == dsBrowse)
                rec->Edit();
            f->SetAsString(FAlcanceTipos);
        }
        throw;
    }
    FAlcanceTipos = scope;
    RebuildTipos();
}

void TfrmInventorySettingsFPgE::RebuildTipos()
{
    clTipoFact->clear();
    TClientDataSet* tipos = tbTipoFact();
    if (!tipos->Active())
        return;
    for (tipos->First(); !tipos->Eof(); tipos->Next())
        clTipoFact->addItem(FormHelpers::fieldText(tipos, QStringLiteral("TipoDocId")) + QStringLiteral(" - ")
                + FormHelpers::fieldText(tipos, QStringLiteral("NombreTDoc")),
            FormHelpers::fieldText(tipos, QStringLiteral("TipoDocId")),
            FormHelpers::fieldText(tipos, QStringLiteral("IndAplica")) == QLatin1String("S"));
    tipos->First();
}

void TfrmInventorySettingsFPgE::beforeSave()
{
    TClientDataSet* tipos = tbTipoFact();
    if (!tipos->Active())
        return;
    int i = 0;
    for (tipos->First(); !tipos->Eof(); tipos->Next(), ++i) {
        tipos->Edit();
        tipos->FieldByName(QStringLiteral("IndAplica"))
            ->SetAsString(
                i < clTipoFact->count() && clTipoFact->Checked(i) ? QStringLiteral("S") : QStringLiteral("N"));
        tipos->Post();
    }
}

void TfrmInventorySettingsFPgE::ShowByAccountType(int ATipoCtaId)
{
    setFieldShown(QStringLiteral("IndCreBco"), ATipoCtaId == 2);
    setFieldShown(QStringLiteral("IndCuota"), ATipoCtaId == 3);
}

QUORLA_REGISTER_CATALOG_LIST(kFpag);
QUORLA_REGISTER_FORM(TfrmInventorySettingsFPgE);
