#include "shell/program/frmInicioUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/ProgramFolder.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

QUORLA_REGISTER_FORM(TfrmInicio);

TfrmInicio::TfrmInicio(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInicio"));
    setCaption(QStringLiteral("Inicio"));
    auto* grid = new QGridLayout(this);
    imInicio = new QLabel(this);
    imInicio->setObjectName(QStringLiteral("imInicio"));
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->addWidget(imInicio, 1, 1, Qt::AlignRight | Qt::AlignBottom);
}

void TfrmInicio::doCreateForm(StringList& AParams) { doUpdateForm(AParams); }

void TfrmInicio::doUpdateForm(StringList&)
{
    // A missing picture leaves the page blank.
    QPixmap pm;
    if (pm.load(QDir(ProgramFolder::path()).filePath(QStringLiteral("Images/quorla.png"))))
        imInicio->setPixmap(pm);
}
