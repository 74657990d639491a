#include "health/beneficiaries/frmBeneficiariesFirmUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/devices/SignatureCanvas.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBeneficiariesFirm::TfrmBeneficiariesFirm(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmBeneficiariesFirm"));
    setCaption(QStringLiteral("Firma"));
    auto* v = new QVBoxLayout(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnFirma"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setStyleSheet(QStringLiteral("QFrame#pnFirma { background: white; }"));
    auto* inner = new QVBoxLayout(panel);
    imFirma = new SignatureCanvas(panel, QStringLiteral("imFirma"));
    imFirma->PenWidth = 3;
    inner->addWidget(imFirma);
    v->addWidget(panel, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    btLimpiar = new QPushButton(QStringLiteral("&Limpiar"), this);
    btLimpiar->setObjectName(QStringLiteral("btLimpiar"));
    if (auto* row = qobject_cast<QHBoxLayout*>(v->itemAt(v->count() - 1)->layout()))
        row->insertWidget(0, btLimpiar);
    connect(btLimpiar, &QPushButton::clicked, imFirma, [this] { imFirma->Clear(); });
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    FFirma = new QObject(this);
    FFirma->setObjectName(QStringLiteral("Firma"));
    resize(520, 260);
}

void TfrmBeneficiariesFirm::btAceptarClick()
{
    FFirma->setProperty("Picture", imFirma->picture());
    AddResultParam(QStringLiteral("Firma"), FFirma, true);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmBeneficiariesFirm);
