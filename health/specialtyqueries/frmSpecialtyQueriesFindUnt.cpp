#include "health/specialtyqueries/frmSpecialtyQueriesFindUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "health/specialtyqueries/dmSpecialtyQueriesUnt.h"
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

TfrmSpecialtyQueriesFind::TfrmSpecialtyQueriesFind(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSpecialtyQueriesFind"));
    setCaption(QStringLiteral("Buscar Especialidad"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcBuscar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsBuscar"), QStringLiteral(" Buscar Especialidad "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    dbEspecialId = new ImageComboBox(sheet, QStringLiteral("dbEspecialId"));
    auto* label = new QLabel(QStringLiteral("Especialidad :"), sheet);
    label->setBuddy(dbEspecialId);
    grid->addWidget(label, 0, 0);
    grid->addWidget(dbEspecialId, 0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(dbEspecialId);
    // A dialog of fixed size.
    setFixedSize(420, 150);
}

void TfrmSpecialtyQueriesFind::doCreateForm(StringList&)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para buscar especialidades."));
    dmLocal = new TdmSpecialtyQueries(this);
    dmLocal->setConexion(*dm);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getEspecilidadesMed"), QStringLiteral("THospital"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    FormHelpers::fillImageCombo(dbEspecialId, dmLocal->tbTrabajo, QStringLiteral("NombreEsp"), QStringLiteral("EspecialId"));
}

void TfrmSpecialtyQueriesFind::showEvent(QShowEvent* e)
{
    TfrmBase::showEvent(e);
    dbEspecialId->setFocus();
}

void TfrmSpecialtyQueriesFind::btAceptarClick()
{
    VerificarOnExits();
    const QVariant chosen = dbEspecialId->ItemIndex() >= 0 ? dbEspecialId->editValue() : QVariant();
    const QString id = chosen.isValid() && !chosen.toString().isEmpty() ? chosen.toString() : QStringLiteral("0");
    AddResultParam(QStringLiteral("ESPECIALID"), id, true);
    Close(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSpecialtyQueriesFind);
