// The asset detail: its one load, the rules a disposed asset and the page shown set, the
// policies added in series, the improvement and maintenance editors, the support files of
// a row and the panel that shows them, and the improvements list on its own.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace fatest {
namespace {

const QStringList kPolizaCols{"ActivoId:I", "ItemId:I",      "PolizaNro:S20", "AseguradoraPol:I", "NumeroNit:S20",
                              "NombreTerc", "FechaIniPol:D", "FechaFinPol:D", "ValorPol:C",       "AlcancePol:M"};
const QStringList kMejoraCols{"ActivoId:I", "MejoraId:I", "Fecha:D", "ValorMod:C", "Soporte:S20", "Descripcion:M",
                              "AnexosId:I"};
const QStringList kMantntoCols{"ActivoId:I", "MantntoId:I", "FechaMnt:D", "TerceroId:I",  "NumeroNit:S20",
                               "NombreTerc", "FechaSig:D",  "Descripcion:M", "AnexosId:I"};

QDateTime dia(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime()); }

QVariantList poliza(int item, const char* numero)
{
    return {5, item, numero, 77, "860002", "SEGUROS SA", dia(2025, 1, 1), dia(2025, 12, 31), 1200000.0, "TODO RIESGO"};
}

QByteArray activoCon(const QString& AEstado, const QString& ANombre = QStringLiteral("PORTATIL GERENCIA"))
{
    QVariantMap a = activo5();
    a["Estado"] = AEstado;
    a["NombreAct"] = ANombre;
    return fd::tableJson(kActivoCols, {fd::rowOf(kActivoCols, a)});
}

class DetailTest : public FixedAssetsFixture {
protected:
    void SetUp() override
    {
        FixedAssetsFixture::SetUp();
        detalle(QStringLiteral("AC"));
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kArchivoCols,
                            {{31, 1, "informe.pdf", "INFORME", 1, "ADMIN", dia(2026, 2, 1), 4096}}));
    }
    void detalle(const QString& AEstado)
    {
        reply(QStringLiteral("TActivoFijo.getDetallesActivoPol"),
              Reply()
                  .table("result", kPolizaCols, {poliza(1, "POL-1")})
                  .table("Modifica", kMejoraCols,
                         {{5, 3, dia(2025, 6, 1), 800000.0, "FC-9", "MEMORIA", 0},
                          {5, 4, dia(2025, 7, 1), 200000.0, "FC-12", "DISCO", 31}})
                  .table("Mantnto", kMantntoCols,
                         {{5, 8, dia(2025, 8, 1), 90, "900", "TECNICOS SAS", dia(2026, 2, 1), "LIMPIEZA", 31}})
                  .member("Activo", activoCon(AEstado)));
    }
    TfrmBase* abrir()
    {
        TfrmBase* f = open(QStringLiteral("TfrmFixedAssetsDAct"), {QStringLiteral("ActivoId=5")});
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        return f;
    }
    static void pagina(TfrmBase* f, int i)
    {
        find<PageControl>(f, QStringLiteral("pcDetalle"))->setCurrentIndex(i);
        fd::processEvents();
    }
    static TClientDataSet* filas(TfrmBase* f, const char* name) { return find<TClientDataSet>(f, QLatin1String(name)); }
};

TEST_F(DetailTest, OneCallFillsThePagesAndADisposedAssetTakesNoNewRowAndLosesNone)
{
    const struct {
        const char* estado;
        const char* etiqueta;
        bool nuevo, eliminar;
    } cases[] = {{"AC", "ACTIVO", true, true}, {"CE", "DADO DE BAJA", false, false}};
    for (const auto& c : cases) {
        detalle(QLatin1String(c.estado));
        TfrmBase* f = abrir();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Detalle de Activo Fijo"));
        EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDetallesActivoPol")), QStringList{"ActivoId=5"});
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbEstado"))->text(), QLatin1String(c.etiqueta));
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbCodigoAct"))->text(), QStringLiteral("AF-005"));
        EXPECT_EQ(filas(f, "tbDetalle")->RecordCount(), 1);
        EXPECT_EQ(filas(f, "tbModifca")->RecordCount(), 2);
        EXPECT_EQ(filas(f, "tbMantnto")->RecordCount(), 1);
        // The mark of a row with files.
        ASSERT_TRUE(filas(f, "tbModifca")->Locate(QStringLiteral("MejoraId"), 4));
        EXPECT_EQ(filas(f, "tbModifca")->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
        for (int i = 0; i < 3; ++i) {
            pagina(f, i);
            focusCell(find<GridView>(f, QStringList{"tvPol", "tvMod", "tvMnt"}[i]), 0);
            for (int j = 0; j < 3; ++j) {
                const QString sfx = QStringList{"Pol", "Mod", "Mnt"}[j];
                const std::string at = std::string(c.estado) + " page " + std::to_string(i) + " " + s(sfx);
                EXPECT_EQ(enabled(f, "acNuevo" + sfx), c.nuevo) << at;
                // Edit and Delete act on the page shown only.
                EXPECT_EQ(enabled(f, "acEditar" + sfx), i == j) << at;
                EXPECT_EQ(enabled(f, "acEliminar" + sfx), c.eliminar && i == j) << at;
            }
        }
        catalog->close(f);
    }
}

TEST_F(DetailTest, PoliciesAreAddedInSeriesUntilCancel)
{
    reply(QStringLiteral("TActivoFijo.getDetalleActivoPoliza"),
          Reply().table("result", kPolizaCols, {}).member("Activo", activoCon(QStringLiteral("AC"))));
    reply(QStringLiteral("TActivoFijo.ActualizarDetalleFijo"),
          Reply().table("result", kPolizaCols, {poliza(2, "POL-2")})
              .member("Activo", activoCon(QStringLiteral("AC"), QStringLiteral("PORTATIL ASEGURADO"))));
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    QStringList shown;
    onModal(QStringLiteral("TfrmFixedAssetsDetA"), [&](TfrmBase& form) {
        auto& e = dynamic_cast<CatalogEditorForm&>(form);
        // Required in order, nothing sent.
        for (const auto& [campo, valor] : QList<std::pair<QString, QVariant>>{
                 {QString(), QVariant()}, {"PolizaNro", "P-9"}, {"FechaIniPol", dia(2026, 1, 1)}}) {
            if (!campo.isEmpty()) {
                TClientDataSet* rec = e.tbRegistro();
                rec->Edit();
                rec->FieldByName(campo)->SetValue(valor);
                rec->Post();
            }
            const int before = int(messages.entries().size());
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            shown << (int(messages.entries().size()) > before ? messages.entries().back().text : QString());
        }
        EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.ActualizarDetalleFijo")).isEmpty());
        for (int i = 0; i < 3; ++i) {
            TClientDataSet* rec = e.tbRegistro();
            rec->Edit();
            rec->FieldByName(QStringLiteral("PolizaNro"))->SetAsString(QStringLiteral("P-%1").arg(i));
            rec->FieldByName(QStringLiteral("FechaIniPol"))->SetAsDateTime(dia(2026, 1, 1));
            rec->FieldByName(QStringLiteral("FechaFinPol"))->SetAsDateTime(dia(2026, 12, 31));
            rec->Post();
            fd::clickButton(&e, QStringLiteral("btAceptar"));
            // A fresh policy of the same asset, the editor still open.
            EXPECT_TRUE(e.isVisible()) << i;
            EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("PolizaNro"))->AsString(), QString()) << i;
            EXPECT_EQ(e.tbRegistro()->FieldByName(QStringLiteral("ActivoId"))->AsInteger(), 5) << i;
        }
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    pagina(f, 0);
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoPol")));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsDetA")), (QStringList{"Operacion=0", "ActivoId=5", "ItemId=1"}));
    EXPECT_EQ(shown, (QStringList{"No se ha especificado el Número para la Póliza",
                                  "No se ha especificado la Fecha de Inicio de la Póliza",
                                  "No se ha especificado la Fecha de Fin de la Póliza"}));
    const auto saves = calls(QStringLiteral("TActivoFijo.ActualizarDetalleFijo"));
    ASSERT_EQ(saves.size(), 3);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"ActivoId", "Registro", "Operacion"}));
    EXPECT_EQ(saves.last().param(QStringLiteral("ActivoId")), QStringLiteral("5"));
    EXPECT_EQ(saves.last().param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(filas(f, "tbDetalle")->RecordCount(), 4);
    // The asset as the server keeps it now, and handed back to the register.
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbNombreAct"))->text(), QStringLiteral("PORTATIL ASEGURADO"));
    const int activo = f->Results().indexOf(QStringLiteral("Activo"));
    ASSERT_GE(activo, 0);
    EXPECT_EQ(f->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
    auto* enviado = qobject_cast<TClientDataSet*>(f->Results().objects(activo));
    ASSERT_NE(enviado, nullptr);
    EXPECT_EQ(enviado->FieldByName(QStringLiteral("NombreAct"))->AsString(), QStringLiteral("PORTATIL ASEGURADO"));
}

TEST_F(DetailTest, ImprovementAndMaintenanceEditorsStartTodayAndCheckTheirValues)
{
    reply(QStringLiteral("TActivoFijo.getModificacion"), Reply().table("result", kMejoraCols, {}));
    reply(QStringLiteral("TActivoFijo.getMantenimiento"), Reply().table("result", kMantntoCols, {}));
    reply(QStringLiteral("TActivoFijo.ActualizarModificacion"),
          Reply().table("result", kMejoraCols, {{5, 9, dia(2026, 3, 2), 50000.0, "FC-1", "", 0}}));
    reply(QStringLiteral("TActivoFijo.ActualizarMantenimiento"),
          Reply().table("result", kMantntoCols, {{5, 9, dia(2026, 3, 2), 90, "900", "TECNICOS SAS", dia(2026, 9, 1), "", 0}}));
    const struct {
        const char* cls;
        const char* key;
        const char* fecha;
        const char* empty;     // a value left empty after the date
        QString message;
        QList<std::pair<QString, QVariant>> fill;
        const char* save;
        const char* result;
    } cases[] = {
        {"TfrmFixedAssetsModE", "MejoraId", "Fecha", "ValorMod", "No se ha especificado el Valor",
         {{"ValorMod", 50000.0}, {"Soporte", "FC-1"}}, "TActivoFijo.ActualizarModificacion", "Param"},
        {"TfrmFixedAssetsManE", "MantntoId", "FechaMnt", "NumeroNit",
         "No se ha especificado quien realiza el Mantenimiento",
         {{"NumeroNit", "900"}, {"TerceroId", 90}, {"FechaSig", dia(2026, 9, 1)}}, "TActivoFijo.ActualizarMantenimiento",
         "Mantnto"},
    };
    for (const auto& c : cases) {
        auto* e = dynamic_cast<CatalogEditorForm*>(
            open(QLatin1String(c.cls), {"Operacion=0", "ActivoId=5", QLatin1String(c.key) + QStringLiteral("=0")}));
        ASSERT_NE(e, nullptr) << c.cls;
        TClientDataSet* rec = e->tbRegistro();
        EXPECT_EQ(rec->FieldByName(QLatin1String(c.fecha))->AsDateTime(), dia(2026, 3, 2)) << c.cls;
        EXPECT_EQ(rec->FieldByName(QStringLiteral("ActivoId"))->AsInteger(), 5) << c.cls;
        rec->Edit();
        rec->FieldByName(QLatin1String(c.empty))->SetValue(QLatin1String(c.empty) == QLatin1String("ValorMod") ? QVariant(0.0) : QVariant());
        rec->Post();
        fd::clickButton(e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.entries().back().text, c.message) << c.cls;
        EXPECT_TRUE(calls(QLatin1String(c.save)).isEmpty()) << c.cls;
        rec->Edit();
        for (const auto& [campo, valor] : c.fill)
            rec->FieldByName(campo)->SetValue(valor);
        rec->Post();
        fd::clickButton(e, QStringLiteral("btAceptar"));
        ASSERT_EQ(calls(QLatin1String(c.save)).size(), 1) << c.cls << " " << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParamNames(QLatin1String(c.save)), (QStringList{"Registro", "Operacion"})) << c.cls;
        // Saved, the editor closed handing the record back.
        const auto* pedido = request(QLatin1String(c.cls));
        ASSERT_NE(pedido, nullptr);
        EXPECT_TRUE(pedido->resultObjects.contains(QLatin1String(c.result))) << c.cls << " " << s(pedido->resultObjects.join(','));
    }
}

// An improvement's value is stored to the smallest unit of money: less than that is no
// value, as 0 is, and nothing is sent that would be stored as an improvement of 0.
TEST_F(DetailTest, AnImprovementValueBelowTheSmallestUnitIsRefusedAsNoValue)
{
    reply(QStringLiteral("TActivoFijo.getModificacion"), Reply().table("result", kMejoraCols, {}));
    reply(QStringLiteral("TActivoFijo.ActualizarModificacion"),
          Reply().table("result", kMejoraCols, {{5, 9, dia(2026, 3, 2), 0.0001, "FC-1", "", 0}}));
    auto* e = dynamic_cast<CatalogEditorForm*>(
        open(QStringLiteral("TfrmFixedAssetsModE"), {"Operacion=0", "ActivoId=5", "MejoraId=0"}));
    ASSERT_NE(e, nullptr);
    TClientDataSet* rec = e->tbRegistro();
    rec->Edit();
    rec->FieldByName(QStringLiteral("Soporte"))->SetAsString(QStringLiteral("FC-1"));
    rec->Post();
    DataEditor* valor = DataEditor::of(e->requireControl(QStringLiteral("dbValorMod")));
    ASSERT_NE(valor, nullptr);
    valor->setEditValue(0.00004);
    fd::clickButton(e, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Valor"));
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.ActualizarModificacion")).isEmpty());
    // The smallest unit itself is a value.
    valor->setEditValue(0.0001);
    fd::clickButton(e, QStringLiteral("btAceptar"));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarModificacion")).size(), 1) << s(messages.texts().join('\n'));
}

TEST_F(DetailTest, ASupportFileGoesWithItsRowAndItsFilesShowBelowThePages)
{
    const QString path = folder.path() + QStringLiteral("/orden.pdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF orden");
    }
    const struct {
        int page;
        const char* suffix;
        const char* method;
        const char* key;
        int id;
        QStringList cols;
        QVariantList row;
    } cases[] = {
        {2, "Mnt", "TActivoFijo.ActualizarSoporteMantenimiento", "MantntoId", 8, kMantntoCols,
         {5, 8, dia(2025, 8, 1), 90, "900", "TECNICOS SAS", dia(2026, 2, 1), "LIMPIEZA", 31}},
        {1, "Mod", "TActivoFijo.ActualizarSoporteModificaciones", "MejoraId", 3, kMejoraCols,
         {5, 3, dia(2025, 6, 1), 800000.0, "FC-9", "MEMORIA", 44}},
    };
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    for (const auto& c : cases) {
        StandInReply upload = StandInReply::object(Reply().table("result", c.cols, {c.row}));
        upload.askUploads = QStringList{"Archivo"};
        server.on(QLatin1String(c.method), upload);
        pagina(f, c.page);
        focusCell(find<GridView>(f, QStringLiteral("tv") + QLatin1String(c.suffix)), 0);
        messages.answerFile(path);
        ASSERT_TRUE(run(f, QStringLiteral("acSoporte") + QLatin1String(c.suffix))) << c.suffix;
        const auto sent = calls(QLatin1String(c.method));
        ASSERT_EQ(sent.size(), 1) << c.suffix;
        EXPECT_EQ(sent.first().paramLines(), (QStringList{"ActivoId=5", QStringLiteral("%1=%2").arg(c.key).arg(c.id),
                                                          "NombreArch=orden.pdf"}))
            << c.suffix;
        ASSERT_EQ(sent.first().uploads.size(), 1);
        EXPECT_EQ(sent.first().uploads.first().second, QByteArray("%PDF orden"));
    }
    // The improvement's row came back with its files: the mark shows.
    TClientDataSet* mejoras = filas(f, "tbModifca");
    ASSERT_TRUE(mejoras->Locate(QStringLiteral("MejoraId"), 3));
    EXPECT_EQ(mejoras->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);

    // A reply without the row changes nothing, though the other page's upload left its own.
    StandInReply vacio = StandInReply::object(Reply().value("Mensaje", "Recibido"));
    vacio.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.ActualizarSoporteMantenimiento"), vacio);
    pagina(f, 2);
    focusCell(find<GridView>(f, QStringLiteral("tvMnt")), 0);
    messages.answerFile(path);
    const int antes = int(messages.texts().size());
    ASSERT_TRUE(run(f, QStringLiteral("acSoporteMnt")));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteMantenimiento")).size(), 2);
    EXPECT_EQ(int(messages.texts().size()), antes) << s(messages.texts().join('\n'));
    TClientDataSet* trabajos = filas(f, "tbMantnto");
    ASSERT_TRUE(trabajos->Locate(QStringLiteral("MantntoId"), 8));
    EXPECT_EQ(trabajos->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("LIMPIEZA"));

    // The mark shows the row's files; another page hides them at once.
    auto* panel = find<AttachmentPanel>(f, QStringLiteral("pnArchivos"));
    pagina(f, 2);
    dblClickCell(find<GridView>(f, QStringLiteral("tvMnt")), 0, QStringLiteral("tvMntAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=31"});
    EXPECT_FALSE(panel->isHidden());
    pagina(f, 1);
    EXPECT_TRUE(panel->isHidden());
    // Another row hides them a second later.
    dblClickCell(find<GridView>(f, QStringLiteral("tvMod")), 0, QStringLiteral("tvModAnexo"));
    EXPECT_FALSE(panel->isHidden());
    focusCell(find<GridView>(f, QStringLiteral("tvMod")), 1);
    clock->advanceMs(999);
    EXPECT_FALSE(panel->isHidden());
    clock->advanceMs(1);
    fd::processEvents();
    EXPECT_TRUE(panel->isHidden());

    // Removing a file asks first.
    dblClickCell(find<GridView>(f, QStringLiteral("tvMod")), 0, QStringLiteral("tvModAnexo"));
    focusCell(panel->tvArchivo, 0);
    panel->acManager->updateNow();
    messages.answerDialog(mrNo);
    panel->acEliminar->execute();
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del Mantenimiento?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
}

// A support file is attached once the upload is answered: files that cannot be read again
// below the pages say the file was attached, so it is not attached a second time.
TEST_F(DetailTest, ASupportWhoseFilesCannotBeReadAgainSaysTheFileWasAttached)
{
    const QString path = folder.path() + QStringLiteral("/orden.pdf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF orden");
    }
    StandInReply upload = StandInReply::object(
        Reply().table("result", kMejoraCols, {{5, 4, dia(2025, 7, 1), 200000.0, "FC-12", "DISCO", 45}}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.ActualizarSoporteModificaciones"), upload);
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    pagina(f, 1);
    dblClickCell(find<GridView>(f, QStringLiteral("tvMod")), 1, QStringLiteral("tvModAnexo"));
    ASSERT_FALSE(find<AttachmentPanel>(f, QStringLiteral("pnArchivos"))->isHidden());
    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), StandInReply::exception(QStringLiteral("Sin conexión")));
    messages.answerFile(path);
    const qsizetype antes = messages.texts().size();
    ASSERT_TRUE(run(f, QStringLiteral("acSoporteMod")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteModificaciones")).size(), 1);
    const QString dicho = messages.texts().mid(antes).join('\n');
    EXPECT_TRUE(dicho.contains(QStringLiteral("El archivo quedó adjunto"))) << s(dicho);
    EXPECT_TRUE(dicho.contains(QStringLiteral("Sin conexión"))) << s(dicho);
    TClientDataSet* mejoras = filas(f, "tbModifca");
    ASSERT_TRUE(mejoras->Locate(QStringLiteral("MejoraId"), 4));
    EXPECT_EQ(mejoras->FieldByName(QStringLiteral("AnexosId"))->AsInteger(), 45);
}

TEST_F(DetailTest, WithoutModEditStillOpensAndNothingIsAddedOrRemoved)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    pagina(f, 1);
    focusCell(find<GridView>(f, QStringLiteral("tvMod")), 0);
    for (const char* a : {"acNuevoPol", "acNuevoMod", "acEliminarMod", "acSoporteMod"})
        EXPECT_FALSE(enabled(f, QLatin1String(a))) << a;
    EXPECT_TRUE(enabled(f, QStringLiteral("acEditarMod")));
    onModal(QStringLiteral("TfrmFixedAssetsModE"), [](TfrmBase&) {});
    reply(QStringLiteral("TActivoFijo.getModificacion"),
          Reply().table("result", kMejoraCols, {{5, 3, dia(2025, 6, 1), 800000.0, "FC-9", "MEMORIA", 0}}));
    ASSERT_TRUE(run(f, QStringLiteral("acEditarMod")));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsModE")), (QStringList{"Operacion=1", "ActivoId=5", "MejoraId=3"}));
}

// New on a page hands its editor the focused row's key, as Edit does (the editor reads its
// layout with it and starts an empty record); a page without rows hands 0.
TEST_F(DetailTest, NewHandsItsEditorTheFocusedRowsKey)
{
    reply(QStringLiteral("TActivoFijo.getDetalleActivoPoliza"), Reply().table("result", kPolizaCols, {poliza(1, "POL-1")}));
    reply(QStringLiteral("TActivoFijo.getModificacion"),
          Reply().table("result", kMejoraCols, {{5, 4, dia(2025, 7, 1), 200000.0, "FC-12", "DISCO", 31}}));
    reply(QStringLiteral("TActivoFijo.getMantenimiento"),
          Reply().table("result", kMantntoCols,
                        {{5, 8, dia(2025, 8, 1), 90, "900", "TECNICOS SAS", dia(2026, 2, 1), "LIMPIEZA", 31}}));
    const struct {
        const char* suffix;
        int page;
        int row;
        const char* editor;
        const char* key;
    } cases[] = {{"Pol", 0, 0, "TfrmFixedAssetsDetA", "ItemId=1"},
                 {"Mod", 1, 1, "TfrmFixedAssetsModE", "MejoraId=4"},
                 {"Mnt", 2, 0, "TfrmFixedAssetsManE", "MantntoId=8"}};
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        pagina(f, c.page);
        focusCell(find<GridView>(f, QStringLiteral("tv") + QLatin1String(c.suffix)), c.row);
        onModal(QLatin1String(c.editor), [](TfrmBase&) {});
        ASSERT_TRUE(run(f, QStringLiteral("acNuevo") + QLatin1String(c.suffix)));
        EXPECT_EQ(params(QLatin1String(c.editor)), (QStringList{"Operacion=0", "ActivoId=5", QLatin1String(c.key)}));
    }
    // A page emptied of its rows has no key to give.
    filas(f, "tbMantnto")->EmptyDataSet();
    fd::processEvents();
    onModal(QStringLiteral("TfrmFixedAssetsManE"), [](TfrmBase&) {});
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoMnt")));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsManE")), (QStringList{"Operacion=0", "ActivoId=5", "MantntoId=0"}));
}

TEST_F(DetailTest, ARubbedOutInsurerIsSavedWithoutTheOneBefore)
{
    reply(QStringLiteral("TActivoFijo.getDetalleActivoPoliza"),
        Reply().table("result", kPolizaCols, {poliza(1, "POL-1")}).member("Activo", activoCon(QStringLiteral("AC"))));
    reply(QStringLiteral("TActivoFijo.ActualizarDetalleFijo"),
        Reply().table("result", kPolizaCols, {poliza(1, "POL-1")}).member("Activo", activoCon(QStringLiteral("AC"))));
    auto* e = dynamic_cast<CatalogEditorForm*>(
        open(QStringLiteral("TfrmFixedAssetsDetA"), {"Operacion=1", "ActivoId=5", "ItemId=1"}));
    ASSERT_NE(e, nullptr) << s(messages.texts().join('\n'));
    auto* line = qobject_cast<QLineEdit*>(e->control(QStringLiteral("dbNumeroNit")));
    ASSERT_NE(line, nullptr);
    fd::focus(line);
    line->selectAll();
    fd::pressKey(line, Qt::Key_Backspace);
    EXPECT_NO_THROW(DataEditor::of(line)->postEditValue());
    EXPECT_TRUE(calls(QStringLiteral("TContable.getTerceroXNit")).isEmpty());
    EXPECT_EQ(e->tbRegistro()->FieldByName(QStringLiteral("AseguradoraPol"))->AsInteger(), 0);
    EXPECT_EQ(e->tbRegistro()->FieldByName(QStringLiteral("NombreTerc"))->AsString(), QString());
    fd::clickButton(e, QStringLiteral("btAceptar"));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarDetalleFijo")).size(), 1) << s(messages.texts().join('\n'));
    const QVariantMap sent = savedRecord(QStringLiteral("TActivoFijo.ActualizarDetalleFijo"));
    EXPECT_EQ(sent.value("NumeroNit").toString(), QString());
    EXPECT_EQ(sent.value("AseguradoraPol").toInt(), 0);
    EXPECT_EQ(sent.value("NombreTerc").toString(), QString());
}

TEST_F(DetailTest, TheImprovementsListShowsOneAssetsImprovements)
{
    reply(QStringLiteral("TActivoFijo.getModificaciones"),
          Reply().table("result", kMejoraCols, {{5, 3, dia(2025, 6, 1), 800000.0, "FC-9", "MEMORIA", 0}}));
    auto* list = dynamic_cast<CatalogListForm*>(
        open(QStringLiteral("TfrmFixedAssetsModV"), {"ActivoId=5", "CodigoAct=AF-005", "NombreAct=PORTATIL"}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), QStringLiteral("Modificaciones"));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getModificaciones")), QStringList{"ActivoId=5"});
    EXPECT_EQ(list->tbDatos()->RecordCount(), 1);
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("AF-005"));
    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Modificaciones_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
    onModal(QStringLiteral("TfrmFixedAssetsModE"), [](TfrmBase&) {});
    reply(QStringLiteral("TActivoFijo.getModificacion"), Reply().table("result", kMejoraCols, {}));
    focusCell(list->tvDatos, 0);
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsModE")), (QStringList{"Operacion=1", "ActivoId=5", "MejoraId=3"}));
}

// Without "MOD" the improvements list only shows: New, Edit and Delete are off, and a
// double click or the keys open no editor.
TEST_F(DetailTest, WithoutModTheImprovementsListOpensNoEditor)
{
    permisos(QStringLiteral("RUN=S"));
    reply(QStringLiteral("TActivoFijo.getModificaciones"),
        Reply().table("result", kMejoraCols, {{5, 3, dia(2025, 6, 1), 800000.0, "FC-9", "MEMORIA", 0}}));
    auto* list = dynamic_cast<CatalogListForm*>(
        open(QStringLiteral("TfrmFixedAssetsModV"), {"ActivoId=5", "CodigoAct=AF-005", "NombreAct=PORTATIL"}));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("FIXEDASSETS.BPL")));
    focusCell(list->tvDatos, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    bool opened = false;
    onModal(QStringLiteral("TfrmFixedAssetsModE"), [&](TfrmBase&) { opened = true; });
    if (list->tvDatos->OnDblClick)
        list->tvDatos->OnDblClick();
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        run(list, QLatin1String(a));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.getModificacion")).isEmpty());
}

// An asset whose detail came without improvements or maintenance jobs takes its first
// one saved as its page's list (with the mark of its files); a save answered without
// its row shows nothing and no error.
TEST_F(DetailTest, APageLoadedWithoutRowsTakesItsFirstSavedRow)
{
    reply(QStringLiteral("TActivoFijo.getDetallesActivoPol"),
          Reply().table("result", kPolizaCols, {poliza(1, "POL-1")}).member("Activo", activoCon(QStringLiteral("AC"))));
    reply(QStringLiteral("TActivoFijo.getModificacion"), Reply().table("result", kMejoraCols, {}));
    reply(QStringLiteral("TActivoFijo.getMantenimiento"), Reply().table("result", kMantntoCols, {}));
    const struct {
        const char* suffix;
        int page;
        const char* editor;
        const char* rows;
        const char* key;
        const char* save;
        QByteArray saved;
        QList<std::pair<QString, QVariant>> fill;
    } cases[] = {
        {"Mod", 1, "TfrmFixedAssetsModE", "tbModifca", "MejoraId", "TActivoFijo.ActualizarModificacion",
         Reply().table("result", kMejoraCols, {{5, 9, dia(2026, 3, 2), 50000.0, "FC-1", "MEMORIA", 31}}),
         {{"ValorMod", 50000.0}, {"Soporte", "FC-1"}}},
        {"Mnt", 2, "TfrmFixedAssetsManE", "tbMantnto", "MantntoId", "TActivoFijo.ActualizarMantenimiento",
         Reply().table("result", kMantntoCols, {{5, 9, dia(2026, 3, 2), 90, "900", "TECNICOS SAS", dia(2026, 9, 1), "", 31}}),
         {{"NumeroNit", "900"}, {"TerceroId", 90}, {"FechaSig", dia(2026, 9, 1)}}},
    };
    TfrmBase* f = abrir();
    ASSERT_NE(f, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        pagina(f, c.page);
        const auto guardar = [&] {
            onModal(QLatin1String(c.editor), [&](TfrmBase& e) {
                TClientDataSet* rec = dynamic_cast<CatalogEditorForm&>(e).tbRegistro();
                rec->Edit();
                for (const auto& [campo, valor] : c.fill)
                    rec->FieldByName(campo)->SetValue(valor);
                rec->Post();
                fd::clickButton(&e, QStringLiteral("btAceptar"));
            });
            return shownBy(f, QStringLiteral("acNuevo") + QLatin1String(c.suffix));
        };
        reply(QLatin1String(c.save), Reply().value("ok", 1));
        EXPECT_EQ(guardar().join(QLatin1Char('\n')), QString());
        EXPECT_FALSE(filas(f, c.rows)->Active());
        reply(QLatin1String(c.save), c.saved);
        EXPECT_EQ(guardar().join(QLatin1Char('\n')), QString());
        TClientDataSet* rows = filas(f, c.rows);
        ASSERT_TRUE(rows->Active());
        ASSERT_EQ(rows->RecordCount(), 1);
        EXPECT_EQ(rows->FieldByName(QLatin1String(c.key))->AsInteger(), 9);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
        EXPECT_EQ(find<GridView>(f, QStringLiteral("tv") + QLatin1String(c.suffix))->recordCount(), 1);
    }
}

} // namespace
} // namespace fatest
