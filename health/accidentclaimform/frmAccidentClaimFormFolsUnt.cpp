#include "health/accidentclaimform/frmAccidentClaimFormFolsUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/accidentclaimform/ClaimWidgets.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A fixed dialog of one captioned box with Accept and Cancel.
void armar(TfrmBase& AForm, QWidget* ABox, const char* ACaption, QPushButton*& AOk, QPushButton*& ACancel)
{
    auto* v = new QVBoxLayout(&AForm);
    auto* caja = new QWidget(&AForm);
    ClaimWidgets::Rejilla r(caja);
    ABox->setParent(caja);
    r.fila(ACaption, ABox, 0);
    r.grid()->setColumnStretch(2, 1);
    v->addWidget(caja);
    v->addStretch(1);
    FormHelpers::addDialogButtons(&AForm, v, AOk, ACancel, QStringLiteral("&Aceptar"));
    AForm.resize(360, 140);
}

TdmAccidentClaimForm* datos(TfrmBase& AForm)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para actualizar la factura del FURIPS."));
    auto* local = new TdmAccidentClaimForm(&AForm);
    local->setConexion(*dm);
    return local;
}

// The item the server saved, handed back to the claim's invoices.
void devolver(TfrmBase& AForm, TClientDataSet* AItem)
{
    AForm.Results().clear();
    AForm.AddResultParam(QStringLiteral("Furips"), AItem);
    AForm.AddResultParam(QStringLiteral("Operacion"), 1);
    // Stored already: an opener that fails to take it says so, and the dialog never
    // stays open to store the item a second time.
    AForm.CloseSaved(mrOk);
}

} // namespace

// ---------------------------------------------------------------- folios

TfrmAccidentClaimFormFols::TfrmAccidentClaimFormFols(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormFols"));
    setCaption(QStringLiteral("Folios Factura"));
    edFolios = new SpinEdit(this, QStringLiteral("edFolios"));
    edFolios->setRange(-99999, 99999);
    armar(*this, edFolios, "Folios :", btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edFolios);
}

void TfrmAccidentClaimFormFols::doCreateForm(StringList& AParams)
{
    dmLocal = datos(*this);
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FRegistroId = ClaimWidgets::numeroParam(AParams, "RegistroId");
    edFolios->setValue(int(ClaimWidgets::numeroParam(AParams, "Folios")));
}

void TfrmAccidentClaimFormFols::btAceptarClick()
{
    VerificarOnExits();
    if (edFolios->Value() <= 0)
        RaiseException(edFolios, QStringLiteral("Debe Diligenciar la cantidad de folios"));
    dmLocal->ActualizarFoliosFurips(FFuripsId, FRegistroId, edFolios->text());
    devolver(*this, dmLocal->tbTrabajo);
}

// ---------------------------------------------------------------- transport

TfrmAccidentClaimFormAuxTrns::TfrmAccidentClaimFormAuxTrns(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormAuxTrns"));
    setCaption(QStringLiteral("Gastos del Transporte de la Victima"));
    edValorTrn = new CalcEdit(this, QStringLiteral("edValorTrn"));
    edValorTrn->setDisplayFormat(QStringLiteral("#,##0;(#,##0)"));
    armar(*this, edValorTrn, "Valor :", btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    setFocusCtl(edValorTrn);
}

TfrmAccidentClaimFormAuxTrns::~TfrmAccidentClaimFormAuxTrns() = default;

void TfrmAccidentClaimFormAuxTrns::doCreateForm(StringList& AParams)
{
    dmLocal = datos(*this);
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FRegistroId = ClaimWidgets::numeroParam(AParams, "RegistroId");
    dmLocal->getRegistrosFuripsInt(FFuripsId, FRegistroId);
    dsDatos->SetDataSet(dmLocal->tbDatos);
    edValorTrn->setDataBinding(dsDatos, QStringLiteral("ValorTrn"));
}

void TfrmAccidentClaimFormAuxTrns::btAceptarClick()
{
    VerificarOnExits();
    TClientDataSet* datos = dmLocal->tbDatos;
    if (datos->State() != dsBrowse)
        datos->Post();
    const TField* valor = datos->Active() ? datos->FindField(QStringLiteral("ValorTrn")) : nullptr;
    if (!valor || valor->IsNull() || valor->AsCurrency() <= Currency())
        RaiseException(edValorTrn, QStringLiteral("Debe Diligenciar el valor de los gastos de traslado de la victima"));
    dmLocal->ActualizarGastosTrnFurips();
    devolver(*this, dmLocal->tbTrabajo);
}

// ---------------------------------------------------------------- SIRAS

TfrmAccidentClaimFormRadS::TfrmAccidentClaimFormRadS(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccidentClaimFormRadS"));
    setCaption(QStringLiteral("Radicado SIRAS"));
    edRadicado = new TextEdit(this, QStringLiteral("edRadicado"));
    armar(*this, edRadicado, "Número de Radicado :", btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(edRadicado);
}

void TfrmAccidentClaimFormRadS::doCreateForm(StringList& AParams)
{
    dmLocal = datos(*this);
    FFuripsId = ClaimWidgets::numeroParam(AParams, "FuripsId");
    FRegistroId = ClaimWidgets::numeroParam(AParams, "RegistroId");
    FRadicado = AParams.values(QStringLiteral("Radicado"));
    edRadicado->setText(FRadicado);
}

void TfrmAccidentClaimFormRadS::btAceptarClick()
{
    VerificarOnExits();
    if (edRadicado->text().trimmed().isEmpty())
        RaiseException(edRadicado, QStringLiteral("Debe Diligenciar el radicado SIRAS"));
    dmLocal->ActualizarRadicadoSiras(FFuripsId, FRegistroId, edRadicado->text());
    devolver(*this, dmLocal->tbTrabajo);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFols);
QUORLA_REGISTER_FORM(TfrmAccidentClaimFormRadS);
QUORLA_REGISTER_FORM(TfrmAccidentClaimFormAuxTrns);
