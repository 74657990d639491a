// The contract list: its one call and the criteria it sends, the search dialog, the
// rights, the editor's lines, the attached document sent and opened again, the double
// click, and the forms of the focused contract.
#include "health/healthcontracts/tests/ContractsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/rtl/Clock.h"

#include <QFile>
#include <QLabel>

namespace contracts {
namespace {

class ListTest : public ContractsFixture {
protected:
    QList<QVariantMap> criteria(int call) const
    {
        const QList<StandInRequest> all = calls("THospital.getContratos");
        return call < all.size() ? fd::tableRows(all[call].param("Params")) : QList<QVariantMap>();
    }
    // The stand-in answers the load with the file's name and the file.
    void adjunto(const QString& name, const QByteArray& bytes)
    {
        StandInReply r = StandInReply::object(Reply().value("files", 1).value("Nombre", name));
        r.files[QStringLiteral("Archivo")] = bytes;
        server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    }
};

TEST_F(ListTest, TheFirstLoadSendsNoCriteriaAndASearchSendsOneRow)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos de Salud"));
    ASSERT_EQ(calls("THospital.getContratos").size(), 1);
    EXPECT_EQ(calls("THospital.getContratos").first().paramLines(),
              QStringList{R"(Params={"table":[["FechaIni",11,0],["FechaFin",11,0],["ContratoNro",1,20],)"
                          R"(["EntidadId",3,0],["Estado",1,2]],"data":[]})"});
    ASSERT_EQ(list->tbDatos()->RecordCount(), 2);
    // Derived on the client as the rows arrive.
    list->tbDatos()->SetRecNo(2);
    EXPECT_EQ(list->tbDatos()->FieldByName("IndAnexo")->AsInteger(), 1);
    list->tbDatos()->SetRecNo(1);
    EXPECT_EQ(list->tbDatos()->FieldByName("IndAnexo")->AsInteger(), 0);

    // Dates only: yesterday and today as the dialog proposes them.
    onModal("TfrmHealthContractsFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Contratos"));
        EXPECT_TRUE(fd::find<QLabel>(&f, "lbNombreFdo")->text().isEmpty());
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(results("TfrmHealthContractsFind"),
              (QStringList{"FECHAINI=09/05/2024", "FECHAFIN=10/05/2024", "ENTIDADID=0", "CONTRATONRO="}));
    ASSERT_EQ(calls("THospital.getContratos").size(), 2);
    const QList<QVariantMap> rows = criteria(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().value("ContratoNro").isNull());
    EXPECT_EQ(rows.first().value("EntidadId").toInt(), 0);
    EXPECT_FALSE(rows.first().value("FechaIni").isNull());
    EXPECT_TRUE(rows.first().value("Estado").isNull());

    // The dialog is kept with what was typed; an insurer and a number this time.
    reply("THospital.getEntidadXCodigo",
          Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{3, "SALUD TOTAL", "SU"}}));
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(f);
        fd::typeText(fd::find<QWidget>(f, "dbEntidadId"), "eps001");
        fd::typeText(fd::find<QWidget>(f, "dbContrato"), "c-2024");
        fd::clickButton(f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS001"});
    EXPECT_EQ(criteria(2).value(0).value("EntidadId").toInt(), 3);
    EXPECT_EQ(criteria(2).value(0).value("ContratoNro").toString(), QStringLiteral("C-2024"));
}

TEST_F(ListTest, AnUnknownInsurerKeepsTheSearchOpenAndSearchesNothing)
{
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmHealthContractsFind", [&](TfrmBase& f) {
        fd::typeText(fd::find<QWidget>(&f, "dbEntidadId"), "XX");
        fd::clickButton(&f, "btAceptar");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(messages.lastText(), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
        fd::clickButton(&f, "btCancelar");
    });
    run(list, "acBuscar");
    EXPECT_EQ(calls("THospital.getContratos").size(), 1);
}

TEST_F(ListTest, RightsWithholdTheirActions)
{
    clipboard.setText("C-1\tEPS001");
    struct Case {
        const char* permisos;
        QStringList enabled, disabled;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,MET=S",
         {"acNuevo", "acEditar", "acEliminar", "acMetas", "acPegar", "acImportar", "acAdjuntar", "acManual", "acValorMes"},
         {}},
        // Without MOD contracts are only looked at, one by one or in bulk.
        {"RUN=S,MET=S", {"acEditar", "acMetas", "acManual", "acValorMes"},
         {"acNuevo", "acEliminar", "acPegar", "acImportar", "acAdjuntar"}},
        {"RUN=S,MOD=S", {"acNuevo", "acEditar", "acEliminar"}, {"acMetas"}},
    };
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        permisos(QString::fromLatin1(c.permisos));
        clock.advanceSecs(120);   // the rights cached for the last list are asked again
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        focusCell(list->tvDatos, 0);
        for (const QString& name : c.enabled)
            EXPECT_TRUE(action(list, name)->isEnabled()) << c.permisos << " " << name.toStdString();
        for (const QString& name : c.disabled)
            EXPECT_FALSE(action(list, name)->isEnabled()) << c.permisos << " " << name.toStdString();
        list->Free();
    }
    // Nothing to paste: no paste.
    clipboard.clear();
    CatalogListForm* list = openList();
    EXPECT_FALSE(action(list, "acPegar")->isEnabled());
}

TEST_F(ListTest, TheEditorGetsTheFocusedContractAlsoForANewOne)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 1);
    onModal("TfrmHealthContractsCont", [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(params("TfrmHealthContractsCont"), (QStringList{"Operacion=0", "ContratoId=8"}));
    EXPECT_EQ(request("TfrmHealthContractsCont")->library, QStringLiteral("HealthContracts.BPL"));

    reply("THospital.getContratos", lista({}));
    StringList none;
    list->doUpdateForm(none);
    onModal("TfrmHealthContractsCont", [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(params("TfrmHealthContractsCont"), (QStringList{"Operacion=0", "ContratoId="}));
}

TEST_F(ListTest, AnEditedContractReplacesItsRowOnly)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    reply("THospital.ActualizarContrato", lista({filaContrato(7, "C-2024-7B")}));
    onModal("TfrmHealthContractsCont", [](TfrmBase& f) { fd::clickButton(&f, "btAceptar"); });
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_EQ(params("TfrmHealthContractsCont"), (QStringList{"Operacion=1", "ContratoId=7"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "ContratoNro"), (QStringList{"C-2024-7B", "C-2024-8"}));
    EXPECT_EQ(calls("THospital.getContratos").size(), 1);
}

TEST_F(ListTest, AnAttachedDocumentIsSentWholeAndReplacesTheRow)
{
    const QString path = folder.filePath("x.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 contrato");
    f.close();
    StandInReply stored = StandInReply::object(lista({filaContrato(7, "C-2024-7", 91)}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.ActualizarSoporteContrato"), stored);

    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    const QList<StandInRequest> sent = calls("THospital.ActualizarSoporteContrato");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"ContratoId=7", "NombreArch=x.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, QByteArray("%PDF-1.4 contrato"));
    list->tbDatos()->Locate("ContratoId", 7);
    EXPECT_EQ(list->tbDatos()->FieldByName("AnexosId")->AsInteger(), 91);
    EXPECT_EQ(list->tbDatos()->FieldByName("IndAnexo")->AsInteger(), 1);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);

    // Cancelling the file dialog sends nothing.
    messages.answerFile(QString());
    run(list, "acAdjuntar");
    EXPECT_EQ(calls("THospital.ActualizarSoporteContrato").size(), 1);
}

// A document attached to another contract and answered without its row leaves the list as
// it was, instead of writing back the row of the attachment before (the list reloaded since).
TEST_F(ListTest, AnAttachmentAnsweredWithoutItsRowWritesBackNoneOfTheOneBefore)
{
    const QString path = folder.filePath("x.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 contrato");
    f.close();
    StandInReply stored = StandInReply::object(lista({filaContrato(7, "C-2024-7", 91)}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.ActualizarSoporteContrato"), stored);
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    TClientDataSet* rows = list->tbDatos();
    ASSERT_TRUE(rows->Locate("ContratoId", 7));
    ASSERT_EQ(rows->FieldByName("AnexosId")->AsInteger(), 91);

    // Contract 7's document was taken off elsewhere; contract 8's is answered without its row.
    reply("THospital.getContratos", lista({filaContrato(7, "C-2024-7"), filaContrato(8, "C-2024-8", 55)}));
    StringList none;
    list->doUpdateForm(none);
    StandInReply bare = StandInReply::object(Reply().value("Total", 0));
    bare.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.ActualizarSoporteContrato"), bare);
    ASSERT_TRUE(rows->Locate("ContratoId", 8));
    focusCell(list->tvDatos, rows->displayRowForRecNo(rows->RecNo()));
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    ASSERT_EQ(calls("THospital.ActualizarSoporteContrato").size(), 2);
    EXPECT_EQ(calls("THospital.ActualizarSoporteContrato").last().paramLines().value(0), QStringLiteral("ContratoId=8"));
    ASSERT_TRUE(rows->Locate("ContratoId", 7));
    EXPECT_EQ(rows->FieldByName("AnexosId")->AsInteger(), 0);
    ASSERT_TRUE(rows->Locate("ContratoId", 8));
    EXPECT_EQ(rows->FieldByName("AnexosId")->AsInteger(), 55);
    EXPECT_EQ(rows->RecordCount(), 2);
}

TEST_F(ListTest, DoubleClickingTheAttachmentOpensItInsteadOfTheEditor)
{
    adjunto(QStringLiteral("..\\soportes\\contrato 8.pdf"), "%PDF");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);

    // A row without attachment: nothing at all.
    dblClickCell(list->tvDatos, 0, "tvDatosAnexo");
    EXPECT_TRUE(calls("TConsole.getArchivoAdjunto").isEmpty());
    EXPECT_EQ(request("TfrmHealthContractsCont"), nullptr);

    dblClickCell(list->tvDatos, 1, "tvDatosAnexo");
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=55", "ItemId=1"}));
    const QString written = GetTempDirectory() + QStringLiteral("contrato 8.pdf");
    EXPECT_EQ(desktop.opened, QStringList{written});
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF"));
    EXPECT_EQ(request("TfrmHealthContractsCont"), nullptr);

    // Any other column opens the editor on the row.
    onModal("TfrmHealthContractsCont", [](TfrmBase& f) { f.Close(mrCancel); });
    dblClickCell(list->tvDatos, 1, "tvDatosNombreFdo");
    EXPECT_EQ(params("TfrmHealthContractsCont"), (QStringList{"Operacion=1", "ContratoId=8"}));
}

TEST_F(ListTest, TheFocusedContractsFormsOpenOnTheSameTab)
{
    reply("THospital.getContratosSerProPyP", Reply().table("result", {"ProgPyPId:I"}, {}).table("Contrato", {"EntidadId:I"}, {}));
    reply("THospital.getVentasMensualesxCont",
          Reply().table("result", {"Periodoid:S6", "ValorTOT:C", "ValorEPS:C"}, {{"202403", 1500000.0, 1200000.0},
                                                                                  {"202312", 10.0, 0.0}}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 1);
    struct Case {
        const char* action;
        const char* form;
    };
    for (const Case& c : {Case{"acMetas", "TfrmHealthContractsServ"}, Case{"acValorMes", "TfrmHealthContractsValM"}}) {
        ASSERT_TRUE(run(list, c.action)) << c.action;
        const auto* r = request(c.form);
        ASSERT_TRUE(r) << c.form;
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(r->sameForm);
        EXPECT_EQ(r->library, QStringLiteral("HealthContracts.BPL"));
        EXPECT_EQ(r->params, QStringList{"ContratoId=8"});
    }
    // The monthly values: the year and month of each period, derived on the client.
    EXPECT_EQ(lastParams("THospital.getVentasMensualesxCont"), QStringList{"ContratoId=8"});
    auto* valores = dynamic_cast<CatalogListForm*>(request("TfrmHealthContractsValM")->form.data());
    ASSERT_TRUE(valores);
    EXPECT_EQ(valores->Caption(), QStringLiteral("Facturación Mensual"));
    EXPECT_EQ(catalog->column(valores->tbDatos(), "Year"), (QStringList{"2024", "2023"}));
    EXPECT_EQ(catalog->column(valores->tbDatos(), "Mes"), (QStringList{"03", "12"}));
}

} // namespace
} // namespace contracts
