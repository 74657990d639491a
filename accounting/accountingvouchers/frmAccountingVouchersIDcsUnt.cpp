// Printing several accounting vouchers.
#include "accounting/accountingvouchers/frmAccountingVouchersIDcsUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QFileInfo>
#include <QToolButton>

namespace {

// Walks the rows from the first while AFn returns true; the current row and the bound
// controls come back however it ends.
void walkRows(TClientDataSet& ARows, const std::function<bool()>& AFn)
{
    const int keep = ARows.RecNo();
    ARows.DisableControls();
    const FormHelpers::ScopeExit restore([&ARows, keep] {
        if (keep > 0)
            ARows.SetRecNo(keep);
        ARows.EnableControls();
    });
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        if (!AFn())
            return;
}

} // namespace

TfrmAccountingVouchersIDcs::TfrmAccountingVouchersIDcs(QObject* AOwner)
    : VoucherPrintDialog(QStringLiteral(" Documentos "), QStringLiteral("Imprimir Documento(s)"), AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersIDcs"));
    setCaption(QStringLiteral("Imprimir Documentos"));
    lbDocumento = addHeader(QStringLiteral("Documentos :"), QStringLiteral("lbDocumento"));
    addPdfFilesItem(QStringLiteral("Exportar a Archivo pdf"));
    // Several vouchers are not designed from here.
    acDiseno->setVisible(false);
    acDiseno->setEnabled(false);
}

TfrmAccountingVouchersIDcs::~TfrmAccountingVouchersIDcs() = default;

void TfrmAccountingVouchersIDcs::doCreateForm(StringList& AParams)
{
    FDocumentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
    if (!FDocumentos || !FDocumentos->Active())
        throw AppError(QStringLiteral("No se recibieron los documentos a imprimir."));
    prepareSession();
    MostrarDatosFactura();
    setFocusCtl(btImprimir);
}

void TfrmAccountingVouchersIDcs::MostrarDatosFactura()
{
    lbDocumento->setText(QString::number(FDocumentos->RecordCount()) + QStringLiteral(" Documento(s)"));
}

QString TfrmAccountingVouchersIDcs::cargarFila()
{
    const QString tipo = FormHelpers::fieldText(FDocumentos, QStringLiteral("TipoDocId"));
    const qint64 numero = FormHelpers::fieldLargeInt(FDocumentos, QStringLiteral("Documento"));
    cargarDocumento(tipo, numero);
    // Rows of one document type share its design: loaded once, for the first of them
    // the server sent (a voucher without its header names no design).
    if (tipo != FUltimoTipo && documentoCargado()) {
        cargarInforme();
        FUltimoTipo = tipo;
    }
    // A printer the voucher before named is not this one's: back to the design's (or the
    // one picked for the batch), unless this voucher names its own.
    dmPrint->frInforme->setPrinterName(FImpresoraLote);
    aplicarImpresora();
    ActualizarMovitoNIF();
    return DocKey{tipo, numero}.text();
}

bool TfrmAccountingVouchersIDcs::prepararFila()
{
    const QString key = cargarFila();
    if (!documentoCargado() || !dmPrint->frInforme->prepare()) {
        FOmitidos << key;
        return false;
    }
    return true;
}

void TfrmAccountingVouchersIDcs::imprimir(int ATag)
{
    FUltimoTipo.clear();
    FOmitidos.clear();
    FImpresoraLote.clear();
    switch (ATag) {
    case 0:
        imprimirTodos();
        break;
    case 1:
        previsualizarPrimero();
        break;
    case 5:
        exportarPdf();
        break;
    default:
        return;
    }
    recordarLibros();
    avisarOmitidos();
}

void TfrmAccountingVouchersIDcs::imprimirTodos()
{
    bool first = true;
    walkRows(*FDocumentos, [&] {
        if (!prepararFila())
            return true;
        report::Report& r = *dmPrint->frInforme;
        // One print dialog for the batch: the vouchers after the first go to the printer chosen.
        r.setShowPrintDialog(first);
        const QString propuesta = r.printerName();
        const bool impreso = r.print();
        if (first && impreso && r.printerName() != propuesta)
            FImpresoraLote = r.printerName();
        first = false;
        return impreso;
    });
}

void TfrmAccountingVouchersIDcs::previsualizarPrimero()
{
    bool shown = false;
    walkRows(*FDocumentos, [&] {
        if (!prepararFila())
            return true;
        report::Report& r = *dmPrint->frInforme;
        r.showPreview();
        shown = true;
        return false;
    });
    // Those skipped before the one shown were looked at by the user's preview anyway.
    if (shown)
        FOmitidos.clear();
}

void TfrmAccountingVouchersIDcs::exportarPdf()
{
    const QString folder = ServerFileSave::downloadsFolder({QStringLiteral("Exportar")});
    QStringList keys;
    const QStringList written = writePdfPerRow(*dmPrint->frInforme, *FDocumentos, folder, [&] {
        const QString key = cargarFila();
        keys << key;
        return key + QStringLiteral(".pdf");
    });
    QStringList writtenKeys;
    for (const QString& file : written)
        writtenKeys << QFileInfo(file).completeBaseName();
    for (const QString& key : keys)
        if (!writtenKeys.contains(key))
            FOmitidos << key;
    DesktopService::instance().openFolder(folder);
}

void TfrmAccountingVouchersIDcs::avisarOmitidos() const
{
    if (!FOmitidos.isEmpty())
        ShowMessage(QStringLiteral("No fue posible preparar el informe de: ") + FOmitidos.join(QStringLiteral(", ")));
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersIDcs);
