#include "inventory/productcatalog/ProductKardexForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/periods/PeriodRange.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MonthMath.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace kardexcard {

// The first month and up to twelve more.
constexpr int kMaxMonths = 13;

// Plain literals: the cards' tables are built from these while the module loads.
constexpr const char* kQuantity = ",0.00;-,0.00;#";
constexpr const char* kQuantitySum = ",0.00;-,0.00";
constexpr const char* kCost = "#,##0.00;(#,##0.00);#";

constexpr const char* kCostFields[] = {"CostoUnd", "CostoMov", "CostoInv", "CostoProm"};
constexpr const char* kHealthFields[] = {"NumeroNitBen", "NombreBen"};

ReportColumn quantity(const char* AField, const char* ACaption, bool ASummed)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(kQuantity),
            .footer = ASummed ? ReportSummary::Sum : ReportSummary::None,
            .summaryFormat = ASummed ? QString(QLatin1String(kQuantitySum)) : QString(), .align = Qt::AlignRight | Qt::AlignVCenter};
}

ReportColumn cost(const char* AField, const char* ACaption, bool AHidden = false)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = QLatin1String(kCost),
            .hidden = AHidden, .align = Qt::AlignRight | Qt::AlignVCenter};
}

ReportColumn plain(const char* AField, const char* ACaption, Qt::Alignment AAlign = {})
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .align = AAlign};
}

const QList<ReportColumn>& allColumns()
{
    static const QList<ReportColumn> columns{
        plain("NumeroDoc", "Documento", Qt::AlignLeft | Qt::AlignVCenter),
        {.field = QStringLiteral("FechaMov"), .caption = QStringLiteral("Fecha"), .format = QStringLiteral("dd/mm/yyyy"),
         .align = Qt::AlignCenter},
        plain("CodigoBod", "Bod"),
        plain("CodigoBodOt", "Dest"),
        plain("LoteNro", "Detalle"),
        quantity("Entrada", "Entradas", true),
        quantity("Salida", "Salidas", true),
        quantity("SaldoBod", "Saldo Bodega", false),
        quantity("SaldoInv", "Saldo Total", false),
        plain("UnidadInv", "UM", Qt::AlignCenter),
        cost("CostoUnd", "Costo Unidad"),
        cost("CostoMov", "Costo Movimiento"),
        cost("CostoInv", "Saldo Inventario"),
        cost("CostoProm", "Costo Promedio"),
        plain("CodigoMot", "Motivo"),
        plain("NombreMot", "Motivo del Movimiento"),
        cost("ValorTran", "Valor Transacción", true),
        plain("NumeroRem", "Remisión"),
        plain("NumeroNitTer", "Identificación"),
        plain("NombreTer", "Nombre del Tercero del movimiento"),
        plain("NumeroNitBen", "Historia"),
        plain("NombreBen", "Nombres y Apellidos"),
    };
    return columns;
}

QString text(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QLatin1String(field));
    return f ? f->AsString() : QString();
}

qint64 number(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

Currency money(const TClientDataSet& ds, const char* field)
{
    TField* f = ds.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void setMoney(TClientDataSet& ds, const char* field, Currency value)
{
    if (TField* f = ds.FindField(QLatin1String(field)))
        f->SetAsCurrency(value);
}

} // namespace kardexcard


ReportColumn kardexColumn(const char* AField)
{
    using namespace kardexcard;
    for (const ReportColumn& c : allColumns())
        if (c.field == QLatin1String(AField))
            return c;
    throw AppError(QStringLiteral("El kardex no tiene la columna %1.").arg(QLatin1String(AField)));
}

// ---------------------------------------------------------------- row values

void TdmProductCatalog::tbDetalleBeforePost(TClientDataSet& DataSet)
{
    using namespace kardexcard;
    if (!DataSet.FindField(QStringLiteral("NumeroDoc")))
        return;
    QString documento;
    if (!text(DataSet, "TipoDocId").isEmpty())
        documento = text(DataSet, "TipoDocId") + QLatin1Char('-') + text(DataSet, "Documento");
    else if (number(DataSet, "TrasladoId") > 0)
        documento = QStringLiteral("TR -") + text(DataSet, "TrasladoId");
    const Currency cantidad = money(DataSet, "CantidadInv");
    setMoney(DataSet, text(DataSet, "TipoMovito") == QLatin1String("S") ? "Salida" : "Entrada", cantidad);
    if (cantidad > Currency())
        setMoney(DataSet, "CostoUnd", money(DataSet, "CostoMov").dividedBy(cantidad, Currency::Rounding::HalfEven));
    DataSet.FieldByName(QStringLiteral("NumeroDoc"))->SetAsString(documento);
    if (!DataSet.FindField(QStringLiteral("TipoDocIdRem")))
        return;
    // The document the movement affects wins over the delivery note it refers to.
    QString referencia;
    if (number(DataSet, "DocumentoRem") > 0)
        referencia = text(DataSet, "TipoDocIdRem") + QLatin1Char('-') + text(DataSet, "DocumentoRem");
    if (number(DataSet, "DocumentoAf") > 0)
        referencia = text(DataSet, "TipoDocAf") + QLatin1Char('-') + text(DataSet, "DocumentoAf");
    if (TField* f = DataSet.FindField(QStringLiteral("NumeroRem")))
        f->SetAsString(referencia);
}

// ---------------------------------------------------------------- form

ProductKardexForm::ProductKardexForm(const ReportGridSpec& ASpec, const KardexVariant& AVariant, QObject* AOwner)
    : ReportResultGridForm(ASpec, AOwner), FVariant(AVariant)
{
    dmLocal = new TdmProductCatalog(this);
    tbPeriodo = new TClientDataSet(QStringLiteral("tbPeriodo"), this);
    tbParamsCns = new TClientDataSet(QStringLiteral("tbParamsCns"), this);

    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(tbMenu);
        c->setObjectName(QLatin1String(name));
        c->setFixedWidth(150);
        c->setMaxVisibleItems(18);
        return c;
    };
    cbPerIni = combo("cbPerIni");
    cbPerFin = combo("cbPerFin");
    // The month lists come first, "Copiar a Excel" after a separator.
    QAction* excel = tbMenu->actions().isEmpty() ? nullptr : tbMenu->actions().first();
    tbMenu->insertWidget(excel, new QLabel(QStringLiteral("Periodo :"), tbMenu));
    tbMenu->insertWidget(excel, cbPerIni);
    tbMenu->insertWidget(excel, new QLabel(QStringLiteral("-"), tbMenu));
    tbMenu->insertWidget(excel, cbPerFin);
    tbMenu->insertSeparator(excel);
    connect(cbPerIni, &QComboBox::activated, this, [this] { guarded([this] { cbPerIniChange(cbPerIni); }); });
    connect(cbPerFin, &QComboBox::activated, this, [this] { guarded([this] { cbPerFinChange(); }); });
}

void ProductKardexForm::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para ver el kardex del producto."));
    dmLocal->setConexion(*dm);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FAutCostoProm = dm->getPermiso(kProductCatalogLibrary, QStringLiteral("CST"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodosInv"), QStringLiteral("TInventar"));
        call->getDataSet(tbPeriodo, nullptr, QStringLiteral("result"), true);
    }
    if (tbPeriodo->Active() && tbPeriodo->FindField(QStringLiteral("PeriodoId")))
        tbPeriodo->SetIndexFieldNames(QStringLiteral("PeriodoId"));
    // The newest month first, and chosen.
    PeriodCombo::fill(*cbPerIni, *tbPeriodo, {.order = PeriodCombo::Order::LatestFirst});

    FProductoId = StrToIntDef(AParams.values(QStringLiteral("ProductoId")).trimmed(), 0);
    FBodegaId = StrToIntDef(AParams.values(QStringLiteral("BodegaId")).trimmed(), 0);
    FPeriodoIni = StrToIntDef(AParams.values(QStringLiteral("PeriodoIni")).trimmed(), 0);
    FPeriodoFin = StrToIntDef(AParams.values(QStringLiteral("PeriodoFin")).trimmed(), 0);
    FModuloId = AParams.values(QStringLiteral("MODULO"));
    FCodigoProd = AParams.values(QStringLiteral("CodigoProd"));
    const QString fechaIni = AParams.values(QStringLiteral("FechaIni"));
    const QString fechaFin = AParams.values(QStringLiteral("FechaFin"));
    FFechaIni = fechaIni.isEmpty() ? QDateTime() : StrToDate(fechaIni);
    FFechaFin = fechaFin.isEmpty() ? QDateTime() : StrToDate(fechaFin);

    TFieldDefs& defs = tbParamsCns->FieldDefs();
    defs.Clear();
    defs.Add(QStringLiteral("ProductoId"), ftInteger);
    defs.Add(QStringLiteral("BodegaId"), ftInteger);
    defs.Add(QStringLiteral("FechaIni"), ftDateTime);
    defs.Add(QStringLiteral("FechaFin"), ftDateTime);
    defs.Add(QStringLiteral("GrupoIni"), ftString, 20);
    defs.Add(QStringLiteral("GrupoFin"), ftString, 20);
    defs.Add(QStringLiteral("Modulo"), ftString, 20);
    tbParamsCns->CreateDataSet();
    tbParamsCns->Append();
    tbParamsCns->FieldByName(QStringLiteral("ProductoId"))->SetAsInteger(FProductoId);
    tbParamsCns->FieldByName(QStringLiteral("BodegaId"))->SetAsInteger(FBodegaId);
    if (FFechaIni.isValid())
        tbParamsCns->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(FFechaIni);
    if (FFechaFin.isValid())
        tbParamsCns->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(FFechaFin);
    tbParamsCns->FieldByName(QStringLiteral("Modulo"))->SetAsString(FModuloId);
    tbParamsCns->Post();

    StringList lines;
    lines.addObject(QStringLiteral("Informe"), dmLocal->tbDetalle);
    ReportResultGridForm::doCreateForm(lines);
    setCaption(QStringLiteral("Kardex ") + FCodigoProd);
    doUpdateForm(AParams);
}

void ProductKardexForm::afterCreate()
{
    using namespace kardexcard;
    for (const char* field : kCostFields)
        if (GridColumn* c = column(QLatin1String(field)))
            c->setVisible(FAutCostoProm);
    if (FVariant.healthColumns)
        for (const char* field : kHealthFields)
            if (GridColumn* c = column(QLatin1String(field)))
                c->setVisible(FModuloId == QLatin1String("SALUD"));
    for (const char* field : {"Entrada", "Salida"})
        if (GridColumn* c = column(QLatin1String(field)))
            c->Options.Filtering = false;
    ReportResultGridForm::afterCreate();
}

void ProductKardexForm::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    cbPerIniChange(cbPerIni);
}

bool ProductKardexForm::hasPeriods() const
{
    return tbPeriodo->Active() && !tbPeriodo->IsEmpty() && PeriodCombo::hasPeriod(*cbPerIni);
}

int ProductKardexForm::periodAt(int ARow) const
{
    if (ARow < 1 || ARow > tbPeriodo->RecordCount())
        throw AppError(QStringLiteral("El periodo elegido no está en la lista de periodos de inventario."));
    tbPeriodo->SetRecNo(ARow);
    return tbPeriodo->FieldByName(QStringLiteral("PeriodoId"))->AsInteger();
}

int ProductKardexForm::getPeriodoInicial() const
{
    return periodAt(PeriodRange::firstPeriodRow(tbPeriodo->RecordCount(), cbPerIni->currentIndex()));
}

int ProductKardexForm::getPeriodoFinal() const
{
    const int first = PeriodRange::firstPeriodRow(tbPeriodo->RecordCount(), cbPerIni->currentIndex());
    return periodAt(PeriodRange::lastPeriodRow(first, std::max(cbPerFin->currentIndex(), 0)));
}

QDate ProductKardexForm::getFechaInicial(int APeriodo)
{
    return QDate(APeriodo / 100, APeriodo % 100, 1);
}

QDate ProductKardexForm::getFechaFinal(int APeriodo)
{
    return MonthMath::lastDayOfMonth(getFechaInicial(APeriodo));
}

void ProductKardexForm::rebuildLastMonths()
{
    using namespace kardexcard;
    const QSignalBlocker block(cbPerFin);
    const int first = PeriodRange::firstPeriodRow(tbPeriodo->RecordCount(), cbPerIni->currentIndex());
    const int entries = PeriodRange::lastPeriodEntries(tbPeriodo->RecordCount(), first, kMaxMonths);
    PeriodCombo::fill(*cbPerFin, *tbPeriodo,
                      {.emptyText = {}, .choose = PeriodCombo::Choose::None, .firstRow = first, .maxEntries = entries});
    cbPerFin->setCurrentIndex(PeriodRange::lastPeriodEntry(FPeriodos, entries));
}

void ProductKardexForm::fechasDelPeriodo()
{
    const int primero = getPeriodoInicial();
    const int ultimo = getPeriodoFinal();
    const QDate desde = getFechaInicial(primero);
    const QDate hasta = getFechaFinal(ultimo);
    if (!desde.isValid() || !hasta.isValid())
        throw AppError(QStringLiteral("El periodo %1 no es un mes válido.").arg(desde.isValid() ? ultimo : primero));
    tbParamsCns->Edit();
    tbParamsCns->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(naive::dateTime(desde));
    tbParamsCns->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(hasta));
    tbParamsCns->Post();
}

void ProductKardexForm::cbPerIniChange(QObject* ASender)
{
    tvDatos->BeginUpdate();
    const FormHelpers::ScopeExit ended([this] { tvDatos->EndUpdate(); });
    tvDatos->clearAndHideFilterRow();
    // A company without inventory months has no card to show.
    if (!hasPeriods()) {
        const QSignalBlocker block(cbPerFin);
        cbPerFin->clear();
        return;
    }
    try {
        cargarKardex(ASender);
    } catch (...) {
        // The rows shown are still those of the months loaded before: the lists, the
        // span kept for the next first month and the dates go back to them.
        if (tbParamsCns->State() != dsBrowse)
            tbParamsCns->Cancel();
        FPeriodos = FShownPeriodos;
        {
            const QSignalBlocker block(cbPerIni);
            cbPerIni->setCurrentIndex(FShownIni);
        }
        try {
            rebuildLastMonths();
            fechasDelPeriodo();
        } catch (...) {
        }
        throw;
    }
    FShownIni = cbPerIni->currentIndex();
    FShownPeriodos = FPeriodos;
}

void ProductKardexForm::cargarKardex(QObject* ASender)
{
    // A first month that is not in the list of months stops here, before anything changes.
    getPeriodoInicial();
    if (ASender)
        rebuildLastMonths();
    fechasDelPeriodo();
    TClientDataSet* rows = dmLocal->tbDetalle;
    if (FVariant.beforePost)
        rows->BeforePost = FVariant.beforePost;
    {
        TTCPClientCall call(*dmLocal->svrCont, QLatin1String(FVariant.method), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Params"), tbParamsCns);
        // The months chosen only: a reply without the movements or the opening balance
        // shows and prints none, never those of the months before.
        takeReplyRows(call.client(), rows, dmLocal->dataset(QLatin1String(FVariant.fieldsTemplate)));
        if (FVariant.loadSaldo)
            takeReplyRows(call.client(), dmLocal->tbsaldo, nullptr, QStringLiteral("Saldo"), false);
    }
    if (rows->Active())
        rows->First();
    dsInforme->SetDataSet(rows);
}

void ProductKardexForm::cbPerFinChange()
{
    FPeriodos = cbPerFin->currentIndex() + 1;
    cbPerIniChange(nullptr);
}
