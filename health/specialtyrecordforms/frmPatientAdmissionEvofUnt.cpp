// The home nursing session ("Atención Procedimiento"): a free-text annotation and the
// working shift, kept in the session's text as "<annotation>-<shift>".
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/procedure/ProcedureSessionForm.h"
#include "health/formengine/procedure/SessionCodec.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"

namespace {

const LayoutRow kEvofPage[] = {
    {LayoutKind::Page, "tsAtencion", " Atención Procedimiento "},
    {LayoutKind::Memo, "anotacion", "Anotación ", nullptr, 1},
    {LayoutKind::Choice, "Jornada", "Jornada de Atención ", "Mañana=M|Tarde=T|Noche=N|Jornada Completa=C", 1, 0, nullptr, 4},
    {LayoutKind::Memo, "resultado", nullptr, nullptr, 1},
};

class TfrmPatientAdmissionEvof : public ProcedureSessionForm {
public:
    explicit TfrmPatientAdmissionEvof(QObject* AOwner)
        : ProcedureSessionForm(AOwner, QStringLiteral("TfrmPatientAdmissionEvof"), QStringLiteral("Atención Procedimiento"),
                               kEvofPage, QStringLiteral("Hora Inicio :"))
    {
        FormControls::control(this, QStringLiteral("resultado"))->hide();
    }

    void CargarDatosForm() override
    {
        const QString text = sessionField(QStringLiteral("Resultado"));
        FormControls::setValue(FormControls::control(this, QStringLiteral("resultado")), text);
        const SessionCodec::NursingSession session = SessionCodec::decodeNursing(text);
        FormControls::setValue(FormControls::control(this, QStringLiteral("anotacion")), session.annotation);
        FormControls::setValue(FormControls::control(this, QStringLiteral("Jornada")),
                               session.shift.isEmpty() ? QVariant() : QVariant(session.shift));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmSpecialtyRecordForms(this); }

    QString sessionText() override
    {
        QWidget* anotacion = FormControls::control(this, QStringLiteral("anotacion"));
        const QString annotation = FormControls::valueText(anotacion);
        // The text always holds its separator: an annotation of blanks alone says nothing.
        if (annotation.trimmed().isEmpty())
            RaiseException(anotacion, QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
        const QString text = SessionCodec::encodeNursing(
            annotation, FormControls::valueText(FormControls::control(this, QStringLiteral("Jornada"))));
        FormControls::setValue(FormControls::control(this, QStringLiteral("resultado")), text);
        return text;
    }
};

} // namespace

TfrmBase* newTfrmPatientAdmissionEvof(QObject* AOwner) { return new TfrmPatientAdmissionEvof(AOwner); }
