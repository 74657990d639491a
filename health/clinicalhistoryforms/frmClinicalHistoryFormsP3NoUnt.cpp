#include "health/clinicalhistoryforms/frmClinicalHistoryFormsP3NoUnt.h"

#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

TfrmBase* newTfrmClinicalHistoryFormsP3No(QObject* AOwner) { return new TfrmClinicalHistoryFormsP3No(AOwner); }

TfrmClinicalHistoryFormsP3No::TfrmClinicalHistoryFormsP3No(QObject* AOwner)
    : TfrmClinicalHistoryFormsP3No(AOwner, QStringLiteral("TfrmClinicalHistoryFormsP3No"))
{
}

TfrmClinicalHistoryFormsP3No::TfrmClinicalHistoryFormsP3No(QObject* AOwner, const QString& AClassName) : TfrmBase(AOwner)
{
    setObjectName(AClassName.mid(1));
    setFormClassName(AClassName);
    setCaption(QStringLiteral("Nomograma"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(434, 602);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/clinicalhistoryforms/Images/Nomograma.png")));
    box->addWidget(Image1);
    setFixedSize(434, 602);
}
