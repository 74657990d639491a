// "Anotación": one annotation of a request: a progress note, a daily or committee
// record, or the note of a state change (closure asked, accepted or refused, return,
// escalation, commitment date). The state change itself is the server's, by the kind;
// the dialog hands back the saved annotation and the request as the server left it.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/SupportEditorForm.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QCheckBox>

namespace {
namespace annotationEditor {

const CatalogEditorSpec kComm{
    .formClass = "TfrmSupportRequestsComm",
    .caption = "Anotación",
    .page = " Anotación ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId", "TipoNovId"},
    .load = {.method = "getAnotacionSol",
             .params = {ctx("TicketId"), ctx("ComentarId")},
             .target = "tbAnotacion",
             .sides = {{"Solicitud", "tbSolicitud"}, {"Plan", "tbPlanes"}}},
    .fields = {{.field = "Descripcion", .label = "Anotación :", .kind = EditorKind::Memo},
               {.field = "FechaCom", .label = "Compromiso :", .kind = EditorKind::Date},
               {.field = "Tiempo", .label = "Tiempo planeado (días) :", .kind = EditorKind::Calc, .format = "0.00"},
               {.field = "PlanId", .label = "Tarea :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbPlanes", .descFields = {"Asunto"}, .valueField = "PlanId"}},
               {.field = "Publico", .label = "Anotación Interna (Solo disponible para los responsables de la Atención)",
                .kind = EditorKind::CheckInverted},
               {.field = "Notifica", .label = "Notificar por correo este avance / anotación", .kind = EditorKind::Check}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbDescripcion", .message = "No se ha especificad el texto de la Anotación"}},
    .saveMethod = "ActualizarAnotacionSol",
    .resultName = "Anotacion",
    .saveSides = {{"Solicitud", "tbSolicitud"}},
    // The planned days go with a commitment date only, and never below zero.
    .extraChecks = [](CatalogEditorForm& AForm) { refuseNegativeTime(AForm); },
};

// The text a new annotation of a state change starts with.
QString presetOf(int AKind)
{
    switch (AKind) {
    case 3:
        return QStringLiteral("SE SOLICITA EL CIERRE DEL PQRSF");
    case 4:
        return QStringLiteral("SE ACEPTA EL CIERRE DEL PQRSF");
    case 5:
        return QStringLiteral("NO SE ACEPTA EL CIERRE DEL PQRSF POR: ");
    case 8:
        return QStringLiteral("SE ASIGNA FECHA DE COMPROMISO");
    default:
        return QString();
    }
}

// The dialog's caption for an annotation of that kind ("" keeps the one it has).
QString captionOf(int AKind)
{
    switch (AKind) {
    case 3:
        return QStringLiteral("Solicitar Cierre");
    case 4:
        return QStringLiteral("Aceptar Solicitud de Cierre");
    case 5:
        return QStringLiteral("Rechazar Solicitud de Cierre");
    case 6:
        return QStringLiteral("Devolver Solicitud");
    case 7:
        return QStringLiteral("Escalar la Solicitud");
    case 8:
        return QStringLiteral("Asignar Fecha de Compromiso");
    case 9:
        return QStringLiteral("Daily Record");
    case 10:
        return QStringLiteral("Registro Auditoría");
    case 12:
        return QStringLiteral("Comité Desarrollo");
    default:
        return QString();
    }
}

class TfrmSupportRequestsComm : public SupportEditorForm {
public:
    explicit TfrmSupportRequestsComm(QObject* AOwner = nullptr) : SupportEditorForm(kComm, AOwner) {}

protected:
    void afterBuild() override
    {
        SupportEditorForm::afterBuild();
        FUsuarioId = dmData()->sessionInt(QStringLiteral("UsuarioId"));
        // Marking it internal stops its mail.
        if (auto* publico = qobject_cast<QCheckBox*>(control(QStringLiteral("dbPublico"))))
            connect(publico, &QCheckBox::clicked, this, [this](bool checked) {
                if (checked && tbRegistro()->Active()) {
                    if (tbRegistro()->State() == dsBrowse)
                        tbRegistro()->Edit();
                    setField(*tbRegistro(), "Notifica", QStringLiteral("N"));
                }
            });
    }

    void onNewRecord(TClientDataSet& ARec) override
    {
        const int kind = keyInt(QStringLiteral("TipoNovId"));
        setField(ARec, "TicketId", keyInt(QStringLiteral("TicketId")));
        setField(ARec, "Notifica", QStringLiteral("S"));
        setField(ARec, "Publico", QStringLiteral("S"));
        setField(ARec, "TipoNovId", kind);
        if (const QString preset = presetOf(kind); !preset.isEmpty())
            setField(ARec, "Descripcion", preset);
        if (FSite.remote())
            setField(ARec, "NombreUsrS", dmData()->sessionText(QStringLiteral("NombreUsr")));
        TClientDataSet* planes = data()->tbPlanes;
        if (planes->Active() && !planes->IsEmpty()) {
            planes->Last();
            setField(ARec, "PlanId", planes->FieldByName(QStringLiteral("PlanId"))->Value());
        }
        if (kind == 9) {
            setField(ARec, "Notifica", QStringLiteral("N"));
            setField(ARec, "Publico", QStringLiteral("N"));
        }
    }

    void afterLoad() override
    {
        SupportEditorForm::afterLoad();
        const int kind = keyInt(QStringLiteral("TipoNovId"));
        // Kinds that need the work log open: it is started from the board.
        if (QList<int>{1, 3, 6, 7}.contains(kind) && FUsuarioId != 0 &&
            FormHelpers::fieldInt(data()->tbSolicitud, QStringLiteral("EjecutaId")) == FUsuarioId &&
            FormHelpers::fieldText(data()->tbSolicitud, QStringLiteral("Bitacora")) != QLatin1String("S"))
            throw AppError(QStringLiteral("El PQRSF no se encuentra actualmente en Ejecución"));
        MostrarDatosForm(kind);
    }

    void afterSave() override
    {
        AddResultParam(QStringLiteral("Solicitud"), data()->tbSolicitud);
        SupportEditorForm::afterSave();
    }

private:
    void MostrarDatosForm(int AKind)
    {
        if (const QString caption = captionOf(FormHelpers::fieldInt(tbRegistro(), QStringLiteral("TipoNovId")));
            !caption.isEmpty())
            setCaption(caption);
        const bool compromiso = AKind == 8;
        setFieldShown(QStringLiteral("FechaCom"), compromiso);
        setFieldShown(QStringLiteral("Tiempo"), compromiso);
        QWidget* notifica = control(QStringLiteral("dbNotifica"));
        QWidget* publico = control(QStringLiteral("dbPublico"));
        notifica->setEnabled(!FSite.remote() && FOperacion() != rcDel);
        publico->setVisible(FSite.FTalvexUsr);
        if (AKind == 9 || AKind == 10) {
            notifica->setEnabled(false);
            publico->setEnabled(false);
        }
        if (!compromiso)
            resize(width(), qMax(220, height() - 40));
    }

    int FUsuarioId = 0;
};

} // namespace annotationEditor
} // namespace

using annotationEditor::TfrmSupportRequestsComm;
QUORLA_REGISTER_FORM(TfrmSupportRequestsComm);
