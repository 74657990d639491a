#include "health/patientadmission/frmPatientAdmissionAltaUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionAlta(QObject* AOwner) { return new TfrmPatientAdmissionAlta(AOwner); }

namespace {

const QString kHospital = QStringLiteral("THospital");

QDateTime rowTime(TClientDataSet* ds, const QString& field)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* f = ds->FindField(field);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

TfrmPatientAdmissionAlta::TfrmPatientAdmissionAlta(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPatientAdmissionAlta"));
    setCaption(QStringLiteral("Salida sin Valoración (Triage)"));
    resize(560, 340);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acCancelar = FormHelpers::addAction(*acManager, this, QStringLiteral("acCancelar"), QStringLiteral("Cancelar Salida"),
                                        QStringLiteral("delete"));
    acCancelar->setExecuteHandler([this](Action&) { acCancelarExecute(); });
    acCancelar->setUpdateHandler([this](Action& a) { a.setEnabled(acCancelarEnabled()); });

    auto* layout = new QVBoxLayout(this);
    bmSalida = new ToolBar(this, QStringLiteral("bmSalida"));
    bmSalida->addAction(acCancelar);
    bmSalida->hide();
    layout->addWidget(bmSalida);
    auto* pages = new PageControl(this, QStringLiteral("pcSalida"));
    QWidget* sheet = pages->addSheet(QStringLiteral("tsSalida"), QStringLiteral(" Nota de la NO Valoración "));
    auto* v = new QVBoxLayout(sheet);
    NotaSalidaVal = new Memo(sheet, QStringLiteral("NotaSalidaVal"));
    FechaSalida = new DateEdit(sheet, QStringLiteral("FechaSalida"));
    FechaSalidaHora = new TimeEdit(sheet, QStringLiteral("FechaSalidaHora"));
    for (DataEditor* e : std::initializer_list<DataEditor*>{NotaSalidaVal, FechaSalida, FechaSalidaHora})
        e->setTag(1);
    v->addWidget(NotaSalidaVal, 1);
    auto* fecha = new QHBoxLayout;
    auto* lbFecha = new QLabel(QStringLiteral("Fecha de Salida :"), sheet);
    lbFecha->setObjectName(QStringLiteral("lbFechaSalida"));
    fecha->addWidget(lbFecha);
    fecha->addWidget(FechaSalida);
    fecha->addWidget(FechaSalidaHora);
    fecha->addStretch(1);
    v->addLayout(fecha);
    layout->addWidget(pages, 1);

    pnAceptar = new QWidget(this);
    pnAceptar->setObjectName(QStringLiteral("pnAceptar"));
    auto* buttons = new QVBoxLayout(pnAceptar);
    buttons->setContentsMargins(0, 0, 0, 0);
    FormHelpers::addDialogButtons(this, buttons, btAceptar, btCancelar, QStringLiteral("&Aceptar"), true);
    layout->addWidget(pnAceptar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    setFocusCtl(NotaSalidaVal);
}

TfrmPatientAdmissionAlta::~TfrmPatientAdmissionAlta() = default;

void TfrmPatientAdmissionAlta::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para registrar la salida del paciente."));
    dmLocal = new TdmPatientAdmission(this);
    dmLocal->setConexion(*dm, false);
    FCancelarSal = dm->getPermiso(kPrograma, Opcion::SLD);
    FCancelarOtr = dm->getPermiso(kPrograma, Opcion::CSL);
    FormHelpers::setActionImages(dm, *acManager);
    bmSalida->setImages(dm->ilImages);
    FUsuarioId = dm->svrParams().values(QStringLiteral("UsuarioId")).trimmed().toInt();

    auto number = [&AParams](const char* name, int fallback) {
        const QString v = AParams.values(QString::fromLatin1(name)).trimmed();
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : fallback;
    };
    FOperation = number("Operacion", 0);
    FIngresoId = number("IngresoId", 0);
    FNovedadId = number("NovedadId", 0);
    FFormId = number("FormId", 14);

    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsFormSalida"), kHospital);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->getDataSet(dmLocal->tbIngreso, dmLocal->tbIngresoFld, QStringLiteral("Ingreso"));
        call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("Novedad"), false, true);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
    }
    dmLocal->FFechaSys = rowTime(trabajo, QStringLiteral("FechaSys"));

    if (FOperation == rcAdd) {
        const QDateTime sys = dmLocal->FFechaSys;
        FechaSalida->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
        FechaSalidaHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
    }
    if (FOperation == rcCon) {
        pnAceptar->hide();
        for (DataEditor* e : std::initializer_list<DataEditor*>{NotaSalidaVal, FechaSalida, FechaSalidaHora})
            e->setReadOnly(true);
    }
    if (FOperation != rcAdd) {
        bmSalida->show();
        TClientDataSet* datos = dmLocal->tbDatosForm;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataForm"), kHospital);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            datos->SetIndexFieldNames(QString());
            datos->Close();
            call->getDataSet(datos);
        }
        if (!datos->Active())
            throw AppError(QStringLiteral("El servidor no devolvió los datos de la salida registrada."));
        if (datos->FindField(QStringLiteral("NombreVar"))) {
            datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, datos);
        }
    }
    acManager->updateNow();
}

void TfrmPatientAdmissionAlta::btAceptarClick()
{
    TClientDataSet* datos = dmLocal->tbDatosForm;
    datos->SetIndexFieldNames(QString());
    TFormUtil::generarDataForm(this, datos);
    TClientDataSet* novedad = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarSalidaSinValorar"), kHospital);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("Operacion"), FOperation);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->AddParam(QStringLiteral("DatosForm"), datos);
        novedad->Close();
        call->getDataSet(novedad);
    }
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(novedad), true);
    AddResultParam(QStringLiteral("Operacion"), FOperation);
    // The exit is stored: the form closes even when the hub fails to take it, so a second
    // "Aceptar" never records it again.
    CloseSaved(mrOk);
}

bool TfrmPatientAdmissionAlta::acCancelarEnabled() const
{
    if (!dmLocal)
        return false;
    return PatientAdmissionRights::canReverseExit(
        FCancelarOtr, FCancelarSal, rowTime(dmLocal->tbNovedad, QStringLiteral("FechaAtn")), dmLocal->FFechaSys,
        FormHelpers::fieldInt(dmLocal->tbNovedad, QStringLiteral("PersonalId")), FUsuarioId);
}

void TfrmPatientAdmissionAlta::acCancelarExecute()
{
    if (MessageDlg(QStringLiteral("Confirmar CANCELAR la orden de Salida generada para el Paciente?"), mtConfirmation,
                   mbYesNo)
        != mrYes)
        return;
    TClientDataSet* novedad = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReversarSalida"), kHospital);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("Estado"), FormHelpers::fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")));
        novedad->Close();
        call->getDataSet(novedad);
    }
    AddResultParam(QStringLiteral("Operacion"), int(rcDel), true);
    AddResultParam(QStringLiteral("Novedad"), static_cast<QObject*>(novedad));
    // Reversed: closed whatever the hub does with it, so it is never reversed twice.
    CloseSaved(mrOk);
}
