// Every list and editor pair of the shared catalogues: the row key each list hands to
// its editor, how each editor presents a deletion, the required values in order,
// "Copiar a Excel", the pick-list contracts other modules rely on, and each pair's
// own differences (states, specialties, branches, contacts).
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>

namespace gs {
namespace {

inline const QStringList kActCols{"CiuuId:S10", "NombreAct", "Descripcion:M"};
inline const QStringList kEspCols{"EspecialId:I", "CodigoEsp:S10", "NombreEsp", "TipoEspId:I"};
inline const QStringList kOcpCols{"OcupacId:I", "CodigoOcup:S10", "NombreOcup"};
inline const QStringList kMonCols{"MonedaId:S5", "NombreMon", "Decimales:F", "DecimalSub:F", "DecimalTot:F"};
inline const QStringList kSucCols{"SucursalId:I", "CodigoSuc:S10", "NombreSuc"};
inline const QStringList kEstCols{"GrupoId:S5", "Estado:S2", "CausaEst:S10", "NombreEstd", "Descripcion:M"};
inline const QStringList kContCols{"NumeroNit:S20", "NombreTerc", "Telefono:S20"};

// One value an editor requires: its control, the message when it is missing, and a
// value that satisfies it.
struct Need {
    const char* control;
    const char* message;
    QVariant value;
};

struct Pair {
    const char* list;
    const char* listCall;       // "Class.method"
    QStringList cols;           // the reply's columns (also of the editor's record)
    QVariantList row;           // the one row listed and edited
    const char* editor;
    const char* caption;        // the editor's
    const char* loadCall;
    QStringList editLines;      // "Editar" on the first row
    QStringList loadParams;
    const char* saveCall;
    bool deleteGreysControls;   // else the page is disabled
    QList<Need> required;
    const char* excel;          // "" = no "Copiar a Excel"
};

QList<Pair> pairs()
{
    return {
        {"TfrmGeneralSettingsCiud", "TConsole.getCiudades", kCiudadCols, medellin(),
         "TfrmGeneralSettingsCiuE", "Ciudad", "TConsole.getCiudad", {"Operacion=1", "CiudadId=5001"},
         {"CiudadId=5001"}, "TConsole.ActualizarCiudad", true,
         {{"dbCiudadId", "No se ha especificado un Código para la Ciudad", 5001},
          {"dbNombreCiudad", "No se ha especificado un Nombre para la Ciudad", "MEDELLIN"},
          {"dbPaisId", "No se ha especificado un país para la Ciudad", "CO"}},
         "Ciudades"},
        {"TfrmGeneralSettingsBarV", "TConsole.getBarriosXCiudad", kBarrioCols, {2, 5001, "002", "LAURELES", "11"}, "TfrmGeneralSettingsBarE",
         "Barrio", "TConsole.getBarrio", {"Operacion=1", "BarrioId=2", "CiudadId=1"}, {"BarrioId=2"},
         "TConsole.ActualizarBarrio", true,
         {{"dbCodBarrio", "No se ha especificado un Código para el Barrio", "002"},
          {"dbNombreBarrio", "No se ha especificado un Nombre para el Barrio", "LAURELES"}},
         ""},
        {"TfrmGeneralSettingsAcEc", "TConsole.getActividadesEconomicas", kActCols, {"4711", "COMERCIO AL POR MENOR", ""}, "TfrmGeneralSettingsAcEE",
         "Actividad Económicas", "TConsole.getActividadEconomica", {"Operacion=1", "CiuuId=4711"}, {"CiuuId=4711"},
         "TConsole.ActualizarActividadEconomica", true,
         {{"dbCiuuId", "No se ha especificado un Código para la Actividad", "4711"},
          {"dbNombreAct", "No se ha especificado un Nombre para la Actividad", "COMERCIO"}},
         "Actividades"},
        {"TfrmGeneralSettingsEspc", "TConsole.getEspecialidades", kEspCols, {1, "MG", "MEDICINA GENERAL", 1}, "TfrmGeneralSettingsEspE",
         "Especialidad", "TConsole.getEspecialidad", {"Operacion=1", "EspecialId=1", "OpcionId=ESP"},
         {"EspecialId=1"}, "TConsole.ActualizarEspecialidad", false,
         {{"dbCodigoEsp", "No se ha especificado un Código para la Especialidad", "MG"},
          {"dbNombreEsp", "No se ha especificado un Nombre para la Especialidad", "MEDICINA GENERAL"}},
         ""},
        {"TfrmGeneralSettingsOcup", "TConsole.getOcupaciones", kOcpCols, {1, "0110", "OFICIALES"}, "TfrmGeneralSettingsOcpE", "Ocupación",
         "TConsole.getOcupacion", {"Operacion=1", "OcupacId=1"}, {"OcupacId=1"}, "TConsole.ActualizarOcupacion",
         false,
         {{"dbCodigoOcup", "No se ha especificado un Código para la Ocupación", "0110"},
          {"dbNombreOcup", "No se ha especificado un Nombre para la Ocupación", "OFICIALES"}},
         ""},
        {"TfrmGeneralSettingsPais", "TConsole.getPaises", kPaisCols, {"CO", "COLOMBIA", "COLOMBIANA", 170}, "TfrmGeneralSettingsPaiE",
         "País", "TConsole.getPais", {"Operacion=1", "PaisId=CO"}, {"PaisId=CO"}, "TConsole.ActualizarPais", true,
         {{"dbPaisId", "No se ha especificado un Código para el País", "CO"},
          {"dbNombrePais", "No se ha especificado un Nombre para el País", "COLOMBIA"},
          {"dbNacionalidad", "No se ha especificado una Nacionalidad", "COLOMBIANA"}},
         "Paises"},
        {"TfrmGeneralSettingsMone", "TConsole.getMonedas", kMonCols, {"COP", "PESO COLOMBIANO", 1.0, 1.0, 100.0}, "TfrmGeneralSettingsMneE",
         "Moneda", "TConsole.getMoneda", {"Operacion=1", "MonedaId=COP"}, {"MonedaId=COP"},
         "TConsole.ActualizarMoneda", false,
         {{"dbMonedaId", "No se ha especificado un Código para la Moneda", "COP"},
          {"dbNombreMon", "No se ha especificado un Nombre para la Moneda", "PESO"}},
         "Monedas"},
        {"TfrmGeneralSettingsSucs", "TContable.getSucursales", kSucCols, {2, "02", "SUCURSAL NORTE"}, "TfrmGeneralSettingsSucE", "Sucursal",
         "TContable.getSucursal", {"Operacion=1", "SucursalId=2"}, {"SucursalId=2"}, "TContable.ActualizarSucursal",
         false,
         {{"dbCodigoSuc", "No se ha especificado un Código para la Sucursal", "02"},
          {"dbNombreSuc", "No se ha especificado un Nombre para la Sucursal", "NORTE"}},
         ""},
        {"TfrmGeneralSettingsEstd", "TConsole.getEstadosID", kEstCols, {"GN", "AC", "01", "INDAGACION", ""}, "TfrmGeneralSettingsEstE",
         " Estado ", "TConsole.getEstadoID", {"Operacion=1", "GrupoId=GN", "CausaEst=01", "Estado=AC"},
         {"GrupoId=GN", "Estado=AC", "CausaEst=01"}, "TConsole.ActualizarEstadoID", false,
         {{"dbEstado", "No se ha especificado el Estado de la Investigación Diciplinaria", "CA"},
          {"dbCausaEst", "No se ha especificado una Causal para Investigación Diciplinaria", "01"},
          {"dbNombreEstd", "No se ha especificado un Nombre para Investigación Diciplinaria", "QUEJA"}},
         ""},
    };
}

QString method(const char* classMethod)
{
    return QString::fromLatin1(classMethod);
}

class Catalogues : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        reply("TConsole.getCiudad", Reply().table("result", kCiudadCols, {medellin()}));
        for (const Pair& p : pairs()) {
            reply(method(p.listCall), rows(p));
            if (method(p.loadCall) != QLatin1String("TConsole.getCiudad"))
                reply(method(p.loadCall), rows(p));
            reply(method(p.saveCall), rows(p));
        }
        reply("TContable.getContactosTest",
              Reply().table("result", kContCols, {{"800123456", "PROVEEDORA MEDICA SAS", "6045551234"}}));
    }
    static QByteArray rows(const Pair& p, bool withRow = true)
    {
        return Reply().table("result", p.cols, withRow ? QList<QVariantList>{p.row} : QList<QVariantList>{});
    }
    CatalogListForm* openList(const Pair& p)
    {
        const QString cls = QString::fromLatin1(p.list);
        return catalog->openList(cls, cls == QLatin1String("TfrmGeneralSettingsBarV") ? QStringList{"CiudadId=1"}
                                                                                     : QStringList{});
    }
    // Sets a required value the way a user would: typed, or chosen from the combo.
    void fill(CatalogEditorForm& ed, const Need& n)
    {
        if (qobject_cast<ImageComboBox*>(ed.control(n.control)))
            catalog->choose(ed, n.control, n.value.toString());
        else
            catalog->type(ed, n.control, n.value);
    }
};

TEST_F(Catalogues, EachListHandsItsRowsKeyToItsEditorWhichLoadsIt)
{
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(p.list);
        CatalogListForm* list = openList(p);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->tbDatos()->RecordCount(), 1);
        QString caption;
        catalog->onEditor(p.editor, [&](CatalogEditorForm& ed) { caption = ed.Caption(); });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_EQ(caption, QString::fromUtf8(p.caption));
        EXPECT_EQ(params(p.editor), p.editLines);
        EXPECT_EQ(lastParams(method(p.loadCall)), p.loadParams);
        catalog->close(list);
    }
}

// Without its option a catalogue is only read: new and delete do nothing by button or key,
// the city's neighbourhoods stay closed, and the editor opened by Edit saves nothing.
TEST_F(Catalogues, EachCatalogueWithoutItsOptionIsOnlyRead)
{
    permisos("RUN=S");
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(p.list);
        CatalogListForm* list = openList(p);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->tbDatos()->RecordCount(), 1);
        for (const char* a : {"acNuevo", "acEliminar", "acBarrios"}) {
            if (!list->acManager->find(QString::fromLatin1(a)))
                continue;
            EXPECT_FALSE(catalog->enabled(*list, a)) << a;
            EXPECT_FALSE(list->acManager->find(QString::fromLatin1(a))->hasExecuteHandler()) << a;
        }
        const qsizetype opened = shell->requests().size();
        fd::focus(list->tvDatos);
        for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete})
            fd::pressKey(list->tvDatos, key);
        fd::processEvents();
        EXPECT_EQ(shell->requests().size(), opened);

        const qsizetype saves = calls(method(p.saveCall)).size();
        bool shown = false;
        catalog->onEditor(p.editor, [&](CatalogEditorForm& ed) {
            shown = true;
            EXPECT_FALSE(ed.btAceptar()->isEnabled());
            catalog->accept(ed);
        });
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_TRUE(shown);
        EXPECT_EQ(calls(method(p.saveCall)).size(), saves);
        catalog->close(list);
    }
}

// Deleting: the caption asks, nothing can be changed, and Accept sends operation 2.
TEST_F(Catalogues, EachEditorPresentsADeletionInItsOwnWay)
{
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(p.editor);
        CatalogEditorForm* ed = catalog->openEditor(p.editor, QStringList{"Operacion=2"} + p.editLines.mid(1));
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->Caption(), QStringLiteral("Eliminar ") + QString::fromUtf8(p.caption) + QStringLiteral("?"));
        EXPECT_EQ(ed->tsCaptura()->isEnabled(), p.deleteGreysControls);
        for (const Need& n : p.required)
            EXPECT_FALSE(ed->control(n.control)->isEnabled() && ed->tsCaptura()->isEnabled()) << n.control;
        if (p.deleteGreysControls)
            for (const Need& n : p.required)
                EXPECT_FALSE(ed->control(n.control)->isEnabled()) << n.control;
        EXPECT_EQ(catalog->accept(*ed), QString());
        ASSERT_FALSE(calls(method(p.saveCall)).isEmpty());
        EXPECT_EQ(calls(method(p.saveCall)).last().param("Operacion"), QStringLiteral("2"));
    }
}

// Each missing value stops Accept with its message, in the table's order, with its
// control focused and nothing sent.
TEST_F(Catalogues, EachEditorAsksForItsRequiredValuesInOrder)
{
    reply("TConsole.getPais", Reply().table("result", kPaisCols, {{"CO", "COLOMBIA", "COLOMBIANA", 170}}));
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(p.editor);
        // A new record from a reply without rows: every value starts empty.
        reply(method(p.loadCall), rows(p, false));
        CatalogEditorForm* ed = catalog->openEditor(p.editor, QStringList{"Operacion=0"} + p.editLines.mid(1));
        ASSERT_TRUE(ed);
        const int saves = calls(method(p.saveCall)).size();
        for (const Need& n : p.required) {
            EXPECT_EQ(catalog->accept(*ed), QString::fromUtf8(n.message));
            EXPECT_EQ(QApplication::focusWidget(), ed->control(n.control)) << n.control;
            fill(*ed, n);
        }
        EXPECT_EQ(calls(method(p.saveCall)).size(), saves);
        catalog->close(ed);
        reply(method(p.loadCall), rows(p));
    }
}

// A value still being typed in the focused editor is saved with the rest, also by the
// editors whose older versions skipped that step.
TEST_F(Catalogues, AcceptSavesTheValueStillBeingTypedInTheFocusedEditor)
{
    struct Case {
        const char* editor;
        QStringList lines;
        const char* control;
        const char* field;
        const char* save;
    };
    const Case cases[] = {
        {"TfrmGeneralSettingsOcpE", {"Operacion=1", "OcupacId=1"}, "dbNombreOcup", "NombreOcup",
         "TConsole.ActualizarOcupacion"},
        {"TfrmGeneralSettingsSucE", {"Operacion=1", "SucursalId=2"}, "dbNombreSuc", "NombreSuc",
         "TContable.ActualizarSucursal"},
        {"TfrmGeneralSettingsEstE", {"Operacion=1", "GrupoId=GN", "Estado=AC", "CausaEst=01"}, "dbNombreEstd",
         "NombreEstd", "TConsole.ActualizarEstadoID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        CatalogEditorForm* ed = catalog->openEditor(c.editor, c.lines);
        ASSERT_TRUE(ed);
        auto* e = find<TextEdit>(ed, c.control);
        fd::focus(e);
        e->selectAll();
        fd::typeText(e, QStringLiteral("NUEVO NOMBRE"));
        ASSERT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(catalog->accept(*ed), QString());
        EXPECT_EQ(savedRecord(method(c.save)).value(c.field).toString(), QStringLiteral("NUEVO NOMBRE"));
    }
}

TEST_F(Catalogues, CopyToExcelWritesTheSheetUnderTheCataloguesName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    for (const Pair& p : pairs()) {
        SCOPED_TRACE(p.list);
        CatalogListForm* list = openList(p);
        ASSERT_TRUE(list);
        const QString excel = QString::fromUtf8(p.excel);
        if (excel.isEmpty()) {
            EXPECT_EQ(list->acExcel, nullptr);
        } else {
            ASSERT_NE(list->acExcel, nullptr);
            desktop.opened.clear();
            ASSERT_TRUE(catalog->run(*list, "acExcel"));
            ASSERT_EQ(desktop.opened.size(), 1);
            const QFileInfo sheet(desktop.opened.first());
            EXPECT_TRUE(sheet.exists());
            EXPECT_EQ(sheet.fileName(), excel + QStringLiteral("_1.xlsx"));
            EXPECT_EQ(sheet.dir().dirName(), QStringLiteral("Temp"));
        }
        catalog->close(list);
    }
}

// ---------------------------------------------------------------- pick lists

struct PickCase {
    const char* list;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int modal;
    QStringList results;
    const char* edits;   // the editor the key opens, "" when none
};

TEST_F(Catalogues, PickListsSelectOnTheirKeysAndReturnTheirCode)
{
    const PickCase cases[] = {
        {"TfrmGeneralSettingsOcup", Qt::Key_Tab, Qt::NoModifier, mrOk, {"result=110"}, ""},
        {"TfrmGeneralSettingsAcEc", Qt::Key_Tab, Qt::NoModifier, mrOk, {"result=4711"}, ""},
        {"TfrmGeneralSettingsEspc", Qt::Key_Return, Qt::NoModifier, mrOk, {"result=MG"}, ""},
        {"TfrmGeneralSettingsEspc", Qt::Key_Return, Qt::ControlModifier, mrCancel, {}, "TfrmGeneralSettingsEspE"},
        {"TfrmGeneralSettingsEspc", Qt::Key_Tab, Qt::NoModifier, mrCancel, {}, ""},
        {"TfrmGeneralSettingsPais", Qt::Key_Tab, Qt::NoModifier, mrOk, {"result=CO"}, ""},
        {"TfrmGeneralSettingsPais", Qt::Key_Return, Qt::NoModifier, mrOk, {"result=CO"}, ""},
        {"TfrmGeneralSettingsPais", Qt::Key_Return, Qt::ControlModifier, mrCancel, {}, "TfrmGeneralSettingsPaiE"},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.key) + (c.mods ? " Ctrl" : ""));
        bool edited = false;
        if (*c.edits)
            onModal(c.edits, [&](TfrmBase&) { edited = true; });
        bool finished = false;
        QStringList results;
        const int modal = pickList(
            c.list, {},
            [&](TfrmBase& f) {
                auto& list = dynamic_cast<CatalogListForm&>(f);
                fd::focus(list.tvDatos);
                fd::pressKey(list.tvDatos, c.key, c.mods);
                fd::processEvents();
                // A key that does not select leaves the list open: Esc closes it.
                if (list.isVisible())
                    fd::pressKey(list.tvDatos, Qt::Key_Escape);
            },
            finished, results);
        EXPECT_EQ(modal, c.modal);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(finished, c.modal == mrOk);
        EXPECT_EQ(edited, *c.edits != 0);
    }
}

// Other modules store the occupation's code as a number: a code that is none is refused
// and the list stays open, instead of handing back an occupation 0.
TEST_F(Catalogues, AnOccupationWhoseCodeIsNoNumberIsNotPicked)
{
    reply("TConsole.getOcupaciones",
          Reply().table("result", kOcpCols, {{1, "0110", "OFICIALES"}, {2, "AUX1", "AUXILIAR"}, {3, "12.5", "OTRO"}}));
    QStringList shown;
    bool finished = false;
    QStringList results;
    const int modal = pickList(
        "TfrmGeneralSettingsOcup", {},
        [&](TfrmBase& f) {
            auto& list = dynamic_cast<CatalogListForm&>(f);
            for (const char* code : {"AUX1", "12.5", "0110"}) {
                focusRow(list, QStringLiteral("CodigoOcup"), QString::fromLatin1(code));
                messages.clear();
                list.acAceptar->trigger();
                fd::processEvents();
                if (list.isVisible())
                    shown << messages.texts().join('|');
            }
        },
        finished, results);
    EXPECT_EQ(shown, (QStringList{"El código de la ocupación \"AUX1\" no es un número: no se puede seleccionar.",
                                  "El código de la ocupación \"12.5\" no es un número: no se puede seleccionar."}));
    EXPECT_EQ(modal, mrOk);
    EXPECT_EQ(results, QStringList{"result=110"});
}

// The whole list works in pick mode; only a pick list offers "Seleccionar".
TEST_F(Catalogues, PickListsKeepTheirActionsAndOnlyPickModeOffersSelect)
{
    for (const char* cls : {"TfrmGeneralSettingsCiud", "TfrmGeneralSettingsOcup", "TfrmGeneralSettingsAcEc",
                            "TfrmGeneralSettingsEspc", "TfrmGeneralSettingsPais"}) {
        SCOPED_TRACE(cls);
        CatalogListForm* list = catalog->openList(cls, {});
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->acAceptar->isVisible());
        catalog->close(list);
        bool selectShown = false;
        QStringList enabled;
        bool finished = false;
        QStringList results;
        pickList(
            cls, {},
            [&](TfrmBase& f) {
                auto& pick = dynamic_cast<CatalogListForm&>(f);
                selectShown = pick.acAceptar->isVisible() && pick.acAceptar->text() == QStringLiteral("Seleccionar");
                for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
                    if (catalog->enabled(pick, a))
                        enabled << a;
            },
            finished, results);
        EXPECT_TRUE(selectShown);
        EXPECT_EQ(enabled, (QStringList{"acNuevo", "acEditar", "acEliminar"}));
    }
}

// ---------------------------------------------------------------- each pair's own ways

TEST_F(Catalogues, StatesListTheGeneralGroupUnlessToldAndAskTheirOwnProgram)
{
    dm->svrParams().setValue("VERSION", "3.0");
    CatalogListForm* list = catalog->openList("TfrmGeneralSettingsEstd", {});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Estados"));
    EXPECT_EQ(lastParams("TConsole.getEstadosID"), QStringList{"GrupoId=GN"});
    EXPECT_EQ(programsAsked(), QStringList{"GENERALSETTINGSEST"});
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Estado", "Causal", "Nombre ", "Descripción"}));
    EXPECT_EQ(list->tvDatos->cellText(0, list->tvDatos->columnByField("Estado")), QStringLiteral("Investigación Preliminar"));

    // The editor follows the generation rule; a new state belongs to the list's group.
    QStringList items;
    QString grupo;
    catalog->onEditor("TfrmGeneralSettingsEstE", [&](CatalogEditorForm& ed) {
        items = catalog->items(ed, "dbEstado");
        grupo = ed.tbRegistro()->FieldByName("GrupoId")->AsString();
    });
    reply("TConsole.getEstadoID", Reply().table("result", kEstCols, {}));
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(programsAsked(), (QStringList{"GENERALSETTINGSEST", "GENERALSETTINGS.BPL"}));
    EXPECT_EQ(params("TfrmGeneralSettingsEstE"), (QStringList{"Operacion=0", "GrupoId=GN", "CausaEst=01", "Estado=AC"}));
    EXPECT_EQ(items, (QStringList{"CA=Registrado", "AC=Investigación Preliminar", "PD=Proceso Disciplinario",
                                  "CE=Cerrado"}));
    EXPECT_EQ(grupo, QStringLiteral("GN"));
    catalog->close(list);

    list = catalog->openList("TfrmGeneralSettingsEstd", {"GRUPOID=DS"});
    EXPECT_EQ(lastParams("TConsole.getEstadosID"), QStringList{"GrupoId=DS"});
    catalog->close(list);
}

// An annulled state is listed but never offered by the editor, whose state is fixed once
// it exists: it can still be renamed or deleted, while a new state must be chosen.
TEST_F(Catalogues, AnAnnulledStateCanBeModifiedAndDeleted)
{
    reply("TConsole.getEstadoID", Reply().table("result", kEstCols, {{"GN", "AN", "09", "ANULADA", ""}}));
    reply("TConsole.ActualizarEstadoID", Reply().table("result", kEstCols, {{"GN", "AN", "09", "ANULADA POR ERROR", ""}}));
    const QString editor = QStringLiteral("TfrmGeneralSettingsEstE");
    CatalogEditorForm* f = catalog->openEditor(editor, {"Operacion=1", "GrupoId=GN", "CausaEst=09", "Estado=AN"});
    ASSERT_TRUE(f);
    catalog->type(*f, "dbNombreEstd", "ANULADA POR ERROR");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TConsole.ActualizarEstadoID").value("Estado").toString(), QStringLiteral("AN"));
    EXPECT_EQ(savedRecord("TConsole.ActualizarEstadoID").value("NombreEstd").toString(), QStringLiteral("ANULADA POR ERROR"));

    f = catalog->openEditor(editor, {"Operacion=2", "GrupoId=GN", "CausaEst=09", "Estado=AN"});
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParams("TConsole.ActualizarEstadoID").last(), QStringLiteral("Operacion=2"));

    reply("TConsole.getEstadoID", Reply().table("result", kEstCols, {}));
    const int sent = calls("TConsole.ActualizarEstadoID").size();
    f = catalog->openEditor(editor, {"Operacion=0", "GrupoId=GN", "CausaEst=", "Estado="});
    ASSERT_TRUE(f);
    catalog->type(*f, "dbCausaEst", "10");
    catalog->type(*f, "dbNombreEstd", "QUEJA");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Estado de la Investigación Diciplinaria"));
    EXPECT_EQ(calls("TConsole.ActualizarEstadoID").size(), sent);
}

TEST_F(Catalogues, SpecialtiesOpenTheirEditorUnderTheProgramOfTheServerGeneration)
{
    struct Case {
        const char* version;
        const char* library;
    };
    for (const Case& c : {Case{"3.0", "GENERALSETTINGS.BPL"}, Case{"4.0", "GENERALSETTINGSESP"}}) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue("VERSION", QString::fromLatin1(c.version));
        CatalogListForm* list = catalog->openList("TfrmGeneralSettingsEspc", {});
        ASSERT_TRUE(list);
        catalog->onEditor("TfrmGeneralSettingsEspE", [](CatalogEditorForm&) {});
        ASSERT_TRUE(catalog->run(*list, "acEditar"));
        EXPECT_EQ(request("TfrmGeneralSettingsEspE")->library, QString::fromLatin1(c.library));
        EXPECT_EQ(params("TfrmGeneralSettingsEspE"), (QStringList{"Operacion=1", "EspecialId=1", "OpcionId=ESP"}));
        catalog->close(list);
    }
}

TEST_F(Catalogues, ContactsAreAlwaysAtHandAndChangeNothing)
{
    permisos("RUN=S,MOD=N");
    CatalogListForm* list = catalog->openList("TfrmGeneralSettingsCont", {});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("frmGeneralSettingsCont"));
    EXPECT_TRUE(lastParams("TContable.getContactosTest").isEmpty());
    EXPECT_TRUE(programsAsked().isEmpty());
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Identificación", "Nombre del Contacto", "Teléfono"}));
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"}) {
        EXPECT_TRUE(catalog->enabled(*list, a)) << a;
        EXPECT_TRUE(list->acManager->find(a)->shortcut().isEmpty()) << a;
    }

    const int sent = server.requestCount();
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(messages.messages(), QStringList{"Eliminar"});
    EXPECT_EQ(server.requestCount(), sent);

    // Its editor shows the currency page, does nothing on Accept and closes on Cancel.
    bool stayedOpen = false;
    catalog->onEditor("TfrmGeneralSettingsCntE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Editar"));
        fd::click(ed.btAceptar());
        fd::processEvents();
        stayedOpen = ed.isVisible();
        fd::click(ed.btCerrar());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(params("TfrmGeneralSettingsCntE"), (QStringList{"Operacion=1", "NumeroNit=800123456"}));
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);

    // A double click opens nothing.
    const int opened = shell->requests().size();
    list->tvDatos->OnDblClick();
    fd::processEvents();
    EXPECT_EQ(shell->requests().size(), opened);
}

TEST_F(Catalogues, BranchesAreAccountingsAndTheirNewRowJoinsTheList)
{
    CatalogListForm* list = catalog->openList("TfrmGeneralSettingsSucs", {});
    ASSERT_TRUE(list);
    EXPECT_EQ(calls("TContable.getSucursales").size(), 1);
    reply("TContable.ActualizarSucursal", Reply().table("result", kSucCols, {{3, "03", "SUR"}}));
    catalog->onEditor("TfrmGeneralSettingsSucE", [&](CatalogEditorForm& ed) {
        catalog->type(ed, "dbCodigoSuc", "03");
        catalog->type(ed, "dbNombreSuc", "SUR");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(lastParams("TContable.getSucursal"), QStringList{"SucursalId=2"});
    ASSERT_EQ(calls("TContable.ActualizarSucursal").size(), 1);
    EXPECT_EQ(calls("TContable.ActualizarSucursal").first().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoSuc"), (QStringList{"02", "03"}));
}

} // namespace
} // namespace gs
