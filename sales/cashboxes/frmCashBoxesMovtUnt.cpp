#include "sales/cashboxes/frmCashBoxesMovtUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "sales/cashboxes/dmCashBoxesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct MovColumn {
    const char* field;
    const char* caption;
    bool money;
};

const MovColumn kMovColumns[] = {
    {"TipoDocId", "T.D.", false},       {"Documento", "Documento", false},
    {"FechaDoc", "Fecha", false},       {"Descripcion", "Descripción", false},
    {"Efectivo", "Efectivo", true},     {"Bancos", "Bancos", true},
    {"Anticipo", "Anticipo / Otros", true}, {"Debito", "Valor Recibido", true},
    {"Credito", "Valor Entregado", true},   {"NumeroDocAf", "Doc. Cruce", false},
    {"NombrePago", "Forma de Pago", false},
};

struct HeaderField {
    const char* caption;
    const char* field;
    const char* name;
};

const HeaderField kHeader[] = {
    {"Caja Nro :", "CajaId", "lbCajaId"},       {"Fecha :", "FechaApr", "lbFechaApr"},
    {"Monto Inicial :", "MontoIni", "lbMontoIni"}, {"Responsable :", "NombreUsr", "lbNombreUsr"},
    {"Puesto (PC) :", "PuestoPC", "lbPuestoPC"},   {"Descripción :", "Descripcion", "lbDescripcion"},
};

QString text(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f ? f->AsString() : QString();
}

} // namespace

TfrmCashBoxesMovt::TfrmCashBoxesMovt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmCashBoxesMovt"));
    setCaption(QStringLiteral("Movimiento Caja"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption), QLatin1String(image));
    };
    acCierre = action("acCierre", "Cerrar Caja", "book");
    acCierre->setToolTip(QStringLiteral("Cerrar la Caja"));
    acCierre->setShortcut(QKeySequence(Qt::Key_F2));
    acImprimir = action("acImprimir", "Imprimir Movimiento", "print");
    acImprimir->setToolTip(QStringLiteral("Imprimir informe de Cierre"));
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acNuevo = action("acNuevo", "Cambiar de Caja", "new");
    acEliminar = action("acEliminar", "Retirar Documento", "delete");
    acExcel = action("acExcel", "Copiar a Excel", "excel");

    acCierre->setExecuteHandler([this](Action&) { acCierreExecute(); });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acNuevo->setExecuteHandler([this](Action&) { acNuevoExecute(); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
    };
    const auto cerrada = [this] { return hasRow() && estadoCaja() == QLatin1String("CE"); };
    rule(acCierre, [this] { return hasRow() && estadoCaja() == QLatin1String("AC"); });
    rule(acImprimir, [] { return true; });
    rule(acNuevo, cerrada);
    rule(acEliminar, cerrada);
    rule(acExcel, [] { return true; });

    tbMovimiento = new ToolBar(this, QStringLiteral("tbMovimiento"));
    tbMovimiento->setWindowTitle(QStringLiteral("Movimiento Caja"));
    for (Action* a : {acCierre, acImprimir}) {
        QToolButton* b = tbMovimiento->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    }
    tbMovimiento->addSeparator();
    for (Action* a : {acNuevo, acEliminar}) {
        QToolButton* b = tbMovimiento->addActionButton(a);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    }
    tbMovimiento->addSeparator();
    FormHelpers::addMenuButton(tbMovimiento, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"), {acExcel},
                               QStringLiteral("tools"));
    v->addWidget(tbMovimiento);

    dsCaja = new TDataSource(QStringLiteral("dsCaja"), this);
    dsMovito = new TDataSource(QStringLiteral("dsMovito"), this);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnCaja"));
    auto* grid = new QGridLayout(header);
    int i = 0;
    for (const HeaderField& h : kHeader) {
        auto* caption = new QLabel(QString::fromUtf8(h.caption), header);
        auto* value = new Label(QString(), header, QLatin1String(h.name));
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    v->addWidget(header);
    lbCajaId = header->findChild<Label*>(QStringLiteral("lbCajaId"));
    lbFechaApr = header->findChild<Label*>(QStringLiteral("lbFechaApr"));
    lbMontoIni = header->findChild<Label*>(QStringLiteral("lbMontoIni"));
    lbNombreUsr = header->findChild<Label*>(QStringLiteral("lbNombreUsr"));
    lbPuestoPC = header->findChild<Label*>(QStringLiteral("lbPuestoPC"));
    lbDescripcion = header->findChild<Label*>(QStringLiteral("lbDescripcion"));

    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const MovColumn& c : kMovColumns) {
        GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                             QString::fromUtf8(c.caption));
        if (c.money) {
            col->DisplayFormat = QStringLiteral("#,##0;(#,##0);#");
            col->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
        }
    }
    tvDatos->columnByField(QStringLiteral("FechaDoc"))->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    tvDatos->setFooterVisible(true);
    tvDatos->OnFocusedRecordChanged = [this] { updateActions(); };
    v->addWidget(tvDatos, 1);
}

TfrmCashBoxesMovt::~TfrmCashBoxesMovt()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

void TfrmCashBoxesMovt::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    FormHelpers::setActionImages(dmData(), *acManager);
    dmLocal = new TdmCashBoxes(this);
    AddMenu(tbMovimiento);
    FModulo = AParams.values(QStringLiteral("MODULO"));
    if (dmData())
        dmLocal->setConexion(*dmData());
    VerificarPermisos();
    bool ok = false;
    FCajaId = AParams.values(QStringLiteral("CajaId")).toInt(&ok);
    if (!ok)
        FCajaId = 0;
    if (AParams.values(QStringLiteral("OPERACION")).compare(QLatin1String("CIE"), Qt::CaseInsensitive) == 0)
        MostrarCierreCaja();   // never returns: the form is not shown in this flow
    MostrarMovimientoCaja();
    dsCaja->SetDataSet(dmLocal->tbCaja);
    for (const HeaderField& h : kHeader)
        if (auto* l = findChild<Label*>(QLatin1String(h.name)))
            l->setDataBinding(dsCaja, QLatin1String(h.field));
    dsMovito->SetDataSet(dmLocal->tbMovito);
    tvDatos->setDataSource(dsMovito);
    updateActions();
}

void TfrmCashBoxesMovt::VerificarPermisos()
{
    TdmBase* session = dmData();
    if (!session || !session->getPermiso(cashBoxesProgram(FModulo), QStringLiteral("ACT"))) {
        acNuevo->setExecuteHandler(nullptr);
        acEliminar->setExecuteHandler(nullptr);
    }
}

void TfrmCashBoxesMovt::updateActions()
{
    acManager->updateNow();
}

bool TfrmCashBoxesMovt::hasRow() const
{
    return GridHaveRecords(tvDatos) && tvDatos->selectedRecordCount() <= 1;
}

QString TfrmCashBoxesMovt::estadoCaja() const
{
    return dmLocal ? text(dmLocal->tbCaja, "Estado") : QString();
}

int TfrmCashBoxesMovt::cajaDelRegistro() const
{
    const QString id = dmLocal ? text(dmLocal->tbCaja, "CajaId") : QString();
    return id.isEmpty() ? FCajaId : id.toInt();
}

void TfrmCashBoxesMovt::MostrarMovimientoCaja()
{
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TClientDataSet* movito = dmLocal->tbMovito;
    tvDatos->BeginUpdate();
    struct EndUpdate {
        GridView* grid;
        ~EndUpdate() { grid->EndUpdate(); }
    } end{tvDatos};
    movito->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoCaja"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CajaId"), FCajaId);
        call->getDataSet(movito, dmLocal->tbMovitoFld);
        call->getDataSet(dmLocal->tbCaja, nullptr, QStringLiteral("Caja"), false);
    }
    if (movito->Active())
        movito->SetIndexFieldNames(QStringLiteral("FechaDoc;TipoDocId;Documento"));
    dmLocal->FormatoCaja();
}

void TfrmCashBoxesMovt::MostrarCierreCaja()
{
    TdmBase* session = dmData();
    if (!session || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMiCajaActivaMov"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("PrefijoId"), session->workPlaceValue(QStringLiteral("PrefijoId")).toInt());
        call->AddParam(QStringLiteral("PCName"), GetPCName());
        call->getDataSet(dmLocal->tbCaja);
        call->getDataSet(dmLocal->tbMovito, nullptr, QStringLiteral("Movimiento"), false);
    }
    if (!dmLocal->tbCaja->Active() || dmLocal->tbCaja->IsEmpty())
        throw AppError(QStringLiteral("No se encontró una caja abierta para el usuario actual en este PC"));
    FCajaId = cajaDelRegistro();
    StringList conteo;
    conteo.add(QStringLiteral("CajaId=") + QString::number(FCajaId));
    conteo.add(QStringLiteral("Modulo=") + FModulo);
    if (FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesACja"), conteo) != mrOk)
        Abort();
    StringList impresion;
    impresion.add(QStringLiteral("CajaId=") + QString::number(FCajaId));
    FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesICja"), impresion);
    Abort();
}

void TfrmCashBoxesMovt::acCierreExecute()
{
    if (!hasRow() || estadoCaja() != QLatin1String("AC"))
        return;
    StringList lines;
    lines.add(QStringLiteral("CajaId=") + QString::number(cajaDelRegistro()));
    FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesACja"), lines,
                               [this](StringList& results) { CerrarFinish(this, results); });
}

void TfrmCashBoxesMovt::CerrarFinish(QObject*, StringList& AResults)
{
    TdmCashBoxes::AplicarCaja(dmLocal->tbCaja, AResults);
    dmLocal->FormatoCaja();
    updateActions();
}

void TfrmCashBoxesMovt::acImprimirExecute()
{
    StringList lines;
    lines.add(QStringLiteral("CajaId=") + QString::number(cajaDelRegistro()));
    FormHelpers::showModalForm(*this, kCashBoxesLibrary, QStringLiteral("TfrmCashBoxesICja"), lines);
}

void TfrmCashBoxesMovt::acEliminarExecute()
{
    if (!hasRow())
        return;
    TClientDataSet* movito = dmLocal->tbMovito;
    const QString pregunta = QStringLiteral("Retirar el registro del documento ") + text(movito, "TipoDocId") +
                             QLatin1Char('-') + text(movito, "Documento") + QStringLiteral(" de la Caja ") +
                             QString::number(cajaDelRegistro()) + QLatin1Char('?');
    if (MessageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    retirarOCambiar(QStringLiteral("RetirarDocumentoCaja"), std::nullopt);
}

void TfrmCashBoxesMovt::acNuevoExecute()
{
    if (!hasRow())
        return;
    QString destino;
    if (!InputQuery(QStringLiteral("Nueva Caja"), QStringLiteral("Nueva Caja:"), destino))
        return;
    bool ok = false;
    const int cajaOt = destino.trimmed().toInt(&ok);
    if (destino.trimmed().isEmpty() || !ok)
        return;
    retirarOCambiar(QStringLiteral("CambiarDocumentoCaja"), cajaOt);
}

void TfrmCashBoxesMovt::retirarOCambiar(const QString& AMethod, std::optional<int> ACajaOt)
{
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TClientDataSet* movito = dmLocal->tbMovito;
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CajaId"), FCajaId);
        call->AddParam(QStringLiteral("TipoDocId"), text(movito, "TipoDocId"));
        call->AddParam(QStringLiteral("Documento"), int64_t(text(movito, "Documento").toLongLong()));
        call->AddParam(QStringLiteral("RegistroId"), int64_t(text(movito, "RegistroId").toLongLong()));
        if (ACajaOt)
            call->AddParam(QStringLiteral("CajaOt"), *ACajaOt);
        call->ExecuteUpdate();
    }
    // Only once the server did it.
    movito->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmCashBoxesMovt::acExcelExecute()
{
    ExportToExcel(tvDatos, QStringLiteral("MovimientoCaja"));
}

QUORLA_REGISTER_FORM(TfrmCashBoxesMovt);
