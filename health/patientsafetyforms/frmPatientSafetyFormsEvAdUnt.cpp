// "Eventos Adversos": the report of an adverse event or incident of an admission: the
// clinical facts (at least one), what kind of event it was, who reported it and from
// where, whether it was preventable, the service, and what was found and done. The list
// shows "Evento Adverso" or "Incidente".
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"

#include <QCheckBox>

namespace {

const LayoutRow kEvAdLayout[] = {
    {LayoutKind::Page, "tsBasicos", " Hecho Clínico "},
    {LayoutKind::Check, "Errorcedula", "Error de Identificación del Paciente", nullptr, 1},
    {LayoutKind::Check, "Usomedicamentos", "Problemas relacionados con el uso de medicamentos ", nullptr, 1},
    {LayoutKind::Check, "Procedimientoequivocado", "Procedimiento equivocado", nullptr, 1},
    {LayoutKind::Choice, "Flebitis", nullptr,
     "Flebitis=Flebitis|Flebitis Mecánica=FlebitisMecanica|Flebitis Infecciosa=FlebitisInfecciosa", 1, 0, nullptr, 3},
    {LayoutKind::Check, "Fuga", "Fuga", nullptr, 1},
    {LayoutKind::Choice, "caidaconlesion", nullptr, "Caida con lesión=SI|caida sin lesión=NO", 1, 0, nullptr, 2},
    {LayoutKind::Check, "LesionPielyTejido", "Lesiones de Piel y Tejido", nullptr, 1},
    {LayoutKind::Check, "golpescontraequipos", "Golpes contra equipos", nullptr, 1},
    {LayoutKind::Check, "Hematomas", "Hematomas", nullptr, 1},
    {LayoutKind::Check, "Ulceraporhospitalicacion", "Ulcera por presión periodo Hospitalización", nullptr, 1},
    {LayoutKind::Check, "NeumoniaNAV", "Incidencia de Neumonia Asociada a Ventilador Mecánico (NAV)", nullptr, 1},
    {LayoutKind::Check, "reaccionadversa", "Reacción adversa al medicamento ", nullptr, 1},
    {LayoutKind::Check, "infeccionISTUAC",
     "Incidencia de Infección del Tracto Urinario asociada a Catéter (ISTU-AC)", nullptr, 1},
    {LayoutKind::Check, "retirodispositivo", "Retiro de dispositivos médicos ", nullptr, 1},
    {LayoutKind::Check, "Extravasacion", "Extravasación ", nullptr, 1},
    {LayoutKind::Check, "infeccionISTAC",
     "Incidencia de Infección del Torrente Sanguíneo Asociada a Catéter (IST-AC)", nullptr, 1},
    {LayoutKind::Check, "otro", "Otro", nullptr, 1},
    // The other facts, under "Otro", which names them.
    {LayoutKind::Memo, "Otroshechosclinicos", nullptr, nullptr, 1},
    {LayoutKind::Page, "TsDescripcion", " Descripción "},
    {LayoutKind::Choice, "eventoadverso", "Tipo Evento :", "Evento Adverso=SI|Incidente=NO", 1, 0, nullptr, 2},
    {LayoutKind::Check, "eventoenayudadiagnostica",
     "El Paciente se encontraba en unidad de apoyo diagnostico al momento del Evento", nullptr, 3},
    {LayoutKind::Choice, "acompanamiento", "Acompañamiento :", "Si=SI|No=NO", 1, 0, nullptr, 2},
    {LayoutKind::List, "DbOrigenReporte", "Origen del Reporte :",
     "Autoreporte=AUT|Reporte tercero=RTE|Queja=QEJ|Auditoría=ADT|Otro (Cual)=OOT", 3},
    {LayoutKind::Text, "CualOrigen", "Cual :", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Choice, "procedencia", "Procedencia del Evento :", "Institucional=IST|Intrainstitucional=INT", 1, 0,
     nullptr, 2},
    {LayoutKind::List, "DbEnRalacionA", "En relacion a un :", "Equipo=EQI|Dispositivo=DIS|Medicamento=MED|Otro (Cual)=ROT",
     3},
    {LayoutKind::Text, "cualRelacionado", "Cual :", nullptr, 1, 0, nullptr, 0, true},
    // Caption and code split at the "=" with their blanks: the code saved is " SI".
    {LayoutKind::Choice, "prevenible", "Prevenible :", "Si = SI|No = NO", 1, 0, nullptr, 2},
    {LayoutKind::List, "servicio", "Servicio :", nullptr, 1},
    {LayoutKind::Memo, "hechoclinico", "Descripción del hecho clínico :", nullptr, 1},
    {LayoutKind::Memo, "hallazgosclinicos", "Hallazgos clínicos en el paciente :", nullptr, 1},
    {LayoutKind::Memo, "conductatomada",
     "Conducta tomada en el momento (gestión del hecho clínico: describa las acciones que se tomó en el servicio para "
     "evitar consecuencias ) ",
     nullptr, 1},
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},
};

const SafetyRecordSpec kEvAd{
    .className = "TfrmPatientSafetyFormsEvAd",
    .caption = "Eventos Adversos",
    .defaultFormId = 102,
    .reportCode = "PATIENTADMISSIONEADV",
    .lockNoun = "Eventos Adversos",
    .focusControl = "Errorcedula",
    .layout = kEvAdLayout,
    .size = {820, 640},
    .ownerCheck = true,
    .shrinkAlways = true,
};

bool evadBlank(const QString& AText)
{
    return AText.trimmed().isEmpty();
}

class TfrmPatientSafetyFormsEvAd : public SafetyRecordForm {
public:
    explicit TfrmPatientSafetyFormsEvAd(QObject* AOwner) : SafetyRecordForm(kEvAd, AOwner)
    {
        // The "Otro (Cual)" of each list opens its text; another choice closes it, keeping the text.
        const auto other = [this](const char* list, const char* text, const char* code) {
            FormControls::onChange(FormControls::control(this, QString::fromLatin1(list)), this, [this, list, text, code] {
                FormControls::control(this, QString::fromLatin1(text))
                    ->setEnabled(answer(QString::fromLatin1(list)) == QLatin1String(code));
            });
        };
        other("DbOrigenReporte", "CualOrigen", "OOT");
        other("DbEnRalacionA", "cualRelacionado", "ROT");
    }

    // Some clinical fact stands on the container: a checked box, a text, or a choice.
    bool VerificarCampos(QWidget* AControl) const
    {
        for (QWidget* child : AControl->findChildren<QWidget*>()) {
            if (auto* box = qobject_cast<QCheckBox*>(child)) {
                if (box->isChecked())
                    return true;
                continue;
            }
            DataEditor* editor = DataEditor::of(child);
            if (editor && editor->widget() == child && !FormControls::valueText(child).isEmpty())
                return true;
        }
        return false;
    }

    void ValidarDatosEntrada() override
    {
        if (!VerificarCampos(FormControls::control(this, QStringLiteral("tsBasicos"))))
            refuse("Errorcedula", "No se ha indicado ningún Hecho Clínico. Debe seleccionar al menos no Hecho Clínico");
        const QString evento = answer(QStringLiteral("eventoadverso"));
        if (evento.isEmpty() || evento == QLatin1String("0"))
            refuse("eventoadverso", "No se ha especificado si el Hecho es un Evento Adverso");
        const QString acompanamiento = answer(QStringLiteral("acompanamiento"));
        if (acompanamiento.isEmpty() || acompanamiento == QLatin1String("0"))
            refuse("acompanamiento", "No se ha especificado si el paciente tiene acompañamiento");
        if (evadBlank(answer(QStringLiteral("hechoclinico"))))
            refuse("hechoclinico", "No se ha especificado el Hecho Clínico");
        if (evadBlank(answer(QStringLiteral("hallazgosclinicos"))))
            refuse("hallazgosclinicos", "No se ha especificado el Hallazgo Clínico del Paciente");
        if (evadBlank(answer(QStringLiteral("conductatomada"))))
            refuse("conductatomada", "No se ha especificado conducta tomada para evitar consecuencias");
        if (FormControls::control(this, QStringLiteral("otro"))->property("checked").toBool()
            && evadBlank(answer(QStringLiteral("Otroshechosclinicos"))))
            refuse("Otroshechosclinicos", "No se ha especificado la descripción del Otro Hecho Clínico");
        setAnswer(QStringLiteral("DatoGrid1"), evento == QLatin1String("SI") ? QStringLiteral("Evento Adverso")
                                                                              : QStringLiteral("Incidente"));
    }

protected:
    // The service types of the company, after the opening.
    void afterOpeningCall() override
    {
        TClientDataSet* tipos = dataset(QStringLiteral("tbTrabajo"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConfigParams"), QStringLiteral("TConsole"));
            tipos->Close();
            call->getDataSet(tipos, nullptr, QStringLiteral("TipoServicio"));
        }
        if (tipos->Active() && (!tipos->FindField(QStringLiteral("NombreTSer")) || !tipos->FindField(QStringLiteral("TipoSerId"))))
            tipos->Close();
        FormHelpers::fillImageCombo(findChild<ImageComboBox*>(QStringLiteral("servicio")), tipos, QStringLiteral("NombreTSer"),
                                    QStringLiteral("TipoSerId"));
    }

private:
    [[noreturn]] void refuse(const char* AControl, const char* AMessage)
    {
        RaiseException(FormControls::control(this, QString::fromLatin1(AControl)), QString::fromUtf8(AMessage));
    }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsEvAd(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsEvAd(AOwner);
}
