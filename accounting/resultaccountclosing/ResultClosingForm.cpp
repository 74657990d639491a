#include "accounting/resultaccountclosing/ResultClosingForm.h"

#include "accounting/resultaccountclosing/dmResultAccountClosingUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <limits>

namespace {

// The document types a closing voucher may be of: accounting vouchers.
const QString kVoucherScopes = QStringLiteral("'CT', 'AC'");

LookupComboBox* codeBox(QWidget* AParent, const QString& AName)
{
    auto* box = new LookupComboBox(AParent, AName);
    box->Properties().CharCase = TEditCharCase::ecUpperCase;
    return box;
}

QLabel* nameLabel(QWidget* AParent, const QString& AName)
{
    auto* label = new QLabel(AParent);
    label->setObjectName(AName);
    label->setMinimumWidth(220);
    return label;
}

} // namespace

TdmResultAccountClosing& ResultClosingForm::dm() const
{
    return *static_cast<TdmResultAccountClosing*>(dmLocal());
}

QString ResultClosingForm::generatedText(const QString& ATipoDocId, qint64 ADocumento)
{
    return QStringLiteral("Se ha generado el documento de cancelación de cuentas de resultado número ") + ATipoDocId
           + QLatin1Char('-') + QString::number(ADocumento);
}

void ResultClosingForm::addBranchRow(QFormLayout& AForm)
{
    auto* row = new QHBoxLayout;
    edSucursal = codeBox(this, QStringLiteral("edSucursal"));
    lbNombreSuc = nameLabel(this, QStringLiteral("lbNombreSuc"));
    row->addWidget(edSucursal);
    row->addWidget(lbNombreSuc, 1);
    AForm.addRow(QStringLiteral("&Sucursal :"), row);
}

void ResultClosingForm::addDocumentRow(QFormLayout& AForm)
{
    auto* row = new QHBoxLayout;
    edTipoDocId = codeBox(this, QStringLiteral("edTipoDocId"));
    edTipoDocId->setMaxLength(4);
    lbNombreTDoc = nameLabel(this, QStringLiteral("lbNombreTDoc"));
    edDocumento = new SpinEdit(this, QStringLiteral("edDocumento"));
    edDocumento->setRange(0, std::numeric_limits<int>::max());
    edDocumento->setEnabled(false);
    row->addWidget(edTipoDocId);
    row->addWidget(lbNombreTDoc, 1);
    row->addWidget(edDocumento);
    AForm.addRow(QStringLiteral("&Documento :"), row);
}

void ResultClosingForm::doCreateForm(StringList& AParams)
{
    ProcessPanel::doCreateForm(AParams);
    FFind = new TFindCont2(this, dm().svrFind);
    const FormHelpers::ScopeExit activate([this] { FFind->setActive(true); });
    FFind->BuscarSucursal(edSucursal);
    FFind->BuscarTipoDoc(edTipoDocId, kVoucherScopes);

    bindLookupCheck(*edSucursal, lbNombreSuc,
                    CodeCheck{.objectName = edSucursal->objectName(),
                              .cls = QStringLiteral("TContable"),
                              .method = QStringLiteral("getSucursalFind"),
                              .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSuc")}},
                              .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La sucursal especificada no es válida")}},
                              .tagField = QStringLiteral("SucursalId"),
                              .labelObject = lbNombreSuc->objectName(),
                              .labelField = QStringLiteral("NombreSuc")});
    CodeCheck tipo = documentTypeCheck(edTipoDocId->objectName());
    tipo.labelObject = lbNombreTDoc->objectName();
    tipo.labelField = QStringLiteral("NombreTDoc");
    // A type numbered by hand proposes its next number; the server numbers the others.
    tipo.after = [this](TClientDataSet& AReply, DataEditor&) {
        const bool manual = AReply.FieldByName(QStringLiteral("Numeracion"))->AsString() == QLatin1String("M");
        FNumeroManual = manual;
        edDocumento->setEnabled(manual);
        edDocumento->setValueByCode(manual ? AReply.FieldByName(QStringLiteral("Consecutivo"))->AsInteger() + 1 : 0);
    };
    bindLookupCheck(*edTipoDocId, lbNombreTDoc, tipo);

    // The session's branch, set by code: no search and no check run for it.
    if (TdmBase* session = dmData(); session && session->sessionInt(QStringLiteral("SucursalId")) > 0) {
        edSucursal->setTag(session->sessionInt(QStringLiteral("SucursalId")));
        edSucursal->setEditValue(session->sessionText(QStringLiteral("CodigoSuc")));
        lbNombreSuc->setText(session->sessionText(QStringLiteral("NombreSuc")));
    }
    bindMore(*FFind);
}

void ResultClosingForm::checkDocument()
{
    recheckCodeBoxes(this);
    VerificarRequerido(edTipoDocId,
                       QStringLiteral("No se ha especificado el tipo de Documento para el comprobante de cierre"));
}

TClientDataSet& ResultClosingForm::startParams(bool AByCostCentre)
{
    TClientDataSet& params = *dm().tbParams;
    params.EmptyDataSet();
    params.Append();
    params.FieldByName(QStringLiteral("SucursalId"))->SetAsInteger(int(edSucursal->Tag()));
    params.FieldByName(QStringLiteral("TipoDocId"))->SetAsString(edTipoDocId->text().trimmed());
    // The server numbers the other types: the number it gave last time is not asked for again.
    params.FieldByName(QStringLiteral("Documento"))->SetAsInteger(FNumeroManual ? edDocumento->Value() : 0);
    params.FieldByName(QStringLiteral("CierrexCostos"))->SetAsString(AByCostCentre ? QStringLiteral("S") : QStringLiteral("N"));
    return params;
}

QString ResultClosingForm::reportVoucher(TClientDataSet& AReply)
{
    TField* numero = AReply.Active() && !AReply.IsEmpty() ? AReply.FindField(QStringLiteral("Documento")) : nullptr;
    // A reply without the voucher is no voucher generated.
    if (!numero || numero->IsNull())
        throw AppError(QStringLiteral("El servidor no informó el número del documento generado."));
    edDocumento->setValueByCode(numero->AsInteger());
    return generatedText(edTipoDocId->text().trimmed(), numero->AsInteger());
}
