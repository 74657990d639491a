// The document editor (date, numbering by type, required values, modify), the detail
// with its lines (header, close and reopening handed back to the list) and the line
// editor (the asset's checks and the line saved).
#include "assets/assetdisposals/tests/DisposalsFixture.h"

#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace distest {
namespace {

class DocumentEditorTest : public DisposalsFixture {
protected:
    static QByteArray tipo(const char* numeracion)
    {
        return Reply().table("result", {"TipoDocId:S4", "NombreTDoc", "Numeracion:S1", "Consecutivo:I", "Alcance:S2"},
                             {{"SA", "SALIDA DE ACTIVOS", numeracion, 15, "AC"}});
    }
};

TEST_F(DocumentEditorTest, ANewDocumentTakesTodayAndTheTypesNumberingAndChecksItsValuesInOrder)
{
    CatalogListForm* list = openList();
    reply(QStringLiteral("TActivoFijo.ActualizarSalida"), salidaReply(10, 0, "AC"));
    bool ran = false;
    catalog->onEditor(QStringLiteral("TfrmAssetDisposalsEdit"), [&](CatalogEditorForm& f) {
        ran = true;
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("FechaSal"))->AsDateTime(),
                  QDateTime(QDate(2025, 3, 15), QTime(0, 0)));
        QWidget* numero = f.control(QStringLiteral("dbDocumento"));
        EXPECT_FALSE(numero->isEnabled());

        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table("result", {"TipoDocId:S4"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("ZZ")),
                  QStringLiteral("El tipo de documento especificado no es válido"));
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("M"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("SA")), QString());
        EXPECT_TRUE(numero->isEnabled());
        catalog->type(f, QStringLiteral("dbDocumento"), 77);
        reply(QStringLiteral("TContable.getTipoDocumento"), tipo("A"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("SA")), QString());
        EXPECT_FALSE(numero->isEnabled());
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("Documento"))->AsInteger(), 0);

        f.tbRegistro()->Edit();
        f.tbRegistro()->FieldByName(QStringLiteral("FechaSal"))->Clear();
        f.tbRegistro()->Post();
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado la Fecha"));
        catalog->type(f, QStringLiteral("dbfecha"), QDateTime(QDate(2025, 3, 14), QTime()));
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado una Descripción"));
        EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.ActualizarSalida")).isEmpty());
        catalog->type(f, QStringLiteral("dbDescripion"), QStringLiteral("EQUIPOS OBSOLETOS"));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(lastParamNames(QStringLiteral("TActivoFijo.ActualizarSalida")), (QStringList{"Registro", "Operacion"}));
    const QVariantMap guardado = savedRecord(QStringLiteral("TActivoFijo.ActualizarSalida"));
    EXPECT_EQ(guardado.value(QStringLiteral("TipoDocId")).toString(), QStringLiteral("SA"));
    EXPECT_EQ(guardado.value(QStringLiteral("Documento")).toInt(), 0);
    EXPECT_EQ(guardado.value(QStringLiteral("Descripcion")).toString(), QStringLiteral("EQUIPOS OBSOLETOS"));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("SalidaId")), (QStringList{"7", "8", "9", "10"}));
}

TEST_F(DocumentEditorTest, ModifyKeepsTheTypeAndNumber)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmAssetDisposalsEdit"), {"Operacion=1", "SalidaId=8"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getSalidaActivos")), QStringList{"SalidaId=8"});
    EXPECT_FALSE(f->control(QStringLiteral("dbTipoDocId"))->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbDocumento"))->isEnabled());
    EXPECT_TRUE(f->control(QStringLiteral("dbDescripion"))->isEnabled());
    // The number stands beside the type, under the one caption "Número :".
    auto* grid = qobject_cast<QGridLayout*>(f->tsCaptura()->layout());
    ASSERT_NE(grid, nullptr);
    int tipoRow = -1, tipoColumn = -1, numeroRow = -2, numeroColumn = -1, span = 0;
    grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("dbTipoDocId"))), &tipoRow, &tipoColumn, &span, &span);
    grid->getItemPosition(grid->indexOf(f->control(QStringLiteral("dbDocumento"))), &numeroRow, &numeroColumn, &span, &span);
    EXPECT_EQ(numeroRow, tipoRow);
    EXPECT_GT(numeroColumn, tipoColumn);
}

class DetailTest : public DisposalsFixture {
protected:
    CatalogListForm* detalle(const QStringList& lines = {"SalidaId=8"})
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmAssetDisposalsSald"), lines));
        if (f)
            f->updateActions();
        return f;
    }
};

TEST_F(DetailTest, TheDetailShowsTheDocumentAndItsLinesAndHandsACloseBackToTheList)
{
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("SalidaId"), 8);
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const auto* pedido = request(QStringLiteral("TfrmAssetDisposalsSald"));
    ASSERT_NE(pedido, nullptr);
    auto* f = qobject_cast<CatalogListForm*>(pedido->form.data());
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    f->updateActions();
    EXPECT_EQ(f->Caption(), QStringLiteral("Salida de Activos"));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getActivosSalida")), QStringList{"SalidaId=8"});
    EXPECT_EQ(catalog->column(f->tbDatos(), QStringLiteral("CodigoAct")), (QStringList{"AF-001", "AF-005"}));
    EXPECT_EQ(f->headerValue(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(f->headerValue(1)->text(), QStringLiteral("SALIDA 15"));
    EXPECT_EQ(f->headerValue(2)->text(), QStringLiteral("02/03/2025"));

    reply(QStringLiteral("TActivoFijo.CerrarSalidaActivo"), salidaReply(8, 15, "CE"));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.CerrarSalidaActivo")),
              (QStringList{"SalidaId=8", "TipoDocId=SA", "Documento=15"}));
    EXPECT_EQ(f->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Salida"));
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->shortcut(), QKeySequence(Qt::Key_F3));

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Modificaciones_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));

    f->Close();
    fd::processEvents();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("SalidaId"), 8));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(DetailTest, ADocumentWithoutLinesIsNotClosedHere)
{
    lineas(QStringLiteral("AC"), false);
    CatalogListForm* f = detalle();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(enabled(f, QStringLiteral("acContabilizar")));
    EXPECT_TRUE(enabled(f, QStringLiteral("acNuevo")));
}

TEST_F(DetailTest, WithoutModTheLinesAreOnlyRead)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* lectura = detalle();
    ASSERT_NE(lectura, nullptr);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(lectura, QLatin1String(a))) << a;
}

class LineEditorTest : public DisposalsFixture {};

TEST_F(LineEditorTest, TheAssetIsCheckedByCodeAndTheSavedLineJoinsTheDetail)
{
    lineas(QStringLiteral("AC"), false);
    reply(QStringLiteral("TActivoFijo.getActivoSalida"), Reply().table("result", kLineaCols, {}));
    auto* detalle = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmAssetDisposalsSald"), {"SalidaId=8"}));
    ASSERT_NE(detalle, nullptr);
    reply(QStringLiteral("TActivoFijo.ActualizarActivoSalida"),
          Reply().table("result", kLineaCols, {{8, 12, "A1", "SILLA", "ROTA"}}));
    bool ran = false;
    catalog->onEditor(QStringLiteral("TfrmAssetDisposalsSalE"), [&](CatalogEditorForm& f) {
        ran = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Salida de Activo Fijo"));
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("SalidaId"))->AsInteger(), 8);
        EXPECT_EQ(catalog->accept(f), QStringLiteral("No se ha especificado el Activo Fijo"));

        const QStringList activo{"ActivoId:I", "CodigoAct:S8", "NombreAct", "Estado:S2"};
        reply(QStringLiteral("TActivoFijo.getActivoXCodigo"), Reply().table("result", activo, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbActivo"), QStringLiteral("A1")),
                  QStringLiteral("El Activo especificado no fue encontrado."));
        EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getActivoXCodigo")), QStringList{"CodigoAct=A1"});
        reply(QStringLiteral("TActivoFijo.getActivoXCodigo"), Reply().table("result", activo, {{12, "A1", "SILLA", "CE"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbActivo"), QStringLiteral("A1")),
                  QStringLiteral("El Activo especificado no esta Disponible."));
        reply(QStringLiteral("TActivoFijo.getActivoXCodigo"), Reply().table("result", activo, {{12, "A1", "SILLA", "AC"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbActivo"), QStringLiteral("A1")), QString());
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("ActivoId"))->AsInteger(), 12);
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("NombreAct"))->AsString(), QStringLiteral("SILLA"));
        catalog->type(f, QStringLiteral("dbDescripion"), QStringLiteral("ROTA"));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(run(detalle, QStringLiteral("acNuevo")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(params(QStringLiteral("TfrmAssetDisposalsSalE")), (QStringList{"Operacion=0", "SalidaId=8", "ActivoId=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getActivoSalida")), (QStringList{"SalidaId=8", "ActivoId=0"}));
    EXPECT_EQ(savedRecord(QStringLiteral("TActivoFijo.ActualizarActivoSalida")).value(QStringLiteral("ActivoId")).toInt(), 12);
    EXPECT_EQ(catalog->column(detalle->tbDatos(), QStringLiteral("CodigoAct")), QStringList{"A1"});

    // A saved line keeps its asset.
    CatalogEditorForm* modifica =
        catalog->openEditor(QStringLiteral("TfrmAssetDisposalsSalE"), {"Operacion=1", "SalidaId=8", "ActivoId=12"});
    ASSERT_NE(modifica, nullptr);
    EXPECT_FALSE(modifica->control(QStringLiteral("dbActivo"))->isEnabled());
}

} // namespace
} // namespace distest
