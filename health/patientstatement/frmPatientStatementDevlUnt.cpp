#include "health/patientstatement/frmPatientStatementDevlUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/patientstatement/StatementRows.h"
#include "health/patientstatement/dmPatientStatementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldMoney;

TfrmPatientStatementDevl::TfrmPatientStatementDevl(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementDevl"));
    setCaption(QString::fromUtf8("Devolución a Farmacia"));
    resize(760, 480);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    tbTrasladoFld = new TClientDataSet(QStringLiteral("tbTrasladoFld"), this);
    tbTrasladoFld->FieldDefs().Add(QStringLiteral("CantidadDev"), ftFloat);
    tbTrasladoFld->CreateDataSet();

    auto* layout = new QVBoxLayout(this);
    pnBodega = new QWidget(this);
    pnBodega->setObjectName(QStringLiteral("pnBodega"));
    auto* bodega = new QFormLayout(pnBodega);
    edBodegaId = new ImageComboBox(pnBodega, QStringLiteral("edBodegaId"));
    bodega->addRow(QStringLiteral("Bodega Destino :"), edBodegaId);
    layout->addWidget(pnBodega);

    auto* pages = new PageControl(this, QStringLiteral("pcDetalle"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsDetalle"), QStringLiteral(" Medicamentos / Materiales "));
    auto* grid = new QVBoxLayout(sheet);
    grid->setContentsMargins(0, 0, 0, 0);
    tvDetalle = new GridView(sheet, QStringLiteral("tvDetalle"));
    const std::pair<const char*, const char*> columns[] = {{"CodigoProd", "Producto"},
                                                           {"NombreProd", "Nombre medicamento / Material"},
                                                           {"LoteNro", "Lote Número"},
                                                           {"Cantidad", "Cantidad"},
                                                           {"CantidadDev", "Devolver"}};
    for (const auto& [field, caption] : columns)
        tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(field), QString::fromLatin1(field), QString::fromUtf8(caption));
    tvDetalle->columnByField(QStringLiteral("Cantidad"))->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
    tvDetalle->columnByField(QStringLiteral("CantidadDev"))->DisplayFormat = QStringLiteral("#,##0.00;(#,##0.00);#");
    grid->addWidget(tvDetalle, 1);
    layout->addWidget(pages, 1);

    pnMotivo = new QWidget(this);
    pnMotivo->setObjectName(QStringLiteral("pnMotivo"));
    auto* motivo = new QFormLayout(pnMotivo);
    edMotivo = new Memo(pnMotivo, QStringLiteral("edMotivo"));
    edMotivo->setMaximumHeight(80);
    motivo->addRow(QStringLiteral("Motivo :"), edMotivo);
    layout->addWidget(pnMotivo);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar, QStringLiteral("Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
}

TfrmPatientStatementDevl::~TfrmPatientStatementDevl()
{
    tvDetalle->setDataSource(nullptr);
    dsDetalle->SetDataSet(nullptr);
}

void TfrmPatientStatementDevl::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para los movimientos de farmacia."));
    dmLocal = new TdmPatientStatement(this);
    dmLocal->setConexion(*dm);
    pnBodega->hide();
    edBodegaId->setImages(dm->ilImages);
    setGridParams(tvDetalle);
    // Only the quantity to move is typed, in place: the focused cell always stands in
    // its column, so typing goes into the cell instead of opening the filter row.
    for (int i = 0; i < tvDetalle->ColumnCount(); ++i) {
        GridColumn* c = tvDetalle->Columns(i);
        const bool entry = c->FieldName() == QLatin1String("CantidadDev");
        c->Options.Editing = entry;
        c->Options.Focusing = entry;
    }
    const auto number = [&](const char* name) { return StrToIntDef(AParams.values(QLatin1String(name)).trimmed(), 0); };
    FIngresoId = number("IngresoId");
    FNovedadId = number("NovedadId");
    FTipoMovId = AParams.values(QStringLiteral("TipoMovId"));
    TClientDataSet* saldos = dmLocal->tbDetalle;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSaldosInventario"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(saldos, tbTrasladoFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbIngreso, nullptr, QStringLiteral("Ingreso"), false);
        if (FTipoMovId == QLatin1String("D"))
            call->getDataSet(dmLocal->tbBodegas, nullptr, QStringLiteral("Bodegas"), false);
    }
    if (saldos->Active()) {
        saldos->SetIndexFieldNames(QStringLiteral("TipoRegId;NombreProd;LoteNro"));
        saldos->First();
    }
    if (FTipoMovId == QLatin1String("D")) {
        pnBodega->show();
        CargarBodegas();
    }
    MostrarDatosForma();
    dsDetalle->SetDataSet(saldos);
    tvDetalle->setDataSource(dsDetalle);
    setFocusCtl(tvDetalle);
}

void TfrmPatientStatementDevl::CargarBodegas()
{
    patientstatement::loadWarehouses(*edBodegaId, dmLocal->tbBodegas, dmLocal->tbIngreso);
}

void TfrmPatientStatementDevl::MostrarDatosForma()
{
    edMotivo->setText(QString());
    pnMotivo->hide();
    GridColumn* entry = tvDetalle->columnByField(QStringLiteral("CantidadDev"));
    if (FTipoMovId == QLatin1String("C")) {
        setCaption(QStringLiteral("Consumo en Procedimientos"));
        entry->setCaption(QStringLiteral("Consumir"));
        pnMotivo->show();
    } else if (FTipoMovId == QLatin1String("F")) {
        setCaption(QStringLiteral("Agregar a Estado de Cuenta"));
        entry->setCaption(QStringLiteral("Facturar"));
    }
}

QString TfrmPatientStatementDevl::verbo() const
{
    if (FTipoMovId == QLatin1String("C"))
        return QStringLiteral("Consumir");
    if (FTipoMovId == QLatin1String("F"))
        return QStringLiteral("Facturar");
    return QStringLiteral("Devolver");
}

void TfrmPatientStatementDevl::ValidarDatosEntrada()
{
    TClientDataSet* saldos = dmLocal->tbDetalle;
    int contados = 0;
    if (saldos->Active())
        for (saldos->First(); !saldos->Eof(); saldos->Next()) {
            // Compared as money: an equal quantity is never refused by a rounding.
            const Currency mover = fieldMoney(saldos, QStringLiteral("CantidadDev"));
            const Currency disponible = fieldMoney(saldos, QStringLiteral("Cantidad"));
            if (mover < Currency())
                throw AppError(QString::fromUtf8("La cantidad especificada no es un valor válido"));
            if (mover > Currency()) {
                ++contados;
                if (mover > disponible)
                    throw AppError(QStringLiteral("La Cantidad a ") + verbo()
                                   + QStringLiteral(" no puede ser Mayor a la Cantidad Disponible (") + disponible.toString()
                                   + QLatin1Char(')'));
            }
        }
    if (contados == 0)
        throw AppError(QString::fromUtf8("No se ha especificado ningún medicamento para Devolver"));
}

void TfrmPatientStatementDevl::btAceptarClick()
{
    // A quantity refused as typed keeps the dialog open with it: the movement is never made
    // without it.
    if (!tvDetalle->postEditor())
        return;
    ValidarDatosEntrada();
    TClientDataSet* saldos = dmLocal->tbDetalle;
    QString metodo;
    if (FTipoMovId == QLatin1String("C"))
        metodo = QStringLiteral("GenerarConsumoInv");
    else if (FTipoMovId == QLatin1String("F"))
        metodo = QStringLiteral("GenerarFacturaMed");
    else
        metodo = QStringLiteral("GenerarDevolucionInv");
    const bool devolucion = metodo == QLatin1String("GenerarDevolucionInv");
    // A return needs a destination: with none the movement would have nowhere to go.
    if (devolucion && !edBodegaId->editValue().isValid())
        RaiseException(edBodegaId, QStringLiteral("No se ha especificado la Bodega Destino"));
    {
        TTCPClientCall call(*dmLocal->svrCont, metodo, QStringLiteral("THospital"));
        if (devolucion)
            call->AddParam(QStringLiteral("BodegaId"), int64_t(edBodegaId->editValue().toLongLong()));
        if (FTipoMovId == QLatin1String("C") && !edMotivo->Text().isEmpty())
            call->AddParam(QStringLiteral("Motivo"), edMotivo->Text());
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("Detalle"), saldos);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Devolucion"), dmLocal->tbTrabajo, true);
    // The movement is made: the dialog closes even when the opener then fails with its
    // result, so a second Aceptar never moves the same quantities again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementDevl);
