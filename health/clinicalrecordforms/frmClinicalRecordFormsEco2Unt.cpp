// "Ecografia Pelvica/Obstétrica" (FormId 62): one ultrasound report with a pelvic part
// and an obstetric part of up to four products, the pregnancy's placenta and amniotic
// fluid, and the diagnoses; each part prints with its own design. Any professional
// modifies it at any time, and it asks no right.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/UltrasoundForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QToolButton>

namespace {

const UltrasoundTexts kEco2Texts{.className = "TfrmClinicalRecordFormsEco2",
    .caption = "Ecografia Pelvica/Obstétrica",
    .defaultFormId = 62,
    .reportCode = "PATIENTADMISSIONECOP",
    .lockNoun = nullptr,
    .parts = UltrasoundParts::Both};

const CareEventSpec& eco2Spec()
{
    static const CareEventSpec s = [] {
        CareEventSpec spec = ultrasoundSpec(kEco2Texts);
        // Each part's design stands apart from its print and preview.
        spec.designApart = true;
        return spec;
    }();
    return s;
}

class TfrmClinicalRecordFormsEco2 : public UltrasoundForm {
public:
    explicit TfrmClinicalRecordFormsEco2(QObject* AOwner) : UltrasoundForm(eco2Spec(), kEco2Texts, AOwner)
    {
        acImprimir->setText(QStringLiteral("Imprimir Ecografía Pélvica"));
        acImprimirO = addAction(
            QStringLiteral("acImprimirO"), QStringLiteral("Imprimir Ecografía Obstetrica"), QStringLiteral("print"), 0);
        acPreliminarO = addAction(QStringLiteral("acPreliminarO"), QStringLiteral("Vista Preliminar"), QString(), 1);
        acDisenoO = addAction(QStringLiteral("acDisenoO"), QStringLiteral("Modificar Diseño"), QString(), 2);
        for (Action* a : {acImprimirO, acPreliminarO, acDisenoO})
            a->setExecuteHandler([this](Action& act) {
                printRecord(QStringLiteral("PATIENTADMISSIONECOO"), spec().reportDataSets, act.Tag(), false);
            });
    }

    void setIniParams() override
    {
        UltrasoundForm::setIniParams();
        // As the pelvic report's: pressed, it prints the obstetric report; its drop-down
        // holds the print, the preview and the design.
        auto* boton = new QToolButton(mnAtencion);
        boton->setObjectName(QStringLiteral("btImprimirO"));
        boton->setDefaultAction(acImprimirO);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto* menu = new QMenu(boton);
        menu->addAction(acImprimirO);
        menu->addAction(acPreliminarO);
        menu->addSeparator();
        menu->addAction(acDisenoO);
        boton->setMenu(menu);
        boton->setPopupMode(QToolButton::MenuButtonPopup);
        mnAtencion->addWidget(boton);
    }

    Action* acImprimirO = nullptr;
    Action* acPreliminarO = nullptr;
    Action* acDisenoO = nullptr;
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsEco2(QObject* AOwner) { return new TfrmClinicalRecordFormsEco2(AOwner); }
