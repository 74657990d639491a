#include "budget/common/BudgetExecutionInquiry.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

InquiryColumn::~InquiryColumn() = default;
BudgetInquiryDef::~BudgetInquiryDef() = default;
MovementColumn::~MovementColumn() = default;
MovementView::~MovementView() = default;
BudgetMovementDef::~BudgetMovementDef() = default;
template class SpecList<InquiryColumn>;
template class SpecList<MovementColumn>;
template class SpecList<MovementView>;

namespace {

const QString kInquiryMoney = QStringLiteral(",0.00;-,0.00");
constexpr int kBranchesChosen = 9999;   // "PERSONALIZAR..."

// Typing a filter's first character on the grid opens its filter row there.
bool opensFilter(const QString& AText)
{
    if (AText.size() != 1)
        return false;
    const QChar c = AText.at(0);
    return c == QLatin1Char('%') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

void filterOnTyping(GridView* AGrid)
{
    AGrid->OnKeyPress = [AGrid](QKeyEvent* key) {
        if (AGrid->isFilterRowFocused() || !opensFilter(key->text()))
            return;
        AGrid->showFilterRow(AGrid->focusedColumn());
    };
}

} // namespace

QList<TFieldDef> budgetInquiryParamFields()
{
    return {{QStringLiteral("ConsultaId"), ftString, 1},  {QStringLiteral("Vigencia"), ftInteger},
            {QStringLiteral("SucursalId"), ftInteger},    {QStringLiteral("Sucursales"), ftString, 100},
            {QStringLiteral("RubroId"), ftString, 30},    {QStringLiteral("PerIniId"), ftInteger},
            {QStringLiteral("PerFinId"), ftInteger}};
}

QString movementPeriod(int APerIni, int APerFin, int AVigencia)
{
    const QStringList months = ReportParams::monthNames();
    const auto name = [&](int m) { return m >= 1 && m <= 12 ? months.at(m - 1) : QString::number(m); };
    QString text = name(APerIni) + QStringLiteral(" DE ") + QString::number(AVigencia);
    if (APerFin != APerIni)
        text += QStringLiteral("  A  ") + name(APerFin) + QStringLiteral(" DE ") + QString::number(AVigencia);
    return text;
}

// ---------------------------------------------------------------- the inquiry

BudgetExecutionInquiryForm::BudgetExecutionInquiryForm(const BudgetInquiryDef& ADef, QObject* AOwner)
    : TfrmBase(AOwner), FDef(ADef)
{
    setObjectName(FDef.formClass);
    setCaption(FDef.caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    column->addWidget(tbMenu);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acMovimiento = FormHelpers::addAction(*acManager, this, QStringLiteral("acMovimiento"),
                                          QStringLiteral("Detalle Documentos"), QStringLiteral("detail"), 0);
    acMovimiento->setExecuteHandler([this](Action&) { acMovimientoExecute(); });
    acMovimiento->setUpdateHandler([this](Action& a) { a.setEnabled(acMovimientoEnabled()); });
    acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                     QStringLiteral("excel"), 0);
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });

    auto* periodo = new QLabel(QStringLiteral("Periodo :"), tbMenu);
    periodo->setObjectName(QStringLiteral("lbPerIni"));
    tbMenu->addWidget(periodo);
    cbPerIni = new QComboBox(tbMenu);
    cbPerIni->setObjectName(QStringLiteral("cbPerIni"));
    tbMenu->addWidget(cbPerIni);
    auto* sucursal = new QLabel(QStringLiteral("Sucursal :"), tbMenu);
    sucursal->setObjectName(QStringLiteral("lbSucursalId"));
    tbMenu->addWidget(sucursal);
    cbSucursalId = new QComboBox(tbMenu);
    cbSucursalId->setObjectName(QStringLiteral("cbSucursalId"));
    cbSucursalId->setMinimumContentsLength(24);
    tbMenu->addWidget(cbSucursalId);
    tbMenu->addActionButton(acMovimiento)->setObjectName(QStringLiteral("btDetalle"));
    tbMenu->addSeparator();
    btHerramientas = FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                                                {acExcel}, QStringLiteral("tools"));

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    column->addWidget(tvDatos, 1);
    dsBalance = new TDataSource(QStringLiteral("dsBalance"), this);
    buildGrid();
    setFocusCtl(tvDatos);

    const auto changed = guardedSlot([this](int) {
        if (!FLoadingChoices)
            cbPerIniChange();
    });
    connect(cbPerIni, &QComboBox::activated, this, changed);
    connect(cbSucursalId, &QComboBox::activated, this, changed);
}

BudgetExecutionInquiryForm::~BudgetExecutionInquiryForm() = default;

void BudgetExecutionInquiryForm::buildGrid()
{
    const int fixed = tvDatos->addBand(QString());
    tvDatos->setBandFixed(fixed);
    QList<int> bands;
    for (const QString& caption : FDef.bands)
        bands << tvDatos->addBand(caption);
    tvDatos->setBandHeaderHeight(25);
    const auto add = [&](const QString& field, const QString& caption, int band) {
        GridColumn* c = tvDatos->addColumn(QStringLiteral("tvDatos") + field, field, caption);
        c->Band = band;
        return c;
    };
    add(QStringLiteral("RubroId"), QStringLiteral("Rubro"), fixed);
    add(QStringLiteral("NombreRubro"), QStringLiteral("Nombre del Rubro"), fixed)->setWidth(240);
    add(QStringLiteral("NivelRubro"), QStringLiteral("NivelRubro"), fixed)->setVisible(false);
    for (const InquiryColumn& f : FDef.columns) {
        GridColumn* c = add(f.field, f.caption, f.band >= 1 && f.band <= bands.size() ? bands.at(f.band - 1) : fixed);
        c->DisplayFormat = kInquiryMoney;
        c->Tag = f.hand ? 1 : 0;
    }
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        const InquiryColumn* f = figureOf(c);
        if (!f || f->consulta.isEmpty() || r.Values(QStringLiteral("NivelRubro")).toString() != QLatin1String("D"))
            return nullptr;
        TdmBase* dm = dmData();
        return dm ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        if (c->Tag != 1 || r.Values(QStringLiteral("NivelRubro")).toString() != QLatin1String("D"))
            return Qt::ArrowCursor;
        const QVariant v = r.Values(c->FieldName());
        return v.isValid() && v.toDouble() > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvDatos->OnDblClick = [this] {
        if (acMovimientoEnabled())
            acMovimientoExecute();
    };
    tvDatos->OnFocusedRecordChanged = [this] { acMovimiento->update(); };
    filterOnTyping(tvDatos);
}

const InquiryColumn* BudgetExecutionInquiryForm::figureOf(const GridColumn* AColumn) const
{
    if (!AColumn)
        return nullptr;
    for (const InquiryColumn& f : FDef.columns)
        if (f.field.compare(AColumn->FieldName(), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

void BudgetExecutionInquiryForm::doCreateForm(StringList& AParams)
{
    TfrmBase::doCreateForm(AParams);
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    dmLocal = FDef.dataModule ? FDef.dataModule(this) : new ModuleData(this);
    if (dm) {
        dmLocal->setConexion(*dm);
        tbMenu->setImages(dm->ilImages);
        FormHelpers::setActionImages(dm, *acManager, {btHerramientas->defaultAction()});
    }
    AddMenu(tbMenu);
    FVigencia = dm ? dm->sessionInt(QStringLiteral("VigenciaPr")) : 0;
    TClientDataSet& sucursales = dmLocal->requireDataSet(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, FDef.branchMethod, QStringLiteral("TContable"));
        dmLocal->svrCont->getDataSet(&sucursales);
        if (FDef.companyCredits) {
            TClientDataSet& empresa = dmLocal->requireDataSet(QStringLiteral("tbEmpresa"));
            dmLocal->svrCont->getDataSet(&empresa, nullptr, QStringLiteral("Empresa"), false);
            TField* tras = empresa.Active() ? empresa.FindField(QStringLiteral("IndTrasIni")) : nullptr;
            const bool shown = tras && tras->AsString() == QLatin1String("S");
            for (const char* field : {"ValorCRE", "ValorCON"})
                if (GridColumn* c = tvDatos->columnByField(QLatin1String(field)))
                    c->setVisible(shown);
        }
    }
    CargarSucursales();
    CargarPeriodos();
    dsBalance->SetDataSet(&dmLocal->requireDataSet(QStringLiteral("tbBalance")));
    tvDatos->setDataSource(dsBalance);
    acMovimiento->update();
}

void BudgetExecutionInquiryForm::doUpdateForm(StringList& AParams)
{
    TfrmBase::doUpdateForm(AParams);
    if (FDef.yearOnUpdate)
        if (TdmBase* dm = dmData())
            FVigencia = dm->sessionInt(QStringLiteral("VigenciaPr"));
    cbPerIniChange();
}

void BudgetExecutionInquiryForm::CargarSucursales()
{
    TClientDataSet& sucursales = dmLocal->requireDataSet(QStringLiteral("tbTrabajo"));
    FLoadingChoices = true;
    const FormHelpers::ScopeExit done([this] { FLoadingChoices = false; });
    cbSucursalId->clear();
    cbSucursalId->addItem(QStringLiteral("CONSOLIDADO EMPRESA"), 0);
    if (sucursales.Active()) {
        sucursales.SetIndexFieldNames(QStringLiteral("CodigoSuc"));
        for (sucursales.First(); !sucursales.Eof(); sucursales.Next())
            cbSucursalId->addItem(sucursales.FieldByName(QStringLiteral("NombreSuc"))->AsString(),
                                  sucursales.FieldByName(QStringLiteral("SucursalId"))->AsInteger());
    }
    cbSucursalId->addItem(QStringLiteral("PERSONALIZAR..."), kBranchesChosen);
    cbSucursalId->setCurrentIndex(0);
}

void BudgetExecutionInquiryForm::CargarPeriodos()
{
    {
        FLoadingChoices = true;
        const FormHelpers::ScopeExit done([this] { FLoadingChoices = false; });
        cbPerIni->clear();
        cbPerIni->addItems(ReportParams::monthNames());
        cbPerIni->setCurrentIndex(naive::today().date().month() - 1);
    }
    cbPerIniChange();
}

void BudgetExecutionInquiryForm::cbPerIniChange()
{
    tvDatos->clearAndHideFilterRow();
    FSucursalId = 0;
    const int month = cbPerIni->currentIndex() + 1;
    if (cbSucursalId->currentIndex() != cbSucursalId->count() - 1) {
        FSucursales.clear();
        FSucursalId = cbSucursalId->currentData().toInt();
    } else if (RecuperarSucursales() != mrOk) {
        VolverAlBalance();
        return;
    }
    TClientDataSet& balance = dmLocal->requireDataSet(QStringLiteral("tbBalance"));
    tvDatos->BeginUpdate();
    const FormHelpers::ScopeExit resume([this] { tvDatos->EndUpdate(); });
    try {
        TTCPClientCall call(*dmLocal->svrCont, FDef.balanceMethod, QStringLiteral("TPresupto"));
        TTCPClient& cn = *dmLocal->svrCont;
        cn.AddParam(QStringLiteral("Vigencia"), FVigencia);
        cn.AddParam(QStringLiteral("SucursalId"), FSucursalId);
        cn.AddParam(QStringLiteral("Sucursales"), FSucursales);
        cn.AddParam(QStringLiteral("PeriodoIni"), month);
        cn.AddParam(QStringLiteral("PeriodoFin"), month);
        balance.SetIndexFieldNames(QString());
        // The figures of the period asked or none, never those of the period shown before.
        takeReplyRows(cn, &balance);
    } catch (...) {
        VolverAlBalance();
        throw;
    }
    balance.SetIndexFieldNames(QStringLiteral("RubroId"));
    balance.First();
    FShownPeriodo = cbPerIni->currentIndex();
    FShownSucursal = cbSucursalId->currentIndex();
    FShownSucursalId = FSucursalId;
    FShownSucursales = FSucursales;
    FShownVigencia = FVigencia;
}

void BudgetExecutionInquiryForm::VolverAlBalance()
{
    // Nothing new was loaded: the year, the choices and the branches go back to those of
    // the rows shown, so that a figure drilled opens the documents it was added up from.
    if (FShownPeriodo >= 0)
        FVigencia = FShownVigencia;
    FSucursalId = FShownSucursalId;
    FSucursales = FShownSucursales;
    FLoadingChoices = true;
    const FormHelpers::ScopeExit done([this] { FLoadingChoices = false; });
    if (FShownPeriodo >= 0)
        cbPerIni->setCurrentIndex(FShownPeriodo);
    cbSucursalId->setCurrentIndex(FShownSucursal);
    if (TClientDataSet* balance = dmLocal->dataset(QStringLiteral("tbBalance")); balance && balance->Active())
        balance->SetIndexFieldNames(QStringLiteral("RubroId"));
}

int BudgetExecutionInquiryForm::RecuperarSucursales()
{
    StringList lines;
    lines.add(QStringLiteral("Sucursales=") + FSucursales);
    for (int i = 1; i < cbSucursalId->count() - 1; ++i)
        lines.add(cbSucursalId->itemText(i) + QLatin1Char('=') + QString::number(cbSucursalId->itemData(i).toInt()));
    QPointer<BudgetExecutionInquiryForm> self(this);
    TfrmBase* chooser = CreateNewForm(kBranchChooserLibrary, kBranchChooserClass, &lines, [self](QObject*, StringList& r) {
        if (self)
            self->FSucursales = r.values(QStringLiteral("Sucursales"));
    });
    return chooser ? chooser->showModal() : mrCancel;
}

bool BudgetExecutionInquiryForm::isDetailRow() const
{
    if (!GridBandHaveRecords(tvDatos) || !dmLocal)
        return false;
    TClientDataSet* balance = dmLocal->dataset(QStringLiteral("tbBalance"));
    TField* nivel = balance && balance->Active() && !balance->IsEmpty() ? balance->FindField(QStringLiteral("NivelRubro")) : nullptr;
    return nivel && nivel->AsString() == QLatin1String("D");
}

bool BudgetExecutionInquiryForm::acMovimientoEnabled() const
{
    return isDetailRow();
}

void BudgetExecutionInquiryForm::acMovimientoExecute()
{
    const InquiryColumn* f = figureOf(tvDatos->focusedColumn());
    if (!f || f->consulta.isEmpty() || !isDetailRow())
        return;
    const int month = cbPerIni->currentIndex() + 1;
    TClientDataSet& balance = dmLocal->requireDataSet(QStringLiteral("tbBalance"));
    TClientDataSet& params = dmLocal->requireDataSet(QStringLiteral("tbParams"));
    // The request holds a shorter branch list than the balance takes: one cut mid-id
    // would ask for other branches' documents.
    const TField* sucursales = params.FieldByName(QStringLiteral("Sucursales"));
    if (sucursales->Size() > 0 && FSucursales.size() > sucursales->Size())
        throw AppError(tooManyItemsText(QStringLiteral("Sucursal")));
    params.EmptyDataSet();
    params.Append();
    params.FieldByName(QStringLiteral("ConsultaId"))->SetAsString(f->consulta);
    params.FieldByName(QStringLiteral("Vigencia"))->SetAsInteger(FVigencia);
    params.FieldByName(QStringLiteral("SucursalId"))->SetAsInteger(FSucursalId);
    params.FieldByName(QStringLiteral("Sucursales"))->SetAsString(FSucursales);
    params.FieldByName(QStringLiteral("RubroId"))->SetAsString(balance.FieldByName(QStringLiteral("RubroId"))->AsString());
    params.FieldByName(QStringLiteral("PerIniId"))->SetAsInteger(f->fromMonth ? month : 1);
    params.FieldByName(QStringLiteral("PerFinId"))->SetAsInteger(month);
    params.Post();
    StringList lines;
    lines.addObject(QStringLiteral("Params"), &params);
    OpenNewForm(FDef.movementLibrary, FDef.movementClass, &lines, nullptr);
}

QString BudgetExecutionInquiryForm::acExcelExecute()
{
    return ExportToExcel(tvDatos, QStringLiteral("Ejecucion Presupuestal"));
}

// ---------------------------------------------------------------- the movement form

BudgetExecutionMovementForm::BudgetExecutionMovementForm(const BudgetMovementDef& ADef, QObject* AOwner)
    : TfrmBase(AOwner), FDef(ADef)
{
    setObjectName(FDef.formClass);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    auto* excel = new Action(QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), this);
    excel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    tbMenu->addActionButton(excel)->setObjectName(QStringLiteral("btExcel"));
    column->addWidget(tbMenu);
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnTop"));
    auto* row = new QHBoxLayout(top);
    const auto pair = [&](const QString& caption, const QString& name) {
        auto* l = new QLabel(caption, top);
        l->setObjectName(name + QStringLiteral("Cap"));
        row->addWidget(l);
        auto* v = new QLabel(top);
        v->setObjectName(name);
        row->addWidget(v);
        return v;
    };
    lbRubro = pair(QStringLiteral("Rubro :"), QStringLiteral("lbRubro"));
    lbPeriodo = pair(QStringLiteral("Periodo :"), QStringLiteral("lbPeriodo"));
    row->addStretch(1);
    column->addWidget(top);
    dsAuxiliar = new TDataSource(QStringLiteral("dsAuxiliar"), this);
}

BudgetExecutionMovementForm::~BudgetExecutionMovementForm() = default;

void BudgetExecutionMovementForm::buildView(const MovementView& AView)
{
    gvDatos = new GridView(this, AView.name);
    static_cast<QVBoxLayout*>(layout())->addWidget(gvDatos, 1);
    bool sums = false;
    for (const MovementColumn& m : AView.columns) {
        GridColumn* c = gvDatos->addColumn(AView.name + m.field, m.field, m.caption);
        if (m.money) {
            c->DisplayFormat = AView.moneyFormat;
            c->FooterSummary = {SummaryKind::Sum, AView.sumFormat};
            sums = true;
        } else if (!m.format.isEmpty()) {
            c->DisplayFormat = m.format;
        }
        c->setVisible(!m.hidden);
    }
    gvDatos->setFooterVisible(sums);
    FLinks = DrillLinks(AView.links);
    gvDatos->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) { return FLinks.style(c, dmData()); };
    if (FDef.handCursor)
        gvDatos->OnGetCellCursor = [this](const GridRecord& r, GridColumn* c) { return FLinks.cursor(r, c); };
    gvDatos->OnCellDblClick = [this](GridColumn* c) { openCell(c); };
    filterOnTyping(gvDatos);
    setFocusCtl(gvDatos);
}

void BudgetExecutionMovementForm::doCreateForm(StringList& AParams)
{
    TfrmBase::doCreateForm(AParams);
    TdmBase* dm = dmData();
    dmLocal = FDef.dataModule ? FDef.dataModule(this) : new ModuleData(this);
    if (dm) {
        dmLocal->setConexion(*dm);
        tbMenu->setImages(dm->ilImages);
    }
    if (FDef.registersMenu)
        AddMenu(tbMenu);
    TClientDataSet* asked = getClientDataSet(AParams, QStringLiteral("Params"));
    if (!asked || !asked->Active() || asked->IsEmpty())
        throw AppError(QStringLiteral("No se ha especificado la consulta del rubro"));
    // The inquiry reuses its request for its next figure and frees it with itself: this
    // form keeps its own copy, so a refresh asks again for the figure it shows.
    FParams = &dmLocal->requireDataSet(QStringLiteral("tbParams"));
    asked->First();
    CopyClientDataSet(asked, FParams, true);
    FConsultaId = FParams->FieldByName(QStringLiteral("ConsultaId"))->AsString();
    for (const MovementView& v : FDef.views)
        if (!FConsultaId.isEmpty() && v.consultas.contains(FConsultaId)) {
            FView = &v;
            break;
        }
    if (!FView)
        throw AppError(QStringLiteral("La consulta ") + FConsultaId + QStringLiteral(" no tiene movimientos para mostrar"));
    buildView(*FView);
    setGridParams(gvDatos);
    setCaption(FView->title);
    const int vigencia = FParams->FieldByName(QStringLiteral("Vigencia"))->AsInteger();
    lbPeriodo->setText(movementPeriod(FParams->FieldByName(QStringLiteral("PerIniId"))->AsInteger(),
                                      FParams->FieldByName(QStringLiteral("PerFinId"))->AsInteger(), vigencia));
    lbRubro->setText(FParams->FieldByName(QStringLiteral("RubroId"))->AsString());
    doUpdateForm(AParams);
}

void BudgetExecutionMovementForm::doUpdateForm(StringList& AParams)
{
    TfrmBase::doUpdateForm(AParams);
    if (!FParams || !gvDatos)
        return;
    TClientDataSet& rows = dmLocal->requireDataSet(QStringLiteral("tbAuxiliar"));
    gvDatos->BeginUpdate();
    const FormHelpers::ScopeExit resume([this] { gvDatos->EndUpdate(); });
    TTCPClientCall call(*dmLocal->svrCont, FDef.method, QStringLiteral("TPresupto"));
    dmLocal->svrCont->AddParam(QStringLiteral("Params"), FParams);
    rows.SetIndexFieldNames(QString());
    takeReplyRows(*dmLocal->svrCont, &rows, FDef.fieldsTemplate.isEmpty() ? nullptr : dmLocal->dataset(FDef.fieldsTemplate));
    rows.SetIndexFieldNames(QStringLiteral("FechaDoc"));
    rows.First();
    dsAuxiliar->SetDataSet(&rows);
    gvDatos->setDataSource(dsAuxiliar);
}

void BudgetExecutionMovementForm::openCell(GridColumn* AColumn)
{
    TClientDataSet& rows = dmLocal->requireDataSet(QStringLiteral("tbAuxiliar"));
    if (!AColumn || !rows.Active() || rows.IsEmpty())
        return;
    if (FDef.open && FDef.open(*this, FView->name, AColumn, rows))
        return;
    FLinks.open(*this, rows, AColumn);
}

QString BudgetExecutionMovementForm::acExcelExecute()
{
    return gvDatos ? ExportToExcel(gvDatos, QStringLiteral("Movimientos")) : QString();
}
