#include "accounting/documenttypes/frmDocumentTypesEditUnt.h"

#include "accounting/documenttypes/dmDocumentTypesUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

const QString kBodega = QStringLiteral("El código de bodega especificado no es una bodega válida");
const AccountCheckTexts kCuentaTexts{
    .notAuxiliary =
        QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"),
    .notFound = QStringLiteral("La cuenta especificada no es una Cuenta válida")};

CodeCheck cuenta(const char* AControl, const char* ANameField)
{
    CodeCheck c = accountCheck(QLatin1String(AControl), kCuentaTexts);
    c.assign = {{QLatin1String(ANameField), QStringLiteral("NombreCuenta")}};
    return c;
}

// A look-up by code whose ids are cleared first, an emptied box included.
CodeCheck porCodigo(const char* AControl, const char* ACls, const char* AMethod, const char* AParam, QStringList AClear,
                    const QString& ANotFound, StringPairs AAssign)
{
    return CodeCheck{.objectName = QLatin1String(AControl),
                     .cls = QLatin1String(ACls),
                     .method = QLatin1String(AMethod),
                     .params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}},
                     .preClear = std::move(AClear),
                     .clearWhenEmpty = true,
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}},
                     .assign = std::move(AAssign)};
}

// The branch: a code taken away or not found leaves the type under no branch.
CodeCheck sucursal()
{
    CodeCheck c = porCodigo("dbCodigoSuc", "TContable", "getSucursalXCod", "CodigoSuc", {"SucursalId"},
                            QStringLiteral("El código de sucursal especificado no fue encontrado"),
                            {{"SucursalId", "SucursalId"}, {"NombreSuc", "NombreSuc"}});
    c.emptiedClears = {QStringLiteral("NombreSuc")};
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmDocumentTypesEdit",
    .caption = "Tipo Documento",
    .page = " Tipo Documento ",
    .dataModule = makeDocumentTypesData,
    .keys = {{"TipoDocId", EditorKey::Str}, "PrefijoId"},
    .load = {.method = "getTipoDocumentoMon", .params = {ctx("TipoDocId")}, .target = "tbTipoDoc",
             .sides = {{"Monedas", "tbMonedas"}, {"SoftwareFE", "tbSoftware"}}},
    .fields =
        {{.field = "TipoDocId", .label = "&Código :", .kind = EditorKind::Upper},
         {.field = "Alcance", .label = "Tipo de Documento :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbAlcance", .descFields = {"Nombre"}, .valueField = "Alcance"}},
         {.field = "NombreTDoc", .label = "&Nombre :", .kind = EditorKind::Upper},
         {.field = "IndSoporte", .label = "Re&quiere Documento Soporte", .kind = EditorKind::Check},
         {.field = "CtlSoporte", .label = "Control Documentos Duplicados", .kind = EditorKind::Check},
         {.field = "Consecutivo", .label = "&Consecutivo :", .kind = EditorKind::Spin, .maxValue = 2147483647},
         {.field = "Numeracion", .label = "Numeración Automática", .kind = EditorKind::Check},
         {.field = "MonedaId", .label = "&Moneda :", .kind = EditorKind::ImageCombo},
         // The billing page: its caption is the scope's.
         {.field = "CodigoBod", .label = "&Bodega :", .kind = EditorKind::Lookup, .lookup = "BuscarBodega",
          .nameField = "NombreBod", .upperCase = true, .sheet = "tsFacturacion"},
         {.field = "TipoFactId", .label = "Tipo &Factura :", .kind = EditorKind::ImageCombo, .sheet = "tsFacturacion"},
         {.field = "IndMatrix", .label = "Formato :", .kind = EditorKind::ImageCombo,
          .items = {{"N", "Gráfico (Utilizar driver de Windows)"},
                    {"S", "Solo texto (POS / Matrix de puntos)"},
                    {"F", "Gráfico (POS / Impresora Térmica)"}},
          .sheet = "tsFacturacion"},
         {.field = "OrdenImpId", .label = "Orden de los productos al Imprimir :", .kind = EditorKind::ImageCombo,
          .items = {{"1", "Item de la Factura"}, {"2", "Codigo del Producto"}, {"3", "Nombre del Producto"}},
          .sheet = "tsFacturacion"},
         {.field = "IndCartera", .label = "Generar resumen de cartera al facturar", .kind = EditorKind::Check,
          .sheet = "tsFacturacion"},
         {.field = "IndMovVta", .label = "Generar Movimiento de Inventario", .kind = EditorKind::Check, .sheet = "tsFacturacion"},
         {.field = "SoftFENom", .label = "Software FE :", .kind = EditorKind::ImageCombo, .sheet = "tsFacturacion"},
         {.field = "Contingencia", .label = "Prefijo para ContingenciaF.E. DIAN", .kind = EditorKind::Check,
          .sheet = "tsFacturacion"},
         // " Otros parámetros "
         {.field = "CuentaAjPeso", .label = "Cuenta Ajuste al Peso :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
          .nameField = "NombreCuenta", .upperCase = true, .sheet = "tsOtros"},
         {.field = "NivelProy", .label = "Centro de Costo :", .kind = EditorKind::ImageCombo,
          .items = {{"1", "A nivel de Producto (Familia)"}, {"2", "A nivel de Factura"}, {"3", "A nivel de item en la Factura"}},
          .sheet = "tsOtros"},
         {.field = "NivelRetId", .label = "Retenciones :", .kind = EditorKind::ImageCombo,
          .items = {{"1", "A nivel de Producto (Familia)"}, {"2", "A nivel de Tercero / Factura"}}, .sheet = "tsOtros"},
         {.field = "IndFecha", .label = "Manejo de fecha en el detalle de la factura (para cada servicio facturado)",
          .kind = EditorKind::Check, .sheet = "tsOtros"},
         // " Presupuesto "
         {.field = "IndDefPago", .label = "Requiere definitiva de pago para realizar el pago por Tesorería",
          .kind = EditorKind::Check, .sheet = "tsPresupuesto"},
         {.field = "IndRecaudo", .label = "Generar Reconocimiento / Recaudo para este tipo de documento ",
          .kind = EditorKind::Check, .sheet = "tsPresupuesto"},
         {.field = "CodigoSuc", .label = "&Sucursal :", .kind = EditorKind::Lookup, .lookup = "BuscarSucursal",
          .nameField = "NombreSuc", .upperCase = true, .sheet = "tsPresupuesto"},
         // " Punto de Venta "
         {.field = "NumeroNit", .label = "&Cliente :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
          .lookupParams = {{"TipoTerc", constant("")}}, .nameField = "NombreTerc", .sheet = "tsPuntoVenta"},
         {.field = "NitAgente", .label = "&Vendedor :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
          .lookupParams = {{"TipoTerc", constant("V")}}, .nameField = "NombreAgen", .sheet = "tsPuntoVenta"},
         {.field = "CodigoPago", .label = "For&ma Pago :", .kind = EditorKind::Lookup, .lookup = "BuscarFormaPago",
          .lookupParams = {{"Alcance", constant("FV")}}, .nameField = "NombrePago", .upperCase = true, .sheet = "tsPuntoVenta"},
         {.field = "TasaPropina", .label = "Propina  :", .kind = EditorKind::Calc, .format = "#,##0.0", .sheet = "tsPuntoVenta",
          .unit = "%"},
         {.field = "CuentaPro", .label = "Cuenta Propina :", .kind = EditorKind::Lookup, .lookup = "BuscarCuenta",
          .nameField = "NombreCuentaPro", .upperCase = true, .sheet = "tsPuntoVenta"},
         // " Configuración "
         {.field = "Impresora", .label = "&Impresora :", .kind = EditorKind::ImageCombo, .sheet = "tsConfiguracion"},
         {.field = "MaxLineas", .label = "Máx. líneas  :", .kind = EditorKind::Spin, .sheet = "tsConfiguracion",
          .unit = "Cero (0) para indicar que no tiene límite"},
         {.field = "Alterno", .label = "Código Al&terno :", .kind = EditorKind::Upper, .sheet = "tsConfiguracion",
          .unit = "Código alterno para el tipo de documento. (Para Impresión)"}},
    .sheets = {{.objectName = "tsFacturacion", .caption = " Facturación ", .parent = "tsCaptura", .pageControl = "pcDetalle"},
               {.objectName = "tsOtros", .caption = " Otros parámetros ", .parent = "tsCaptura", .pageControl = "pcDetalle"},
               {.objectName = "tsPresupuesto", .caption = " Presupuesto ", .parent = "tsCaptura", .pageControl = "pcDetalle"},
               {.objectName = "tsPuntoVenta", .caption = " Punto de Venta ", .parent = "tsCaptura", .pageControl = "pcDetalle"},
               {.objectName = "tsConfiguracion", .caption = " Configuración ", .parent = "tsCaptura", .pageControl = "pcDetalle"}},
    // A new type: no scope chosen yet ("CT" is none of the list's), manual numbering.
    .newDefaults = {{"PrefijoId", NewDefault::Key},
                    {"Numeracion", "M"},
                    {"Naturaleza", "C"},
                    {"IndSoporte", "N"},
                    {"CtlSoporte", "S"},
                    {"IndFecha", "N"},
                    {"IndMovVta", "S"},
                    {"Alcance", "CT"},
                    {"Consecutivo", 0},
                    {"MaxLineas", 0},
                    {"TasaPropina", 0},
                    {"TipoFactId", 1},
                    {"IndMatrix", "N"},
                    {"IndDefPago", "N"},
                    {"IndRecaudo", "S"},
                    {"NivelProy", 1},
                    {"NivelRetId", 2},
                    {"DecimalSub", 1},
                    {"DecimalTot", 1},
                    {"OrdenImpId", 1},
                    {"IndCartera", "N"}},
    .lockedOnModify = {"dbTipoDocId"},
    .required = {{.objectName = "dbTipoDocId", .message = "No se ha especificado el Tipo de Documento"},
                 {.objectName = "dbNombreTDoc", .message = "No se ha especificado el Nombre del Tipo de Documento"}},
    .checks = {porCodigo("dbCodigoBod", "TInventar", "getBodegaXCod", "CodigoBod", {"BodegaId"}, kBodega,
                         {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}}),
               cuenta("dbCuentaAjPeso", "NombreCuenta"),
               cuenta("dbCuentaPro", "NombreCuentaPro"),
               porCodigo("dbCodigoPago", "TInventar", "getFormaPagoXCod", "CodigoPago", {"FormaPagId"},
                         QStringLiteral("La forma de pago especificada no es una forma de pago válida"),
                         {{"FormaPagId", "FormaPagId"}, {"NombrePago", "NombrePago"}}),
               sucursal(),
               porCodigo("dbNumeroNit", "TContable", "getTerceroXNit", "NumeroNit", {"TerceroId"},
                         AccountingTexts::TerceroNoValido, {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}}),
               porCodigo("dbNitAgente", "TContable", "getTerceroXNit", "NumeroNit", {"AgenteId"},
                         QStringLiteral("El código de usuario especificado no es un usuario válido"),
                         {{"AgenteId", "TerceroId"}, {"NombreAgen", "NombreTerc"}})},
    .picks = {{.objectName = "dbCodigoBod", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"},
              {.objectName = "dbCuentaAjPeso", .library = "CHARTOFACCOUNTS.BPL", .cls = "TfrmChartOfAccountsView"},
              {.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"},
              {.objectName = "dbNitAgente", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView",
               .extra = {"TIPOTER=V"}},
              // The tip account has no list: a leading space only closes its drop-down.
              {.objectName = "dbCuentaPro"}},
    .saveMethod = "ActualizarTipoDoc",
    .resultName = "TipoDocumento",
    .gate = fixedRule(kDocumentTypesLibrary, "MOD"),
    .gateDisablesPage = true,
};

// The scopes each element shows for ("" never matches).
bool en(const QString& AAlcance, std::initializer_list<const char*> ACodes)
{
    for (const char* c : ACodes)
        if (AAlcance == QLatin1String(c))
            return true;
    return false;
}

// The invoice types a scope offers, in display order.
struct TipoFactura {
    const char* alcance;
    QList<ValueItem> items;
};
const TipoFactura kTiposFactura[] = {
    {"FV", {{"2", "Factura de Venta(POS)"}, {"4", "Orden de Servicio"}, {"3", "Factura Exportación"}, {"1", "Factura Nacional"}}},
    {"FC", {{"1", "Compra Nacional"}, {"4", "Documento Soporte"}, {"3", "Compra Importación"}}},
    {"DC", {{"1", "Devolución Nacional"}, {"4", "Devolución Soporte"}, {"3", "Devolución Importación"}}},
    {"DV", {{"1", "Devolución en Venta"}, {"2", "Devolución en Venta(POS)"}, {"3", "Devolución Exportación"}}},
};

} // namespace

TfrmDocumentTypesEdit::TfrmDocumentTypesEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

void TfrmDocumentTypesEdit::afterBuild()
{
    if (auto* numeracion = dynamic_cast<CheckBox*>(control(QStringLiteral("dbNumeracion")))) {
        numeracion->ValueChecked = QStringLiteral("A");
        numeracion->ValueUnchecked = QStringLiteral("M");
    }
    etiquetaAntes(QStringLiteral("dbIndFecha"), QStringLiteral("lbIndFecha"), QStringLiteral("Fecha Novedad :"));
    etiquetaAntes(QStringLiteral("dbIndDefPago"), QStringLiteral("lbIndDefPago"), QStringLiteral("Definitiva de Pago :"));
    if (DataEditor* ed = editor(QStringLiteral("dbAlcance")))
        ed->OnChange = [this] { aplicarAlcance(); };
    if (DataEditor* ed = editor(QStringLiteral("dbTipoFactId")))
        ed->OnChange = [this] { aplicarSoftware(); };
    if (DataEditor* ed = editor(QStringLiteral("dbSoftFENom")))
        ed->OnChange = [this] { aplicarContingencia(); };
    if (DataEditor* ed = editor(QStringLiteral("dbIndSoporte")))
        ed->OnChange = [this] {
            if (QWidget* w = control(QStringLiteral("dbCtlSoporte")))
                w->setVisible(editor(QStringLiteral("dbIndSoporte"))->editValue().toString() == QLatin1String("S"));
        };
    if (QWidget* nombre = control(QStringLiteral("dbNombreTDoc")))
        nombre->installEventFilter(this);
    if (PageControl* pages = sheet(QStringLiteral("tsFacturacion")) ? findChild<PageControl*>(QStringLiteral("pcDetalle")) : nullptr)
        pages->setCurrentWidget(sheet(QStringLiteral("tsFacturacion")));
}

void TfrmDocumentTypesEdit::etiquetaAntes(const QString& ACheck, const QString& ALabelName, const QString& AText)
{
    QWidget* check = control(ACheck);
    auto* grid = check && check->parentWidget() ? qobject_cast<QGridLayout*>(check->parentWidget()->layout()) : nullptr;
    if (!grid)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(check), &row, &column, &rows, &columns);
    grid->removeWidget(check);
    grid->addWidget(check, row, 1, 1, 2);
    auto* label = new QLabel(AText, check->parentWidget());
    label->setObjectName(ALabelName);
    grid->addWidget(label, row, 0);
}

void TfrmDocumentTypesEdit::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // Currencies and software, each after its "none" item.
    if (auto* moneda = dynamic_cast<ImageComboBox*>(control(QStringLiteral("dbMonedaId")))) {
        fillFromDataSet(moneda, *dataset(QStringLiteral("tbMonedas")),
                        ItemSource{.dataset = "tbMonedas", .descFields = {"NombreMon"}, .valueField = "MonedaId"});
        moneda->Items().Insert(0, QStringLiteral("-- Cualquier Moneda --"), QString());
    }
    if (auto* software = dynamic_cast<ImageComboBox*>(control(QStringLiteral("dbSoftFENom")))) {
        fillFromDataSet(software, *dataset(QStringLiteral("tbSoftware")),
                        ItemSource{.dataset = "tbSoftware", .descFields = {"SoftFENom"}, .valueField = "SoftFENom"});
        software->Items().Insert(0, QStringLiteral("-- Ninguno --"), QString());
    }
    llenarImpresoras(*this, QStringLiteral("dbImpresora"));
}

void TfrmDocumentTypesEdit::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    // The first currency of the list, when there is one.
    TClientDataSet* monedas = dataset(QStringLiteral("tbMonedas"));
    TField* moneda = rec.FindField(QStringLiteral("MonedaId"));
    if (moneda && monedas && monedas->Active() && !monedas->IsEmpty()) {
        monedas->First();
        if (TField* first = monedas->FindField(QStringLiteral("MonedaId")))
            copyFieldValue(first, moneda);
    }
}

void TfrmDocumentTypesEdit::doCreateForm(StringList& AParams)
{
    CatalogEditorForm::doCreateForm(AParams);
    aplicarAlcance();
    if (DataEditor* ed = editor(QStringLiteral("dbIndSoporte")); ed && ed->OnChange)
        ed->OnChange();
}

QString TfrmDocumentTypesEdit::valorElegido(const QString& AControl) const
{
    auto* combo = dynamic_cast<ImageComboBox*>(control(AControl));
    if (!combo || combo->currentIndex() < 0 || combo->currentIndex() >= combo->Items().Count())
        return QString();
    return combo->Items()[combo->currentIndex()].Value;
}

QString TfrmDocumentTypesEdit::alcance() const
{
    return valorElegido(QStringLiteral("dbAlcance"));
}

void TfrmDocumentTypesEdit::llenarTiposFactura(const QString& AAlcance)
{
    auto* combo = dynamic_cast<ImageComboBox*>(control(QStringLiteral("dbTipoFactId")));
    if (!combo)
        return;
    for (const TipoFactura& t : kTiposFactura) {
        if (AAlcance != QLatin1String(t.alcance))
            continue;
        const QVariant actual = combo->editValue();
        combo->Items().Clear();
        for (const ValueItem& it : t.items)
            combo->Items().Add(it.description, it.value);
        // The record's type stays chosen when the new list holds it.
        if (DataEditor* ed = DataEditor::of(combo); ed && ed->Field())
            setIndexImageComboBox(combo, ed->Field()->AsString());
        else
            setIndexImageComboBox(combo, actual);
        return;
    }
}

void TfrmDocumentTypesEdit::aplicarAlcance()
{
    const QString s = alcance();
    const bool presupuesto = dmData() && dmData()->sessionFlag(QStringLiteral("PresuptoOf"));
    const auto pagina = [this](const char* name, bool shown) {
        if (TabSheet* t = sheet(QLatin1String(name)))
            t->setTabVisible(shown);
    };
    pagina("tsFacturacion", en(s, {"FV", "DV", "ND", "FC", "DC", "PF", "PV", "RC", "CE"}));
    if (TabSheet* t = sheet(QStringLiteral("tsFacturacion")); t && !s.isEmpty())
        if (auto* combo = dynamic_cast<ImageComboBox*>(control(QStringLiteral("dbAlcance"))))
            t->setCaption(combo->Items().descriptionOf(s));
    pagina("tsOtros", en(s, {"FV", "DV", "ND", "FC", "DC", "NI", "PF"}));
    pagina("tsPresupuesto", s != QLatin1String("NI") && presupuesto);
    pagina("tsPuntoVenta", s == QLatin1String("FV"));
    pagina("tsConfiguracion", true);

    setFieldShown(QStringLiteral("CodigoBod"), !en(s, {"RC", "CE"}));
    const bool tipoFactura = en(s, {"FV", "DV", "FC", "DC"});
    setFieldShown(QStringLiteral("TipoFactId"), tipoFactura);
    if (tipoFactura)
        llenarTiposFactura(s);
    setFieldShown(QStringLiteral("IndMovVta"), en(s, {"FV", "DV"}));
    const bool venta = s == QLatin1String("FV");
    for (const char* f : {"MaxLineas", "IndFecha", "IndCartera", "TasaPropina", "CuentaPro", "Alterno", "OrdenImpId"})
        setFieldShown(QLatin1String(f), venta);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lbIndFecha")))
        l->setVisible(venta);
    setFieldShown(QStringLiteral("CuentaAjPeso"), s != QLatin1String("NI"));
    setFieldShown(QStringLiteral("NivelRetId"), s != QLatin1String("NI"));
    aplicarSoftware();
}

void TfrmDocumentTypesEdit::aplicarSoftware()
{
    const QString s = alcance();
    const QString t = valorElegido(QStringLiteral("dbTipoFactId"));
    const bool shown = en(s, {"FV", "DV", "ND"}) || (en(s, {"FC", "DC"}) && t == QLatin1String("4"));
    setFieldShown(QStringLiteral("SoftFENom"), shown);
    aplicarContingencia();
}

void TfrmDocumentTypesEdit::aplicarContingencia()
{
    const QWidget* software = control(QStringLiteral("dbSoftFENom"));
    auto* combo = dynamic_cast<const ImageComboBox*>(software);
    // "-- Ninguno --" is the first item; any other chosen software allows contingency.
    const bool shown = software && !software->isHidden() && combo && combo->currentIndex() > 0;
    setFieldShown(QStringLiteral("Contingencia"), shown);
}

bool TfrmDocumentTypesEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == control(QStringLiteral("dbNombreTDoc")))
        nombrePorDefecto();
    return CatalogEditorForm::eventFilter(watched, event);
}

void TfrmDocumentTypesEdit::nombrePorDefecto()
{
    TClientDataSet* rec = tbRegistro();
    TField* nombre = rec ? rec->FindField(QStringLiteral("NombreTDoc")) : nullptr;
    auto* combo = dynamic_cast<ImageComboBox*>(control(QStringLiteral("dbAlcance")));
    if (!nombre || !combo || !nombre->AsString().isEmpty() || refused() || FOperacion() == rcDel)
        return;
    const QString s = alcance();
    if (s.isEmpty())
        return;
    if (rec->State() != dsEdit && rec->State() != dsInsert)
        rec->Edit();
    nombre->SetAsString(combo->Items().descriptionOf(s).toUpper());
}

void TfrmDocumentTypesEdit::extraChecks()
{
    QWidget* scope = requireControl(QStringLiteral("dbAlcance"));
    if (alcance().isEmpty())
        RaiseException(scope, QStringLiteral("No se ha especificado el alcance del Tipo de Documento"));
    // The tip of a sale is a share of it: from none to the whole sale.
    if (alcance() == QLatin1String("FV"))
        if (TField* tasa = tbRegistro()->FindField(QStringLiteral("TasaPropina")); tasa && !tasa->IsNull())
            if (const Currency t = tasa->AsCurrency(); t < Currency() || t > Currency::fromInt(100))
                RaiseException(requireControl(QStringLiteral("dbTasaPropina")),
                               QStringLiteral("La tasa de propina especificada no es un valor válido"));
    if (FOperacion() != rcAdd)
        return;
    // A new code may not hold the characters the numbering and the file names use.
    const QString codigo = tbRegistro()->FieldByName(QStringLiteral("TipoDocId"))->AsString();
    for (const QChar c : {QLatin1Char('.'), QLatin1Char('*'), QLatin1Char('/'), QLatin1Char('-'), QLatin1Char('_')})
        if (codigo.contains(c))
            RaiseException(requireControl(QStringLiteral("dbTipoDocId")),
                           QStringLiteral("Carácter ") + c + QStringLiteral(" No válido"));
}

QUORLA_REGISTER_FORM(TfrmDocumentTypesEdit);
