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
    .list = {QStringLiteral("getFormularios"), {}, QStringLiteral("tbDatos"), {}, QStringLiteral("NombreFrm")},
    .columns = {{QStringLiteral("tvDatosFormId"), QStringLiteral("FormId"), QStringLiteral("Id")},
                {QStringLiteral("tvDatosNombreFrm"), QStringLiteral("NombreFrm"), QStringLiteral("Nombre del Formulario")},
                {QStringLiteral("tvDatosClassForm"), QStringLiteral("ClassForm"), QStringLiteral("Clase Formulario")},
                {QStringLiteral("tvDatosbplFile"), QStringLiteral("bplFile"), QStringLiteral("Nombre Libreria")},
                {QStringLiteral("tvDatosNombreAten"), QStringLiteral("NombreAten"), QStringLiteral("Tipo de Atención")}},
    .editorParams = {opLine(), rowLine(QStringLiteral("FormId"))},
    .keyFields = {QStringLiteral("FormId")},
    .resultName = QStringLiteral("Registro"),
    .gates = {{moduleWide(), ActionSet(Act::All, {QStringLiteral("acFormulario")})}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .excelName = QStringLiteral("Formularios"),
    // No form of the system opens it as a pick list; the entry's id is what it returns.
    .pick = {true, QStringLiteral("FormId"), {}, true},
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
    .load = {QStringLiteral("getFormulariosDet"), {QStringLiteral("FormId")}, QStringLiteral("tbRegistro"),
             {{QStringLiteral("Novedad"), QStringLiteral("Novedad")}}},
    .fields = {{QStringLiteral("dbFormId"), QStringLiteral("FormId"), QStringLiteral("Form ID :"), EditorKind::Calc},
               {QStringLiteral("dbNombreFrm"), QStringLiteral("NombreFrm"), QStringLiteral("Nombre :"), EditorKind::Text},
               {.objectName = QStringLiteral("dbTipoNovId"),
                .field = QStringLiteral("TipoNovId"),
                .label = QStringLiteral("Tipo Novedad :"),
                .kind = EditorKind::ImageCombo,
                .source = {QStringLiteral("Novedad"), {QStringLiteral("NombreAten")}, QString(),
                           QStringLiteral("TipoNovId"), QString()}},
               {QStringLiteral("dbbplFile"), QStringLiteral("bplFile"), QStringLiteral("Archivo BPL :"), EditorKind::Upper},
               {QStringLiteral("dbClassForm"), QStringLiteral("ClassForm"), QStringLiteral("Clase :"), EditorKind::Text}},
    // The id is typed by the user and may stay 0: it is sent as 0 and the server decides.
    .newDefaults = {{"FormId", 0}},
    .lockedOnModify = {QStringLiteral("dbFormId"), QStringLiteral("dbClassForm")},
    .required = {{QStringLiteral("dbNombreFrm"), QStringLiteral("No se ha especificado El nombre del Formulario")},
                 {QStringLiteral("dbTipoNovId"), QStringLiteral("No se ha especificado el tipo de Novedad para el Formulario")},
                 {QStringLiteral("dbbplFile"), QStringLiteral("No se ha especificado el Nombre del BPL")},
                 {QStringLiteral("dbClassForm"), QStringLiteral("No se ha especificado el nombre de la Clase")}},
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
