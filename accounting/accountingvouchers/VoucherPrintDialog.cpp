#include "accounting/accountingvouchers/VoucherPrintDialog.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/common/BooksChoice.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

#include <QComboBox>

namespace {

const QString kReportPrefix = QStringLiteral("AccountingVouchers");

} // namespace

VoucherPrintDialog::VoucherPrintDialog(const QString& APageCaption, const QString& APrintItem, QObject* AOwner)
    : PrintOutputDialog(APageCaption, APrintItem, AOwner)
{
    cbSistema = new QComboBox(this);
    cbSistema->setObjectName(QStringLiteral("cbSistema"));
    cbSistema->addItems(BooksChoice::items(nullptr));
    addRow(QStringLiteral("Contabilidad :"), cbSistema);
}

VoucherPrintDialog::~VoucherPrintDialog() = default;

void VoucherPrintDialog::prepareSession()
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir los documentos contables."));
    dmLocal = new TdmAccountingVouchers(this);
    dmLocal->addDataSet({.name = QStringLiteral("tbDatosFld"),
                         .fields = {{QStringLiteral("EdadAA"), ftInteger},
                                    {QStringLiteral("EdadMM"), ftInteger},
                                    {QStringLiteral("EdadDD"), ftInteger},
                                    {QStringLiteral("Sistema"), ftInteger}}});
    dmPrint = new TdmPrint(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
    cbSistema->clear();
    cbSistema->addItems(BooksChoice::items(session));
    cbSistema->setCurrentIndex(BooksChoice::remembered(cbSistema->count()));
}

void VoucherPrintDialog::cargarDocumento(const QString& ATipoDocId, qint64 ADocumento)
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoImpr"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
        // A batch loads voucher after voucher into the same tables: what a reply leaves out
        // prints empty, never as the voucher before's header or lines.
        takeReplyRows(call.client(), dmLocal->tbDocumento, dmLocal->dataset(QStringLiteral("tbDatosFld")),
                      QStringLiteral("result"), true);
        takeReplyRows(call.client(), dmLocal->tbDetalle, nullptr, QStringLiteral("Detalle"), false);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    FLoaded.clear();
    TClientDataSet* d = dmLocal->tbDetalle;
    FormHelpers::forEachRow(*d, [this, d] {
        FLoaded.append({FormHelpers::fieldText(d, QStringLiteral("CuentaId")),
                        FormHelpers::fieldMoney(d, QStringLiteral("DebitoMon")),
                        FormHelpers::fieldMoney(d, QStringLiteral("CreditoMon"))});
    });
}

void VoucherPrintDialog::cargarInforme()
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    const PrintBinding binding{
        .code = kReportPrefix + FormHelpers::fieldText(doc, QStringLiteral("TipoDocId")),
        .defaultCode = kReportPrefix + FormHelpers::fieldText(doc, QStringLiteral("Alcance")),
        .datasets = {{.userName = "Documento", .dataset = "tbDocumento", .slot = "dbDatos1"},
                     {.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos2"},
                     {.userName = "Empresa", .dataset = "tbEmpresa"}}};
    bindPrintBinding(*dmPrint, binding, [this](const QString& name) { return dmLocal->dataset(name); });
}

bool VoucherPrintDialog::documentoCargado() const
{
    const TClientDataSet* doc = dmLocal ? dmLocal->tbDocumento : nullptr;
    return doc && doc->Active() && !doc->IsEmpty();
}

void VoucherPrintDialog::aplicarImpresora()
{
    const QString impresora = FormHelpers::fieldText(dmLocal->tbDocumento, QStringLiteral("Impresora")).trimmed();
    if (!impresora.isEmpty())
        dmPrint->frInforme->setPrinterName(impresora);
}

void VoucherPrintDialog::ActualizarMovitoNIF()
{
    const int index = cbSistema->currentIndex();
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (doc->Active() && !doc->IsEmpty()) {
        doc->Edit();
        doc->FieldByName(QStringLiteral("Sistema"))->SetAsInteger(index);
        doc->Post();
    }
    int row = 0;
    const bool second = index != 0;
    TClientDataSet* d = dmLocal->tbDetalle;
    FormHelpers::forEachRow(*d, [&] {
        const LoadedLine loaded = FLoaded.value(row++);
        d->Edit();
        d->FieldByName(QStringLiteral("CuentaId"))
            ->SetAsString(second ? FormHelpers::fieldText(d, QStringLiteral("CuentaNIF")) : loaded.cuenta);
        d->FieldByName(QStringLiteral("DebitoMon"))
            ->SetAsCurrency(second ? FormHelpers::fieldMoney(d, QStringLiteral("DebitoNIF")) : loaded.debito);
        d->FieldByName(QStringLiteral("CreditoMon"))
            ->SetAsCurrency(second ? FormHelpers::fieldMoney(d, QStringLiteral("CreditoNIF")) : loaded.credito);
        d->Post();
    });
}

void VoucherPrintDialog::recordarLibros()
{
    BooksChoice::remember(cbSistema->currentIndex());
}
