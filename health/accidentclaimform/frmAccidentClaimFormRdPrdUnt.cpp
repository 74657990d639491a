#include "health/accidentclaimform/frmAccidentClaimFormRdPrdUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMonedaItems = QStringLiteral(",0.00;-,0.00");

Currency monto(const TClientDataSet& ADs, const char* AField)
{
    const TField* f = ADs.FindField(QString::fromLatin1(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void fijar(TClientDataSet& ADs, const char* AField, const Currency& AValue)
{
    if (TField* f = ADs.FindField(QString::fromLatin1(AField)))
        f->SetAsCurrency(AValue);
}

// The row of ADs whose key fields hold the values AFrom's current row holds; false
// when there is none (or no such dataset).
bool ubicar(TClientDataSet* ADs, const TClientDataSet& AFrom, const QStringList& AKeys)
{
    if (!ADs || !ADs->Active() || ADs->IsEmpty())
        return false;
    QVariantList valores;
    for (const QString& k : AKeys) {
        const TField* f = AFrom.FindField(k);
        if (!f || !ADs->FindField(k))
            return false;
        valores << f->Value();
    }
    return ADs->Locate(AKeys.join(QLatin1Char(';')), valores);
}

// The balance of a row: its total less what the matching row of the amounts taken
// holds; the whole total when none matches.
Currency saldo(const TClientDataSet& ARow, TClientDataSet* ATomado, const QStringList& AKeys)
{
    const Currency total = monto(ARow, "ValorTOT");
    return ubicar(ATomado, ARow, AKeys) ? total - monto(*ATomado, "Saldo") : total;
}

const QStringList kLlaveItem{QStringLiteral("ItemId"), QStringLiteral("ProductoId")};
const QStringList kLlaveDetalle{QStringLiteral("ItemId"), QStringLiteral("DetalleId"), QStringLiteral("ProductoId")};

// The columns both grids share; the details add the percentage after the quantity.
SpecList<ColumnSpec> columnas(bool ADetalle)
{
    SpecList<ColumnSpec> c{{.field = "ItemId", .caption = "Item"},
                           {.field = "CodigoProd", .caption = "Cups"},
                           {.field = "Descripcion", .caption = "Descripción"},
                           {.field = "Cantidad", .caption = "Cant."}};
    if (ADetalle)
        c.append(ColumnSpec{.field = "Porcentaje", .caption = "%"});
    c.append(ColumnSpec{.field = "ValorTOT", .caption = "Vlr. Tot", .format = kMonedaItems, .footerSum = true});
    c.append(ColumnSpec{.field = "Saldo", .caption = "Saldo", .format = kMonedaItems, .footerSum = !ADetalle});
    c.append(ColumnSpec{.field = "ValorAcept", .caption = "Val. Aceptado", .format = kMonedaItems, .footerSum = true});
    return c;
}

} // namespace

TfrmAccidentClaimFormRdPrd::TfrmAccidentClaimFormRdPrd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormRdPrd"));
    setCaption(QStringLiteral("Item Factura"));
    auto* v = new QVBoxLayout(this);
    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    v->addWidget(pcDetalle, 1);
    tsDetalle = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral("Detalles Aceptados"));
    tsProcedim = pcDetalle->addSheet(QStringLiteral("tsProcedim"), QStringLiteral("Detalles Procedimientos Quirúgicos"));

    auto* dv = new QVBoxLayout(tsDetalle);
    btConvertir = new QPushButton(QStringLiteral("Convertir a $0"), tsDetalle);
    btConvertir->setObjectName(QStringLiteral("btConvertir"));
    connect(btConvertir, &QPushButton::clicked, this, [this] { guarded([this] { btConvertirClick(); }); });
    auto* barra = new QHBoxLayout;
    barra->addWidget(btConvertir);
    barra->addStretch(1);
    dv->addLayout(barra);
    tvDetalle = new GridView(tsDetalle, QStringLiteral("tvDetalle"));
    dv->addWidget(tvDetalle, 1);

    auto* pv = new QVBoxLayout(tsProcedim);
    auto* cabeza = new QWidget(tsProcedim);
    ClaimWidgets::Rejilla r(cabeza);
    lbCodigoProd = new Label(QString(), cabeza, QStringLiteral("lbCodigoProd"));
    r.label("Código :", lbCodigoProd, 0, 0);
    r.put(lbCodigoProd, 0, 1);
    lbDescripcion = new Label(QString(), cabeza, QStringLiteral("lbDescripcion"));
    r.label("Procedimiento :", lbDescripcion, 1, 0);
    r.put(lbDescripcion, 1, 1);
    r.grid()->setColumnStretch(1, 1);
    pv->addWidget(cabeza);
    tvDetalleqx = new GridView(tsProcedim, QStringLiteral("tvDetalleqx"));
    pv->addWidget(tvDetalleqx, 1);

    for (GridView* g : {tvDetalle, tvDetalleqx}) {
        const bool detalle = g == tvDetalleqx;
        addSpecColumns(*g, columnas(detalle), g->objectName());
        g->setFooterVisible(true);
        GridColumn* aceptado = g->columnByName(g->objectName() + QStringLiteral("ValorAcept"));
        aceptado->Kind = GridCellKind::Currency;
        // Each amount typed is posted at once.
        aceptado->OnEditValueChanged = [this, detalle](GridColumn*) {
            TClientDataSet* ds = !dmLocal ? nullptr : detalle ? dmLocal->tbDetalleqx : dmLocal->tbDetalle;
            if (ds && ds->State() != dsBrowse)
                ds->Post();
        };
        GridColumn* saldoCol = g->columnByName(g->objectName() + QStringLiteral("Saldo"));
        g->OnGetContentStyle = [this, saldoCol](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
            if (AColumn != saldoCol || ARecord.Values(QStringLiteral("Saldo")).toDouble() >= 0)
                return nullptr;
            TdmBase* dm = dmData();
            return dm ? dm->getStyle(QStringLiteral("Negative")) : nullptr;
        };
    }
    // A surgical procedure's line takes what its details accept: it is not typed.
    tvDetalle->OnEditing = [this](GridColumn*, bool& AAllow) {
        const TField* padre = dmLocal && dmLocal->tbDetalle->Active() ? dmLocal->tbDetalle->FindField(QStringLiteral("PadreId")) : nullptr;
        AAllow = !(padre && padre->AsInteger() > 0);
    };

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    connect(pcDetalle, &QTabWidget::currentChanged, this, [this] { guarded([this] { pcDetalleChange(); }); });
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsDetalleqx = new TDataSource(QStringLiteral("dsDetalleqx"), this);
    resize(900, 480);
}

TfrmAccidentClaimFormRdPrd::~TfrmAccidentClaimFormRdPrd()
{
    tvDetalle->setDataSource(nullptr);
    tvDetalleqx->setDataSource(nullptr);
    if (dmLocal) {
        dmLocal->tbDetalle->AfterScroll = nullptr;
        dmLocal->tbDetalle->BeforePost = nullptr;
        dmLocal->tbDetalleqx->BeforePost = nullptr;
        dmLocal->tbDetalleqx->AfterPost = nullptr;
    }
}

void TfrmAccidentClaimFormRdPrd::doCreateForm(StringList& AParams)
{
    // The grids' set-up leaves every column read-only: the amount accepted is typed.
    for (GridView* g : {tvDetalle, tvDetalleqx}) {
        setGridParams(g);
        g->columnByName(g->objectName() + QStringLiteral("ValorAcept"))->Options.Editing = true;
    }
    pcDetalle->setActivePage(tsDetalle);
    tsProcedim->setTabVisible(false);
    setFocusCtl(tvDetalle);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para los ítems de la glosa."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*dm);

    FValida = true;
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FRegistroId = ClaimWidgets::numeroParam(AParams, "RegistroId");
    FOperacion = int(ClaimWidgets::numeroParam(AParams, "Operacion"));
    TipoGls = AParams.values(QStringLiteral("TipoGlosa"));
    FRadicado = getClientDataSet(AParams, QStringLiteral("Radicado"));
    FProcedim = getClientDataSet(AParams, QStringLiteral("Procedim"));
    dmLocal->getFacturasDetFurips(FFuripsId, FRegistroId);
    CargarValores();

    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* detalleqx = dmLocal->tbDetalleqx;
    detalle->SetIndexFieldNames(QStringLiteral("ItemId"));
    detalle->First();
    detalle->AfterScroll = [this](TClientDataSet&) { tbDetalleAfterScroll(); };
    detalle->BeforePost = [this](TClientDataSet& ds) { refusarNegativo(ds); };
    dsDetalle->SetDataSet(detalle);
    tvDetalle->setDataSource(dsDetalle);
    if (detalleqx->Active()) {
        detalleqx->SetIndexFieldNames(QStringLiteral("ItemId;DetalleId"));
        // A detail's balance follows its total as it is posted.
        detalleqx->BeforePost = [this](TClientDataSet& ds) {
            refusarNegativo(ds);
            fijar(ds, "Saldo", saldo(ds, dmLocal->tbSaldoQx, kLlaveDetalle));
        };
        detalleqx->AfterPost = [this](TClientDataSet&) { CalcularValorQx(); };
        dsDetalleqx->SetDataSet(detalleqx);
        tvDetalleqx->setDataSource(dsDetalleqx);
    }
    FValida = false;
    tbDetalleAfterScroll();
}

void TfrmAccidentClaimFormRdPrd::refusarNegativo(const TClientDataSet& ADs) const
{
    // An amount typed below zero would be left out of the answer while still lowering
    // its procedure's sum.
    if (!FValida && !FCalculado && monto(ADs, "ValorAcept") < Currency())
        throw AppError(QStringLiteral("El Valor aceptado no puede ser negativo"));
}

void TfrmAccidentClaimFormRdPrd::CargarValores()
{
    // Each line and detail starts with nothing accepted and its balance worked out; a
    // total objection chosen for the first time proposes the whole balance, a later
    // choice what the filing accepted before.
    const auto cargar = [this](TClientDataSet* ADs, TClientDataSet* ATomado, TClientDataSet* AAnterior, const QStringList& AKeys) {
        if (!ADs->Active())
            return;
        ADs->DisableControls();
        FormHelpers::ScopeExit enable([ADs] { ADs->EnableControls(); });
        for (ADs->First(); !ADs->Eof(); ADs->Next()) {
            ADs->Edit();
            fijar(*ADs, "ValorAcept", Currency());
            const Currency balance = saldo(*ADs, ATomado, AKeys);
            fijar(*ADs, "Saldo", balance);
            if (TipoGls == QLatin1String("0") && FOperacion == 0)
                fijar(*ADs, "ValorAcept", balance);
            if (FOperacion == 1 && ubicar(AAnterior, *ADs, AKeys))
                fijar(*ADs, "ValorAcept", monto(*AAnterior, "ValorAcept"));
            ADs->Post();
        }
    };
    cargar(dmLocal->tbDetalle, dmLocal->tbSaldo, FRadicado, kLlaveItem);
    cargar(dmLocal->tbDetalleqx, dmLocal->tbSaldoQx, FProcedim, kLlaveDetalle);
}

void TfrmAccidentClaimFormRdPrd::tbDetalleAfterScroll()
{
    if (FValida)
        return;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    const TField* padre = detalle->Active() && !detalle->IsEmpty() ? detalle->FindField(QStringLiteral("PadreId")) : nullptr;
    const bool procedimiento = padre && padre->AsInteger() > 0;
    tsProcedim->setTabVisible(procedimiento);
    if (!procedimiento)
        return;
    lbCodigoProd->setText(ClaimWidgets::campoTexto(detalle, "CodigoProd"));
    lbDescripcion->setText(ClaimWidgets::campoTexto(detalle, "Descripcion"));
    TClientDataSet* detalleqx = dmLocal->tbDetalleqx;
    if (detalleqx->Active()) {
        detalleqx->SetFilter(QStringLiteral("ItemId = %1").arg(detalle->FieldByName(QStringLiteral("ItemId"))->AsLargeInt()));
        detalleqx->SetFiltered(true);
        detalleqx->First();
    }
    CalcularValorQx();
}

void TfrmAccidentClaimFormRdPrd::CalcularValorQx()
{
    if (FValida)
        return;
    TClientDataSet* detalleqx = dmLocal->tbDetalleqx;
    Currency suma;
    if (detalleqx->Active())
        FormHelpers::forEachRow(*detalleqx, [&] { suma += monto(*detalleqx, "ValorAcept"); });
    ValorQx = suma;
}

void TfrmAccidentClaimFormRdPrd::pcDetalleChange()
{
    const int pagina = pcDetalle->ActivePageIndex();
    const bool principal = pcDetalle->ActivePage() == tsDetalle;
    btAceptar->setVisible(principal);
    btCancelar->setVisible(principal);
    // Back on the lines, the procedure takes what its details accept.
    if (principal && FPaginaAnterior != pagina && !FValida) {
        TClientDataSet* detalle = dmLocal->tbDetalle;
        const TField* padre = detalle->Active() && !detalle->IsEmpty() ? detalle->FindField(QStringLiteral("PadreId")) : nullptr;
        if (padre && padre->AsInteger() > 0) {
            tvDetalleqx->postEditor();
            if (dmLocal->tbDetalleqx->State() != dsBrowse)
                dmLocal->tbDetalleqx->Post();
            CalcularValorQx();
            FCalculado = true;
            FormHelpers::ScopeExit calculado([this] { FCalculado = false; });
            detalle->Edit();
            fijar(*detalle, "ValorAcept", ValorQx);
            detalle->Post();
        }
    }
    FPaginaAnterior = pagina;
}

void TfrmAccidentClaimFormRdPrd::btConvertirClick()
{
    tvDetalle->postEditor();
    tvDetalleqx->postEditor();
    for (TClientDataSet* ds : {dmLocal->tbDetalle, dmLocal->tbDetalleqx}) {
        if (!ds->Active())
            continue;
        if (ds->State() != dsBrowse)
            ds->Post();
        ds->DisableControls();
        FormHelpers::ScopeExit enable([ds] { ds->EnableControls(); });
        const int actual = ds->RecNo();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            ds->Edit();
            fijar(*ds, "ValorAcept", Currency());
            ds->Post();
        }
        if (actual > 0)
            ds->SetRecNo(actual);
    }
    CalcularValorQx();
}

void TfrmAccidentClaimFormRdPrd::btAceptarClick()
{
    // An amount refused as typed keeps the dialog open with it, never sent as it was.
    if (!tvDetalle->postEditor() || !tvDetalleqx->postEditor())
        return;
    TClientDataSet* detalle = dmLocal->tbDetalle;
    TClientDataSet* detalleqx = dmLocal->tbDetalleqx;
    for (TClientDataSet* ds : {detalle, detalleqx})
        if (ds->Active() && ds->State() != dsBrowse)
            ds->Post();
    TClientDataSet* valores = dmLocal->tbValores;
    TClientDataSet* valoresqx = dmLocal->tbValoresqx;
    CopyClientDataSet(detalle, valores, true);
    valores->EmptyDataSet();
    {
        detalle->DisableControls();
        FormHelpers::ScopeExit enable([detalle] { detalle->EnableControls(); });
        for (detalle->First(); !detalle->Eof(); detalle->Next()) {
            const Currency aceptado = monto(*detalle, "ValorAcept");
            if (aceptado <= Currency())
                continue;
            if (aceptado > monto(*detalle, "Saldo"))
                throw AppError(QStringLiteral("El Valor aceptado no puede ser mayor al valor total del Item %1")
                                   .arg(detalle->FieldByName(QStringLiteral("ItemId"))->AsLargeInt()));
            UpdateRecordCDS(detalle, valores, rcAdd);
        }
    }
    if (detalleqx->Active()) {
        detalleqx->DisableControls();
        FormHelpers::ScopeExit enable([detalleqx] { detalleqx->EnableControls(); });
        detalleqx->SetFiltered(false);
        detalleqx->SetIndexFieldNames(QStringLiteral("ItemId"));
        CopyClientDataSet(detalleqx, valoresqx, true);
        valoresqx->EmptyDataSet();
        for (detalleqx->First(); !detalleqx->Eof(); detalleqx->Next())
            if (monto(*detalleqx, "ValorAcept") > Currency())
                UpdateRecordCDS(detalleqx, valoresqx, rcAdd);
        valoresqx->First();
    }
    valores->First();
    Results().clear();
    AddResultParam(QStringLiteral("Productos"), valores);
    AddResultParam(QStringLiteral("Detalles"), valoresqx);
    AddResultParam(QStringLiteral("Operacion"), 0);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormRdPrd);
