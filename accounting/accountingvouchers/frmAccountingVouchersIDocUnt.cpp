// Printing one accounting voucher.
#include "accounting/accountingvouchers/frmAccountingVouchersIDocUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintActions.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

TfrmAccountingVouchersIDoc::TfrmAccountingVouchersIDoc(QObject* AOwner)
    : VoucherPrintDialog(QStringLiteral(" Documento "), QStringLiteral("Imprimir Documento"), AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersIDoc"));
    setCaption(QStringLiteral("Imprimir Documento"));
    lbDocumento = addHeader(QStringLiteral("Documento :"), QStringLiteral("lbDocumento"));
    lbTercero = addHeader(QStringLiteral("Tercero :"), QStringLiteral("lbTercero"));
    lbDescripcion = addHeader(QStringLiteral("Descripción :"), QStringLiteral("lbDescripcion"));
    lbDescripcion->setWordWrap(true);
}

TfrmAccountingVouchersIDoc::~TfrmAccountingVouchersIDoc() = default;

void TfrmAccountingVouchersIDoc::doCreateForm(StringList& AParams)
{
    prepareSession();
    checkDesignRight(kAccountingVouchersBpl);
    VoucherSteps::readDocumentKey(AParams, FTipoDocId, FDocumento);
    cargarDocumento(FTipoDocId, FDocumento);
    MostrarDatosFactura();
    cargarInforme();
    aplicarImpresora();
    setFocusCtl(btImprimir);
}

void TfrmAccountingVouchersIDoc::MostrarDatosFactura()
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    const auto text = [doc](const char* name) { return FormHelpers::fieldText(doc, QLatin1String(name)); };
    TField* fecha = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr;
    lbDocumento->setText(DocKey{text("TipoDocId"), FormHelpers::fieldLargeInt(doc, QStringLiteral("Documento"))}.text() +
                         QStringLiteral(" del ") +
                         (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString()));
    lbTercero->setText(text("NumeroNit") + QStringLiteral(" - ") + text("NombreTerc"));
    lbDescripcion->setText(text("Descripcion"));
}

void TfrmAccountingVouchersIDoc::imprimir(int ATag)
{
    ActualizarMovitoNIF();
    recordarLibros();
    RunPrintAction(*dmPrint, ATag, sessionDesignOptions(*this, kAccountingVouchersBpl));
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersIDoc);
