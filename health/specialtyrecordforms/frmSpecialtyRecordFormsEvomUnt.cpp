// The home caregiver session ("Atención "): twelve activity texts and the working shift,
// kept in the session's text as one JSON object of thirteen members.
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/procedure/ProcedureSessionForm.h"
#include "health/formengine/procedure/SessionCodec.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

namespace {

const LayoutRow kEvomPage[] = {
    {LayoutKind::Page, "tsAtencion", " Atención "},
    {LayoutKind::Memo, "recibido", "Recibido", nullptr, 1},
    {LayoutKind::Memo, "hbucal", "Higiene Bucal", nullptr, 1},
    {LayoutKind::Memo, "aoral", "Alimentación Oral", nullptr, 1},
    {LayoutKind::Memo, "meoral", "Medicación Oral", nullptr, 1},
    {LayoutKind::Memo, "bpaciente", "Baño del Paciente", nullptr, 1},
    {LayoutKind::Memo, "tcama", "Tendido de Cama", nullptr, 1},
    {LayoutKind::Memo, "agenital", "Aseo Genital y/o Cambio de Pañal", nullptr, 1},
    {LayoutKind::Memo, "cposicion", "Cambios de Posición y Lubricación de la Piel", nullptr, 1},
    {LayoutKind::Memo, "aapoyo", "Acompañamiento y Apoyo", nullptr, 1},
    {LayoutKind::Memo, "aentreten", "Actividades de Entretenimiento", nullptr, 1},
    {LayoutKind::Memo, "oactividad", "Otras Actividades", nullptr, 1},
    {LayoutKind::Memo, "entregado", "Entregado", nullptr, 1},
    {LayoutKind::Choice, "njornada", "Jornada de Atención ", "Mañana=M|Tarde=T|Noche=N|Jornada Completa=C", 1, 0, nullptr, 4},
};

class TfrmSpecialtyRecordFormsEvom : public ProcedureSessionForm {
public:
    explicit TfrmSpecialtyRecordFormsEvom(QObject* AOwner)
        : ProcedureSessionForm(AOwner, QStringLiteral("TfrmSpecialtyRecordFormsEvom"), QStringLiteral("Atención "),
                               kEvomPage, QStringLiteral("Fecha Atención :"))
    {
    }

    void CargarDatosForm() override
    {
        for (const char* name : SessionCodec::kCaregiverMembers) {
            const QString value = sessionField(QString::fromLatin1(name));
            QWidget* w = FormControls::control(this, QString::fromLatin1(name));
            FormControls::setValue(w, value.isEmpty() && qstrcmp(name, "njornada") == 0 ? QVariant() : QVariant(value));
        }
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmSpecialtyRecordForms(this); }

    QString sessionText() override
    {
        SessionCodec::CaregiverSession session;
        session.json = true;
        for (const char* name : SessionCodec::kCaregiverMembers)
            session.setValue(QString::fromLatin1(name),
                             FormControls::valueText(FormControls::control(this, QString::fromLatin1(name))));
        return SessionCodec::encodeCaregiver(session);
    }
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsEvom(QObject* AOwner) { return new TfrmSpecialtyRecordFormsEvom(AOwner); }
