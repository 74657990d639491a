#include "budget/budgetavailability/frmBudgetAvailabilityDocmUnt.h"

#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"
#include "budget/common/BudgetDocSpec.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerImport.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct Column {
    const char* name;
    const char* field;
    const char* caption;
    const char* format;
};

const QString kMoney = QStringLiteral(",0.00;-,0.00");

const Column kLineColumns[] = {
    {"tvDetalleRegistroId", "RegistroId", "Item", "#,##0"},
    {"tvDetalleCodigoSuc", "CodigoSuc", "Suc", ""},
    {"tvDetalleRubroId", "RubroId", "Rubro", ""},
    {"tvDetalleNombreRubro", "NombreRubro", "Nombre del Rubro", ""},
    {"tvDetalleValorDSP", "ValorDsp", "Disponibilidad", ",0.00;-,0.00"},
    {"tvDetalleValorREG", "ValorReg", "Registros", ",0.00;-,0.00"},
    {"tvDetalleValorAJS", "ValorAJS", "Valor Ajustes", ",0.00;-,0.00"},
    {"tvDetalleSaldoDSP", "SaldoDsp", "Saldo Disponibilidad", ",0.00;-,0.00"},
    {"tvDetalleCodigoCPC", "CodigoCPC", "CPC", ""},
};

const Column kRegistroColumns[] = {
    {"tvRegistroReservaId", "ReservaId", "Registro", "#,##0"},
    {"tvRegistroFechaDoc", "FechaDoc", "Fecha", "dd/mm/yyyy"},
    {"tvRegistroNombreTerc", "NombreTerc", "Beneficiario", ""},
    {"tvRegistroConcepto", "Concepto", "Concepto", ""},
    {"tvRegistroValorREG", "ValorREG", "Valor Reserva", ",0.00;-,0.00"},
    {"tvRegistroValorPAG", "ValorPAG", "Definitivas de Pago", ",0.00;-,0.00"},
    {"tvRegistroValorAJS", "ValorAJS", "Valor Ajustes", ",0.00;-,0.00"},
    {"tvRegistroSaldoREG", "SaldoREG", "Saldo Reserva", ",0.00;-,0.00"},
};

const QString kRegistrationsBpl = QStringLiteral("BUDGETREGISTRATIONS.BPL");

ImportSpec linesImport()
{
    return ImportSpec{
        .cls = QStringLiteral("TPresupto"),
        .method = QStringLiteral("cargarRegistrosDispon"),
        .storedOk = QStringLiteral("Se cargaron %1 registros correctamente y "),
        .storedNone = QStringLiteral("No se cargo ningún registro y "),
        .refusedPart = QStringLiteral("se intento cargar %1 registro(s) que presenta(n) error(es) al cargue. "
                                      "Desea ver el detalle de los registros que presentan Errores?"),
        .errorBase = QStringLiteral("Cargue_Registros"),
        .line =
            [](const TClientDataSet& r) {
                const auto text = [&r](const char* name) {
                    TField* f = r.FindField(QLatin1String(name));
                    return f ? f->AsString() : QString();
                };
                return text("CodigoSuc") + QLatin1Char('-') + text("RubroId") + QStringLiteral(" => ") + text("msgError");
            },
    };
}

} // namespace

TfrmBudgetAvailabilityDocm::TfrmBudgetAvailabilityDocm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBudgetAvailabilityDocm"));
    setCaption(QStringLiteral("Disponibilidad Presupuestal"));
    buildComponents();
    buildRules();
}

TfrmBudgetAvailabilityDocm::~TfrmBudgetAvailabilityDocm()
{
    if (tvDetalle)
        tvDetalle->setDataSource(nullptr);
    if (tvRegistro)
        tvRegistro->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmBudgetAvailabilityDocm::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acAsentar = action("acAsentar", "Cerrar Documento", "book");
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acDesAsentar = action("acDesAsentar", "Abrir Documento", "unbook");
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return header(QStringLiteral("Estado")) == QLatin1String("CE"); }, this);
    acManager->add(acContabilizar);
    acImprimir = action("acImprimir", "Imprimir", "print");
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acExcel = action("acExcel", "Copiar a Excel", "excel");
    acPegar = action("acPegar", "Pegar Registros", "paste");

    tbDocumento = new ToolBar(this, QStringLiteral("tbDocumento"));
    tbDocumento->setWindowTitle(QStringLiteral("Documento"));
    tbDocumento->addActionButton(acContabilizar)->setObjectName(QStringLiteral("btContabilizar"));
    tbDocumento->addActionButton(acImprimir)->setObjectName(QStringLiteral("btImprimir"));

    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);

    auto* pnHeader = new QWidget(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    auto* g = new QGridLayout(pnHeader);
    const auto value = [&](const char* caption, const char* name, const char* field, int row, int col) {
        auto* l = new Label(QString::fromUtf8(caption), pnHeader, QStringLiteral("lb") + QLatin1String(name).mid(2));
        auto* v = new Label(QString(), pnHeader, QLatin1String(name));
        v->setDataBinding(dsDocumento, QLatin1String(field));
        g->addWidget(l, row, col);
        g->addWidget(v, row, col + 1);
        return std::pair<Label*, Label*>(l, v);
    };
    value("Documento :", "dbDisponId", "DisponId", 0, 0);
    value("Fecha :", "dbFechaDoc", "FechaDoc", 0, 2);
    value("Concepto :", "dbConcepto", "Concepto", 1, 0);
    value("Valor Documento :", "dbValorDsp", "ValorDsp", 1, 2);
    value("Solicitado Por :", "dbNombreSolc", "NombreSolc", 2, 0);
    const auto reg = value("Valor Registros :", "dbValorReg", "ValorReg", 2, 2);
    lbValorReg = reg.first;
    dbValorReg = reg.second;
    g->setColumnStretch(1, 1);
    layout->addWidget(pnHeader);

    pcDetalle = new PageControl(this, QStringLiteral("pcDetalle"));
    TabSheet* lines = pcDetalle->addSheet(QStringLiteral("tsDetalle"), QStringLiteral(" Rubros Disponibilidad "));
    auto* lv = new QVBoxLayout(lines);
    lv->setContentsMargins(0, 0, 0, 0);
    tbRegistros = new ToolBar(lines, QStringLiteral("tbRegistros"));
    tbRegistros->setWindowTitle(QStringLiteral("Registros"));
    tbRegistros->addActionButton(acNuevo)->setObjectName(QStringLiteral("btNuevo"));
    tbRegistros->addActionButton(acEditar)->setObjectName(QStringLiteral("btEditar"));
    tbRegistros->addActionButton(acEliminar)->setObjectName(QStringLiteral("btEliminar"));
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->addAction(acExcel);
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acPegar);
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    tbRegistros->addActionButton(mnHerramientas->menuAction())->setPopupMode(QToolButton::InstantPopup);
    lv->addWidget(tbRegistros);
    tvDetalle = new GridView(lines, QStringLiteral("tvDetalle"));
    for (const Column& c : kLineColumns) {
        GridColumn* col = tvDetalle->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
    }
    tvDetalle->OnDblClick = [this] {
        acManager->updateNow();
        if (acEditar->isEnabled())
            acEditar->trigger();
    };
    lv->addWidget(tvDetalle, 1);

    TabSheet* regs = pcDetalle->addSheet(QStringLiteral("tsRegistro"), QStringLiteral(" Registro(s) Presupuestal(es) "));
    auto* rv = new QVBoxLayout(regs);
    rv->setContentsMargins(0, 0, 0, 0);
    tvRegistro = new GridView(regs, QStringLiteral("tvRegistro"));
    for (const Column& c : kRegistroColumns) {
        GridColumn* col = tvRegistro->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
        col->DisplayFormat = QLatin1String(c.format);
    }
    const auto isLink = [](GridColumn* c) { return c && c->objectName() == QLatin1String("tvRegistroReservaId"); };
    tvRegistro->OnGetContentStyle = [this, isLink](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && isLink(c) ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvRegistro->OnGetCellCursor = [isLink](const GridRecord&, GridColumn* c) {
        return isLink(c) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    tvRegistro->OnDblClick = [this] { guarded([this] { abrirRegistro(); }); };
    rv->addWidget(tvRegistro, 1);
    pcDetalle->setActivePage(lines);
    layout->addWidget(pcDetalle, 1);
}

void TfrmBudgetAvailabilityDocm::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto estado = [this] { return header(QStringLiteral("Estado")); };
    rule(acAsentar, [this, estado] { return hayLineas() && estado() == QLatin1String("AC"); });
    rule(acDesAsentar, [estado] { return estado() == QLatin1String("CE"); });
    rule(acImprimir, [estado] { return estado() == QLatin1String("CE"); });
    rule(acNuevo, [estado] { return estado() == QLatin1String("AC"); });
    rule(acEditar, [this] { return hayLineas(); });
    rule(acEliminar, [this, estado] { return hayLineas() && estado() == QLatin1String("AC"); });
    rule(acExcel, [] { return true; });
    acPegar->setUpdateHandler([estado](Action& a) {
        bool text = false;
        try {
            text = ClipboardService::instance().hasText();
        } catch (...) {
            text = false;   // a clipboard that cannot be read holds no text to paste
        }
        a.setEnabled(a.hasExecuteHandler() && estado() == QLatin1String("AC") && text);
    });

    acAsentar->setExecuteHandler([this](Action&) { stateCall(QStringLiteral("AsentarDisponibilidad"), true); });
    acDesAsentar->setExecuteHandler([this](Action&) { stateCall(QStringLiteral("DesAsentarDisponibilidad"), false); });
    acImprimir->setExecuteHandler([this](Action&) {
        StringList params;
        params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
        params.add(QStringLiteral("DisponId=%1").arg(FDisponId));
        FormHelpers::showModalForm(*this, kBudgetAvailabilityBpl, QStringLiteral("TfrmBudgetAvailabilityIDoc"), params);
    });
    for (Action* a : {acNuevo, acEditar, acEliminar})
        a->setExecuteHandler([this](Action& self) { openLineEditor(self.Tag()); });
    acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDetalle, QStringLiteral("Disponibilidad Presupuestal")); });
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
}

// ---------------------------------------------------------------- creation and loading

void TfrmBudgetAvailabilityDocm::doCreateForm(StringList& AParams)
{
    setGridParams(tvDetalle);
    setGridParams(tvRegistro);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la disponibilidad."));
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages) {
        tbDocumento->setImages(dm->ilImages);
        tbRegistros->setImages(dm->ilImages);
    }
    setFocusCtl(tvDetalle);
    FVigencia = AParams.values(QStringLiteral("Vigencia")).trimmed().toInt();
    FDisponId = AParams.values(QStringLiteral("DisponId")).trimmed().toInt();
    dmLocal = new TdmBudgetAvailability(this);
    dmLocal->setConexion(*dm);
    AddMenu(tbDocumento);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmBudgetAvailabilityDocm::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kBudgetAvailabilityBpl,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acEliminar"), QStringLiteral("acPegar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acAsentar")}},
                      {QStringLiteral("DES"), {QStringLiteral("acDesAsentar")}}});
}

void TfrmBudgetAvailabilityDocm::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    tvDetalle->setUpdatesEnabled(false);
    const FormHelpers::ScopeExit finally([this] {
        dsDocumento->SetDataSet(dmLocal->tbDocumento);
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
        dsRegistro->SetDataSet(dmLocal->tbRegistro);
        tvDetalle->setDataSource(dsDetalle);
        tvRegistro->setDataSource(dsRegistro);
        tvDetalle->setUpdatesEnabled(true);
        acManager->updateNow();
    });
    dsDetalle->SetDataSet(nullptr);
    dsRegistro->SetDataSet(nullptr);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleDisponibilidad"), QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(QStringLiteral("DisponId"), FDisponId);
        call->getDataSet(dmLocal->tbDetalle, dmLocal->tbDocsFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
        call->getDataSet(dmLocal->tbRegistro, dmLocal->tbDocsFld, QStringLiteral("Registros"), false);
    }
    MostrarAjuste();
}

void TfrmBudgetAvailabilityDocm::MostrarAjuste()
{
    const bool ajuste = header(QStringLiteral("TipoDspId")) == QLatin1String("A");
    setCaption(ajuste ? QStringLiteral("Ajuste Disponibilidad") : QStringLiteral("Disponibilidad Presupuestal"));
    for (const char* name : {"tvDetalleValorREG", "tvDetalleValorAJS", "tvDetalleSaldoDSP"})
        tvDetalle->columnByName(QLatin1String(name))->setVisible(!ajuste);
    tvDetalle->columnByName(QStringLiteral("tvDetalleValorDSP"))
        ->setCaption(ajuste ? QStringLiteral("Valor Ajuste") : QStringLiteral("Disponibilidad"));
    lbValorReg->setVisible(!ajuste);
    dbValorReg->setVisible(!ajuste);
}

QString TfrmBudgetAvailabilityDocm::header(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbDocumento, AField) : QString();
}

bool TfrmBudgetAvailabilityDocm::hayLineas() const
{
    return GridHaveRecords(tvDetalle);
}

// ---------------------------------------------------------------- actions

void TfrmBudgetAvailabilityDocm::setDocumentResults()
{
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbDocumento), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

void TfrmBudgetAvailabilityDocm::stateCall(const QString& AMethod, bool ACloses)
{
    TClientDataSet* reply = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TPresupto"));
        call->AddParam(QStringLiteral("Vigencia"), FVigencia);
        call->AddParam(QStringLiteral("DisponId"), FDisponId);
        call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
    }
    if (reply->Active() && !reply->IsEmpty()) {
        reply->First();
        CopyRecordCDS(reply, dmLocal->tbDocumento, false);
    }
    setDocumentResults();
    acManager->updateNow();
    if (ACloses)
        Close();
}

void TfrmBudgetAvailabilityDocm::openLineEditor(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(QStringLiteral("DisponId=%1").arg(FDisponId));
    params.add(QStringLiteral("RegistroId=") + FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("RegistroId")));
    const QString editor = header(QStringLiteral("TipoDspId")) == QLatin1String("A") ? QStringLiteral("TfrmBudgetAvailabilityAjst")
                                                                                     : QStringLiteral("TfrmBudgetAvailabilityMovt");
    FormHelpers::showModalForm(*this, kBudgetAvailabilityBpl, editor, params, [this](StringList& r) { LineaFinish(r); });
}

void TfrmBudgetAvailabilityDocm::LineaFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    if (getClientDataSet(AResults, QStringLiteral("Registro")))
        UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Registro"), rcNone, QStringLiteral("RegistroId"));
    if (TClientDataSet* doc = getClientDataSet(AResults, QStringLiteral("Documento")); doc && doc->Active() && !doc->IsEmpty()) {
        doc->First();
        CopyRecordCDS(doc, dmLocal->tbDocumento, false);
    }
    setDocumentResults();
    acManager->updateNow();
}

void TfrmBudgetAvailabilityDocm::acPegarExecute()
{
    // The clipboard is emptied only once the server stored the load; a failed load keeps
    // the text and does not reload.
    ServerImport::paste(*dmLocal->svrCont, linesImport(), ClipboardService::instance(),
                        {{QStringLiteral("Vigencia"), FVigencia}, {QStringLiteral("DisponId"), FDisponId}},
                        *dmLocal->tbCargue, *dmLocal->tbTrabajo);
    StringList none;
    doUpdateForm(none);
    setDocumentResults();
}

void TfrmBudgetAvailabilityDocm::abrirRegistro()
{
    if (!GridHaveRecords(tvRegistro))
        return;
    StringList params;
    params.add(QStringLiteral("Vigencia=%1").arg(FVigencia));
    params.add(QStringLiteral("ReservaId=") + FormHelpers::fieldText(dmLocal->tbRegistro, QStringLiteral("ReservaId")));
    OpenNewForm(kRegistrationsBpl, QStringLiteral("TfrmBudgetRegistrationsDocm"), &params, nullptr, true);
}

QUORLA_REGISTER_FORM(TfrmBudgetAvailabilityDocm);
