// The document list: the first load with its one empty criteria row, the bar and its
// rules by state and right, close and reopening without a question, the detail and
// editor the keys open, and the kept search form with its criteria.
#include "assets/assetdisposals/tests/DisposalsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>

namespace distest {
namespace {

class DocumentListTest : public DisposalsFixture {
protected:
    static QString estadoDe(CatalogListForm* list, int id)
    {
        return list->tbDatos()->Locate(QStringLiteral("SalidaId"), id)
                   ? list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString()
                   : QStringLiteral("<sin fila>");
    }
};

TEST_F(DocumentListTest, TheFirstLoadSendsOneEmptyCriteriaRowAndTheBarFollowsTheState)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Salida de Activos Fijos"));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getSalidasActivos")).first().param(QStringLiteral("Params")),
              QStringLiteral(R"({"table":[["SalidaId",3,0],["FechaIni",11,0],["FechaFin",11,0],["tipoDocId",1,4],)"
                             R"(["Documento",3,0],["DocFinal",3,0],["Estado",1,2]],)"
                             R"("data":[[null,null,null,null,null,null,null]]})"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("SalidaId")), (QStringList{"7", "8", "9"}));
    QStringList barra;
    for (QAction* a : list->tbMenu->actions())
        if (!a->isSeparator() && a->isVisible())
            barra << a->text();
    // The list starts on SA-14, a closed document.
    EXPECT_EQ(barra, (QStringList{"Buscar", "Nuevo", "Editar", "Eliminar", "Detalle", "Abrir Salida", "Herramientas"}));
    EXPECT_EQ(action(list, QStringLiteral("acDetalle"))->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(action(list, QStringLiteral("acEditar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(action(list, QStringLiteral("acEliminar"))->shortcut(), QKeySequence(Qt::Key_Delete));

    const struct {
        int id;
        const char* boton;
        Qt::Key tecla;
        bool activo;
        bool eliminar;
        const char* estilo;
    } casos[] = {{8, "Cerrar Salida", Qt::Key_F2, true, true, "StateSU"},
                 {7, "Abrir Salida", Qt::Key_F3, true, false, "StateCE"},
                 {9, "Cerrar Salida", Qt::Key_F2, false, false, nullptr}};
    GridColumn* descripcion = list->tvDatos->columnByField(QStringLiteral("Descripcion"));
    for (const auto& c : casos) {
        focus(list, QStringLiteral("SalidaId"), c.id);
        Action* toggle = action(list, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QLatin1String(c.boton)) << c.id;
        EXPECT_EQ(toggle->shortcut(), QKeySequence(c.tecla)) << c.id;
        EXPECT_EQ(toggle->isEnabled(), c.activo) << c.id;
        EXPECT_EQ(enabled(list, QStringLiteral("acEliminar")), c.eliminar) << c.id;
        EXPECT_TRUE(enabled(list, QStringLiteral("acDetalle"))) << c.id;
        const GridRecord record(list->tvDatos, rowOf(list, QStringLiteral("SalidaId"), c.id));
        EXPECT_EQ(list->spec().style(*list, record, descripcion), c.estilo ? dm->getStyle(QLatin1String(c.estilo)) : nullptr)
            << c.id;
    }

    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Salida_Activos_Fijos_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(DocumentListTest, CloseAndOpenAskNothingSendTheDocumentsKeysAndReplaceTheRow)
{
    CatalogListForm* list = openList();
    // Several rows selected still close the focused one.
    focus(list, QStringLiteral("SalidaId"), 8);
    for (int id : {9, 8})
        list->tvDatos->selectionModel()->select(list->tvDatos->model()->index(rowOf(list, QStringLiteral("SalidaId"), id), 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->updateActions();
    ASSERT_EQ(list->tvDatos->selectedRecordCount(), 2);
    reply(QStringLiteral("TActivoFijo.CerrarSalidaActivo"), salidaReply(8, 15, "CE"));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.CerrarSalidaActivo")),
              (QStringList{"SalidaId=8", "TipoDocId=SA", "Documento=15"}));
    EXPECT_EQ(estadoDe(list, 8), QStringLiteral("CE"));
    EXPECT_EQ(estadoDe(list, 9), QStringLiteral("AN"));
    focus(list, QStringLiteral("SalidaId"), 8);
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Salida"));
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->shortcut(), QKeySequence(Qt::Key_F3));

    reply(QStringLiteral("TActivoFijo.AbrirSalidaActivo"), salidaReply(8, 15, "AC"));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.AbrirSalidaActivo")),
              (QStringList{"SalidaId=8", "TipoDocId=SA", "Documento=15"}));
    EXPECT_EQ(estadoDe(list, 8), QStringLiteral("AC"));

    // A refusal leaves the row as it was.
    server.on(QStringLiteral("TActivoFijo.CerrarSalidaActivo"), StandInReply::exception(QStringLiteral("Sin activos")));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(estadoDe(list, 8), QStringLiteral("AC"));

    // A reply without the document copies nothing: not the document an earlier reply
    // brought, once the list no longer holds it.
    reply(QStringLiteral("TActivoFijo.getSalidasActivos"),
          Reply().table("result", kSalidaCols, {salida(7, 14, "CE"), salida(9, 16, "AN")}));
    StringList ninguno;
    list->doUpdateForm(ninguno);
    focus(list, QStringLiteral("SalidaId"), 7);
    reply(QStringLiteral("TActivoFijo.AbrirSalidaActivo"), Reply().value("Mensaje", "Sin cambios"));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.AbrirSalidaActivo")).size(), 2);
    EXPECT_EQ(estadoDe(list, 7), QStringLiteral("CE"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("SalidaId")), (QStringList{"7", "9"}));
}

TEST_F(DocumentListTest, DetailOpensInTheTabEditOnCtrlEnterAndDeleteThroughTheEditorOnlyForOpenDocuments)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("SalidaId"), 7);
    list->tvDatos->OnDblClick();
    const auto* detalle = request(QStringLiteral("TfrmAssetDisposalsSald"));
    ASSERT_NE(detalle, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(detalle->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(detalle->params, QStringList{"SalidaId=7"});
    EXPECT_TRUE(detalle->sameForm);
    EXPECT_TRUE(detalle->hasFinish);

    focus(list, QStringLiteral("SalidaId"), 8);
    catalog->onEditor(QStringLiteral("TfrmAssetDisposalsEdit"), [](CatalogEditorForm& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmAssetDisposalsEdit")), (QStringList{"Operacion=2", "SalidaId=8"}));
}

TEST_F(DocumentListTest, WithoutModNothingIsCreatedOrDeletedButADocumentStillOpensInTheEditor)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* lectura = openList();
    focus(lectura, QStringLiteral("SalidaId"), 8);
    EXPECT_FALSE(enabled(lectura, QStringLiteral("acNuevo")));
    EXPECT_FALSE(enabled(lectura, QStringLiteral("acEliminar")));
    EXPECT_TRUE(enabled(lectura, QStringLiteral("acEditar")));
}

TEST_F(DocumentListTest, TheSearchStartsOnTheLastThirtyDaysAndShowsThePreviousCriteriaAgain)
{
    reply(QStringLiteral("TContable.getTipoDocumento"),
          Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Alcance:S2"}, {{"SA", "SALIDA DE ACTIVOS", "AC"}}));
    CatalogListForm* list = openList();
    onModal(QStringLiteral("TfrmAssetDisposalsFind"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Salidas de Activos Fijos"));
        EXPECT_EQ(find<DateEdit>(&f, QStringLiteral("edFechaIni"))->date(), QDate(2025, 2, 13));
        EXPECT_EQ(find<DateEdit>(&f, QStringLiteral("edFechaFin"))->date(), QDate(2025, 3, 15));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("SA")), QString());
        EXPECT_EQ(find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), QStringLiteral("SALIDA DE ACTIVOS"));
        find<LargeIntSpinEdit>(&f, QStringLiteral("edDocumento"))->setValue(15);
        find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->setItemIndex(1);
        fd::clickButton(&f, QStringLiteral("btBuscar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QString enviado = calls(QStringLiteral("TActivoFijo.getSalidasActivos")).last().param(QStringLiteral("Params"));
    TClientDataSet* criterios = list->dataset(QStringLiteral("tbParams"));
    ASSERT_EQ(criterios->RecordCount(), 1) << s(enviado);
    EXPECT_EQ(criterios->FieldByName(QStringLiteral("tipoDocId"))->AsString(), QStringLiteral("SA"));
    EXPECT_EQ(criterios->FieldByName(QStringLiteral("Documento"))->AsInteger(), 15);
    EXPECT_TRUE(criterios->FieldByName(QStringLiteral("DocFinal"))->IsNull());
    EXPECT_EQ(criterios->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), QDate(2025, 2, 13));
    EXPECT_EQ(criterios->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), QDate(2025, 3, 15));
    EXPECT_EQ(criterios->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    // The same form again, with what was entered.
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        EXPECT_EQ(find<LookupComboBox>(f, QStringLiteral("edTipoDocId"))->Text(), QStringLiteral("SA"));
        EXPECT_EQ(find<LargeIntSpinEdit>(f, QStringLiteral("edDocumento"))->Value(), 15);
        EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbEstado"))->ItemIndex(), 1);
        f->Close(mrCancel);
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getSalidasActivos")).size(), 2);
}

} // namespace
} // namespace distest
