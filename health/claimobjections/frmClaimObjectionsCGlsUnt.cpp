#include "health/claimobjections/frmClaimObjectionsCGlsUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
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

TfrmClaimObjectionsCGls::TfrmClaimObjectionsCGls(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsCGls"));
    setCaption(QStringLiteral("Cerrar Glosa"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcCierre"));
    v->addWidget(pages, 1);
    tsCierre = pages->addSheet(QStringLiteral("tsCierre"), QStringLiteral(" Cerrar Glosa "));
    auto* grid = new QGridLayout(tsCierre);
    const auto fila = [&](int row, QLabel* label, QWidget* box) {
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    edTipoCierre = new ImageComboBox(tsCierre, QStringLiteral("edTipoCierre"));
    edTipoCierre->Items().Add(QStringLiteral("Acta de Conciliación"), QStringLiteral("A"));
    edTipoCierre->Items().Add(QStringLiteral("Levantamiento por respuesta a glosa"), QStringLiteral("L"));
    edTipoCierre->Items().Add(QStringLiteral("Extemporaneidad o Vencimientos de Términos"), QStringLiteral("E"));
    fila(0, new QLabel(QStringLiteral("Tipo Glosa :"), tsCierre), edTipoCierre);
    edActaConc = new TextEdit(tsCierre, QStringLiteral("edActaConc"));
    edActaConc->setCharCase(TEditCharCase::ecUpperCase);
    edActaConc->setMaxLength(20);
    lbActaConc = new QLabel(QStringLiteral("Acta Conciliación :"), tsCierre);
    lbActaConc->setObjectName(QStringLiteral("lbActaConc"));
    fila(1, lbActaConc, edActaConc);
    edFechaActa = new DateEdit(tsCierre, QStringLiteral("edFechaActa"));
    lbFechaActa = new QLabel(QStringLiteral("Fecha Acta :"), tsCierre);
    lbFechaActa->setObjectName(QStringLiteral("lbFechaActa"));
    fila(2, lbFechaActa, edFechaActa);
    edFechaCierre = new DateEdit(tsCierre, QStringLiteral("edFechaCierre"));
    fila(3, new QLabel(QStringLiteral("Fecha Cierre :"), tsCierre), edFechaCierre);
    grid->setRowStretch(4, 1);
    FormHelpers::addDialogButtons(this, v, btBuscar, btCancelar, QStringLiteral("&Aceptar"), true);
    connect(btBuscar, &QPushButton::clicked, this, [this] { guarded([this] { btBuscarClick(); }); });
    edTipoCierre->OnChange = [this] { edTipoCierrePropertiesChange(); };
    setFocusCtl(edTipoCierre);
    resize(460, 260);
}

void TfrmClaimObjectionsCGls::doCreateForm(StringList& AParams)
{
    FGlosas = getClientDataSet(AParams, QStringLiteral("Glosas"));
    if (!FGlosas || !FGlosas->Active())
        throw AppError(QStringLiteral("No se recibieron las glosas a cerrar."));
    if (FGlosas->RecordCount() > 1)
        tsCierre->setCaption(tsCierre->Caption() + QStringLiteral(" (") + QString::number(FGlosas->RecordCount())
                             + QStringLiteral(" glosas) "));
    edTipoCierre->setItemIndex(0);
    edTipoCierrePropertiesChange();
    const QDateTime hoy = naive::today();
    edFechaActa->setDate(hoy);
    edFechaCierre->setDate(hoy);
    dmLocal = new TdmClaimObjections(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm);
}

void TfrmClaimObjectionsCGls::edTipoCierrePropertiesChange()
{
    const bool acta = edTipoCierre->ItemIndex() <= 0;
    lbActaConc->setVisible(acta);
    edActaConc->setVisible(acta);
    lbFechaActa->setText(acta ? QStringLiteral("Fecha Acta :") : QStringLiteral("Fecha Novedad :"));
}

void TfrmClaimObjectionsCGls::btBuscarClick()
{
    VerificarOnExits();
    if (!dmLocal || !dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TClientDataSet* cierre = dmLocal->tbCierre;
    cierre->EmptyDataSet();
    cierre->Append();
    // The record's number goes even when its box is hidden.
    cierre->FieldByName(QStringLiteral("ActaConc"))->SetAsString(edActaConc->Text());
    cierre->FieldByName(QStringLiteral("FechaActa"))->SetValue(edFechaActa->editValue());
    cierre->FieldByName(QStringLiteral("FechaCierre"))->SetValue(edFechaCierre->editValue());
    cierre->FieldByName(QStringLiteral("TipoCierre"))->SetValue(edTipoCierre->editValue());
    cierre->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("cerrarGlosas"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registros"), FGlosas);
        call->AddParam(QStringLiteral("Params"), cierre);
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Glosas"), dmLocal->tbTrabajo);
    // The objections are closed: an opener that fails to take them says so, and the
    // dialog never stays open to close them a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsCGls);
