#include "inventory/inventorysettings/frmInventorySettingsTImEUnt.h"

#include "inventory/inventorysettings/LedgerAccountsUnt.h"
#include "inventory/inventorysettings/TaxTypesUnt.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace {

FieldSpec cuentaField(const char* AField, const char* ANameField)
{
    return FieldSpec{.field = QLatin1String(AField),
                     .label = QStringLiteral(" :"),
                     .kind = EditorKind::Lookup,
                     .lookup = QStringLiteral("BuscarCuenta"),
                     .nameField = QLatin1String(ANameField)};
}

const CatalogEditorSpec kTImE{
    .formClass = "TfrmInventorySettingsTImE",
    .caption = "Tarifa I.V.A.",
    .page = " Tarifa I.V.A. ",
    .dataModule = makeInventorySettingsData,
    .keys = {"TipoImpto", "TarifaId"},
    .load = {.method = "getTarifaImpuesto", .params = {ctx("TarifaId")}},
    .fields = {{.field = "CodigoTar", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "TasaImpto", .label = "&Tarifa (%) :", .kind = EditorKind::Calc, .format = "#,##0.00## %",
                .beside = true},
               {.field = "Excluido", .kind = EditorKind::ImageCombo, .items = {{"N", "Exento"}, {"S", "Excluido"}},
                .beside = true},
               {.field = "NombreTarf", .label = "&Nombre :"},
               cuentaField("CuentaVta", "NombreCtaVta"),
               cuentaField("CuentaDev", "NombreCtaDev"),
               cuentaField("CuentaCom", "NombreCtaCom"),
               cuentaField("CuentaCDev", "NombreCtaCDev"),
               cuentaField("CuentaCRet", "NombreCtaCRet")},
    .newDefaults = {{"TipoImpto", NewDefault::Key}},
    .required = {{.objectName = "dbCodigoTar", .message = "No se ha especificado el Código para la Tarifa de Impuesto"},
                 {.objectName = "dbCuentaVta",
                  .message = "No se ha especificado una cuenta contable. Este dato es requerido"}},
    .checks = {LedgerAccounts::check("dbCuentaVta", "NombreCtaVta"),
               LedgerAccounts::check("dbCuentaDev", "NombreCtaDev"),
               LedgerAccounts::check("dbCuentaCom", "NombreCtaCom"),
               LedgerAccounts::check("dbCuentaCDev", "NombreCtaCDev"),
               LedgerAccounts::check("dbCuentaCRet", "NombreCtaCRet")},
    .picks = {LedgerAccounts::pick("dbCuentaVta"), LedgerAccounts::pick("dbCuentaDev"), LedgerAccounts::pick("dbCuentaCom"),
              LedgerAccounts::pick("dbCuentaCDev"), LedgerAccounts::pick("dbCuentaCRet")},
    .saveMethod = "ActualizarTarifaImpuesto",
    .resultName = "TipoImpto",
};

void setLabel(QWidget* form, const QString& name, const QString& text)
{
    if (auto* l = form->findChild<QLabel*>(name))
        l->setText(text);
}

} // namespace

TfrmInventorySettingsTImE::TfrmInventorySettingsTImE(QObject* AOwner) : CatalogEditorForm(kTImE, AOwner) {}

void TfrmInventorySettingsTImE::afterBuild()
{
    // The account combos carry the number of their posting (sales, sales returns,
    // purchases, purchase returns, the further account).
    const std::pair<const char*, int> tags[] = {
        {"dbCuentaVta", 1}, {"dbCuentaDev", 2}, {"dbCuentaCom", 4}, {"dbCuentaCDev", 5}, {"dbCuentaCRet", 6}};
    for (const auto& [name, tag] : tags)
        if (DataEditor* ed = editor(QLatin1String(name)))
            ed->setTag(tag);
    if (auto* rate = qobject_cast<CalcEdit*>(control(QStringLiteral("dbTasaImpto"))))
        rate->OnChange = [this, rate] { updateExcluido(rate->Value()); };
    if (QWidget* w = control(QStringLiteral("dbExcluido")))
        w->setVisible(false);
}

void TfrmInventorySettingsTImE::afterLoad()
{
    const int tipo = FTipoImpto();
    const QString w = TaxTypes::word(tipo);
    setCaption(QStringLiteral("Tarifa ") + w);
    tsCaptura()->setCaption(QStringLiteral("Tarifa ") + w);
    // A deletion says so in its title, whatever the type.
    if (FOperacion() == rcDel)
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
    setLabel(this, QStringLiteral("lbCuentaVta"), w + QStringLiteral(" Ventas :"));
    setLabel(this, QStringLiteral("lbCuentaDev"), w + QStringLiteral(" Devolución :"));
    setLabel(this, QStringLiteral("lbCuentaCom"), w + QStringLiteral(" Compras :"));
    setLabel(this, QStringLiteral("lbCuentaCDev"), w + QStringLiteral(" Devolución :"));

    const bool fifth = tipo == TaxTypes::kReteIca || tipo == TaxTypes::kReteIva;
    for (const char* name : {"lbCuentaCRet", "dbCuentaCRet", "dbNombreCtaCRet"})
        if (QWidget* c = findChild<QWidget*>(QLatin1String(name)))
            c->setVisible(fifth);
    setLabel(this, QStringLiteral("lbCuentaCRet"),
             tipo == TaxTypes::kReteIca ? QStringLiteral("Autoretención :") : QStringLiteral("IVA Simplificado :"));

    if (tipo == TaxTypes::kBebidas) {
        if (auto* l = findChild<QLabel*>(QStringLiteral("lbTasaImpto"))) {
            l->setText(QStringLiteral("Tarifa :"));
            l->setIndent(20);
        }
        if (auto* rate = qobject_cast<CalcEdit*>(control(QStringLiteral("dbTasaImpto"))))
            rate->setDisplayFormat(QStringLiteral("##0"));
    }

    // Every rate leaves with "S" or "N" in Excluido.
    TClientDataSet* rec = tbRegistro();
    if (rec->Active() && !rec->IsEmpty())
        if (TField* f = rec->FindField(QStringLiteral("Excluido"))) {
            rec->Edit();
            if (f->AsString() != QLatin1String("S"))
                f->SetAsString(QStringLiteral("N"));
            rec->Post();
        }
    TField* rate = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("TasaImpto")) : nullptr;
    updateExcluido(rate ? rate->AsFloat() : 0);
}

void TfrmInventorySettingsTImE::updateExcluido(double ATasa)
{
    if (QWidget* combo = control(QStringLiteral("dbExcluido")))
        combo->setVisible(FTipoImpto() == TaxTypes::kIva && ATasa == 0);
}

QUORLA_REGISTER_FORM(TfrmInventorySettingsTImE);
