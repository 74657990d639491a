#include "health/accidentclaimform/frmAccidentClaimFormImprUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

// The claim, the invoice, the company, the referral's rows and the admission, each in
// the slot the design reads it from.
const PrintBinding kFurips{.code = "ACCIDENTCLAIMFORMFRPS",
                           .datasets = {{.userName = "Informe", .dataset = "tbRegistro", .slot = "dbDatos1"},
                                        {.userName = "Factura", .dataset = "tbDetalle", .slot = "dbDatos2"},
                                        {.userName = "Empresa", .dataset = "tbEmpresa"},
                                        {.userName = "Registro", .dataset = "tbDatosForm", .slot = "dbDatos7"},
                                        {.userName = "Ingreso", .dataset = "tbDatosIng", .slot = "dbDatos4"}}};

} // namespace

TfrmAccidentClaimFormImpr::TfrmAccidentClaimFormImpr(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Formulario FURIPS "), QStringLiteral("Imprimir Furips"), AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormImpr"));
    setCaption(QStringLiteral("Imprimir FURIPS"));
    lbHistoria = addHeader(QStringLiteral("Historia :"), QStringLiteral("lbHistoria"));
    lbNombre = addHeader(QStringLiteral("Nombre :"), QStringLiteral("lbNombre"));
    lbFactura = addHeader(QStringLiteral("Factura :"), QStringLiteral("lbFactura"));
    lbAseguradora = addHeader(QStringLiteral("Aseguradora :"), QStringLiteral("lbAseguradora"));
}

TfrmAccidentClaimFormImpr::~TfrmAccidentClaimFormImpr() = default;

void TfrmAccidentClaimFormImpr::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el FURIPS."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*session);
    checkDesignRight(kAccidentClaimFormLibrary);
    dmLocal->getFacturaFuripsImpr(ClaimWidgets::numeroParam(AParams, "FuripsId"), ClaimWidgets::numeroParam(AParams, "RegistroId"),
                                  ClaimWidgets::numeroParam(AParams, "IngresoId"));
    MostrarEncabezado();
    setFocusCtl(btImprimir);
}

void TfrmAccidentClaimFormImpr::MostrarEncabezado()
{
    using ClaimWidgets::campoTexto;
    const TClientDataSet* reg = dmLocal->tbRegistro;
    lbHistoria->setText(campoTexto(reg, "NumeroNit"));
    lbNombre->setText(campoTexto(reg, "NombreBen"));
    const TClientDataSet* factura = dmLocal->tbDetalle;
    const TField* fecha = factura->Active() && !factura->IsEmpty() ? factura->FindField(QStringLiteral("FechaDoc")) : nullptr;
    lbFactura->setText(campoTexto(factura, "TipoDocId") + QStringLiteral("-") + campoTexto(factura, "Documento") +
                       QStringLiteral(" del ") +
                       (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString()));
    lbAseguradora->setText(campoTexto(reg, "CodigoFdo") + QStringLiteral(" - ") + campoTexto(reg, "NombreFdo"));
}

void TfrmAccidentClaimFormImpr::imprimir(int ATag)
{
    ClaimWidgets::imprimir(*this, *dmLocal, kFurips, ATag);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormImpr);
