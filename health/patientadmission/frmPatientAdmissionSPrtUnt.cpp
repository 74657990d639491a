#include "health/patientadmission/frmPatientAdmissionSPrtUnt.h"

#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>

TfrmBase* newTfrmPatientAdmissionSPrt(QObject* AOwner) { return new TfrmPatientAdmissionSPrt(AOwner); }

namespace {

const CareEventSpec kSalidaPartoSpec{
    .className = QStringLiteral("TfrmPatientAdmissionSPrt"),
    .caption = QStringLiteral("Salida de Sala de Parto"),
    .library = PatientAdmissionRights::kPrograma,
    .defaultFormId = 37,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarSalidaSalaParto"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::Operacion), careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .novedadFirst = true,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .prefill = {CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("NotaSalidaVal"),
};

} // namespace

TfrmPatientAdmissionSPrt::TfrmPatientAdmissionSPrt(QObject* AOwner) : CareEventForm(kSalidaPartoSpec, AOwner)
{
    setFixedSize(560, 330);
    tsNota = addPage(QStringLiteral("tsNota"), QStringLiteral(" Nota de la Salida de Sala de Parto "));
    auto* g = new QGridLayout(tsNota);
    FechaSalida = new DateEdit(tsNota, QStringLiteral("FechaSalida"));
    FechaSalidaHora = new TimeEdit(tsNota, QStringLiteral("FechaSalidaHora"));
    NotaSalidaVal = new Memo(tsNota, QStringLiteral("NotaSalidaVal"));
    NotaSalidaVal->setTag(1);
    FechaSalida->setTag(2);
    FechaSalidaHora->setTag(2);
    g->addWidget(new Label(QStringLiteral("Fecha de Salida :"), tsNota, QStringLiteral("lbFechaSalida")), 0, 1,
                 Qt::AlignRight);
    g->addWidget(FechaSalida, 0, 2);
    g->addWidget(FechaSalidaHora, 0, 3);
    g->addWidget(NotaSalidaVal, 1, 0, 1, 4);
    g->setColumnStretch(0, 1);
    g->setRowStretch(1, 1);
    // The Cancel key closes it as "Cancelar" does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, btCerrar, &QPushButton::click);
}

TfrmPatientAdmissionSPrt::~TfrmPatientAdmissionSPrt() = default;

ClinicalDataModule* TfrmPatientAdmissionSPrt::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void TfrmPatientAdmissionSPrt::memberDefaults()
{
    const QDateTime sys = fechaSys();
    FechaSalida->setEditValue(sys.isValid() ? QVariant(naive::dateTime(sys.date())) : QVariant());
    FechaSalidaHora->setEditValue(sys.isValid() ? QVariant(naive::timeOnly(sys.time())) : QVariant());
}

void TfrmPatientAdmissionSPrt::ModificarRegistro()
{
    // No edit time lock: modifying only loads the saved values.
    mnHistoria->hide();
    setFocusCtl(NotaSalidaVal);
}

void TfrmPatientAdmissionSPrt::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    // Nothing to run on a recorded exit: no bar. Docked in the episode hub it fills
    // the hub's area instead of keeping the dialog's size.
    pnMenu->hide();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
