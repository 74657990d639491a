#include "health/clinicalhistoryforms/frmClinicalHistoryFormsCon2Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>

TfrmBase* newTfrmClinicalHistoryFormsCon2(QObject* AOwner) { return new TfrmClinicalHistoryFormsCon2(AOwner); }

namespace {

const CareEventSpec kConsulta = consultaSpec();

} // namespace

TfrmClinicalHistoryFormsCon2::TfrmClinicalHistoryFormsCon2(QObject* AOwner)
    : MedicalConsultationForm(kConsulta, RecordLayout(consultaLayout()), AOwner)
{
    tsNutricional = findChild<TabSheet*>(QStringLiteral("tsNutricional"));
    useSoatPrint();
    printAdmissionNotes();
    acGraficas = addAction(QStringLiteral("acGraficas"), QStringLiteral("Gráficas"), QStringLiteral("graph"));
    acGraficas->setExecuteHandler([this](Action&) { acGraficasExecute(); });

    // The weeks of gestation at birth show their unit beside the box.
    FormControls::showUnitBeside(ctl("SemGestacionNacer"), "lbSemanasNacer", "Semanas");
    FormControls::onChange(ctl("ActividadSexual"), this, [this] { ActividadSexualClick(); });
    FormControls::onChange(ctl("LactanciaMaterna"), this, [this] { LactanciaMaternaClick(); });
    FormControls::onChange(ctl("OrdenaCompNutricional"), this, [this] { OrdenaCompNutricionalClick(); });
    LactanciaMaternaClick();
}

TfrmClinicalHistoryFormsCon2::~TfrmClinicalHistoryFormsCon2() = default;

ClinicalDataModule* TfrmClinicalHistoryFormsCon2::newDataModule()
{
    return new TdmClinicalHistoryForms(this);
}

void TfrmClinicalHistoryFormsCon2::setIniParams()
{
    // After the attention's, the orders' and the SOAT attention's prints: the charts.
    MedicalConsultationForm::setIniParams();
    mnAtencion->addSeparator();
    auto* graficas = new QToolButton(mnAtencion);
    graficas->setObjectName(QStringLiteral("btGraficas"));
    graficas->setDefaultAction(acGraficas);
    graficas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mnAtencion->addWidget(graficas);
    if (TdmBase* dm = dmData())
        FormHelpers::setActionImages(dm, *acManager, {});
}

void TfrmClinicalHistoryFormsCon2::memberRights()
{
    MedicalConsultationForm::memberRights();
    for (Action* a : {acGraficas})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
}

void TfrmClinicalHistoryFormsCon2::MostrarDatosForm()
{
    MedicalConsultationForm::MostrarDatosForm();
    tsNutricional->setTabVisible(ingresoText(QStringLiteral("TipoSerId")) == QLatin1String("E"));
    const bool conGestacion = !ctl("gbGestacion")->isHidden();
    if (FOperation != rcCon) {
        OrdenaCompNutricionalClick();
        ctl("gbMenor2")->setEnabled(FEdadAA < 2);
        ctl("gbMayorEdad")->setEnabled(FEdadAA > 17);
        ctl("Embarazada")->setEnabled(conGestacion);
        ctl("Citologia")->setEnabled(conGestacion);
        ctl("Mamografia")->setEnabled(conGestacion && FEdadAA > 44);
        ctl("AntigenoPros")->setEnabled(!conGestacion && FEdadAA > 39);
    }
}

void TfrmClinicalHistoryFormsCon2::ActividadSexualClick()
{
    const QString actividad = value("ActividadSexual");
    if (actividad == QLatin1String("NO"))
        FormControls::setValue(ctl("Planifica"), QVariant());
    ctl("Planifica")->setEnabled(actividad == QLatin1String("SI"));
}

void TfrmClinicalHistoryFormsCon2::LactanciaMaternaClick()
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("lbTiempoLactancia")))
        label->setText(value("LactanciaMaterna") == QLatin1String("E") ? QStringLiteral("Número Días :")
                                                                          : QStringLiteral("Número Meses :"));
}

void TfrmClinicalHistoryFormsCon2::OrdenaCompNutricionalClick()
{
    const bool ordena = value("OrdenaCompNutricional") == QLatin1String("SI");
    ctl("ComplNutricional")->setEnabled(ordena);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lbComplNutricional")))
        label->setEnabled(ordena);
}

void TfrmClinicalHistoryFormsCon2::acGraficasExecute()
{
    openPreventionCharts();
}
