#include "health/insurerauthorizations/frmInsurerAuthorizationsNovdUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/insurerauthorizations/dmInsurerAuthorizationsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInsurerAuthorizationsNovd::TfrmInsurerAuthorizationsNovd(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmInsurerAuthorizationsNovd"));
    setCaption(QStringLiteral("Anotación"));
    resize(520, 300);
    auto* v = new QVBoxLayout(this);
    auto* pc = new PageControl(this, QStringLiteral("pcDatos"));
    TabSheet* ts = pc->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Anotación "));
    v->addWidget(pc, 1);
    auto* grid = new QGridLayout(ts);
    cbCausaEst = new ImageComboBox(ts, QStringLiteral("cbCausaEst"));
    grid->addWidget(new QLabel(QStringLiteral("Tipo de Novedad :"), ts), 0, 0);
    grid->addWidget(cbCausaEst, 0, 1);
    edDescripcion = new Memo(ts, QStringLiteral("edDescripcion"));
    grid->addWidget(new QLabel(QStringLiteral("Anotación :"), ts), 1, 0, Qt::AlignTop);
    grid->addWidget(edDescripcion, 1, 1);
    grid->setRowStretch(1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(cbCausaEst);
}

void TfrmInsurerAuthorizationsNovd::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmInsurerAuthorizations(this);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para registrar la anotación."));
    if (dm->ilImages)
        cbCausaEst->setImages(dm->ilImages);
    dmLocal->setConexion(*dm);
    bool ok = false;
    FAutorizaId = AParams.values(QStringLiteral("AutorizaId")).trimmed().toLongLong(&ok);
    if (!ok)
        FAutorizaId = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovAutorizacionParams"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    FormHelpers::fillImageCombo(cbCausaEst, dmLocal->tbTrabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
    cbCausaEst->setItemIndex(-1);
    edDescripcion->setText(QString());
}

void TfrmInsurerAuthorizationsNovd::btAceptarClick()
{
    VerificarOnExits();
    if (edDescripcion->Text().trimmed().isEmpty())
        RaiseException(edDescripcion, QStringLiteral("No se ha especificado la Anotación a registrar"));
    if (cbCausaEst->ItemIndex() < 0)
        RaiseException(cbCausaEst, QStringLiteral("No se ha especificado el tipo de Novedad"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarNovAutorizacion"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("AutorizaId"), int64_t(FAutorizaId));
        call->AddParam(QStringLiteral("CausaEst"), cbCausaEst->editValue().toString());
        call->AddParam(QStringLiteral("Descripcion"), edDescripcion->Text());
        // The new annotation is what this reply brings, never a row of the types list.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Novedad"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), 0);
    // Stored: the dialog closes even when the request fails to take the annotation, or a
    // second "Aceptar" would store it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmInsurerAuthorizationsNovd);
