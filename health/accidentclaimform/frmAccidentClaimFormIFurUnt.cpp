#include "health/accidentclaimform/frmAccidentClaimFormIFurUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>

namespace {

// The claim first, then the company, as the design lists them.
const PrintBinding kFurtran{.code = "ACCIDENTCLAIMFORMFURT",
                            .datasets = {{.userName = "Furtran", .dataset = "tbDatos"},
                                         {.userName = "Empresa", .dataset = "tbTrabajo"}}};

} // namespace

TfrmAccidentClaimFormIFur::TfrmAccidentClaimFormIFur(QObject* AOwner)
    : PrintOutputDialog(QStringLiteral(" Formulario FURTRAN "), QStringLiteral("Imprimir FURTRAN"), AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormIFur"));
    setCaption(QStringLiteral("Imprimir Formulario FURTRAN"));
    lbFecha = addHeader(QStringLiteral("Fecha :"), QStringLiteral("lbFecha"));
    lbConductor = addHeader(QStringLiteral("Conductor :"), QStringLiteral("lbConductor"));
    lbTrasladado = addHeader(QStringLiteral("Ben. Trasladado :"), QStringLiteral("lbTrasladado"));
}

TfrmAccidentClaimFormIFur::~TfrmAccidentClaimFormIFur() = default;

void TfrmAccidentClaimFormIFur::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para imprimir el FURTRAN."));
    dmLocal = new TdmAccidentClaimForm(this);
    dmLocal->setConexion(*session);
    bool ok = false;
    FFurtranId = AParams.values(QStringLiteral("FurtranId")).trimmed().toLongLong(&ok);
    if (!ok)
        FFurtranId = 0;
    dmLocal->getFurtranImpr(FFurtranId);
    MostrarDatosFurtran();
    checkDesignRight(kAccidentClaimFormLibrary);
    setFocusCtl(btImprimir);
}

void TfrmAccidentClaimFormIFur::MostrarDatosFurtran()
{
    const TClientDataSet* datos = dmLocal->tbDatos;
    const TField* fecha = datos->Active() ? datos->FindField(QStringLiteral("FechaTras")) : nullptr;
    lbFecha->setText(QStringLiteral(" Del ") +
                     (fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString()));
    // The print row carries one identification number: the one shown beside both names.
    const QString nit = ClaimWidgets::campoTexto(datos, "NumeroNit");
    lbConductor->setText(nit + QStringLiteral(" - ") + ClaimWidgets::campoTexto(datos, "NombreTerc"));
    lbTrasladado->setText(nit + QStringLiteral(" - ") + ClaimWidgets::campoTexto(datos, "NombreBen"));
}

void TfrmAccidentClaimFormIFur::imprimir(int ATag)
{
    ClaimWidgets::imprimir(*this, *dmLocal, kFurtran, ATag);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormIFur);
