#include "health/patientstatement/frmPatientStatementMovtUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldText;

TfrmPatientStatementMovt::TfrmPatientStatementMovt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementMovt"));
    setCaption(QStringLiteral("Estado Cuenta"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QFormLayout;
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lbHistoria = label("lbHistoria");
    lbIngreso = label("lbIngreso");
    lbFecha = label("lbFecha");
    head->addRow(QStringLiteral("Historia :"), lbHistoria);
    head->addRow(QStringLiteral("Ingreso :"), lbIngreso);
    head->addRow(QStringLiteral("Fecha :"), lbFecha);
    layout->addLayout(head);

    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acImprimir = FormHelpers::addAction(*acManager, this, QStringLiteral("acImprimir"), QStringLiteral("Imprimir"),
                                        QStringLiteral("print"));
    acImprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                     QStringLiteral("excel"));
    tbProducto = new ToolBar(this, QStringLiteral("tbProducto"));
    tbProducto->setWindowTitle(QStringLiteral("Producto"));
    DocumentList::addButton(*tbProducto, acImprimir);
    mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
    mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
    mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    mnHerramientas->addSeparator();
    mnHerramientas->addAction(acExcel);
    tbProducto->addSeparator();
    if (QToolButton* b = tbProducto->addActionButton(mnHerramientas->menuAction())) {
        b->setObjectName(QStringLiteral("btHerramientas"));
        b->setPopupMode(QToolButton::InstantPopup);
    }
    layout->addWidget(tbProducto);

    dsDespacho = new TDataSource(QStringLiteral("dsDespacho"), this);
    tvDespacho = new GridView(this, QStringLiteral("tvDespacho"));
    const std::pair<const char*, const char*> columns[] = {{"CodigoProd", "Producto"},
                                                           {"NombreProd", "Nombre medicamento / Material"},
                                                           {"LoteNro", "Lote Número"},
                                                           {"Recibido", "Recibidos"},
                                                           {"Facturado", "Facturado"},
                                                           {"Consumo", "Consumido"}};
    for (const auto& [field, caption] : columns)
        tvDespacho->addColumn(QStringLiteral("tvDespacho") + QLatin1String(field), QString::fromLatin1(field), QString::fromUtf8(caption));
    tvDespacho->columnByField(QStringLiteral("Recibido"))->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
    tvDespacho->columnByField(QStringLiteral("Facturado"))->DisplayFormat = QStringLiteral("0.00");
    tvDespacho->columnByField(QStringLiteral("Consumo"))->DisplayFormat = QStringLiteral("0.00");
    layout->addWidget(tvDespacho, 1);

    for (Action* a : {acImprimir, acExcel})
        DocumentList::enableWhen(a, [] { return true; });
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
}

TfrmPatientStatementMovt::~TfrmPatientStatementMovt()
{
    tvDespacho->setDataSource(nullptr);
    dsDespacho->SetDataSet(nullptr);
}

void TfrmPatientStatementMovt::doCreateForm(StringList& AParams)
{
    setGridParams(tvDespacho);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para ver los movimientos del ingreso."));
    FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
    if (dm->ilImages)
        tbProducto->setImages(dm->ilImages);
    setFocusCtl(tvDespacho);
    dmLocal = new TdmPatientStatement(this);
    dmLocal->setConexion(*dm);
    // The list is of one admission: without its number there is nothing to show.
    FIngresoId = StrToInt(AParams.values(QStringLiteral("IngresoId")).trimmed());
    CargarDatos();
}

void TfrmPatientStatementMovt::CargarDatos()
{
    TClientDataSet* despacho = dmLocal->tbDespacho;
    tvDespacho->BeginUpdate();
    FormHelpers::ScopeExit resume([this] { tvDespacho->EndUpdate(); });
    if (despacho->Active())
        despacho->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoIng"), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // Only this admission's movements: a reply without them lists none.
        takeReplyRows(call.client(), despacho, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
    }
    if (despacho->Active()) {
        despacho->SetIndexFieldNames(QStringLiteral("ProductoId;LoteNro"));
        despacho->First();
    }
    TClientDataSet* ingreso = dmLocal->tbIngreso;
    lbHistoria->setText(fieldText(ingreso, QStringLiteral("NumeroNit")) + QStringLiteral(" - ")
                        + fieldText(ingreso, QStringLiteral("NombreBen")));
    lbIngreso->setText(QString::number(FIngresoId));
    TField* fecha = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
    lbFecha->setText(fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString());
    setCaption(QStringLiteral("Estado Cuenta # %1").arg(FIngresoId));
    dsDespacho->SetDataSet(despacho);
    tvDespacho->setDataSource(dsDespacho);
}

void TfrmPatientStatementMovt::acImprimirExecute()
{
    StringList p{QStringLiteral("IngresoId=%1").arg(FIngresoId)};
    FormHelpers::showModalForm(*this, patientStatementLibrary(), QStringLiteral("TfrmPatientStatementIMov"), p);
}

QString TfrmPatientStatementMovt::acExcelExecute()
{
    return ExportToExcel(tvDespacho, QStringLiteral("Movimiento"));
}

QUORLA_REGISTER_FORM(TfrmPatientStatementMovt);
