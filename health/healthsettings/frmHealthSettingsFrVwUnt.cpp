// The layout of a clinical form defined on the server: its pages, the fields of a
// page, and their editors. What is saved here is what the rendering form builds.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/formengine/DynamicFieldsBuilder.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kLayoutLibrary = QStringLiteral("HEALTHSETTINGS.BPL");

const CatalogListSpec kFrVw{
    .formClass = "TfrmHealthSettingsFrVw",
    .caption = "Diseño Del Formulario",
    .editorClass = "TfrmHealthSettingsPagE",
    .contextKeys = {"FormId"},
    // The pages in the order the server keeps them.
    .list = {.method = "getFormularioCat", .params = {ctx("FormId")}, .target = "tbDetalle"},
    .columns = {{.objectName = "tvDatosFormId", .field = "FormId", .caption = "Formulario"},
                {.objectName = "tvDatosPaginaId", .field = "PaginaId", .caption = "N° Pagina"},
                {.objectName = "tvDatosNombrePag", .field = "NombrePag", .caption = "Nombre de la pagina"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripcion"}},
    .editorParams = {opLine(), ctxLine("FormId"), rowLine("PaginaId")},
    .keyFields = {"FormId", "PaginaId"},
    .resultName = "Registro",
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::All)}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .excelName = "Formularios",
    // No form of the system opens it as a pick list; the page number is what it returns.
    .pick = {.supported = true, .resultField = "PaginaId", .convert = PickResult::Number},
    .details = {{.name = "acDetalle",
                 .caption = "Detalle Campos",
                 .formClass = "TfrmHealthSettingsDetV",
                 .params = {rowLine("FormId"), rowLine("PaginaId")},
                 .library = kLayoutLibrary,
                 .withFinish = false}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kPagE{
    .formClass = "TfrmHealthSettingsPagE",
    .caption = "Pagina de Formulario",
    .page = "Pagina de Formulario",
    .dataModule = makeHealthSettingsData,
    .keys = {"FormId", "PaginaId"},
    .load = {.method = "getFormularioCat", .params = {ctx("FormId"), ctx("PaginaId")}},
    .fields = {{.objectName = "dbNombrePag", .field = "NombrePag", .label = "Nombre :"},
               {.objectName = "dbPaginaId", .field = "PaginaId", .label = "N° Pagina :", .kind = EditorKind::Calc},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripcion :", .kind = EditorKind::Memo}},
    .newDefaults = {{"FormId", NewDefault::Key}},
    .lockedOnModify = {"dbPaginaId"},
    // A page to delete is shown as loaded; Accept sends the delete.
    .del = CatalogEditorSpec::Delete::Shown,
    .required = {{.objectName = "dbNombrePag", .message = "No se ha especificado El nombre del Formulario"},
                 {.objectName = "dbPaginaId", .message = "No se ha especificado el numero de pagina"}},
    .saveMethod = "ActualizarFormularioCat",
    .resultName = "Registro",
    .gate = moduleWide(),
    // A page number below nothing is no page number. A stored page is deleted as it stands.
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcDel)
                return;
            requireWholeNumber(f, QStringLiteral("dbPaginaId"), QStringLiteral("El número de página debe ser un número entero"));
            const TField* pagina = f.tbRegistro()->FindField(QStringLiteral("PaginaId"));
            if (pagina && !pagina->IsNull() && pagina->AsFloat() < 0) {
                if (QWidget* w = f.control(QStringLiteral("dbPaginaId")))
                    w->setFocus();
                throw AppError(QStringLiteral("No se ha especificado el numero de pagina"));
            }
        },
};

// Kinds of field as the list describes them, and the levels the value is kept at.
const CatalogListSpec kDetV{
    .formClass = "TfrmHealthSettingsDetV",
    .caption = "Campos Formulario",
    .editorClass = "TfrmHealthSettingsDetE",
    .contextKeys = {"FormId", "PaginaId"},
    .list = {.method = "getCamposFormulariodet", .params = {ctx("FormId"), ctx("PaginaId")}, .target = "tbDetalle", .index = "NombreFld"},
    .columns = {{.objectName = "tvDatosCampoId", .field = "CampoId", .caption = "N° Campo"},
                {.objectName = "tvDatosNombreFld", .field = "NombreFld", .caption = "Nombre del Campo"},
                {.objectName = "tvDatosTipoDato",
                 .field = "TipoDato",
                 .caption = "Tipo del  campo",
                 .valueMap = {{"1", "Etiqueta"},
                              {"2", "Campo de Texto"},
                              {"3", "Grupo de Check"},
                              {"4", "Calendario"},
                              {"5", "Campo Numérico"},
                              {"6", "Check"},
                              {"7", "Campo Texto Grande"},
                              {"8", "Campo de Selección"}}},
                // The editor keeps vital signs as "4"; rows saved as "6" show the same.
                {.objectName = "tvDatosEtiquetaId",
                 .field = "EtiquetaId",
                 .caption = "Guarda la informacion",
                 .valueMap = {{"1", "Nivel Consulta"},
                              {"0", "NO"},
                              {"2", "Nivel Atención"},
                              {"3", "Nivel Paciente"},
                              {"4", "Signos Vitales"},
                              {"6", "Signos Vitales"}}},
                {.objectName = "tvDatosTitulo", .field = "Titulo", .caption = "Titulo"},
                {.objectName = "tvDatosValores", .field = "Valores", .caption = "Contenido"},
                {.objectName = "tvDatosFila", .field = "Fila", .caption = "Fila"},
                {.objectName = "tvDatosColumna", .field = "Columna", .caption = "Columna"},
                {.objectName = "tvDatosAncho", .field = "Ancho", .caption = "Ancho"},
                {.objectName = "tvDatosAlto", .field = "Alto", .caption = "Alto"}},
    .editorParams = {opLine(), ctxLine("FormId"), ctxLine("PaginaId"), rowLine("CampoId")},
    .keyFields = {"CampoId"},
    .resultName = "Campos",
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::All)}},
    .excelName = "Campos Formulario",
    .dataModule = makeHealthSettingsData,
    .header = {{.caption = "Formulario :",
                .value = [](CatalogListForm& f) {
                    return QString::number(f.ctx(QStringLiteral("FormId"))) + QStringLiteral(" De la Pagina ") +
                           QString::number(f.ctx(QStringLiteral("PaginaId")));
                }}},
};

const CatalogEditorSpec kDetE{
    .formClass = "TfrmHealthSettingsDetE",
    .caption = "Campos del Formulario",
    .page = "Campos",
    .dataModule = makeHealthSettingsData,
    .keys = {"FormId", "PaginaId", "CampoId"},
    .load = {.method = "getCamposFormulariodet", .params = {ctx("FormId"), ctx("PaginaId"), ctx("CampoId")}},
    .fields = {{.objectName = "dbNombreFld", .field = "NombreFld", .label = "Nombre del Campo :"},
               {.objectName = "dbTipoDato",
                .field = "TipoDato",
                .label = "Tipo de Campo :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "Etiqueta"},
                          {"2", "Campo Texto"},
                          {"3", "Grupo Check"},
                          {"4", "Calendario"},
                          {"5", "Campo Númerico"},
                          {"6", "Check"},
                          {"7", "Campo Texto Grande"},
                          {"8", "Campo de Selección"}}},
               {.objectName = "dbEtiquetaId",
                .field = "EtiquetaId",
                .label = "Guarda Informacion  :",
                .kind = EditorKind::ImageCombo,
                .items = {{"0", "NO"}, {"1", "Nivel Consulta"}, {"2", "Nivel Atención"}, {"3", "Nivel Paciente"}, {"4", "Signo Vitales "}}},
               {.objectName = "dbTitulo", .field = "Titulo", .label = "Titulo :"},
               {.objectName = "dbValores", .field = "Valores", .label = "Contenido :", .kind = EditorKind::Memo},
               {.objectName = "dbFila", .field = "Fila", .label = "Fila  :", .kind = EditorKind::Calc},
               {.objectName = "dbColumna", .field = "Columna", .label = "Columna  :", .kind = EditorKind::Calc},
               {.objectName = "dbAlto", .field = "Alto", .label = "Alto :", .kind = EditorKind::Calc},
               {.objectName = "dbAncho", .field = "Ancho", .label = "Ancho  :", .kind = EditorKind::Calc},
               {.objectName = "dbRequerido", .field = "Requerido", .label = "Campo Obligatorio (Requerido)", .kind = EditorKind::Check},
               {.objectName = "dbLectura", .field = "Lectura", .label = "Campo Solo Lectura", .kind = EditorKind::Check}},
    .newDefaults = {{"Requerido", "N"}, {"Lectura", "N"}},
    .required = {{.objectName = "dbNombreFld", .message = "No se ha especificado el Nombre del Campo"},
                 {.objectName = "dbTipoDato", .message = "No se ha especificado el Tipo de campo"},
                 {.objectName = "dbEtiquetaId", .message = "No se ha especificado a que nivel requiere guardar la informacion"},
                 {.objectName = "dbFila", .message = "No se a especifiaco la Fila"},
                 {.objectName = "dbColumna", .message = "No se a especifiaco el Columna"},
                 {.objectName = "dbAlto", .message = "No se a especifiaco el Alto"},
                 {.objectName = "dbAncho", .message = "No se a especifiaco el Ancho"}},
    .saveMethod = "ActualizarFormularioDet",
    .saveParams = {{.src = SaveParam::Key, .name = "FormId"},
                   {.src = SaveParam::Key, .name = "PaginaId"},
                   {.src = SaveParam::Registro},
                   {.src = SaveParam::Op}},
    .resultName = "Campos",
    .gate = moduleWide(),
};

// The field editor: which editors a kind uses, the label's font, and a name the
// rendering form can give its control.
class TfrmHealthSettingsDetE : public CatalogEditorForm {
public:
    explicit TfrmHealthSettingsDetE(QObject* AOwner = nullptr) : CatalogEditorForm(kDetE, AOwner) {}

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        btFuente = new QPushButton(QStringLiteral("&Fuente"), tsCaptura());
        btFuente->setObjectName(QStringLiteral("cxFuente"));
        btFuente->setVisible(false);
        grid->addWidget(btFuente, grid->rowCount(), 1, Qt::AlignLeft);
        connect(btFuente, &QPushButton::clicked, this, [this] { guarded([this] { cxFuenteClick(); }); });
        if (DataEditor* tipo = editor(QStringLiteral("dbTipoDato")))
            tipo->OnChange = [this, tipo] { dbTipoCampoPropertiesChange(tipo->editValue().toInt()); };
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        // An edit of a label starts from its stored font.
        TClientDataSet* rec = tbRegistro();
        TField* fuente = rec->FindField(QStringLiteral("Fuente"));
        FontString = fuente && !rec->IsEmpty() ? fuente->AsString() : QString();
        dbTipoCampoPropertiesChange(rec->IsEmpty() ? 0 : tipoDato());
    }

    void extraChecks() override
    {
        if (FOperacion() == rcDel)
            return;
        // A place or size below nothing puts the control out of its page: refused like none.
        const std::pair<const char*, const char*> medidas[] = {{"Fila", "No se a especifiaco la Fila"},
                                                               {"Columna", "No se a especifiaco el Columna"},
                                                               {"Alto", "No se a especifiaco el Alto"},
                                                               {"Ancho", "No se a especifiaco el Ancho"}};
        const std::pair<const char*, const char*> enteros[] = {{"dbFila", "La Fila debe ser un número entero"},
                                                               {"dbColumna", "La Columna debe ser un número entero"},
                                                               {"dbAlto", "El Alto debe ser un número entero"},
                                                               {"dbAncho", "El Ancho debe ser un número entero"}};
        for (const auto& [control, message] : enteros)
            requireWholeNumber(*this, QString::fromLatin1(control), QString::fromUtf8(message));
        for (const auto& [field, message] : medidas) {
            const TField* f = tbRegistro()->FindField(QString::fromLatin1(field));
            if (f && !f->IsNull() && f->AsFloat() < 0)
                refuse(QStringLiteral("db") + QString::fromLatin1(field), QString::fromUtf8(message));
        }
        // The name becomes the name of a control of the rendering form.
        static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!identifier.match(texto(QStringLiteral("NombreFld")).trimmed()).hasMatch())
            refuse(QStringLiteral("dbNombreFld"), QStringLiteral("El nombre del campo solo puede tener letras, números y _"));
        const int tipo = tipoDato();
        if (tipo == 1 && texto(QStringLiteral("Titulo")).trimmed().isEmpty())
            refuse(QStringLiteral("dbTitulo"), QStringLiteral("No se a especificado un titulo para el campo"));
        if ((tipo == 3 || tipo == 6 || tipo == 8) && texto(QStringLiteral("Valores")).trimmed().isEmpty())
            refuse(QStringLiteral("dbValores"), QStringLiteral("No se a especifiaco el Contenido"));
    }

    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        TField* fuente = rec->FindField(QStringLiteral("Fuente"));
        if (!fuente)
            return;
        rec->Edit();
        // Only a label has a font.
        const QString text = tipoDato() == 1 ? FontString : QString();
        if (text.isEmpty())
            fuente->Clear();
        else
            fuente->SetAsString(text);
        rec->Post();
    }

private:
    QString texto(const QString& field)
    {
        TField* f = tbRegistro()->FindField(field);
        return f ? f->AsString() : QString();
    }

    int tipoDato()
    {
        TField* f = tbRegistro()->FindField(QStringLiteral("TipoDato"));
        return f ? f->AsInteger() : 0;
    }

    [[noreturn]] void refuse(const QString& control, const QString& message)
    {
        if (QWidget* w = this->control(control))
            w->setFocus();
        throw AppError(message);
    }

    void dbTipoCampoPropertiesChange(int tipo)
    {
        const bool editable = FOperacion() != rcDel && !refused();
        if (QWidget* valores = control(QStringLiteral("dbValores")))
            valores->setEnabled(editable && (tipo == 3 || tipo == 6 || tipo == 8));
        if (QWidget* titulo = control(QStringLiteral("dbTitulo")))
            titulo->setEnabled(editable && tipo == 1);
        btFuente->setVisible(tipo == 1);
        btFuente->setEnabled(editable);
    }

    void cxFuenteClick()
    {
        QFont font(QStringLiteral("Verdana"), 10);
        QColor color(Qt::black);
        DynamicFieldsBuilder::readFont(FontString, font, color);
        if (FontDialogService::instance().getFontColor(font, color, this, QStringLiteral("Fuente")))
            FontString = DynamicFieldsBuilder::writeFont(font, color);
    }

    QPushButton* btFuente = nullptr;
    QString FontString;
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kFrVw);
QUORLA_REGISTER_CATALOG_EDITOR(kPagE);
QUORLA_REGISTER_CATALOG_LIST(kDetV);
QUORLA_REGISTER_FORM(TfrmHealthSettingsDetE);
