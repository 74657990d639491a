#include "health/medicaltreatments/frmMedicalTreatmentsClosUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMedicalTreatmentsClos::TfrmMedicalTreatmentsClos(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmMedicalTreatmentsClos"));
    setCaption(QStringLiteral("Finalizar Tratamiento"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcFinalizar"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsFinalizar"), QStringLiteral(" Finalizar Tratamiento "));
    v->addWidget(pages, 1);
    auto* grid = new QGridLayout(sheet);
    cbCausaEst = new ImageComboBox(this, QStringLiteral("cbCausaEst"));
    cbCausaEst->setEditorReadOnly(true);
    auto* causa = new QLabel(QStringLiteral("Motivo Finalización del Tratamiento :"), this);
    causa->setBuddy(cbCausaEst);
    grid->addWidget(causa, 0, 0);
    grid->addWidget(cbCausaEst, 0, 1);
    edObservacion = new Memo(this, QStringLiteral("edObservacion"));
    edObservacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* obs = new QLabel(QStringLiteral("Observación :"), this);
    obs->setBuddy(edObservacion);
    grid->addWidget(obs, 1, 0, Qt::AlignTop);
    grid->addWidget(edObservacion, 1, 1);
    grid->setColumnStretch(1, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("&Aceptar"));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(cbCausaEst);
    resize(520, 260);
}

void TfrmMedicalTreatmentsClos::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para finalizar el tratamiento."));
    dmLocal = new TdmMedicalTreatments(this);
    dmLocal->setConexion(*dm);
    cbCausaEst->setImages(dm->ilImages);
    bool ok = false;
    FTratamId = AParams.values(QStringLiteral("TratamId")).trimmed().toLongLong(&ok);
    if (!ok)
        FTratamId = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCausaEstado"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("GrupoId"), QStringLiteral("TR"));
        call->AddParam(QStringLiteral("Estado"), QStringLiteral("CE"));
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    FillImageComboBox(cbCausaEst->Items(), dmLocal->tbTrabajo, QStringLiteral("NombreEstd"), QStringLiteral("CausaEst"));
}

void TfrmMedicalTreatmentsClos::btAceptarClick()
{
    VerificarOnExits();
    const QVariant causa = cbCausaEst->editValue();
    if (!causa.isValid() || causa.toString().isEmpty())
        RaiseException(cbCausaEst, QStringLiteral("No se ha seleccionado el motivo de la finalización del tratamiento"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("FinalizarTratamiento"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("TratamId"), int64_t(FTratamId));
        call->AddParam(QStringLiteral("CausaEst"), causa.toString());
        call->AddParam(QStringLiteral("Observacion"), edObservacion->toPlainText());
        // The treatment returned is this reply's row alone, never the reasons read before.
        dmLocal->tbTrabajo->Close();
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true, true);
    }
    AddResultParam(QStringLiteral("Tratamiento"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    // Ended: the dialog closes even when the list fails to take the treatment, or a second
    // "Aceptar" would end it again.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmMedicalTreatmentsClos);
