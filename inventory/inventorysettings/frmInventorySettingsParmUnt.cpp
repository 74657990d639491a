// "Parámetros Inventarios / Facturación": the company's one record of inventory and
// invoicing parameters (classification trees, taxes and costs of purchases, price
// controls, rounding of quantities, mail accounts), with three groups of settings
// packed as name=value lines: the mail credentials (kept, not shown), the production
// advances and the online store. The packed values are edited in a one-row dataset of
// the form and packed again on every Accept; the synchronisation dates travel beside
// the record.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CompanyRecordDialog.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/inventorysettings/dmInventorySettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The host the mail notifications use when the company named none.
const QString kDefaultMailHost = QStringLiteral("smtp.gmail.com");

// The mail values, in the order they are written back.
const QStringList kMailKeys{"FromName", "UserName", "Password", "Host", "Port", "SSL"};

// The four synchronisations: the store key of the check box, and the date sent beside the record.
struct Sync {
    const char* key;
    const char* date;
    const char* caption;
};
constexpr Sync kSyncs[] = {{"ActProductos", "FecActProductos", "Actualizar Productos"},
                           {"ActExistencias", "FecActExistencias", "Actualizar Existencias"},
                           {"ActPrecios", "FecActPrecios", "Actualizar Precios"},
                           {"ActPedidos", "FecActPedidos", "Actualizar Pedidos"}};

const QString kPacked = QStringLiteral("tbPaquete");

FieldSpec check(const char* AField, const char* ALabel)
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Check};
}

FieldSpec note(const char* AObject, const char* AText, const char* ASheet = "")
{
    return {.objectName = QLatin1String(AObject), .kind = EditorKind::Display, .text = QString::fromUtf8(AText),
            .sheet = QLatin1String(ASheet)};
}

// An editor of a packed value (not bound to the record).
FieldSpec packed(FieldSpec AField, const char* ASheet)
{
    AField.dataset = kPacked;
    AField.sheet = QLatin1String(ASheet);
    return AField;
}

FieldSpec lookup(const char* AField, const char* ALabel, const char* ABinding, const char* AName)
{
    FieldSpec f{.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Lookup,
                .lookup = QLatin1String(ABinding), .nameField = QLatin1String(AName), .upperCase = true};
    if (f.lookup == QStringLiteral("BuscarTipoDoc"))
        f.lookupParams = {{"Alcance", constant("")}};
    return f;
}

SpecList<FieldSpec> fields()
{
    QList<FieldSpec> out{
        note("lbConceptos", "Especifique los conceptos por los cuales se permite clasificar un producto o servicio "
                            "(Máximo 4 conceptos)"),
        {.field = "CodClasif1", .label = "Concepto Clasific. 1 :"},
        {.field = "CodClasif4", .label = "Concepto Clasific. 4 :", .beside = true},
        {.field = "CodClasif2", .label = "Concepto Clasific. 2 :"},
        {.field = "CodClasif5", .label = "Concepto Clasific. 5 :", .beside = true},
        {.field = "CodClasif3", .label = "Concepto Clasific. 3 :"},
        check("PreciosIVA", "Listas de Precios con I.V.A. Incluido"),
        check("IVACosto", "I.V.A. en compras como mayor valor del Costo"),
        check("ImpConCosto", "Imp. Consumo en compras como mayor valor del Costo"),
        check("IndPrecioVta", "Actualizar precios de venta al registrar Compra"),
        check("CtlKardex", "Permitir saldos de inventario negativo"),
        check("IndPrecioDec", "Permitir precios por fración (Pizza)"),
        check("IndBarras", "Generar Cód. barras al momento de la compra para Talla-Color"),
        note("lbRedondeo", "Especifique el redondeo a Aplicar a CANTIDAD en movimientos de inventario (Compras, ventas, "
                           "notas, etc)"),
        {.field = "Decimales", .label = "Redondear a :", .kind = EditorKind::Calc, .format = "0.0000",
         .unit = "0.01 - Dos Decimales,  1 - Sin Decimales,  10 - Decenas,  etc."},
        {.field = "SoftFEXML", .label = "Software FE Compras :", .kind = EditorKind::ImageCombo,
         .source = {.dataset = "tbSoftware", .descFields = {"SoftFENom"}, .valueField = "SoftFENom"}},
        {.field = "CtlCostoVta", .label = "Precio Venta :", .kind = EditorKind::ImageCombo,
         .items = {{"N", "No Aplicar Restricción"},
                   {"S", "No permitir Facturar por debajo del Costo"},
                   {"M", "No permitir Facturar por debajo del Precio Mínimo"}},
         .sheet = "tsFacturacion"},
        note("lbCorreos", "Cuentas de Correos para envío de : ", "tsFacturacion"),
        {.field = "CorreoId", .label = "Facturación Electrónica :", .kind = EditorKind::ImageCombo,
         .source = {.dataset = "tbCorreos", .descFields = {"Codigo"}, .valueField = "CorreoId"}, .sheet = "tsFacturacion"},
        {.field = "CorreoCt", .label = "Pedido / Cotización :", .kind = EditorKind::ImageCombo,
         .source = {.dataset = "tbCorreos", .descFields = {"Codigo"}, .valueField = "CorreoId"}, .sheet = "tsFacturacion"},
        note("lbProduccion", "Datos para configurar cuentas por pagar en Avances de producción : ", "tsProduccion"),
        packed(lookup("TipoDocIdCxp", "Tipo de Documento :", "BuscarTipoDoc", "NombreTDocCxp"), "tsProduccion"),
        packed(lookup("CuentaAvance", "Cuenta por pagar :", "BuscarCuenta", "NombreCuentaAvance"), "tsProduccion"),
        packed(lookup("CuentaCruce", "Cuenta del Costo :", "BuscarCuenta", "NombreCuentaCruce"), "tsProduccion"),
        note("lbTienda", "Datos para configurar Información de la Tienda Virtual", "tsTienda"),
        packed({.field = "TiendaVirtual", .label = "Tienda Virtual :", .kind = EditorKind::ImageCombo,
                .items = {{"0", "Ninguno"}, {"1", "Woocomerce"}, {"2", "Shopify"}, {"3", "Yuju"}}},
               "tsTienda"),
        packed({.field = "URLTienda", .label = "URL Tienda :"}, "tsTienda"),
        packed({.field = "Token", .label = "Token :"}, "tsTienda"),
        packed({.field = "Password", .label = "Password :"}, "tsTienda"),
        packed(lookup("TipoDocFV", "Tipo de Documento :", "BuscarTipoDoc", "NombreTDocFV"), "tsTienda"),
        packed(lookup("CodigoBod", "Bodega :", "BuscarBodega", "NombreBod"), "tsTienda"),
        packed({.field = "BodegaShop", .label = "Bodega Tienda :"}, "tsTienda"),
        packed({.field = "PrecioId", .label = "Lista de Precios :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbPrecio", .descFields = {"NombreLst"}, .valueField = "PrecioId"}},
               "tsTienda")};
    for (const Sync& s : kSyncs) {
        out.append(packed(check(s.key, s.caption), "tsTienda"));
        out.append(packed({.field = QLatin1String(s.date), .label = "Desde :", .kind = EditorKind::DateTime, .beside = true},
                          "tsTienda"));
    }
    return SpecList<FieldSpec>(out);
}

const CatalogEditorSpec kParm{
    .formClass = "TfrmInventorySettingsParm",
    .caption = "Parámetros Inventarios / Facturación",
    .page = " Inventarios  ",
    .dataModule = makeInventorySettingsData,
    .load = {.method = "getParamsEmpresaFE",
             .target = "tbDatos",
             .sides = {{"SoftwareFE", "tbSoftware"}, {"Correos", "tbCorreos"}, {"Precios", "tbPrecio"}}},
    .fields = fields(),
    .sheets = {{.objectName = "tsFacturacion", .caption = " Facturación "},
               {.objectName = "tsProduccion", .caption = " Producción "},
               {.objectName = "tsTienda", .caption = " Tienda Virtual "}},
    .saveMethod = "ActualizarParamsEmpresa",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Registro",
};

// The checks of the packed editors write into the packed row, not the record.
CodeCheck documentType(const char* AObject, const char* AName)
{
    CodeCheck c = documentTypeCheck(QLatin1String(AObject),
                                    {.notFound = QStringLiteral("El tipo de documento especificado no es válido")});
    c.assign = {{QLatin1String(AName), QStringLiteral("NombreTDoc")}};
    // Taken away, the code no longer shows the name of the one it had.
    c.emptiedClears = {QLatin1String(AName)};
    return c;
}

CodeCheck account(const char* AObject, const char* AName)
{
    CodeCheck c = accountCheck(QLatin1String(AObject));
    c.assign = {{QLatin1String(AName), QStringLiteral("NombreCuenta")}};
    // Taken away, the code no longer shows the name of the one it had.
    c.emptiedClears = {QLatin1String(AName)};
    return c;
}

// The store's warehouse goes by its id: emptied or changed, the id is 0 until a known code brings one.
CodeCheck storeWarehouse()
{
    CodeCheck c = warehouseCheck(QStringLiteral("dbCodigoBod"), QString::fromUtf8("La Bodega especificada no es válida"));
    c.preClear = {QStringLiteral("BodegaId")};
    c.clearWhenEmpty = true;
    c.clearToZero = true;
    c.assign = {{QStringLiteral("BodegaId"), QStringLiteral("BodegaId")}, {QStringLiteral("NombreBod"), QStringLiteral("NombreBod")}};
    return c;
}

class TfrmInventorySettingsParm : public CompanyRecordDialog {
public:
    explicit TfrmInventorySettingsParm(QObject* AOwner = nullptr) : CompanyRecordDialog(kParm, AOwner) {}

protected:
    void afterBuild() override
    {
        CompanyRecordDialog::afterBuild();
        for (const char* name : {"dbToken", "dbPassword"})
            if (auto* ed = qobject_cast<QLineEdit*>(control(QString::fromLatin1(name))))
                ed->setEchoMode(QLineEdit::Password);
        CodeCheckEnv env = codeCheckEnv();
        env.record = dataset(kPacked);
        for (const CodeCheck& c : {documentType("dbTipoDocIdCxp", "NombreTDocCxp"), documentType("dbTipoDocFV", "NombreTDocFV"),
                                   account("dbCuentaAvance", "NombreCuentaAvance"), account("dbCuentaCruce", "NombreCuentaCruce"),
                                   storeWarehouse()})
            bindCodeCheck(*DataEditor::of(requireControl(c.objectName)), c, env);
        sheet(QStringLiteral("tsProduccion"))->setTabVisible(productionShown());
        pcCaptura()->setActivePage(tsCaptura());
        // Accept sends the dates beside the record: the dialog's own save.
        disconnect(btAceptar(), &QPushButton::clicked, nullptr, nullptr);
        connect(btAceptar(), &QPushButton::clicked, this, guardedSlot([this](bool) { acGuardarExecute(); }));
    }

    QList<TFieldDef> ownFields() const override
    {
        QList<TFieldDef> out;
        for (const char* name : {"CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5", "PreciosIVA", "IVACosto",
                                 "ImpConCosto", "IndPrecioVta", "CtlKardex", "IndPrecioDec", "IndBarras", "SoftFEXML",
                                 "CtlCostoVta", "MailParams", "ProdParams", "Shopify"})
            out.append(TFieldDef(QString::fromLatin1(name), ftString));
        out.append(TFieldDef(QStringLiteral("Decimales"), ftFloat));
        for (const char* name : {"CorreoId", "CorreoCt"})
            out.append(TFieldDef(QString::fromLatin1(name), ftInteger));
        return out;
    }

    void newRecordDefaults(TClientDataSet& ARecord) override
    {
        for (const char* name : {"PreciosIVA", "IVACosto", "IndPrecioVta", "CtlKardex", "CtlCostoVta", "IndPrecioDec"})
            if (TField* f = ARecord.FindField(QString::fromLatin1(name)); f && f->AsString().isEmpty())
                f->SetAsString(QStringLiteral("N"));
    }

    void afterLoad() override
    {
        CompanyRecordDialog::afterLoad();
        openPacked();
        CargarParamsMail();
        CargarParamsProd();
        CargarParamsShopify();
    }

    void beforeSave() override
    {
        TClientDataSet* pack = dataset(kPacked);
        if (pack->State() == dsEdit || pack->State() == dsInsert)
            pack->Post();
        TClientDataSet* rec = tbRegistro();
        rec->Edit();
        rec->FieldByName(QStringLiteral("MailParams"))->SetAsString(packMail());
        rec->FieldByName(QStringLiteral("ProdParams"))->SetAsString(packProd());
        rec->FieldByName(QStringLiteral("Shopify"))->SetAsString(packShopify());
        rec->Post();
    }

private:
    // "&Aceptar": the packed texts are rebuilt from the editors, the record goes with the
    // synchronisation dates that are given, and the stored record replaces it. Docked in
    // the settings hub the dialog stays.
    void acGuardarExecute()
    {
        // A value still being typed is posted, and a code refused when its box was left
        // (on any page) is checked again: refused, nothing is stored with it.
        if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
            VerificarOnExits(focused);
        recheckCodeBoxes(this);
        TClientDataSet* rec = tbRegistro();
        if (rec->State() == dsEdit || rec->State() == dsInsert)
            rec->Post();
        beforeSave();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("ActualizarParamsEmpresa"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("Registro"), rec);
            for (const Sync& s : kSyncs) {
                TField* when = pack()->FieldByName(QLatin1String(s.date));
                if (!when->IsNull() && when->AsDateTime().isValid())
                    call->AddParam(QLatin1String(s.date), DateTimeToStr(when->AsDateTime()));
            }
            call->getDataSet(rec);
        }
        // Stored: an opener that fails to take the close has its error shown, and the
        // dialog still closes instead of waiting for a second Aceptar to store it again.
        if (isShownModally())
            CloseSaved(mrOk);
    }

    // The production page is the company's when it works with module 12; a session
    // without a module list shows it.
    bool productionShown() const
    {
        const TdmBase* dm = dmData();
        if (!dm)
            return true;
        const StringList& params = dm->svrParams();
        const int line = params.indexOf(QStringLiteral("Modulos"));
        if (line < 0 || !StringListHolder::of(params.objects(line)))
            return true;
        return FormHelpers::companyHasModule(dm, QStringLiteral("12"));
    }

    TClientDataSet* pack() { return dataset(kPacked); }
    void setPacked(const QString& AField, const QVariant& AValue) { pack()->FieldByName(AField)->SetValue(AValue); }
    QString packedText(const QString& AField) { return pack()->FieldByName(AField)->AsString(); }

    void openPacked()
    {
        TClientDataSet* p = pack();
        p->Close();
        p->FieldDefs().Clear();
        for (const char* name : {"TipoDocIdCxp", "NombreTDocCxp", "CuentaAvance", "NombreCuentaAvance", "CuentaCruce",
                                 "NombreCuentaCruce", "TiendaVirtual", "URLTienda", "Token", "Password", "TipoDocFV",
                                 "NombreTDocFV", "CodigoBod", "NombreBod", "BodegaShop", "PrecioId", "ActProductos",
                                 "ActExistencias", "ActPrecios", "ActPedidos"})
            p->FieldDefs().Add(QString::fromLatin1(name), ftString);
        p->FieldDefs().Add(QStringLiteral("BodegaId"), ftInteger);
        for (const Sync& s : kSyncs)
            p->FieldDefs().Add(QLatin1String(s.date), ftDateTime);
        p->CreateDataSet();
        p->Append();
        // The synchronisation dates came beside the record; 0 is none.
        for (const Sync& s : kSyncs)
            if (svrCont().getValueNum(QLatin1String(s.date), false) > 0)
                setPacked(QLatin1String(s.date), svrCont().getValueDate(QLatin1String(s.date), false));
    }

    // The mail values are kept as they came, normalised: a security "TRUE" or none is
    // "SSL", and a company without a host uses the default one on port 465.
    void CargarParamsMail()
    {
        const NameValueLines mail(text(QStringLiteral("MailParams")));
        FMail.clear();
        for (const QString& key : kMailKeys)
            FMail.append(mail.value(key));
        QString& ssl = FMail[5];
        if (ssl.isEmpty() || ssl.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0)
            ssl = QStringLiteral("SSL");
        if (FMail[3].isEmpty()) {
            FMail[3] = kDefaultMailHost;
            FMail[4] = QStringLiteral("465");
        }
    }

    void CargarParamsProd()
    {
        const NameValueLines prod(text(QStringLiteral("ProdParams")));
        setPacked(QStringLiteral("TipoDocIdCxp"), prod.value(QStringLiteral("TipoDocIdCxp")));
        // The document type's name shows only once it is checked.
        setPacked(QStringLiteral("NombreTDocCxp"), QStringLiteral("Nombre Tipo Documento"));
        const std::pair<const char*, const char*> accounts[] = {
            {"CuentaAvance", "Nombre Cuenta por Pagar por Avances de Producción"}, {"CuentaCruce", "Nombre Cuenta Cruce"}};
        for (const auto& [key, design] : accounts) {
            const QString code = prod.value(QLatin1String(key));
            setPacked(QLatin1String(key), code);
            const QString nameField = QStringLiteral("Nombre") + QLatin1String(key);
            setPacked(nameField, QString::fromUtf8(design));
            if (code.isEmpty())
                continue;
            TClientDataSet* row = tbTrabajo();
            TTCPClientCall call(svrCont(), QStringLiteral("getCuentaContable"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("CuentaId"), code);
            // This account's name only: never the one looked up before it.
            takeReplyTable(call.client(), row);
            if (row->Active() && !row->IsEmpty())
                setPacked(nameField, row->FieldByName(QStringLiteral("NombreCuenta"))->AsString());
        }
    }

    void CargarParamsShopify()
    {
        const NameValueLines shop(text(QStringLiteral("Shopify")));
        const QString bodegaId = shop.value(QStringLiteral("BodegaId"));
        TClientDataSet* row = tbTrabajo();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getBodega"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("BodegaId"), bodegaId);
            // The store's warehouse only: never an account read just before.
            takeReplyTable(call.client(), row);
        }
        const bool found = row->Active() && !row->IsEmpty();
        setPacked(QStringLiteral("CodigoBod"), found ? row->FieldByName(QStringLiteral("CodigoBod"))->AsString() : QString());
        setPacked(QStringLiteral("BodegaId"), bodegaId.isEmpty() ? 0 : bodegaId.trimmed().toInt());
        for (const char* key : {"URLTienda", "Token", "Password", "TipoDocFV", "BodegaShop", "PrecioId", "TiendaVirtual"})
            setPacked(QLatin1String(key), shop.value(QLatin1String(key)));
        for (const Sync& s : kSyncs)
            setPacked(QLatin1String(s.key), shop.value(QLatin1String(s.key)) == QStringLiteral("S") ? QStringLiteral("S")
                                                                                                  : QStringLiteral("N"));
        pack()->Post();
        sheet(QStringLiteral("tsTienda"))->setTabVisible(shop.value(QStringLiteral("Shopify")).isEmpty());
    }

    QString packMail() const
    {
        NameValueLines mail;
        for (int i = 0; i < kMailKeys.size(); ++i)
            mail.setValue(kMailKeys[i], FMail.value(i));
        return mail.text();
    }

    QString packProd()
    {
        NameValueLines prod;
        for (const char* key : {"TipoDocIdCxp", "CuentaAvance", "CuentaCruce"})
            prod.setValue(QLatin1String(key), packedText(QLatin1String(key)));
        return prod.text();
    }

    QString packShopify()
    {
        NameValueLines shop;
        for (const char* key : {"URLTienda", "Token", "Password", "TipoDocFV"})
            shop.setValue(QLatin1String(key), packedText(QLatin1String(key)));
        shop.setValue(QStringLiteral("BodegaId"), QString::number(pack()->FieldByName(QStringLiteral("BodegaId"))->AsInteger()));
        shop.setValue(QStringLiteral("BodegaShop"), packedText(QStringLiteral("BodegaShop")));
        if (const QString precio = packedText(QStringLiteral("PrecioId")); !precio.isEmpty())
            shop.setValue(QStringLiteral("PrecioId"), QString::number(precio.trimmed().toInt()));
        shop.setValue(QStringLiteral("TiendaVirtual"), packedText(QStringLiteral("TiendaVirtual")));
        for (const Sync& s : kSyncs)
            shop.setValue(QLatin1String(s.key),
                          packedText(QLatin1String(s.key)) == QStringLiteral("S") ? QStringLiteral("S") : QStringLiteral("N"));
        return shop.text();
    }

    QStringList FMail;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmInventorySettingsParm);
