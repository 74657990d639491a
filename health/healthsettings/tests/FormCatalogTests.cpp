// The catalogue of clinical forms and their required fields: lists, editors, the
// forms opened from an entry, permissions and the checks of the library name.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hs {
namespace {

const QStringList kFrmCols{"FormId:I", "NombreFrm:S120", "TipoNovId:I", "NombreAten", "bplFile", "ClassForm"};
const QStringList kCmpCols{"FormId:I", "NombreVar:S60", "Descripcion:M", "Obligatorio:S1", "msjError:M"};

QVariantList frm(int id, const char* nombre, int tipo, const char* aten, const char* bpl, const char* cls)
{
    return {id, nombre, tipo, aten, bpl, cls};
}

class FormCatalog : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        reply(QStringLiteral("THospital.getFormularios"),
              Reply().table(QStringLiteral("result"), kFrmCols,
                            {frm(7, "TRIAGE", 2, "URGENCIAS", "EMERGENCY.BPL", "TfrmTriage"),
                             frm(3, "EPICRISIS", 3, "HOSPITALIZACION", "CLINICAL.BPL", "TfrmEpicrisis")}));
        reply(QStringLiteral("THospital.getFormulariosDet"), detalle({}));
        reply(QStringLiteral("THospital.getCamposFormulario"),
              Reply()
                  .table(QStringLiteral("result"), kCmpCols,
                         {{3, "MOTIVO", "Motivo de consulta", "S", "Falta el motivo"},
                          {3, "ANTECEDENTES", "Antecedentes", "N", "Faltan los antecedentes"}})
                  .table(QStringLiteral("Formulario"), {"FormId:I", "NombreFrm:S120"}, {{3, "EPICRISIS"}}));
        reply(QStringLiteral("THospital.getCampoFormulario"), Reply().table(QStringLiteral("result"), kCmpCols, {}));
    }

    static QByteArray detalle(const QList<QVariantList>& rows)
    {
        return Reply()
            .table(QStringLiteral("result"), kFrmCols, rows)
            .table(QStringLiteral("Novedad"), {"TipoNovId:I", "NombreAten"},
                   {{1, "CONSULTA EXTERNA"}, {2, "URGENCIAS"}, {3, "HOSPITALIZACION"}});
    }

    void fillEntry(CatalogEditorForm& f, const QString& bpl = QStringLiteral("CLINICAL.BPL"))
    {
        catalog->type(f, QStringLiteral("dbNombreFrm"), QStringLiteral("NUEVO"));
        auto* combo = qobject_cast<ImageComboBox*>(f.control(QStringLiteral("dbTipoNovId")));
        ASSERT_NE(combo, nullptr);
        combo->setItemIndex(combo->Items().indexOfValue(2));
        combo->setEditModified(true);
        combo->postEditValue();
        catalog->type(f, QStringLiteral("dbbplFile"), bpl);
        catalog->type(f, QStringLiteral("dbClassForm"), QStringLiteral("TfrmNuevo"));
    }
};

TEST_F(FormCatalog, ListsEntriesByNameWithTheirColumns)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrmV"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Formularios Salud"));
    ASSERT_EQ(calls(QStringLiteral("THospital.getFormularios")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("THospital.getFormularios")).first().params.isEmpty());
    QStringList captions;
    for (int i = 0; i < list->tvDatos->ColumnCount(); ++i)
        captions << list->tvDatos->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Id", "Nombre del Formulario", "Clase Formulario", "Nombre Libreria",
                                     "Tipo de Atención"}));
    TClientDataSet* rows = list->tbDatos();
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreFrm"))->AsString(), QStringLiteral("EPICRISIS"));
}

TEST_F(FormCatalog, ANewEntryIsSentWithFormIdZeroAndJoinsTheList)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrmV"));
    ASSERT_TRUE(list);
    reply(QStringLiteral("THospital.ActualizarFormulario"),
          Reply().table(QStringLiteral("result"), kFrmCols, {frm(9, "NUEVO", 2, "URGENCIAS", "CLINICAL.BPL", "TfrmNuevo")}));
    QString error = QStringLiteral("sin abrir");
    onModal(QStringLiteral("TfrmHealthSettingsFrmE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        EXPECT_EQ(f.Caption(), QStringLiteral(" Formulario de Atención "));
        fillEntry(f);
        error = catalog->accept(f);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(error, QString());

    // The focused entry's id goes to the editor even for a new one.
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsFrmE")), (QStringList{"Operacion=0", "FormId=3"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFormulariosDet")), QStringList{"FormId=3"});
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarFormulario"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saves.first().param(QStringLiteral("Operacion")), QStringLiteral("0"));
    const QList<QVariantMap> sent = fd::tableRows(saves.first().param(QStringLiteral("Registro")));
    ASSERT_EQ(sent.size(), 1);
    // The id is not checked here: the server decides what 0 means.
    EXPECT_EQ(sent.first().value(QStringLiteral("FormId")).toInt(), 0);
    EXPECT_FALSE(sent.first().value(QStringLiteral("FormId")).isNull());
    EXPECT_EQ(sent.first().value(QStringLiteral("TipoNovId")).toInt(), 2);
    EXPECT_EQ(sent.first().value(QStringLiteral("NombreFrm")).toString(), QStringLiteral("NUEVO"));

    EXPECT_TRUE(results(QStringLiteral("TfrmHealthSettingsFrmE")).contains(QStringLiteral("Operacion=0")));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("FormId"), 9));
}

TEST_F(FormCatalog, EntryEditorAsksForItsRequiredValuesInOrder)
{
    struct Case {
        const char* cleared;   // "" = all empty
        const char* message;
    };
    const Case cases[] = {
        {"", "No se ha especificado El nombre del Formulario"},
        {"dbNombreFrm", "No se ha especificado El nombre del Formulario"},
        {"dbTipoNovId", "No se ha especificado el tipo de Novedad para el Formulario"},
        {"dbbplFile", "No se ha especificado el Nombre del BPL"},
        {"dbClassForm", "No se ha especificado el nombre de la Clase"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsFrmE"), {"Operacion=0", "FormId=0"});
        ASSERT_TRUE(f);
        if (*c.cleared) {
            fillEntry(*f);
            catalog->type(*f, QString::fromLatin1(c.cleared), QVariant());
        }
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(c.message));
        f->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormulario")).isEmpty());
}

// The form's id is typed as a whole number: with decimals it is refused on Aceptar, kept as
// typed, instead of being sent rounded as the id of another form.
TEST_F(FormCatalog, AFormIdWithDecimalsIsRefusedAsTyped)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsFrmE"), {"Operacion=0", "FormId=0"});
    ASSERT_TRUE(f);
    fillEntry(*f);
    auto* id = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbFormId")));
    ASSERT_NE(id, nullptr);
    fd::focus(id);
    id->selectAll();
    fd::typeText(id, QStringLiteral("3.5"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("El Form ID debe ser un número entero"));
    EXPECT_EQ(id->text(), QStringLiteral("3.5"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormulario")).isEmpty());
    f->Close(mrCancel);
    fd::processEvents();
}

// The library name later names a file of the Modules folder: only a bare file name.
TEST_F(FormCatalog, EntryEditorRefusesLibraryNamesThatArePaths)
{
    reply(QStringLiteral("THospital.ActualizarFormulario"),
          Reply().table(QStringLiteral("result"), kFrmCols, {frm(9, "NUEVO", 2, "URGENCIAS", "CLINICAL.BPL", "TfrmNuevo")}));
    struct Case {
        const char* bpl;
        bool accepted;
    };
    const Case cases[] = {
        {"..\\X", false},         {"../X", false},      {"..", false},
        {"C:X.BPL", false},       {"/opt/x.bpl", false}, {"MODULES\\X.BPL", false},
        {"HEALTHSETTINGS.BPL", true}, {"clinical.bpl", true},
    };
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpl);
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsFrmE"), {"Operacion=0", "FormId=0"});
        ASSERT_TRUE(f);
        fillEntry(*f, QString::fromLatin1(c.bpl));
        const QString error = catalog->accept(*f);
        if (c.accepted) {
            EXPECT_EQ(error, QString());
            ++sent;
        } else {
            EXPECT_EQ(error, QStringLiteral("El nombre del archivo BPL no es válido"));
            f->Close(mrCancel);
        }
        fd::processEvents();
        EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFormulario")).size(), sent);
    }
    EXPECT_EQ(fd::tableRows(calls(QStringLiteral("THospital.ActualizarFormulario")).last().param(QStringLiteral("Registro")))
                  .first()
                  .value(QStringLiteral("bplFile"))
                  .toString(),
              QStringLiteral("CLINICAL.BPL"));

    // A stored entry with a bad name can still be deleted.
    reply(QStringLiteral("THospital.getFormulariosDet"), detalle({frm(5, "MALO", 1, "CONSULTA", "..\\X", "TfrmMalo")}));
    CatalogEditorForm* del = catalog->openEditor(QStringLiteral("TfrmHealthSettingsFrmE"), {"Operacion=2", "FormId=5"});
    ASSERT_TRUE(del);
    EXPECT_EQ(catalog->accept(*del), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarFormulario")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("2"));
}

TEST_F(FormCatalog, ModifyLocksTheKeysOfEntriesAndFields)
{
    reply(QStringLiteral("THospital.getFormulariosDet"),
          detalle({frm(3, "EPICRISIS", 3, "HOSPITALIZACION", "CLINICAL.BPL", "TfrmEpicrisis")}));
    reply(QStringLiteral("THospital.getCampoFormulario"),
          Reply().table(QStringLiteral("result"), kCmpCols, {{3, "MOTIVO", "Motivo", "S", "Falta"}}));
    struct Case {
        const char* cls;
        QStringList lines;
        QStringList locked, free;
    };
    const Case cases[] = {
        {"TfrmHealthSettingsFrmE", {"Operacion=1", "FormId=3"}, {"dbFormId", "dbClassForm"},
         {"dbNombreFrm", "dbTipoNovId", "dbbplFile"}},
        {"TfrmHealthSettingsCmpE", {"Operacion=1", "FormId=3", "NombreVar=MOTIVO"}, {"dbNombreVar"},
         {"dbDescripcion", "dbmsjError", "dbobligatorio"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        CatalogEditorForm* f = catalog->openEditor(QString::fromLatin1(c.cls), c.lines);
        ASSERT_TRUE(f);
        for (const QString& name : c.locked) {
            QWidget* w = f->control(name);
            ASSERT_NE(w, nullptr) << s(name);
            EXPECT_FALSE(w->isEnabled() && !DataEditor::of(w)->editorReadOnly()) << s(name);
        }
        for (const QString& name : c.free) {
            QWidget* w = f->control(name);
            ASSERT_NE(w, nullptr) << s(name);
            EXPECT_TRUE(w->isEnabled()) << s(name);
        }
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(FormCatalog, TheKindOfEventComboShowsTheSessionImagesAndKeepsTheLoadedKind)
{
    reply(QStringLiteral("THospital.getFormulariosDet"),
          detalle({frm(3, "EPICRISIS", 3, "HOSPITALIZACION", "CLINICAL.BPL", "TfrmEpicrisis")}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsFrmE"), {"Operacion=1", "FormId=3"});
    ASSERT_TRUE(f);
    auto* combo = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbTipoNovId")));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(dm->ilImages, nullptr);
    EXPECT_EQ(combo->Images(), dm->ilImages);
    // Giving the combo its pictures rebuilds its items: the record's kind stays chosen.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("HOSPITALIZACION"));
    EXPECT_EQ(combo->editValue().toInt(), 3);
    f->Close(mrCancel);
    fd::processEvents();
}

TEST_F(FormCatalog, RequiredFieldsListShowsTheFormAndRequiredAsSi)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsCmpV"), {"FormId=3"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Campos Formulario"));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCamposFormulario")), QStringList{"FormId=3"});
    ASSERT_NE(list->headerValue(0), nullptr);
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("3 - EPICRISIS"));

    // Sorted by field name; "S" reads "Si" and "N" reads nothing.
    GridColumn* requerido = list->tvDatos->columnByField(QStringLiteral("Obligatorio"));
    ASSERT_NE(requerido, nullptr);
    EXPECT_EQ(requerido->Caption(), QStringLiteral("Requerido"));
    TClientDataSet* rows = list->tbDatos();
    ASSERT_TRUE(rows->Locate(QStringLiteral("NombreVar"), QStringLiteral("ANTECEDENTES")));
    QMap<QString, QString> shown;
    for (int r = 0; r < list->tvDatos->recordCount(); ++r)
        shown.insert(list->tvDatos->cellText(r, list->tvDatos->columnByField(QStringLiteral("NombreVar"))),
                     list->tvDatos->cellText(r, requerido));
    EXPECT_EQ(shown.value(QStringLiteral("MOTIVO")), QStringLiteral("Si"));
    EXPECT_EQ(shown.value(QStringLiteral("ANTECEDENTES")), QString());
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreVar"))->AsString(), QStringLiteral("ANTECEDENTES"));
}

TEST_F(FormCatalog, RequiredFieldEditorBindsTheCheckWhateverTheCaseOfItsField)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsCmpV"), {"FormId=3"});
    ASSERT_TRUE(list);
    reply(QStringLiteral("THospital.getCampoFormulario"),
          Reply().table(QStringLiteral("result"), kCmpCols, {{3, "ANTECEDENTES", "Antecedentes", "S", "Faltan"}}));
    reply(QStringLiteral("THospital.ActualizarCampoForm"),
          Reply().table(QStringLiteral("result"), kCmpCols, {{3, "ANTECEDENTES", "Antecedentes", "N", "Faltan"}}));
    bool wasChecked = false;
    onModal(QStringLiteral("TfrmHealthSettingsCmpE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        auto* check = qobject_cast<CheckBox*>(f.control(QStringLiteral("dbobligatorio")));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->text(), QStringLiteral("El campo es obligatorio"));
        wasChecked = check->isChecked();
        check->setChecked(false);
        check->setEditModified(true);
        check->postEditValue();
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("NombreVar"), QStringLiteral("ANTECEDENTES")));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(wasChecked);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsCmpE")),
              (QStringList{"Operacion=1", "FormId=3", "NombreVar=ANTECEDENTES"}));
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCampoFormulario")),
              (QStringList{"FormId=3", "NombreVar=ANTECEDENTES"}));
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarCampoForm"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.first().paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(fd::tableRows(saves.first().param(QStringLiteral("Registro"))).first().value(QStringLiteral("Obligatorio")),
              QVariant(QStringLiteral("N")));
    // The edited row is updated in place.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("NombreVar"), QStringLiteral("ANTECEDENTES")));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Obligatorio"))->AsString(), QStringLiteral("N"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

TEST_F(FormCatalog, ANewRequiredFieldBelongsToTheListsForm)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsCmpV"), {"FormId=3"});
    ASSERT_TRUE(list);
    reply(QStringLiteral("THospital.ActualizarCampoForm"),
          Reply().table(QStringLiteral("result"), kCmpCols, {{3, "ALERGIAS", "Alergias", "S", "Faltan"}}));
    onModal(QStringLiteral("TfrmHealthSettingsCmpE"), [&](TfrmBase& form) {
        auto& f = dynamic_cast<CatalogEditorForm&>(form);
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado el nombre del Campo"));
        catalog->type(f, QStringLiteral("dbNombreVar"), QStringLiteral("alergias"));
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado la descripción del Campo"));
        catalog->type(f, QStringLiteral("dbDescripcion"), QStringLiteral("Alergias"));
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado el mensaje de error que se mostrará"));
        catalog->type(f, QStringLiteral("dbmsjError"), QStringLiteral("Faltan"));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    const QList<StandInRequest> saves = calls(QStringLiteral("THospital.ActualizarCampoForm"));
    ASSERT_EQ(saves.size(), 1);
    const QVariantMap row = fd::tableRows(saves.first().param(QStringLiteral("Registro"))).first();
    EXPECT_EQ(row.value(QStringLiteral("FormId")).toInt(), 3);
    EXPECT_EQ(row.value(QStringLiteral("NombreVar")).toString(), QStringLiteral("ALERGIAS"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(FormCatalog, DetailAndLayoutOpenDockedForTheFocusedEntry)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrmV"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("FormId"), 7));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    const auto* detalle = request(QStringLiteral("TfrmHealthSettingsCmpV"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(detalle->library, QStringLiteral("HEALTHSETTINGS.BPL"));
    EXPECT_EQ(detalle->params, QStringList{"FormId=7"});
    EXPECT_TRUE(detalle->hasFinish);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCamposFormulario")), QStringList{"FormId=7"});

    // Enter opens both; the layout form gets no finish callback.
    messages.clear();
    list->activateWindow();
    list->tvDatos->setFocus();
    Action* enter = list->acManager->find(QStringLiteral("acDetalleFormulario"));
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->shortcut(), QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalleFormulario")));
    fd::processEvents();
    int cmpv = 0;
    for (const auto& r : shell->requests())
        cmpv += r.className == QLatin1String("TfrmHealthSettingsCmpV");
    EXPECT_EQ(cmpv, 2);
    const auto* layout = request(QStringLiteral("TfrmHealthSettingsFrVw"));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(layout->params, QStringList{"FormId=7"});
    EXPECT_FALSE(layout->hasFinish);
    // A double click opens the required fields, not the editor.
    list->tvDatos->OnDblClick();
    fd::processEvents();
    cmpv = 0;
    for (const auto& r : shell->requests())
        cmpv += r.className == QLatin1String("TfrmHealthSettingsCmpV");
    EXPECT_EQ(cmpv, 3);
    EXPECT_EQ(request(QStringLiteral("TfrmHealthSettingsFrmE")), nullptr);
    // The edit action moved to Ctrl+Enter.
    EXPECT_EQ(list->acEditar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
}

TEST_F(FormCatalog, WithoutRunOnTheModuleTheDetailFormsAreRefused)
{
    permisos(QStringLiteral("RUN=N,MOD=S"));
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrmV"));
    ASSERT_TRUE(list);
    for (const char* action : {"acDetalle", "acFormulario"}) {
        SCOPED_TRACE(action);
        messages.clear();
        fd::trigger(list, QString::fromLatin1(action));
        fd::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{TfrmBase::refusedRunMessage()});
    }
    EXPECT_EQ(request(QStringLiteral("TfrmHealthSettingsCmpV")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmHealthSettingsFrVw")), nullptr);
}

TEST_F(FormCatalog, ModuleRightWithholdsChangesButNotTheDetail)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    for (const char* cls : {"TfrmHealthSettingsFrmV", "TfrmHealthSettingsCmpV"}) {
        SCOPED_TRACE(cls);
        CatalogListForm* list = catalog->openList(QString::fromLatin1(cls), {"FormId=3"});
        ASSERT_TRUE(list);
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_FALSE(catalog->enabled(*list, QString::fromLatin1(a))) << a;
        if (QLatin1String(cls) == QLatin1String("TfrmHealthSettingsFrmV")) {
            EXPECT_FALSE(catalog->enabled(*list, QStringLiteral("acFormulario")));
            EXPECT_TRUE(catalog->enabled(*list, QStringLiteral("acDetalle")));
        }
    }
    // Without the edit right a double click opens nothing.
    CatalogListForm* frmv = dynamic_cast<CatalogListForm*>(shell->last(QStringLiteral("TfrmHealthSettingsFrmV"))->form.data());
    ASSERT_NE(frmv, nullptr);
    const int before = int(shell->requests().size());
    frmv->tvDatos->OnDblClick();
    fd::processEvents();
    EXPECT_EQ(int(shell->requests().size()), before);
    EXPECT_EQ(programsAsked(), QStringList{"HEALTHSETTINGS.BPL"});
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(FormCatalog, AsAPickListTheCatalogueReturnsTheEntryId)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrmV"), {"RETURN=SI"});
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->acAceptar->isVisible());
    EXPECT_EQ(list->acAceptar->text(), QStringLiteral("Seleccionar"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("FormId"), 7));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acAceptar")));
    fd::processEvents();
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsFrmV")), QStringList{"result=7"});
}

} // namespace
} // namespace hs
