#include "sales/salesinvoices/frmSalesInvoicesPagmUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ProgressWindow.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/common/PaymentRules.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

TfrmSalesInvoicesPagm::TfrmSalesInvoicesPagm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSalesInvoicesPagm"));
    setCaption(QStringLiteral("Forma de Pago"));
    resize(480, 220);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("Forma de Pago :"), this), 0, 0);
    dbFormaPago = new ImageComboBox(this, QStringLiteral("dbFormaPago"));
    grid->addWidget(dbFormaPago, 0, 1);
    lbPlazo = new QLabel(QStringLiteral("Plazo (días) :"), this);
    lbPlazo->setObjectName(QStringLiteral("lbPlazo"));
    dbPlazo = new CalcEdit(this, QStringLiteral("dbPlazo"));
    dbPlazo->setDecimals(0);
    grid->addWidget(lbPlazo, 1, 0);
    grid->addWidget(dbPlazo, 1, 1);
    lbDescripcion = new QLabel(QStringLiteral("Descripción :"), this);
    lbDescripcion->setObjectName(QStringLiteral("lbDescripcion"));
    dbDescripcion = new TextEdit(this, QStringLiteral("dbDescripcion"));
    grid->addWidget(lbDescripcion, 2, 0);
    grid->addWidget(dbDescripcion, 2, 1);
    pbProgreso = new QProgressBar(this);
    pbProgreso->setObjectName(QStringLiteral("pbProgreso"));
    layout->addWidget(pbProgreso);
    layout->addStretch(1);
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dbFormaPago->OnChange = [this] { dbFormaPagoPropertiesChange(); };
}

void TfrmSalesInvoicesPagm::doCreateForm(StringList& AParams)
{
    dbDescripcion->setText(QString());
    dbPlazo->setEditValue(0);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la Forma de Pago."));
    dmLocal = new TdmSalesInvoices(this);
    dmLocal->setConexion(*dm);
    // The list may pass its own scope; a line without a value keeps the invoices' one.
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    if (FAlcance.isEmpty())
        FAlcance = QStringLiteral("FV");
    FDocumentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
    FDocumento = getClientDataSet(AParams, QStringLiteral("Documento"));

    TClientDataSet* formas = dmLocal->tbFormaPago;
    if (FDocumentos && FDocumentos->Active() && !FDocumentos->IsEmpty()) {
        FDocumentos->First();
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaPagosFormas"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), fieldText(FDocumentos, QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(FDocumentos, QStringLiteral("Documento"))));
        call->getDataSet(formas, nullptr, QStringLiteral("FormasPago"), true);
    }
    if (formas->Active()) {
        formas->SetIndexFieldNames(QStringLiteral("NombrePago"));
        FormHelpers::fillImageCombo(dbFormaPago, formas, QStringLiteral("NombrePago"), QStringLiteral("FormaPagId"));
    }
    dbFormaPago->setItemIndex(dbFormaPago->Items().Count() > 0 ? 0 : -1);
    pbProgreso->hide();
}

void TfrmSalesInvoicesPagm::dbFormaPagoPropertiesChange()
{
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* formas = dmLocal ? dmLocal->tbFormaPago : nullptr;
    if (!id.isValid() || !formas || !formas->Active() || !formas->Locate(QStringLiteral("FormaPagId"), id.toInt()))
        return;
    const invoicing::PaymentMethodView v = invoicing::paymentMethodView(
        fieldInt(formas, QStringLiteral("TipoCtaId")), fieldText(formas, QStringLiteral("Naturaleza")), FAlcance, false, false);
    lbPlazo->setVisible(v.term);
    dbPlazo->setVisible(v.term);
    lbDescripcion->setVisible(!v.cash);
    dbDescripcion->setVisible(!v.cash);
}

void TfrmSalesInvoicesPagm::btAceptarClick()
{
    VerificarOnExits();
    const QVariant id = dbFormaPago->editValue();
    TClientDataSet* formas = dmLocal->tbFormaPago;
    if (!id.isValid() || !formas->Active() || !formas->Locate(QStringLiteral("FormaPagId"), id.toInt()))
        RaiseException(dbFormaPago, QStringLiteral("No se ha seleccionado una forma de pago"));
    // A term below zero would fall due before the documents were issued.
    if (dbPlazo->isVisibleTo(this) && dbPlazo->Value() < 0)
        RaiseException(dbPlazo, QStringLiteral("El plazo especificado no es válido"));

    TClientDataSet* pago = dmLocal->tbPago;
    if (pago->Active())
        pago->EmptyDataSet();
    TPagoRow row;
    row.FormaPagId = fieldInt(formas, QStringLiteral("FormaPagId"));
    row.NombrePago = fieldText(formas, QStringLiteral("NombrePago"));
    row.Descripcion = dbDescripcion->Text();
    dmLocal->AgregarPago(row);

    const bool term = dbPlazo->isVisibleTo(this);
    const int count = FDocumentos && FDocumentos->Active() ? FDocumentos->RecordCount() : 0;
    BusyRun run({.bar = pbProgreso, .maximum = count});
    for (qsizetype i = 0; i < FCerrados.size(); ++i)
        run.step();
    // The documents closed before an error stay closed: a new "Aceptar" goes on with the
    // ones after them, and the error says which are closed already.
    for (int i = int(FCerrados.size()) + 1; i <= count; ++i) {
        try {
            cerrarDocumento(i, term);
        } catch (const AbortError&) {
            throw;
        } catch (const AppError& e) {
            if (FCerrados.isEmpty())
                throw;
            throw AppError(QStringLiteral("Documentos cerrados: %1. %2").arg(FCerrados.join(QStringLiteral(", ")), e.message()));
        }
        run.step();
    }
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    Close(mrOk);
}

void TfrmSalesInvoicesPagm::cerrarDocumento(int ARecNo, bool ATerm)
{
    TClientDataSet* pago = dmLocal->tbPago;
    TClientDataSet* header = dmLocal->tbFactura;
    FDocumentos->SetRecNo(ARecNo);
    const QString tipo = fieldText(FDocumentos, QStringLiteral("TipoDocId"));
    const qint64 numero = fieldLargeInt(FDocumentos, QStringLiteral("Documento"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), tipo);
        call->AddParam(QStringLiteral("Documento"), int64_t(numero));
        // This document's totals only: never those of the document closed before.
        takeReplyTable(call.client(), header);
    }
    if (!header->Active() || header->IsEmpty())
        throw AppError(QStringLiteral("No fue posible liquidar el documento %1-%2.").arg(tipo).arg(numero));
    // Each document is paid in full with the one method.
    pago->Edit();
    pago->FieldByName(QStringLiteral("ValorPagMon"))
        ->SetAsCurrency(FormHelpers::fieldMoney(header, QStringLiteral("TotalPagMon")));
    if (ATerm)
        pago->FieldByName(QStringLiteral("Vencimiento"))
            ->SetAsDateTime(header->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime().addDays(qint64(dbPlazo->Value())));
    pago->Post();
    QString alerta;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CerrarFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), tipo);
        call->AddParam(QStringLiteral("Documento"), int64_t(numero));
        call->AddParam(QStringLiteral("Pagos"), pago);
        takeReplyTable(call.client(), header);
        alerta = call->getValueStr(QStringLiteral("AlertaResolucion"), false);
    }
    FCerrados << tipo + QLatin1Char('-') + QString::number(numero);
    if (!alerta.isEmpty())
        MessageService::instance().showMessage(alerta);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPagm);
