// "Incapacidad Médica" (FormId 25): the medical leave certificate of an admission: the
// start date, the days and the end date computed from them (one day ends on the start
// date), the medical concept, the main diagnosis, the kind of leave and whether it extends
// an earlier one; below them the maternity page (expected delivery, weeks, live births
// and their certificates) or the general page (service group, modality, presumed origin,
// retroactive reason) by the kind of leave. A start more than 30 whole days back or 90
// ahead is refused. Only its author edits a certificate, within a day of its attention.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace incm {

using K = LayoutKind;

const char* const kTipos =
    "Ninguno=0|General=1|Descanso Remunerado por Aborto=2|Laboral=3|Licencia Parto Normal=4|Licencia Paternidad=5|"
    "Accidente Transito=6|Licencia al Padre por Fallecimiento de la Madre=7|Licencia Maternidad Parto Múltiple=8|"
    "Licencia Pre Parto=9|Licencia Parto Prematuro=10|Licencia Parto Prematuro y Múltiple=11|Adopción=12|"
    "Adopción Múltiple=13";

const LayoutRow kIncapacidad[] = {
    {K::Page, "tsIncapacidad", "Incapacidad Médica"},
    {K::Date, "inicioincapacidad", "Fecha Inicial :", nullptr, 1},
    {K::Number, "diasincapacidad", "Días de Incapacidad :", nullptr, 1, 80},
    {K::Date, "finincapacidad", "Fecha Final :", nullptr, 1, 0, nullptr, 0, true},
    {K::Memo, "ConceptoMedico", "Concepto Médico :", nullptr, 1},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {K::List, "TipoIncapacidad", "Tipo Incapacidad :", kTipos, 1},
    {K::List, "prorroga", "Prorroga :", "Si=1|No=2", 1},
};

// The detail pages of pcTipos, one shown at a time, without tabs.
const LayoutRow kTiposPages[] = {
    {K::Page, "pgVacio", " "},
    {K::Page, "pgMaternidad", "Maternidad"},
    {K::Date, "FPP", "F. probable del parto :", nullptr, 1},
    {K::Number, "SemanaGestacion", "Sem. Gestación :", nullptr, 1, 80},
    {K::List, "NumNacidosV", "Núm. de Nacidos V. :", "0|1|2|3", 1},
    {K::Text, "CertNacidoV1", "Cert. de Nacido V. 1 :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "CertNacidoV2", "Cert. de Nacido V. 2 :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "CertNacidoV3", "Cert. de Nacido V. 3 :", nullptr, 1, 0, nullptr, 0, true},
    {K::Page, "pgGeneral", "General"},
    {K::List, "GrupoServ", "G. de Servicios :", "Consulta Externa=01|Apoyo Diagnóstico=02|Internación=03", 1},
    {K::List, "Modalidad", "Modalidad :",
     "Intramural=01|Extramural Unidad Móvil=02|Extramural Domiciliaria=03|Extramural Jornada de Salud=04|"
     "Telemedicina Interactiva=05|Telemedicina no Interactiva=06|Telemedicina Telexperticia=07|"
     "Telemedicina Telemonitoreo=08",
     1},
    {K::List, "PresuntoOrig", "Presunto Origen :", "Común=01|Laboral=02", 1},
    {K::List, "IRetroactiva", "Inc. Retroactiva :",
     "Urgencias o Internación del Paciente=01|"
     "Trastorno de Memoria, Confusión Mental, Desorientación en Persona, Tiempo y Lugar u Otra Alteración de la Esfera "
     "Psíquica, Orgánica o Funcional, a Criterio del Médico u Odontólogo=02|"
     "Evento Catastrófico o Terrorista=03",
     1},
};

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "diasincapacidad", "No se ha especificado días de Incapacidad"},
    {.kind = SaveCheck::Rule, .control = "inicioincapacidad", .message = "La Fecha de Incapacidad esta fuera del rango permitido",
     .rule = "rango"},
};

const CareEventSpec kIncM{
    .className = QStringLiteral("TfrmMorbidityFormsIncM"),
    .caption = QStringLiteral("Incapacidad Médica"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 25,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openResults = morbidity::novedadOpenResults(),
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getIncapacidadImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    // The event row printed replaces the one read at opening.
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad"))},
    .reportCode = QStringLiteral("MORBIDITYFORMSINCM"),
    .reportDataSets = morbidity::recordReportDataSets(),
    .lockNoun = QStringLiteral("La Incapacidad Médica"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .editRule = CareEditRule::AuthorWithinDay,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
               {.option = QStringLiteral("ACT")}},
    .checks = kChecks,
    .diagnoses = {{QStringLiteral("DiagnosticoPpal"), QStringLiteral("NomDiagnosticoPpal")}},
    .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .focusControl = QStringLiteral("diasincapacidad"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

class TfrmMorbidityFormsIncM : public CareEventForm {
public:
    explicit TfrmMorbidityFormsIncM(QObject* AOwner) : CareEventForm(kIncM, AOwner)
    {
        resize(860, 600);
        buildPages(RecordLayout(kIncapacidad));
        QVBoxLayout* column = RecordLayout::pageContent(ctl("tsIncapacidad"));
        pcTipos = new PageControl(column->parentWidget(), QStringLiteral("pcTipos"));
        RecordLayout(kTiposPages).build(pcTipos);
        pcTipos->setTabsVisible(false);
        pcTipos->setActivePage(ctl("pgVacio"));
        column->addWidget(pcTipos);
        // The presumed origin is kept with the record but not shown.
        ctl("PresuntoOrig")->hide();
        if (QLabel* label = FormControls::labelOf(ctl("PresuntoOrig")))
            label->hide();

        acEditar->setText(QStringLiteral("Modificar Incapacidad"));
        acImprimir->setText(QStringLiteral("Imprimir Incapacidad"));
        acPreliminar->setText(QStringLiteral("Presentación Preliminar"));
        acDiseno->setText(QStringLiteral("Modificar Diseño"));

        for (const char* name : {"inicioincapacidad", "diasincapacidad"})
            FormControls::onChange(ctl(name), this, [this] { updateEndDate(); });
        FormControls::onChange(ctl("TipoIncapacidad"), this, [this] { showTypePage(); });
        for (const char* name : {"NumNacidosV", "GrupoServ", "Modalidad", "PresuntoOrig", "IRetroactiva"})
            FormControls::onChange(ctl(name), this, [this] { enableCertificates(); });
    }

    PageControl* pcTipos = nullptr;

    // The server's time of the opening as the start date, then the admission's rows; the
    // certificate's main diagnosis is the one the admission's rows record as its exit one.
    void CrearRegistroNuevo() override
    {
        if (FFechaIni.isValid())
            FormControls::setValue(ctl("inicioincapacidad"), naive::dateTime(FFechaIni.date()));
        CareEventForm::CrearRegistroNuevo();
    }

    void MostrarDatosForm() override { showPlainPatientHeader(QStringLiteral("EdadMin")); }

    // Whole days from the start date (at 00:00) to now, backwards for a start before the
    // opening's server time and forwards for one after it.
    bool startOutOfRange() const
    {
        const QDateTime inicio = FormControls::dateValue(ctl("inicioincapacidad"));
        if (!inicio.isValid() || !FFechaIni.isValid())
            return false;
        const QDateTime now = naive::now();
        const qint64 secs = inicio.secsTo(now);
        const qint64 wholeDays = secs / 86400;   // toward zero: the days completed
        if (inicio < FFechaIni)
            return wholeDays > 30;
        if (inicio > FFechaIni)
            return -wholeDays > 90;
        return false;
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmMorbidityForms(this); }

    void memberDefaults() override
    {
        const QString diagnostico = TFormUtil::getVarValueStr(tbDatosIngreso, QStringLiteral("diagnosticosal"));
        if (!diagnostico.isEmpty()) {
            FormControls::setValue(ctl("DiagnosticoPpal"), diagnostico);
            FormControls::setValue(ctl("NomDiagnosticoPpal"),
                                   TFormUtil::getVarValueStr(tbDatosIngreso, QStringLiteral("nomdiagnosticosal")));
        }
    }

    void saveCheckConditions(SaveChecks& AChecks) override
    {
        AChecks.rule("rango", [this] { return startOutOfRange(); });
    }

private:
    QWidget* ctl(const char* AName) const { return FormControls::control(const_cast<TfrmMorbidityFormsIncM*>(this), text(AName)); }

    void updateEndDate()
    {
        const QDateTime inicio = FormControls::dateValue(ctl("inicioincapacidad"));
        // No start, no end: an end worked out from an earlier start is not kept.
        if (!inicio.isValid()) {
            FormControls::setValue(ctl("finincapacidad"), QVariant());
            return;
        }
        double dias = 0;
        if (!FormControls::numberValue(ctl("diasincapacidad"), dias) || !std::isfinite(dias) || std::fabs(dias) > 100000)
            dias = 0;
        const qint64 days = static_cast<qint64>(std::trunc(dias));
        FormControls::setValue(ctl("finincapacidad"), naive::dateTime(inicio.date().addDays(days - 1)));
    }

    void showTypePage()
    {
        bool numero = false;
        const int tipo = FormControls::valueText(ctl("TipoIncapacidad")).toInt(&numero);
        const char* page = "pgVacio";
        if (numero && (tipo == 4 || tipo == 5 || (tipo >= 8 && tipo <= 11)))
            page = "pgMaternidad";
        else if (numero && (tipo == 1 || tipo == 3))
            page = "pgGeneral";
        pcTipos->setActivePage(ctl(page));
    }

    // The certificate boxes of the live births chosen; the others disabled, as typed.
    void enableCertificates()
    {
        const int nacidos = FormControls::valueText(ctl("NumNacidosV")).toInt();
        const char* boxes[] = {"CertNacidoV1", "CertNacidoV2", "CertNacidoV3"};
        for (int i = 0; i < 3; ++i)
            ctl(boxes[i])->setEnabled(nacidos > i);
    }
};

} // namespace incm

TfrmBase* newTfrmMorbidityFormsIncM(QObject* AOwner)
{
    return new incm::TfrmMorbidityFormsIncM(AOwner);
}
