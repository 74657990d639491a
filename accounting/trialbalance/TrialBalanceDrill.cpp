#include "accounting/trialbalance/TrialBalanceDrill.h"

#include "accounting/trialbalance/dmTrialBalanceUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString rowText(const TClientDataSet* ARow, const char* AField)
{
    if (!ARow || !ARow->Active() || ARow->IsEmpty())
        return QString();
    const TField* f = ARow->FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

// A code and its name, or the text of every one when no id was asked.
QString named(int AId, const TClientDataSet* ARow, const char* ACode, const char* AName, const QString& AAll)
{
    return AId > 0 ? rowText(ARow, ACode) + QStringLiteral(" - ") + rowText(ARow, AName) : AAll;
}

} // namespace

TrialBalanceDrillForm::TrialBalanceDrillForm(QObject* AOwner) : TfrmBase(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    buildHeader();
    layout->addWidget(pnCabecera);
    tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
    layout->addWidget(tbMenu);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    layout->addWidget(tvDatos, 1);
    dsDatos = new TDataSource(this);
    dsDatos->setObjectName(QStringLiteral("dsDatos"));
    acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                     QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, excelName()); });
    connect(tvDatos, &GridView::focusedRecordChanged, this, [this] { acManager->updateNow(); });
}

TrialBalanceDrillForm::~TrialBalanceDrillForm()
{
    // The grid goes before the rows it shows.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TrialBalanceDrillForm::buildHeader()
{
    pnCabecera = new QWidget(this);
    pnCabecera->setObjectName(QStringLiteral("pnCabecera"));
    auto* row = new QHBoxLayout(pnCabecera);
    row->setContentsMargins(6, 4, 6, 4);
    QFont bold = font();
    bold.setBold(true);
    const auto half = [&](QWidget* APanel, const char* ACap1, QLabel*& AValue1, const char* AName1, const char* ACap2,
                          QLabel*& AValue2, const char* AName2) {
        auto* grid = new QGridLayout(APanel);
        grid->setContentsMargins(0, 0, 0, 0);
        int r = 0;
        for (const auto& [cap, value, name] : {std::tuple{ACap1, &AValue1, AName1}, std::tuple{ACap2, &AValue2, AName2}}) {
            auto* caption = new QLabel(QString::fromUtf8(cap), APanel);
            caption->setObjectName(QLatin1String(name) + QStringLiteral("Cap"));
            caption->setFont(bold);
            *value = new QLabel(APanel);
            (*value)->setObjectName(QLatin1String(name));
            grid->addWidget(caption, r, 0);
            grid->addWidget(*value, r++, 1);
        }
        grid->setColumnStretch(1, 1);
    };
    auto* pnIzquierda = new QWidget(pnCabecera);
    pnIzquierda->setObjectName(QStringLiteral("pnIzquierda"));
    half(pnIzquierda, "Periodo :", lbPeriodo, "lbPeriodo", "Sucursal :", lbSucursal, "lbSucursal");
    pnDerecha = new QWidget(pnCabecera);
    pnDerecha->setObjectName(QStringLiteral("pnDerecha"));
    half(pnDerecha, "Proyecto :", lbProyecto, "lbProyecto", "Tercero :", lbTercero, "lbTercero");
    // Equal stretch: the right half keeps half the width however the form is resized.
    row->addWidget(pnIzquierda, 1);
    row->addWidget(pnDerecha, 1);
}

GridColumn* TrialBalanceDrillForm::addAmount(const QString& AName, const QString& AField, const QString& ACaption,
                                             const QString& AFormat, bool AFooter)
{
    GridColumn* col = tvDatos->addColumn(AName, AField, ACaption, 120);
    col->Kind = GridCellKind::Currency;
    col->DisplayFormat = AFormat;
    col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
    if (AFooter)
        col->FooterSummary = {SummaryKind::Sum, QStringLiteral(",0.00;-,0.00")};
    return col;
}

CellStyle* TrialBalanceDrillForm::negativeStyle(const GridRecord& ARecord, const GridColumn* AColumn,
                                                const QStringList& ANegatives) const
{
    if (!AColumn || !ANegatives.contains(AColumn->FieldName()) || !dmData())
        return nullptr;
    // The sign alone: no amount is worked out here.
    return ARecord.Values(AColumn->FieldName()).toDouble() < 0 ? dmData()->getStyle(QStringLiteral("Negative")) : nullptr;
}

bool TrialBalanceDrillForm::hasFocusedRow(TClientDataSet* ARows) const
{
    return ARows && ARows->Active() && !ARows->IsEmpty() && tvDatos->isFocusedRowDataRow();
}

void TrialBalanceDrillForm::reload(TClientDataSet* ARows, const std::function<void()>& AFill)
{
    dsDatos->SetDataSet(nullptr);
    const FormHelpers::ScopeExit thaw([this, ARows] {
        dsDatos->SetDataSet(ARows);
        tvDatos->setDataSource(dsDatos);
        acManager->updateNow();
    });
    AFill();
}

void TrialBalanceDrillForm::readParams(StringList&) {}

void TrialBalanceDrillForm::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir \"%1\".").arg(Caption()));
    setGridParams(tvDatos);
    setFocusCtl(tvDatos);
    // The bar's menu buttons too.
    QList<QAction*> menus;
    for (QToolButton* bt : tbMenu->findChildren<QToolButton*>())
        if (bt->defaultAction() && bt->defaultAction()->menu())
            menus << bt->defaultAction();
    FormHelpers::setActionImages(dm, *acManager, menus);
    tbMenu->setImages(dm->ilImages);
    dmLocal = new TdmTrialBalance(this);
    dmLocal->setConexion(*dm);

    const auto number = [&AParams](const char* AName) { return StrToIntDef(AParams.values(QLatin1String(AName)).trimmed(), 0); };
    FCuentaId = AParams.values(QStringLiteral("CuentaId"));
    FSistema = number("Sistema");
    FPeriodoIni = number("PeriodoIni");
    FPeriodoFin = number("PeriodoFin");
    FSucursalId = number("SucursalId");
    FProyectoId = number("ProyectoId");
    FTerceroId = number("TerceroId");
    readParams(AParams);
    setCaption(captionPrefix() + FCuentaId);
    loadHeader();
    doUpdateForm(AParams);
}

void TrialBalanceDrillForm::loadHeader()
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCuentaYPeriodos"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), FCuentaId);
        call->AddParam(QStringLiteral("PeriodoIni"), FPeriodoIni);
        call->AddParam(QStringLiteral("PeriodoFin"), FPeriodoFin);
        call->AddParam(QStringLiteral("SucursalId"), FSucursalId);
        call->AddParam(QStringLiteral("ProyectoId"), FProyectoId);
        call->AddParam(QStringLiteral("TerceroId"), FTerceroId);
        call->getDataSet(dmLocal->tbTrabajo);
    }
    // A reply without the header row names the restrictions as "all".
    if (dmLocal->tbTrabajo->Active())
        dmLocal->tbTrabajo->First();
    const TrialBalanceHeader h =
        headerTexts(dmLocal->tbTrabajo, FPeriodoIni, FPeriodoFin, FSucursalId, FProyectoId, FTerceroId);
    lbPeriodo->setText(h.periodo);
    lbSucursal->setText(h.sucursal);
    lbProyecto->setText(h.proyecto);
    lbTercero->setText(h.tercero);
}

TrialBalanceHeader TrialBalanceDrillForm::headerTexts(const TClientDataSet* ATrabajo, int APeriodoIni, int APeriodoFin,
                                                      int ASucursalId, int AProyectoId, int ATerceroId)
{
    TrialBalanceHeader h;
    h.periodo = rowText(ATrabajo, "NombrePerIni");
    if (APeriodoIni != APeriodoFin)
        h.periodo += QStringLiteral(" A ") + rowText(ATrabajo, "NombrePerFin");
    h.sucursal = named(ASucursalId, ATrabajo, "CodigoSuc", "NombreSuc", QStringLiteral("Todas las Sucursales"));
    h.proyecto = named(AProyectoId, ATrabajo, "CodigoProy", "NombreProy", QStringLiteral("Todos los Proyectos"));
    h.tercero = named(ATerceroId, ATrabajo, "NumeroNit", "NombreTerc", QStringLiteral("Todos los Terceros"));
    return h;
}
