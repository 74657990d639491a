#include "accounting/trialbalance/frmTrialBalanceViewUnt.h"

#include "accounting/common/BooksChoice.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/periods/PeriodRange.h"
#include "accounting/trialbalance/dmTrialBalanceUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr qint64 kPeriodTag = 1;   // bands and columns added for the periods of a range
const QString kAmountFormat = QStringLiteral(",0.00;-,0.00;#");
const QString kPeriodFormat = QStringLiteral(",0.00;,-0.00;#");
const QString kPeriodSumFormat = QStringLiteral(",0.00;,0.00;#");

QComboBox* combo(QWidget* parent, const QString& name, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setMaxVisibleItems(18);
    c->setFixedWidth(width);
    return c;
}

// The toolbar's buttons of submenus open their menu at once.
void popupButton(ToolBar* bar, QAction* action, const QString& name)
{
    if (auto* bt = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
        bt->setObjectName(name);
        bt->setPopupMode(QToolButton::InstantPopup);
    }
}

} // namespace

TfrmTrialBalanceView::TfrmTrialBalanceView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTrialBalanceView"));
    setCaption(QStringLiteral("Balance Comprobación"));
    buildComponents();
}

TfrmTrialBalanceView::~TfrmTrialBalanceView()
{
    // The grid goes before the datasets it shows.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmTrialBalanceView::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));

    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    tbMenu->setWindowTitle(QStringLiteral("Menú Principal"));
    layout->addWidget(tbMenu);
    tbMenu->addWidget(new QLabel(QStringLiteral("Sistema :"), tbMenu));
    cbSistema = combo(tbMenu, QStringLiteral("cbSistema"), 70);
    tbMenu->addWidget(cbSistema);
    tbMenu->addSeparator();
    tbMenu->addWidget(new QLabel(QStringLiteral("Periodo :"), tbMenu));
    cbPerIni = combo(tbMenu, QStringLiteral("cbPerIni"), 150);
    tbMenu->addWidget(cbPerIni);
    tbMenu->addWidget(new QLabel(QStringLiteral("-"), tbMenu));
    cbPerFin = combo(tbMenu, QStringLiteral("cbPerFin"), 150);
    tbMenu->addWidget(cbPerFin);
    tbMenu->addWidget(new QLabel(QStringLiteral("Proyecto :"), tbMenu));
    cbProyecto = combo(tbMenu, QStringLiteral("cbProyecto"), 160);
    tbMenu->addWidget(cbProyecto);

    using FormHelpers::addAction;
    acSucursal = addAction(*acManager, this, QStringLiteral("acSucursal"), QStringLiteral("Detallado por Sucursal"),
                           QString(), 'S');
    acSucursal->setShortcut(QKeySequence(Qt::Key_F6));
    acProyecto = addAction(*acManager, this, QStringLiteral("acProyecto"), QStringLiteral("Detallado por Proyecto"),
                           QString(), 'P');
    acProyecto->setShortcut(QKeySequence(Qt::Key_F7));
    acTercero = addAction(*acManager, this, QStringLiteral("acTercero"), QStringLiteral("Detallado por Tercero"),
                          QString(), 'T');
    acTercero->setShortcut(QKeySequence(Qt::Key_F8));
    for (Action* a : {acSucursal, acProyecto, acTercero}) {
        a->setExecuteHandler([this](Action& act) { acDetalleExecute(act.Tag()); });
        // Any account, even none focused; only a company without periods has nothing to detail.
        a->setUpdateHandler([this](Action& act) { act.setEnabled(hasPeriods()); });
    }
    acMovimientos = addAction(*acManager, this, QStringLiteral("acMovimientos"), QStringLiteral("Movimientos (Auxiliar)"));
    acMovimientos->setShortcut(QKeySequence(Qt::Key_Return));
    acMovimientos->setExecuteHandler([this](Action&) { acMovimientosExecute(); });
    // Only detail accounts carry movements.
    acMovimientos->setUpdateHandler([this](Action& a) {
        a.setEnabled(GridHaveRecords(tvDatos) && focusedCuenta().contains(QLatin1Char('.')));
    });
    auto* mnDetalle = new QMenu(QStringLiteral("Detallado por"), this);
    mnDetalle->setObjectName(QStringLiteral("mnDetalle"));
    mnDetalle->addActions({acSucursal, acProyecto, acTercero});
    mnDetalle->addSeparator();
    mnDetalle->addAction(acMovimientos);
    acDetalle = addAction(*acManager, this, QStringLiteral("acDetalle"), QStringLiteral("Detallado por"),
                          QStringLiteral("detail"));
    acDetalle->setMenu(mnDetalle);
    tbMenu->addSeparator();
    tbMenu->addAction(acDetalle);
    popupButton(tbMenu, acDetalle, QStringLiteral("btDetalle"));

    acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Balance")); });
    acSinSaldo = addAction(*acManager, this, QStringLiteral("acSinSaldo"), QStringLiteral("Mostrar Cuentas sin saldo"));
    acSinSaldo->setExecuteHandler([this](Action&) { acSinSaldoExecute(); });
    auto* mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acSinSaldo);
    acHerramientas = addAction(*acManager, this, QStringLiteral("acHerramientas"), QStringLiteral("Herramientas"),
                               QStringLiteral("tools"));
    acHerramientas->setMenu(mnHerramientas);
    tbMenu->addSeparator();
    tbMenu->addAction(acHerramientas);
    popupButton(tbMenu, acHerramientas, QStringLiteral("btHerramientas"));

    // The designed columns in four bands; the periods of a range go between the
    // opening balance and the totals.
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsBalance = new TDataSource(this);
    dsBalance->setObjectName(QStringLiteral("dsBalance"));
    for (const QString& caption : {QString(), QString(), QStringLiteral("Totales"), QString()})
        tvDatos->addBand(caption);
    const struct {
        const char* name;
        const char* field;
        const char* caption;
        int band;
        int width;
    } columns[] = {
        {"tvDatosCuentaId", "CuentaId", "Cuenta", 0, 120},
        {"tvDatosNombreCuenta", "NombreCuenta", "Nombre de la Cuenta", 0, 350},
        {"tvDatosNombreNIF", "NombreNIF", "Nombre de la Cuenta", 0, 350},
        {"tvDatosSaldoAnt", "SaldoAnt", "Saldo Anterior", 1, 140},
        {"tvDatosDebitos", "Debitos", "Total Débitos", 2, 140},
        {"tvDatosCreditos", "Creditos", "Total Créditos", 2, 140},
        {"tvDatosNuevoSaldo", "NuevoSaldo", "Nuevo Saldo", 3, 140},
    };
    for (const auto& c : columns) {
        GridColumn* col = tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption), c.width);
        col->Band = c.band;
        if (c.band > 0) {
            col->Kind = GridCellKind::Currency;
            col->DisplayFormat = kAmountFormat;
            col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
            col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
            col->Options.Sorting = false;
        }
    }
    tvDatos->columnByName(QStringLiteral("tvDatosNombreNIF"))->setVisible(false);
    tvDatos->setBandHeadersVisible(false);
    // The second books show their own name of the account, where it has one.
    tvDatos->columnByName(QStringLiteral("tvDatosNombreCuenta"))->OnGetDisplayText = [this](const GridRecord& r, QString& text) {
        const QString nif = r.Values(QStringLiteral("NombreNIF")).toString();
        if (cbSistema->currentIndex() == 1 && !nif.isEmpty())
            text = nif;
    };
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
        if (!c || (c->FieldName() != QLatin1String("SaldoAnt") && c->FieldName() != QLatin1String("NuevoSaldo")))
            return nullptr;
        if (r.Values(c->FieldName()).toDouble() >= 0)
            return nullptr;
        return dmData() ? dmData()->getStyle(QStringLiteral("Negative")) : nullptr;
    };
    tvDatos->OnDblClick = [this] { acMovimientos->execute(); };

    connect(cbSistema, &QComboBox::activated, this, [this] { guarded([this] { Refrescar(cbSistema); }); });
    connect(cbPerIni, &QComboBox::activated, this, [this] { guarded([this] { Refrescar(cbPerIni); }); });
    connect(cbProyecto, &QComboBox::activated, this, [this] { guarded([this] { Refrescar(cbProyecto); }); });
    connect(cbPerFin, &QComboBox::activated, this, [this] { guarded([this] { cbPerFinChange(); }); });
    connect(tvDatos, &GridView::focusedRecordChanged, this, [this] { acManager->updateNow(); });
}

void TfrmTrialBalanceView::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el balance de comprobación."));
    cbSistema->addItems(BooksChoice::items(dm));
    FTerceroId = StrToIntDef(AParams.values(QStringLiteral("TerceroId")).trimmed(), 0);
    FNumeroNit = AParams.values(QStringLiteral("NumeroNit"));

    FPeriodos = 1;
    FMostrarSinSaldo = 0;
    setGridParams(tvDatos);
    tvDatos->setBandHeaderHeight(25);
    setFocusCtl(tvDatos);
    if (FTerceroId > 0)
        setCaption(QStringLiteral("Balance Comprobación - ") + FNumeroNit);
    cbSistema->setCurrentIndex(BooksChoice::remembered(cbSistema->count()));
    FormHelpers::setActionImages(dm, *acManager);
    tbMenu->setImages(dm->ilImages);

    dmLocal = new TdmTrialBalance(this);
    AddMenu(tbMenu);
    dmLocal->setConexion(*dm);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodosContables"), QStringLiteral("TContable"));
        call->getDataSet(dmLocal->tbPeriodo);
        call->getDataSet(dmLocal->tbProyectos, nullptr, QStringLiteral("Proyectos"), false);
    }
    dsBalance->SetDataSet(dmLocal->tbBalance);
    tvDatos->setDataSource(dsBalance);

    fillPeriods();
    if (cbPerIni->count() > 0) {
        cbPerIni->setCurrentIndex(0);
        Refrescar(cbPerIni);
    }
    fillProjects();
    cbProyecto->setCurrentIndex(0);
    Refrescar(cbProyecto);
}

void TfrmTrialBalanceView::doUpdateForm(StringList&)
{
    Refrescar();
}

// ---------------------------------------------------------------- lists

void TfrmTrialBalanceView::fillPeriods()
{
    // The latest period first; a company without periods has an empty list.
    PeriodCombo::fill(*cbPerIni, *dmLocal->tbPeriodo,
                      {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}, .choose = PeriodCombo::Choose::None});
}

void TfrmTrialBalanceView::fillProjects()
{
    const QSignalBlocker block(cbProyecto);
    cbProyecto->clear();
    cbProyecto->addItem(QStringLiteral("Todos los Proyectos"));
    TClientDataSet* proyectos = dmLocal->tbProyectos;
    if (!proyectos->Active())
        return;
    for (proyectos->First(); !proyectos->Eof(); proyectos->Next())
        cbProyecto->addItem(proyectos->FieldByName(QStringLiteral("CodigoProy"))->AsString() + QStringLiteral(" - ")
                            + proyectos->FieldByName(QStringLiteral("NombreProy"))->AsString());
    proyectos->First();
}

bool TfrmTrialBalanceView::hasPeriods() const
{
    return dmLocal && dmLocal->tbPeriodo->Active() && !dmLocal->tbPeriodo->IsEmpty() && cbPerIni->currentIndex() >= 0;
}

int TfrmTrialBalanceView::periodRowValue(int ARow, const QString& AField) const
{
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    if (ARow < 1 || ARow > periodos->RecordCount())
        throw AppError(QStringLiteral("El periodo elegido no está en la lista de periodos contables."));
    periodos->SetRecNo(ARow);
    return periodos->FieldByName(AField)->AsInteger();
}

int TfrmTrialBalanceView::firstPeriodRow() const
{
    return PeriodRange::firstPeriodRow(dmLocal->tbPeriodo->RecordCount(), cbPerIni->currentIndex());
}

int TfrmTrialBalanceView::periodoIni() const
{
    return periodRowValue(firstPeriodRow(), QStringLiteral("PeriodoId"));
}

int TfrmTrialBalanceView::periodoFin() const
{
    return periodRowValue(PeriodRange::lastPeriodRow(firstPeriodRow(), std::max(cbPerFin->currentIndex(), 0)),
                          QStringLiteral("PeriodoId"));
}

int TfrmTrialBalanceView::proyectoId() const
{
    const int row = PeriodRange::projectRow(cbProyecto->currentIndex());
    TClientDataSet* proyectos = dmLocal->tbProyectos;
    if (row == 0 || !proyectos->Active() || row > proyectos->RecordCount())
        return 0;
    proyectos->SetRecNo(row);
    return proyectos->FieldByName(QStringLiteral("ProyectoId"))->AsInteger();
}

void TfrmTrialBalanceView::rebuildLastPeriods(int AFirstRow)
{
    const QSignalBlocker block(cbPerFin);
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    const int entries = PeriodRange::lastPeriodEntries(periodos->RecordCount(), AFirstRow);
    PeriodCombo::fill(*cbPerFin, *periodos,
                      {.emptyText = {}, .choose = PeriodCombo::Choose::None, .firstRow = AFirstRow, .maxEntries = entries});
    cbPerFin->setCurrentIndex(PeriodRange::lastPeriodEntry(FPeriodos, entries));
}

void TfrmTrialBalanceView::addPeriodBands(int AFirstRow, int ACount)
{
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    QList<GridColumn*> added;
    tvDatos->BeginUpdate();
    for (int i = 0; i < ACount; ++i) {
        periodos->SetRecNo(AFirstRow + i);
        const QString id = periodos->FieldByName(QStringLiteral("PeriodoId"))->AsString();
        const int band = tvDatos->insertBand(i + 2, periodos->FieldByName(QStringLiteral("NombrePer"))->AsString(), -1, kPeriodTag);
        for (const auto& [prefix, caption] : {std::pair{"Deb", "Débitos"}, std::pair{"Cre", "Creditos"}}) {
            const QString field = QLatin1String(prefix) + id;
            GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + field, field, QString::fromUtf8(caption), 140);
            col->Tag = kPeriodTag;
            col->Band = band;
            col->Kind = GridCellKind::Currency;
            col->DisplayFormat = kPeriodFormat;
            col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
            col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
            col->Options.Filtering = false;
            col->Options.Sorting = false;
            col->Options.Editing = false;
            col->FooterSummary = {SummaryKind::Sum, kPeriodSumFormat};
            added << col;
        }
    }
    tvDatos->EndUpdate();
    // Shown between the opening balance and the totals, in period order.
    GridColumn* debitos = tvDatos->columnByName(QStringLiteral("tvDatosDebitos"));
    for (GridColumn* col : added)
        col->setIndex(debitos->Index());
}

// ---------------------------------------------------------------- refresh

void TfrmTrialBalanceView::Refrescar(QObject* ASender)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    BooksChoice::remember(cbSistema->currentIndex());
    TClientDataSet* balance = dmLocal->tbBalance;
    // The grid lets go of the rows while they are rebuilt and takes them back in every case.
    dsBalance->SetDataSet(nullptr);
    struct Thaw {
        TfrmTrialBalanceView* form;
        ~Thaw()
        {
            form->FMostrarSinSaldo = 0;
            form->dsBalance->SetDataSet(form->dmLocal->tbBalance);
            form->tvDatos->setDataSource(form->dsBalance);
            form->acManager->updateNow();
        }
    } thaw{this};
    tvDatos->clearAndHideFilterRow();
    tvDatos->removeColumnsByTag(kPeriodTag);
    tvDatos->setBandHeadersVisible(false);
    tvDatos->setFooterVisible(false);
    // A company without periods has no balance to ask for.
    if (!hasPeriods()) {
        if (balance->Active())
            balance->EmptyDataSet();
        return;
    }
    const int firstRow = firstPeriodRow();
    const int ini = periodoIni();
    if (ASender)
        rebuildLastPeriods(firstRow);
    const int lastEntry = cbPerFin->currentIndex();
    if (lastEntry > 0) {
        // As many bands as periods the range holds (a range cut at the last period has fewer).
        tvDatos->setBandHeadersVisible(true);
        tvDatos->setFooterVisible(true);
        addPeriodBands(firstRow, lastEntry + 1);
    }
    const int fin = periodoFin();
    balance->SetIndexFieldNames(QString());
    // The rows shown are this query's: a reply without a balance leaves none of the last.
    balance->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBalancePeriodos"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Sistema"), cbSistema->currentIndex());
        call->AddParam(QStringLiteral("PeriodoIni"), ini);
        call->AddParam(QStringLiteral("PeriodoFin"), fin);
        call->AddParam(QStringLiteral("ProyectoId"), proyectoId());
        call->AddParam(QStringLiteral("TerceroId"), FTerceroId);
        call->AddParam(QStringLiteral("MostrarSinSaldo"), FMostrarSinSaldo);
        call->getDataSet(balance);
    }
    if (balance->Active()) {
        balance->SetIndexFieldNames(QStringLiteral("CuentaId"));
        balance->First();
    }
}

void TfrmTrialBalanceView::cbPerFinChange()
{
    FPeriodos = cbPerFin->currentIndex() + 1;
    Refrescar();
}

void TfrmTrialBalanceView::acSinSaldoExecute()
{
    // For the next query only.
    FMostrarSinSaldo = 1;
    Refrescar();
}

// ---------------------------------------------------------------- drill-downs

QString TfrmTrialBalanceView::focusedCuenta() const
{
    TClientDataSet* balance = dmLocal ? dmLocal->tbBalance : nullptr;
    if (!balance || !balance->Active() || balance->IsEmpty() || !tvDatos->isFocusedRowDataRow())
        return QString();
    const TField* f = balance->FindField(QStringLiteral("CuentaId"));
    return f ? f->AsString() : QString();
}

void TfrmTrialBalanceView::acMovimientosExecute()
{
    const QString cuenta = focusedCuenta();
    if (!hasPeriods() || !cuenta.contains(QLatin1Char('.')))
        return;
    StringList lines{QStringLiteral("Sistema=") + QString::number(cbSistema->currentIndex()),
                     QStringLiteral("CuentaId=") + cuenta,
                     QStringLiteral("PeriodoIni=") + QString::number(periodoIni()),
                     QStringLiteral("PeriodoFin=") + QString::number(periodoFin()),
                     QStringLiteral("SucursalId=0"),
                     QStringLiteral("ProyectoId=") + QString::number(proyectoId()),
                     QStringLiteral("TerceroId=0")};
    OpenNewForm(kTrialBalanceLibrary, QStringLiteral("TfrmTrialBalanceMovt"), &lines, {}, true);
}

void TfrmTrialBalanceView::acDetalleExecute(int ATag)
{
    if (!hasPeriods())
        return;
    StringList lines{QStringLiteral("Sistema=") + QString::number(cbSistema->currentIndex()),
                     QStringLiteral("TipoCons=") + QChar(ATag),
                     QStringLiteral("CuentaId=") + focusedCuenta(),
                     QStringLiteral("PeriodoIni=") + QString::number(periodoIni()),
                     QStringLiteral("PeriodoFin=") + QString::number(periodoFin()),
                     QStringLiteral("SucursalId=0"),
                     QStringLiteral("TerceroId=0"),
                     QStringLiteral("ProyectoId=") + QString::number(proyectoId())};
    OpenNewForm(kTrialBalanceLibrary, QStringLiteral("TfrmTrialBalanceBaln"), &lines, {}, true);
}

QUORLA_REGISTER_FORM(TfrmTrialBalanceView);
