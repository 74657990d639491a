#include "inventory/productcatalog/frmProductCatalogEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "inventory/common/PriceMath.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kEdPrecio = QStringLiteral("#,0.00;-#,0.00;#");
const QString kEdPorcentaje = QStringLiteral("0.00%;(-0.00%);#");

// One price column of the grid: field, design caption, editable.
struct EdPriceColumn {
    const char* field;
    const char* caption;
    bool editable;
};
const EdPriceColumn kEdPriceColumns[] = {
    {"CodigoLst", "Lista", false},         {"NombreLst", "Descripción", false},
    {"Vigencia", "Vigencia", false},       {"Precio", "Precio de Venta", true},
    {"PrecioIVA", "Precio con IVA", true}, {"Precio1", "Precio Und Alt", true},
    {"PrecioIVA1", "Precio Und Alt", true}, {"Precio2", "Precio Und Alt 2", true},
    {"PrecioIVA2", "Precio Und Alt 2", true}, {"Descuento", "Descuento", true},
    {"PadreId", "PadreId", false},
};

// The product's photo: stored full size (ImagenId 1) and as the box's thumbnail (2).
const ServerPhotoSpec kProductPhoto{.serverClass = "TInventar",
                                    .loadMethod = "getFotoProducto",
                                    .saveMethod = "ActualizarFotoProd",
                                    .keyParam = "ProductoId",
                                    .stream = "Foto",
                                    .caption = "Fotografia",
                                    .noShow = "No ha sido posible mostrar la Fotografia.",
                                    .noStore = "Los datos del producto fueron actualizados correctamente pero\r"
                                               "no fue posible actualizar la Fotografia del Producto.",
                                    .imageParam = "ImagenId",
                                    .scaled = QSize(146, 156)};

QString edText(TClientDataSet* ds, const char* field)
{
    return FormHelpers::fieldText(ds, QLatin1String(field));
}

} // namespace

TfrmProductCatalogEdit::TfrmProductCatalogEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmProductCatalogEdit"));
    setCaption(QStringLiteral("Producto / Servicio"));
    dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);
    dsPrecio = new TDataSource(QStringLiteral("dsPrecio"), this);
    dsCostos = new TDataSource(QStringLiteral("dsCostos"), this);

    auto* v = new QVBoxLayout(this);
    pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
    v->addWidget(pcDatos, 1);
    tsProducto = pcDatos->addSheet(QStringLiteral("tsProducto"), QStringLiteral(" Producto / Servicio "));
    tsSalud = pcDatos->addSheet(QStringLiteral("tsSalud"), QStringLiteral("Gestión Salud"));
    auto* page = new QVBoxLayout(tsProducto);

    // The upper group, row by row.
    auto* upper = new QGroupBox(tsProducto);
    upper->setObjectName(QStringLiteral("gbProducto"));
    page->addWidget(upper);
    auto* g = new QGridLayout(upper);
    const auto text = [&](const char* name, const QString& caption, int row, int col, bool upperCase, int span = 1) {
        auto* e = new TextEdit(upper, QLatin1String(name));
        if (upperCase)
            e->setCharCase(TEditCharCase::ecUpperCase);
        e->setDataBinding(dsProducto, QLatin1String(name).mid(2));
        auto* l = new QLabel(caption, upper);
        l->setBuddy(e);
        g->addWidget(l, row, col);
        g->addWidget(e, row, col + 1, 1, span);
        return e;
    };
    const auto calc = [&](QWidget* parent, const char* name, const QString& format) {
        auto* e = new CalcEdit(parent, QLatin1String(name));
        e->setDisplayFormat(format);
        e->setDataBinding(dsProducto, QLatin1String(name).mid(2));
        return e;
    };
    const auto combo = [&](const char* name, const QString& caption, const char* nameField, int row, int col) {
        auto* c = new LookupComboBox(upper, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->setDataBinding(dsProducto, QLatin1String(name).mid(2));
        auto* l = new QLabel(caption, upper);
        l->setBuddy(c);
        auto* shown = new Label(QString(), upper, QStringLiteral("db") + QLatin1String(nameField));
        shown->setDataBinding(dsProducto, QLatin1String(nameField));
        g->addWidget(l, row, col);
        g->addWidget(c, row, col + 1);
        g->addWidget(shown, row, col + 2);
        return c;
    };
    dbCodigoProd = text("dbCodigoProd", QStringLiteral("&Código :"), 0, 0, true);
    dbNombreCorto = text("dbNombreCorto", QStringLiteral("Nombre Corto :"), 0, 3, false, 2);
    dbNombreProd = text("dbNombreProd", QStringLiteral("&Nombre :"), 1, 0, true, 5);
    dbUnidadInv = text("dbUnidadInv", QStringLiteral("&Unidad Inventario :"), 2, 0, true);
    dbUnidadAlt1 = text("dbUnidadAlt1", QStringLiteral("&2da Unidad :"), 3, 0, true);
    dbUnidadAlt2 = text("dbUnidadAlt2", QStringLiteral("&3ra Unidad :"), 4, 0, true);
    QList<QLabel*> factorLabels;
    QList<CalcEdit*> factors;
    QList<Label*> unitTexts;
    for (int i = 1; i <= 2; ++i) {
        auto* l = new QLabel(QStringLiteral("Factor :"), upper);
        l->setObjectName(QStringLiteral("lbFactorAlt%1").arg(i));
        CalcEdit* f = calc(upper, i == 1 ? "dbFactorAlt1" : "dbFactorAlt2", QStringLiteral(",0.00"));
        l->setBuddy(f);
        auto* u = new Label(QString(), upper, QStringLiteral("dbUndFactor%1").arg(i));
        u->setDataBinding(dsProducto, QStringLiteral("UndFactor%1").arg(i));
        g->addWidget(l, 2 + i, 2);
        g->addWidget(f, 2 + i, 3);
        g->addWidget(u, 2 + i, 4);
        factorLabels << l;
        factors << f;
        unitTexts << u;
    }
    lbFactorAlt1 = factorLabels[0];
    lbFactorAlt2 = factorLabels[1];
    dbFactorAlt1 = factors[0];
    dbFactorAlt2 = factors[1];
    dbUndFactor1 = unitTexts[0];
    dbUndFactor2 = unitTexts[1];
    dbCodigoFam = combo("dbCodigoFam", QStringLiteral("&Familia Contable :"), "NombreFam", 5, 0);
    dbCodigoGrp = combo("dbCodigoGrp", QStringLiteral("Grupo :"), "NombreGrp", 6, 0);
    dbCodigoTar = combo("dbCodigoTar", QStringLiteral("Tarifa &I.V.A. :"), "NombreTarf", 7, 0);
    dbCodigoTarCon = combo("dbCodigoTarCon", QStringLiteral("% &Consumo :"), "NombreTarfCon", 7, 3);
    dbCodigoTarBua = combo("dbCodigoTarBua", QStringLiteral("Tarifa I.&B.U.A. :"), "NombreTarfBua", 8, 0);
    dbValorICO = calc(upper, "dbValorICO", QStringLiteral(",0.00"));
    auto* lbValorICO = new QLabel(QStringLiteral("&Valor Consumo :"), upper);
    lbValorICO->setBuddy(dbValorICO);
    g->addWidget(lbValorICO, 8, 3);
    g->addWidget(dbValorICO, 8, 4);
    dbCodigoTarCui = combo("dbCodigoTarCui", QStringLiteral("Tarifa I.C.&U.I. :"), "NombreTarfCui", 9, 0);
    FFoto = new ServerPhoto(this, kProductPhoto, upper,
                            {"gbFoto", "imFotoArt", "btCargarFoto", "btBorrarFoto", kProductPhoto.scaled});
    FFoto->image()->installEventFilter(this);
    g->addWidget(FFoto->group(), 0, 6, 7, 1);

    // The inner pages.
    pcProducto = new PageControl(tsProducto, QStringLiteral("pcProducto"));
    page->addWidget(pcProducto, 1);
    tsPrecios = pcProducto->addSheet(QStringLiteral("tsPrecios"), QStringLiteral(" Listas de Precios "));
    tsInventario = pcProducto->addSheet(QStringLiteral("tsInventario"), QStringLiteral(" Inventario "));
    tsFacturacion = pcProducto->addSheet(QStringLiteral("tsFacturacion"), QString::fromUtf8(" Facturación "));
    tsCostos = pcProducto->addSheet(QStringLiteral("tsCostos"), QStringLiteral(" Costos "));
    tsDescripcion = pcProducto->addSheet(QStringLiteral("tsDescripcion"), QString::fromUtf8("Descripción "));
    tsMedicamentos = pcProducto->addSheet(QStringLiteral("tsMedicamentos"), QStringLiteral(" Medicamentos "));
    buildPrecios();

    auto* inv = new QGridLayout(tsInventario);
    const auto invText = [&](const char* name, const QString& caption, int row, int col) {
        auto* e = new TextEdit(tsInventario, QLatin1String(name));
        e->setCharCase(TEditCharCase::ecUpperCase);
        e->setDataBinding(dsProducto, QLatin1String(name).mid(2));
        auto* l = new QLabel(caption, tsInventario);
        l->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(2));
        l->setBuddy(e);
        inv->addWidget(l, row, col);
        inv->addWidget(e, row, col + 1);
        return std::pair{l, e};
    };
    dbCodigoAlt = invText("dbCodigoAlt", QStringLiteral("Código &Barras :"), 0, 0).second;
    std::tie(lbCodigoAlt1, dbCodigoAlt1) = invText("dbCodigoAlt1", QStringLiteral("Barras 2da Und :"), 0, 2);
    std::tie(lbCodigoAlt2, dbCodigoAlt2) = invText("dbCodigoAlt2", QStringLiteral("Barras 3ra Und :"), 0, 4);
    dbReferencia = invText("dbReferencia", QStringLiteral("&Referencia :"), 1, 0).second;
    dbMinimo = calc(tsInventario, "dbMinimo", QStringLiteral(",0.00"));
    dbMaximo = calc(tsInventario, "dbMaximo", QStringLiteral(",0.00"));
    inv->addWidget(new QLabel(QString::fromUtf8("Inventario Mínimo :"), tsInventario), 2, 0);
    inv->addWidget(dbMinimo, 2, 1);
    inv->addWidget(new QLabel(QString::fromUtf8("Inventario Máximo :"), tsInventario), 2, 2);
    inv->addWidget(dbMaximo, 2, 3);
    for (int n = 1; n <= 5; ++n) {
        auto* l = new QLabel(QStringLiteral("Cod. Clas. :"), tsInventario);
        l->setObjectName(QStringLiteral("lbCodClasif%1").arg(n));
        auto* c = new LookupComboBox(tsInventario, QStringLiteral("dbCodigoCAlt%1").arg(n));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->setDataBinding(dsProducto, QStringLiteral("CodigoCAlt%1").arg(n));
        auto* shown = new Label(QString(), tsInventario, QStringLiteral("dbNombreClas%1").arg(n));
        shown->setDataBinding(dsProducto, QStringLiteral("NombreClas%1").arg(n));
        l->setBuddy(c);
        // The first on the left, the other four on the right.
        const int row = n == 1 ? 3 : 1 + n;
        const int col = n == 1 ? 0 : 3;
        inv->addWidget(l, row, col);
        inv->addWidget(c, row, col + 1);
        inv->addWidget(shown, row, col + 2);
        lbCodClasif << l;
        dbCodigoCAlt << c;
    }
    inv->setRowStretch(7, 1);

    auto* fac = new QGridLayout(tsFacturacion);
    dbUtilidad = calc(tsFacturacion, "dbUtilidad", QStringLiteral("0.00"));
    dbUtilidadMinVen = calc(tsFacturacion, "dbUtilidadMinVen", QStringLiteral("0.00"));
    dbComision = calc(tsFacturacion, "dbComision", QStringLiteral("0.00"));
    fac->addWidget(new QLabel(QStringLiteral("Utilidad (%) :"), tsFacturacion), 0, 0);
    fac->addWidget(dbUtilidad, 0, 1);
    fac->addWidget(new QLabel(QString::fromUtf8("Utilidad mínima permitida (%) :"), tsFacturacion), 0, 2);
    fac->addWidget(dbUtilidadMinVen, 0, 3);
    fac->addWidget(new QLabel(QString::fromUtf8("Comisión (%) :"), tsFacturacion), 1, 0);
    fac->addWidget(dbComision, 1, 1);
    fac->setRowStretch(2, 1);

    buildCostos();
    buildSalud();

    auto* desc = new QGridLayout(tsDescripcion);
    dbDescripcion = new Memo(tsDescripcion, QStringLiteral("dbDescripcion"));
    dbDescripcion->setDataBinding(dsProducto, QStringLiteral("Descripcion"));
    dbDescripWeb = new Memo(tsDescripcion, QStringLiteral("dbDescripWeb"));
    dbDescripWeb->setDataBinding(dsProducto, QStringLiteral("DescripWeb"));
    desc->addWidget(new QLabel(QString::fromUtf8("Descripción Comercial :"), tsDescripcion), 0, 0);
    desc->addWidget(dbDescripcion, 1, 0);
    desc->addWidget(new QLabel(QString::fromUtf8("Descripción Técnica:"), tsDescripcion), 0, 1);
    desc->addWidget(dbDescripWeb, 1, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    // Each change of a unit's text is posted at once and redraws what depends on the units.
    for (TextEdit* unit : {dbUnidadInv, dbUnidadAlt1, dbUnidadAlt2, findChild<TextEdit*>(QStringLiteral("dbConcentraUnd")),
                           findChild<TextEdit*>(QStringLiteral("dbMedConcentraUnd"))})
        unit->OnChange = [this, unit] {
            guarded([this, unit] {
                if (unit->Modified() && unit->Field())
                    unit->postEditValue();
                dbUnidadInvPropertiesEditValueChanged();
            });
        };
    setFocusCtl(dbCodigoProd);
    resize(860, 640);
}

void TfrmProductCatalogEdit::buildPrecios()
{
    auto* v = new QVBoxLayout(tsPrecios);
    lbPrecios = new QLabel(QStringLiteral("Los valores deben ser es&pecificados antes de I.V.A."), tsPrecios);
    lbPrecios->setObjectName(QStringLiteral("lbPrecios"));
    v->addWidget(lbPrecios);
    tvPrecios = new GridView(tsPrecios, QStringLiteral("tvPrecios"));
    lbPrecios->setBuddy(tvPrecios);
    v->addWidget(tvPrecios, 1);
    for (const EdPriceColumn& c : kEdPriceColumns) {
        const QString field = QLatin1String(c.field);
        GridColumn* col = tvPrecios->addColumn(QStringLiteral("tvPrecios") + field, field, QString::fromUtf8(c.caption), 90);
        const bool money = field.startsWith(QLatin1String("Precio"));
        col->DisplayFormat = money ? kEdPrecio : field == QLatin1String("Descuento") ? kEdPorcentaje
                             : field == QLatin1String("Vigencia")                    ? QStringLiteral("dd/mm/yyyy")
                                                                                     : QString();
        col->Options.Moving = false;
        col->Options.Filtering = false;
        col->Options.Focusing = c.editable;
        col->Options.Sorting = !(c.editable || field == QLatin1String("Vigencia"));
        if (field == QLatin1String("PadreId"))
            col->setVisible(false);
    }
    // Only a list of its own (no parent at all) is typed into.
    tvPrecios->OnEditing = [this](GridColumn*, bool& allow) {
        TField* padre = dmLocal ? dmLocal->tbPrecio->FindField(QStringLiteral("PadreId")) : nullptr;
        allow = padre && padre->IsNull();
    };
    // The lists that derive from another are drawn as computed.
    tvPrecios->OnGetContentStyle = [this](const GridRecord& r, GridColumn*) -> CellStyle* {
        const QVariant padre = r.Values(QStringLiteral("PadreId"));
        if (padre.isNull() || !padre.isValid() || padre.toInt() <= 0)
            return nullptr;
        TdmBase* dm = dmData();
        return dm ? dm->getStyle(QStringLiteral("StateCE")) : nullptr;
    };
}

void TfrmProductCatalogEdit::buildCostos()
{
    auto* v = new QVBoxLayout(tsCostos);
    auto* upper = new QWidget(tsCostos);
    upper->setObjectName(QStringLiteral("pnCostos"));
    auto* g = new QGridLayout(upper);
    const auto shown = [&](const char* field, const QString& caption, int row, int col) {
        auto* l = new Label(QString(), upper, QStringLiteral("db") + QLatin1String(field));
        l->setDataBinding(dsProducto, QLatin1String(field));
        g->addWidget(new QLabel(caption, upper), row, col);
        g->addWidget(l, row, col + 1);
        return l;
    };
    shown("CostoProm", QStringLiteral("Costo Promedio :"), 0, 0);
    shown("PrecioCpra", QStringLiteral("Ult. Costo Compra :"), 0, 2);
    dbCostoStd = new CalcEdit(upper, QStringLiteral("dbCostoStd"));
    dbCostoStd->setDisplayFormat(QStringLiteral(",0.0000"));
    dbCostoStd->setDataBinding(dsProducto, QStringLiteral("CostoStd"));
    g->addWidget(new QLabel(QString::fromUtf8("Costo Estándar :"), upper), 1, 0);
    g->addWidget(dbCostoStd, 1, 1);
    shown("NumeroNit", QStringLiteral("Ult. Proveedor :"), 2, 0);
    shown("NombreTerc", QString(), 2, 2);
    v->addWidget(upper);
    tvCostos = new GridView(tsCostos, QStringLiteral("tvCostos"));
    v->addWidget(tvCostos, 1);
    const struct {
        const char* field;
        const char* caption;
    } cols[] = {{"CodigoLst", "Lista"}, {"Precio", "Precio sin IVA"}, {"PrecioIVA", "Precio con IVA"},
                {"ValorIVA", "I. V. A."}, {"ValorUtilidad", "Utilidad"}, {"Utilidad", "% Utilidad"}};
    for (const auto& c : cols) {
        GridColumn* col = tvCostos->addColumn(QStringLiteral("tvCostos") + QLatin1String(c.field), QLatin1String(c.field),
                                              QString::fromUtf8(c.caption), 90);
        if (QLatin1String(c.field) != QLatin1String("CodigoLst"))
            col->DisplayFormat = QLatin1String(c.field) == QLatin1String("Utilidad") ? kEdPorcentaje : kEdPrecio;
    }
}

// ---------------------------------------------------------------- opening

void TfrmProductCatalogEdit::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmProductCatalog(this);
    pcProducto->setActivePage(tsPrecios);
    pcDatos->setTabVisible(pcDatos->indexOf(tsSalud), false);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"Producto / Servicio\"."));
    dmLocal->setConexion(*dm, true);
    FModuloId = AParams.values(QStringLiteral("MODULO"));
    VerificarPermisos();

    setGridParams(tvPrecios);
    setGridParams(tvCostos);
    // Typing edits a price; the grid has no filter row of its own.
    for (int i = 0; i < tvPrecios->ColumnCount(); ++i) {
        GridColumn* c = tvPrecios->Columns(i);
        c->Options.Editing = c->Options.Focusing;
        c->Options.Filtering = false;
    }
    tvPrecios->OnKeyPress = nullptr;
    tvCostos->OnKeyPress = nullptr;
    // The inner pages take the application's "Main" skin when it has one.
    if (const QString skin = Skins::currentSkin() + QStringLiteral("Main"); Skins::isKnown(skin))
        Skins::applyTo(pcProducto, skin);

    // The type-ahead lists stay quiet while the record loads.
    FFindCont = new TFindCont4(this, dmLocal->svrFind);
    FFindCont->setActive(false);
    bindLookups();
    bindReps();

    struct Activate {
        TfrmProductCatalogEdit* form;
        ~Activate() { form->FFindCont->setActive(true); }
    } activate{this};

    FOperacion = getRecOperation(AParams);
    // The product's id is required: a missing or malformed one stops the editor here.
    FProductoId = StrToInt(AParams.values(QStringLiteral("ProductoId")).trimmed());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoParam"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("ProductoId"), FProductoId);
        call->getDataSet(dmLocal->tbProducto, dmLocal->tbProductoFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbPrecio, nullptr, QStringLiteral("Precios"), false);
        PriceMath::updateDependentPrices(*dmLocal->tbPrecio);
        call->getDataSet(dmLocal->tbCostos, nullptr, QStringLiteral("Costos"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // Modifying, deleting or copying needs the product's row; a new one starts its own.
    if (FOperacion != rcAdd && (!dmLocal->tbProducto->Active() || dmLocal->tbProducto->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el producto %1.").arg(FProductoId));
    CargarDatosForma();
    if (FModuloId == QLatin1String("SALUD"))
        CargarConceptosSalud();
    else
        CargarConceptosMed();
    pcProducto->setTabVisible(pcProducto->indexOf(tsCostos), FAutCostoProm);
    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcMod:
        break;
    case rcDel:
        EliminarRegistro();
        break;
    case rcCopy:
        CopiarRegistro();
        break;
    default:
        break;
    }
    dbConceptoPropertiesChange();
    dbGrupoArtIdPropertiesChange();
    dbMedTipoRegIdPropertiesChange();
    dmLocal->tbPrecio->AfterPost = [](TClientDataSet& ds) { PriceMath::updateDependentPrices(ds); };
    dsProducto->SetDataSet(dmLocal->tbProducto);
    dsPrecio->SetDataSet(dmLocal->tbPrecio);
    dsCostos->SetDataSet(dmLocal->tbCostos);
    tvPrecios->setDataSource(dsPrecio);
    tvCostos->setDataSource(dsCostos);
    CargarFotoProducto();
    const bool salud = FModuloId == QLatin1String("SALUD");
    pcDatos->setTabVisible(pcDatos->indexOf(tsSalud), salud);
    pcProducto->setTabVisible(pcProducto->indexOf(tsMedicamentos), !salud);
    if (salud) {
        // The health variant shows no prices nor costs; they are still sent unchanged.
        dsPrecio->SetDataSet(nullptr);
        dsCostos->SetDataSet(nullptr);
    }
    // The units as the record shows them.
    dbUnidadInvPropertiesEditValueChanged();
}

void TfrmProductCatalogEdit::VerificarPermisos()
{
    const PermissionRule rule = variant(QStringLiteral("PRODUCTCATALOG"),
                                        FModuloId == QLatin1String("SALUD") ? QStringLiteral("HSP") : QString(),
                                        QStringLiteral("MOD"));
    TdmBase& dm = *dmData();
    FCodigoProg = rule.programCode(dm);
    btAceptar->setEnabled(rule.granted(dm));
    FAutCostoProm = rule.withOption(QStringLiteral("CST")).granted(dm);
    // The upper group stays editable, but nothing can be saved.
    if (!btAceptar->isEnabled())
        setControlEnabled(pcProducto, false);
}

void TfrmProductCatalogEdit::CargarDatosForma()
{
    for (int n = 1; n <= 5; ++n) {
        const QString name = FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("CodClasif%1").arg(n));
        lbCodClasif[n - 1]->setText(name.isEmpty() ? name : name + QStringLiteral(" :"));
        dbCodigoCAlt[n - 1]->setVisible(!name.isEmpty());
        if (auto* shown = findChild<QWidget*>(QStringLiteral("dbNombreClas%1").arg(n)))
            shown->setVisible(!name.isEmpty());
    }
    VerificarGrillaPrecios();
}

void TfrmProductCatalogEdit::VerificarGrillaPrecios()
{
    const bool conIva = edText(dmLocal->tbEmpresa, "PreciosIVA") == QLatin1String("S");
    if (conIva)
        lbPrecios->setText(QStringLiteral("Los valores deben ser es&pecificados con IVA Incluido"));
    TClientDataSet* p = dmLocal->tbProducto;
    const QString inv = edText(p, "UnidadInv");
    const QString alt1 = edText(p, "UnidadAlt1");
    const QString alt2 = edText(p, "UnidadAlt2");
    const struct {
        const char* field;
        bool shown;
        const QString& unit;
    } cols[] = {{"Precio", !conIva, inv},
                {"Precio1", !conIva && !alt1.isEmpty(), alt1},
                {"Precio2", !conIva && !alt2.isEmpty(), alt2},
                {"PrecioIVA", conIva, inv},
                {"PrecioIVA1", conIva && !alt1.isEmpty(), alt1},
                {"PrecioIVA2", conIva && !alt2.isEmpty(), alt2}};
    for (const auto& c : cols) {
        GridColumn* col = tvPrecios->columnByField(QLatin1String(c.field));
        col->setVisible(c.shown);
        col->setCaption(QStringLiteral("Precio x ") + c.unit);
    }
}

void TfrmProductCatalogEdit::dbUnidadInvPropertiesEditValueChanged()
{
    if (!dmLocal || !dmLocal->tbProducto->Active())
        return;
    TClientDataSet* p = dmLocal->tbProducto;
    const bool alt1 = !edText(p, "UnidadAlt1").isEmpty();
    const bool alt2 = !edText(p, "UnidadAlt2").isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{lbFactorAlt1, dbFactorAlt1, dbUndFactor1, lbCodigoAlt1, dbCodigoAlt1})
        w->setVisible(alt1);
    for (QWidget* w : std::initializer_list<QWidget*>{lbFactorAlt2, dbFactorAlt2, dbUndFactor2, lbCodigoAlt2, dbCodigoAlt2})
        w->setVisible(alt2);
    // The unit texts follow the new units at once.
    if (p->State() == dsEdit)
        TdmProductCatalog::tbProductoBeforePost(*p);
    VerificarGrillaPrecios();
}

// ---------------------------------------------------------------- operations

void TfrmProductCatalogEdit::CrearRegistroNuevo()
{
    FProductoId = 0;
    TClientDataSet* p = dmLocal->tbProducto;
    p->EmptyDataSet();
    p->Append();
    const auto set = [p](const char* field, const QVariant& value) {
        if (TField* f = p->FindField(QLatin1String(field)))
            f->SetValue(value);
    };
    set("UnidadInv", QStringLiteral("UN"));
    set("NivelComp", 1);
    for (const char* field : {"IndAgenda", "IndDosis", "RegimenCont", "RegimenSubs", "CopagoCont", "CopagoSubs",
                              "IndCtlCons", "MuestraInd"})
        set(field, QStringLiteral("N"));
    set("OrigenId", QStringLiteral("I"));
    set("Estado", QStringLiteral("AC"));
    p->Post();

    // The margins the server worked out for the focused product are not the new one's:
    // its costs page starts without rows.
    if (dmLocal->tbCostos->Active())
        dmLocal->tbCostos->EmptyDataSet();

    // Every list's prices start at 0 (the dependent rule is not attached yet).
    TClientDataSet* precios = dmLocal->tbPrecio;
    if (!precios->Active())
        return;
    for (precios->First(); !precios->Eof(); precios->Next()) {
        precios->Edit();
        for (const char* field : PriceMath::kPriceFields)
            if (TField* f = precios->FindField(QLatin1String(field)))
                f->SetAsCurrency(Currency());
        if (TField* f = precios->FindField(QStringLiteral("Descuento")))
            f->SetAsCurrency(Currency());
        precios->Post();
    }
    precios->First();
}

void TfrmProductCatalogEdit::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
    setControlEnabled(pcDatos, false);
}

void TfrmProductCatalogEdit::CopiarRegistro()
{
    FOperacion = rcAdd;
    FProductoId = 0;
    TClientDataSet* p = dmLocal->tbProducto;
    if (p->IsEmpty())
        return;
    p->Edit();
    // The codes that name one product only: its code and the bar codes of each of its units.
    for (const char* field : {"CodigoProd", "CodigoAlt", "CodigoAlt1", "CodigoAlt2"})
        if (TField* f = p->FindField(QLatin1String(field)))
            f->SetAsString(QString());
    if (TField* f = p->FindField(QStringLiteral("FotoId")))
        f->SetAsInteger(0);
    setCaption(QStringLiteral("Copiar ") + Caption() + QStringLiteral(" como..."));
}

// ---------------------------------------------------------------- save

void TfrmProductCatalogEdit::VerificarDatosEntrada()
{
    VerificarRequerido(dbCodigoProd, QString::fromUtf8("No se ha especificado el código del producto"));
    VerificarRequerido(dbNombreProd, QStringLiteral("No se ha especificado el Nombre del Producto"));
    VerificarRequerido(dbCodigoFam, QStringLiteral("No se ha especificado la famila / tipo de producto"));
    VerificarRequerido(dbCodigoGrp, QStringLiteral("No se ha especificado un grupo de productos"));
    VerificarRequerido(dbCodigoTar, QStringLiteral("No se ha especificado la tarifa de I.V.A."));
    const QString factor =
        QStringLiteral("No se ha especificado el factor entre la unidad de inventario y la unidad alternativa");
    for (CalcEdit* f : {dbFactorAlt1, dbFactorAlt2})
        if (!f->isHidden() && f->Value() <= 0)
            RaiseException(f, factor);
}

void TfrmProductCatalogEdit::btAceptarClick()
{
    if (!btAceptar->isEnabled())
        return;
    if (QWidget* focused = focusWidget(); focused && isAncestorOf(focused))
        VerificarOnExits(focused);
    // A price typed and not yet left is posted first.
    if (tvPrecios->activeEditor() && !tvPrecios->postEditor())
        return;
    pcProducto->setActivePage(tsPrecios);
    // A code refused when its combo was left is still in the record: checked again.
    recheckCodeBoxes(this);
    VerificarDatosEntrada();
    for (TClientDataSet* ds : {dmLocal->tbProducto, dmLocal->tbPrecio})
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarProducto"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), dmLocal->tbProducto);
        call->AddParam(QStringLiteral("Precios"), dmLocal->tbPrecio);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        // The saved product only from this reply: the scratch table holds the last code
        // checked or the health lists read at opening, never a product to hand back.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Producto"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The product is saved: a photo that cannot be stored is told and the editor still closes.
    if (FFoto->modified())
        FFoto->saveAfter(*dmLocal->svrCont, dmLocal->tbTrabajo, QStringLiteral("ProductoId"));
    // A list that fails to take the saved product says so, and the editor still closes.
    CloseSaved(mrOk);
}

// ---------------------------------------------------------------- photo

void TfrmProductCatalogEdit::CargarFotoProducto()
{
    // A new product and a copy have none; the editor does not wait for it.
    FFoto->load(*dmLocal->svrCont, FProductoId);
}

void TfrmProductCatalogEdit::imFotoArtDblClick()
{
    const qint64 fotoId = FormHelpers::fieldLargeInt(dmLocal->tbProducto, QStringLiteral("FotoId"));
    if (fotoId == 0)
        return;
    ServerFiles::openAttachment(*dmLocal->svrCont, fotoId, 1);
}

bool TfrmProductCatalogEdit::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (FFoto && AWatched == FFoto->image() && AEvent->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { imFotoArtDblClick(); });
        return true;
    }
    return TfrmBase::eventFilter(AWatched, AEvent);
}

QUORLA_REGISTER_FORM(TfrmProductCatalogEdit);
