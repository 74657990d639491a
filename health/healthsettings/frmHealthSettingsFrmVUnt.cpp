// The catalogue of clinical forms: the list of entries (id, name, kind of clinical
// event, module and class that open the form) and the editor of one entry.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

namespace {

const QString kLibrary = QStringLiteral("HEALTHSETTINGS.BPL");

const CatalogListSpec kFrmV{
    .formClass = QStringLiteral("TfrmHealthSettingsFrmV"),
    .caption = QStringLiteral("Formularios Salud"),
    .editorClass = QStringLiteral("TfrmHealthSettingsFrmE"),
    .list = {.method = QStringLiteral("getFormularios"), .index = QStringLiteral("NombreFrm")},
    .columns = {{.objectName = QStringLiteral("tvDatosFormId"), .field = QStringLiteral("FormId"), .caption = QStringLiteral("Id")},
                {.objectName = QStringLiteral("tvDatosNombreFrm"), .field = QStringLiteral("NombreFrm"), .caption = QStringLiteral("Nombre del Formulario")},
                {.objectName = QStringLiteral("tvDatosClassForm"), .field = QStringLiteral("ClassForm"), .caption = QStringLiteral("Clase Formulario")},
                {.objectName = QStringLiteral("tvDatosbplFile"), .field = QStringLiteral("bplFile"), .caption = QStringLiteral("Nombre Libreria")},
                {.objectName = QStringLiteral("tvDatosNombreAten"), .field = QStringLiteral("NombreAten"), .caption = QStringLiteral("Tipo de Atención")}},
    .editorParams = {opLine(), rowLine(QStringLiteral("FormId"))},
    .keyFields = {QStringLiteral("FormId")},
    .resultName = QStringLiteral("Registro"),
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::All, {QStringLiteral("acFormulario")})}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .excelName = QStringLiteral("Formularios"),
    // No form of the system opens it as a pick list; the entry's id is what it returns.
    .pick = {.supported = true, .resultField = QStringLiteral("FormId"), .selectAction = true},
    // Enter runs both (see TfrmHealthSettingsFrmV), so neither carries it alone.
    .details = {{.name = QStringLiteral("acDetalle"),
                 .caption = QStringLiteral("Detalle Campos"),
                 .formClass = QStringLiteral("TfrmHealthSettingsCmpV"),
                 .params = {rowLine(QStringLiteral("FormId"))},
                 .library = kLibrary,
                 .withFinish = true,
                 .shortcut = QKeySequence()},
                {.name = QStringLiteral("acFormulario"),
                 .caption = QStringLiteral("Formulario"),
                 .formClass = QStringLiteral("TfrmHealthSettingsFrVw"),
                 .params = {rowLine(QStringLiteral("FormId"))},
                 .library = kLibrary,
                 .withFinish = false,
                 .shortcut = QKeySequence()}},
    .dataModule = makeHealthSettingsData,
    .hints = {QStringLiteral("Nueva Transacción"), QStringLiteral("Modificar Transacción"),
              QStringLiteral("Eliminar Transacción")},
};

// Enter opens both the required fields and the layout of the focused entry.
class TfrmHealthSettingsFrmV : public CatalogListForm {
public:
    explicit TfrmHealthSettingsFrmV(QObject* AOwner = nullptr) : CatalogListForm(kFrmV, AOwner) {}

protected:
    void createActions() override
    {
        acAceptar->setHint(QStringLiteral("Seleccionar Transacción"));
        Action* enter = acManager->addAction(QStringLiteral("acDetalleFormulario"), QString(), this);
        enter->setShortcut(QKeySequence(Qt::Key_Return));
        // One after the other; an error (a refused "RUN") stops the second.
        enter->setExecuteHandler([this](Action&) {
            for (const char* name : {"acDetalle", "acFormulario"})
                if (Action* a = detailAction(QString::fromLatin1(name)))
                    a->execute();
        });
        enter->setUpdateHandler([this](Action& a) {
            bool any = false;
            for (const char* name : {"acDetalle", "acFormulario"})
                if (Action* d = detailAction(QString::fromLatin1(name))) {
                    d->update();
                    any = any || d->isEnabled();
                }
            a.setEnabled(any);
        });
    }
};

// A library name is a file of the program's Modules folder: a bare file name.
bool bplFileValido(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return false;
    for (const QChar c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return !n.contains(QLatin1String(".."));
}

const CatalogEditorSpec kFrmE{
    .formClass = QStringLiteral("TfrmHealthSettingsFrmE"),
    .caption = QStringLiteral(" Formulario de Atención "),
    .page = QStringLiteral(" Formulario de Atención  "),
    .dataModule = makeHealthSettingsData,
    .keys = {"FormId"},
    .load = {.method = QStringLiteral("getFormulariosDet"), .params = {ctx("FormId")}, .sides = {{QStringLiteral("Novedad"), QStringLiteral("Novedad")}}},
    .fields = {{.objectName = QStringLiteral("dbFormId"), .field = QStringLiteral("FormId"), .label = QStringLiteral("Form ID :"), .kind = EditorKind::Calc},
               {.objectName = QStringLiteral("dbNombreFrm"), .field = QStringLiteral("NombreFrm"), .label = QStringLiteral("Nombre :"), .kind = EditorKind::Text},
               {.objectName = QStringLiteral("dbTipoNovId"),
                .field = QStringLiteral("TipoNovId"),
                .label = QStringLiteral("Tipo Novedad :"),
                .kind = EditorKind::ImageCombo,
                .source = {.dataset = QStringLiteral("Novedad"), .descFields = {QStringLiteral("NombreAten")}, .valueField = QStringLiteral("TipoNovId")}},
               {.objectName = QStringLiteral("dbbplFile"), .field = QStringLiteral("bplFile"), .label = QStringLiteral("Archivo BPL :"), .kind = EditorKind::Upper},
               {.objectName = QStringLiteral("dbClassForm"), .field = QStringLiteral("ClassForm"), .label = QStringLiteral("Clase :"), .kind = EditorKind::Text}},
    // The id is typed by the user and may stay 0: it is sent as 0 and the server decides.
    .newDefaults = {{"FormId", 0}},
    .lockedOnModify = {QStringLiteral("dbFormId"), QStringLiteral("dbClassForm")},
    .required = {{.objectName = QStringLiteral("dbNombreFrm"), .message = QStringLiteral("No se ha especificado El nombre del Formulario")},
                 {.objectName = QStringLiteral("dbTipoNovId"), .message = QStringLiteral("No se ha especificado el tipo de Novedad para el Formulario")},
                 {.objectName = QStringLiteral("dbbplFile"), .message = QStringLiteral("No se ha especificado el Nombre del BPL")},
                 {.objectName = QStringLiteral("dbClassForm"), .message = QStringLiteral("No se ha especificado el nombre de la Clase")}},
    .saveMethod = QStringLiteral("ActualizarFormulario"),
    .resultName = QStringLiteral("Registro"),
};

// The library name is later used to find a module file: only a bare file name is
// accepted, never a path. A row being deleted is not checked, so a bad one can go.
class TfrmHealthSettingsFrmE : public CatalogEditorForm {
public:
    explicit TfrmHealthSettingsFrmE(QObject* AOwner = nullptr) : CatalogEditorForm(kFrmE, AOwner) {}

protected:
    void extraChecks() override
    {
        if (FOperacion() == rcDel)
            return;
        requireWholeNumber(*this, QStringLiteral("dbFormId"), QStringLiteral("El Form ID debe ser un número entero"));
        TField* f = tbRegistro()->FindField(QStringLiteral("bplFile"));
        if (f && !bplFileValido(f->AsString())) {
            if (QWidget* w = control(QStringLiteral("dbbplFile")))
                w->setFocus();
            throw AppError(QStringLiteral("El nombre del archivo BPL no es válido"));
        }
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmHealthSettingsFrmV);
QUORLA_REGISTER_FORM(TfrmHealthSettingsFrmE);
