#include "health/patientstatement/frmPatientStatementFirmUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "health/patientstatement/SignaturePicture.h"
#include "platform/devices/SignaturePad.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPatientStatementFirm::TfrmPatientStatementFirm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientStatementFirm"));
    setCaption(QStringLiteral("Firma"));
    auto* layout = new QVBoxLayout(this);
    SigPlus1 = SignaturePad::create(this);
    if (QWidget* w = SigPlus1->widget()) {
        w->setMinimumSize(500, 160);
        layout->addWidget(w, 1);
    }
    FormHelpers::addDialogButtons(this, layout, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(540, 240);
}

TfrmPatientStatementFirm::~TfrmPatientStatementFirm() = default;

void TfrmPatientStatementFirm::doCreateForm(StringList& AParams)
{
    const int i = AParams.indexOf(QStringLiteral("Image"));
    FImagen = i >= 0 ? qobject_cast<SignaturePicture*>(AParams.objects(i)) : nullptr;
    if (!FImagen)
        throw AppError(QStringLiteral("No se ha especificado la imagen que recibe la firma."));
}

bool TfrmPatientStatementFirm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return TfrmBase::event(e);
}

void TfrmPatientStatementFirm::FormActivate()
{
    if (SigPlus1)
        SigPlus1->ClearTablet();
}

void TfrmPatientStatementFirm::btAceptarClick()
{
    // The pad's picture goes through a private file of its own, removed right after.
    const SignatureFile file = SigPlus1->WriteImageFile();
    if (!FImagen)
        throw AppError(QStringLiteral("La imagen que recibe la firma ya no existe."));
    FImagen->loadFromFile(file.path());
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPatientStatementFirm);
