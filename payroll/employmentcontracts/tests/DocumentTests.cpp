// The hiring documents of a contract: changes only while the contract is being hired,
// the attach withheld without the right to change, a document's file opened from its
// clip, a file sent with the contract's and the document's keys, and the editor's
// defaults and delivered box.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "platform/rtl/MessageService.h"

#include <QFile>
#include <QLabel>

namespace emptest {
namespace {

const QStringList kCabDoc{"ContratoId:I", "ContratoNro:S20", "NumeroNit:S20", "NombreTerc", "CodigoCar:S10", "NombreCar",
                          "Estado:S2", "FechaIngreso:D", "FechaFinal:D"};
const QStringList kDocCols{"ContDocId:I", "ContratoId:I", "NombreDoc", "Requerido:S1", "Entregado:S1", "Descripcion",
                           "AnexosId:I"};

class DocumentTest : public EmploymentFixture {
protected:
    CatalogListForm* openDocu(const char* estado = "CA")
    {
        reply(QStringLiteral("TNomina.getDocVinculacion"),
              Reply()
                  .table("result", kCabDoc,
                         {{16, "CT-16", "1016", "EMPLEADO 16", "407", "AUXILIAR", estado,
                           QDateTime(QDate(2026, 3, 1), QTime()), QVariant()}})
                  .table("Documentos", kDocCols,
                         {{1, 16, "CEDULA", "S", "S", "COPIA", 44}, {2, 16, "RUT", "S", "N", "", 0}}));
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmEmploymentContractsDocu"), {"ContratoId=16"}));
    }
};

TEST_F(DocumentTest, ChangesAndAttachingOnlyWhileTheContractIsBeingHired)
{
    const struct {
        const char* estado;
        const char* palabras;
        bool cambia;
    } casos[] = {{"CA", "VINCULACION", true}, {"AC", "ABIERTO", false}, {"CE", "CERRADO", false}, {"AN", "ANULADO", false}};
    for (const auto& c : casos) {
        CatalogListForm* list = openDocu(c.estado);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->headerValue(0)->text(), QLatin1String(c.palabras));
        focusCell(list->tvDatos, 0);
        list->updateActions();
        for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acAdjuntar"})
            EXPECT_EQ(enabled(list, QLatin1String(a)), c.cambia) << c.estado << " " << a;
        EXPECT_TRUE(enabled(list, QStringLiteral("acExcel"))) << c.estado;
        list->Close(mrCancel);
    }
    CatalogListForm* list = openDocu();
    EXPECT_EQ(list->headerValue(5)->text(), QStringLiteral("01/03/2026"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDocVinculacion")), QStringList{"ContratoId=16"});
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"ContDocId", "IndAnexo"}), (QStringList{"1|1", "2|0"}));
}

TEST_F(DocumentTest, WithoutTheRightOnlyAttachingIsWithheld)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openDocu();
    focusCell(list->tvDatos, 0);
    list->updateActions();
    EXPECT_FALSE(enabled(list, QStringLiteral("acAdjuntar")));
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_TRUE(enabled(list, QLatin1String(a))) << a;
}

TEST_F(DocumentTest, TheClipOpensTheFirstFileAndAnUploadMarksTheRow)
{
    StandInReply archivo = StandInReply::object(R"({"files":1,"Nombre":"C:\\scan\\cedula.pdf"})");
    archivo.files[QStringLiteral("Archivo")] = "%PDF-cedula";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), archivo);
    CatalogListForm* list = openDocu("AC");
    dblClickCell(list->tvDatos, 1, QStringLiteral("tvDatosAnexo"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivoAdjunto")).isEmpty());
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosNombreDoc"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivoAdjunto")).isEmpty());
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=44", "ItemId=1"}));
    QFile abierto(folder.path() + QStringLiteral("/Temp/cedula.pdf"));
    ASSERT_TRUE(abierto.open(QIODevice::ReadOnly));
    EXPECT_EQ(abierto.readAll(), QByteArray("%PDF-cedula"));

    list = openDocu();
    const QString path = folder.path() + QStringLiteral("/rut.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-rut");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", kDocCols, {{2, 16, "RUT", "S", "S", "", 45}}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteVinculacion"), upload);
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarSoporteVinculacion"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"ContratoId=16", "ContDocId=2", "NombreArch=rut.pdf"}));
    EXPECT_EQ(sent.first().uploads.value(0).second, QByteArray("%PDF-rut"));
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"ContDocId", "IndAnexo"}), (QStringList{"1|1", "2|1"}));
}

// An upload answered without the document's row leaves the row as the last load showed it,
// not as the upload before stored it.
TEST_F(DocumentTest, AnUploadAnsweredWithoutTheRowPutsBackNoneOfTheUploadBefore)
{
    CatalogListForm* list = openDocu();
    const QString path = folder.path() + QStringLiteral("/rut.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-rut");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", kDocCols, {{2, 16, "RUT", "S", "S", "", 45}}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteVinculacion"), upload);
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    ASSERT_EQ(moduletest::rowsOf(*list->tbDatos(), {"ContDocId", "IndAnexo"}), (QStringList{"1|1", "2|1"}));
    // The file was taken off elsewhere: the list loaded again shows the document without it.
    StringList none;
    list->doUpdateForm(none);
    ASSERT_EQ(moduletest::rowsOf(*list->tbDatos(), {"ContDocId", "IndAnexo"}), (QStringList{"1|1", "2|0"}));

    StandInReply sinFila = StandInReply::object(Reply().value("Total", 0));
    sinFila.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteVinculacion"), sinFila);
    focusCell(list->tvDatos, 1);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarSoporteVinculacion")).size(), 2);
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"ContDocId", "IndAnexo"}), (QStringList{"1|1", "2|0"}));
}

class DocumentEditorTest : public EmploymentFixture {
protected:
    CatalogEditorForm* openDocE(int op, int docId)
    {
        return dynamic_cast<CatalogEditorForm*>(
            open(QStringLiteral("TfrmEmploymentContractsDocE"),
                 {QStringLiteral("Operacion=%1").arg(op), "ContratoId=16", QStringLiteral("ContDocId=%1").arg(docId)}));
    }
};

TEST_F(DocumentEditorTest, ANewDocumentIsRequiredAndNotDeliveredAndAFileShowsTheDelivery)
{
    reply(QStringLiteral("TNomina.getDocVincCont"), Reply().table("result", kDocCols, {}));
    reply(QStringLiteral("TNomina.ActualizarDocuVincCont"), Reply().table("result", kDocCols, {{3, 16, "LIBRETA", "S", "N", "", 0}}));
    CatalogEditorForm* f = openDocE(0, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDocVincCont")), (QStringList{"ContratoId=16", "ContDocId=0"}));
    EXPECT_EQ(field(f->tbRegistro(), "Requerido"), QStringLiteral("S"));
    EXPECT_EQ(field(f->tbRegistro(), "Entregado"), QStringLiteral("N"));
    EXPECT_TRUE(f->control(QStringLiteral("dbEntregado"))->isEnabled());
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarDocuVincCont")).value(QStringLiteral("ContratoId")).toInt(), 16);
    EXPECT_TRUE(results(QStringLiteral("TfrmEmploymentContractsDocE")).value(0).startsWith(QStringLiteral("Documento")));

    reply(QStringLiteral("TNomina.getDocVincCont"), Reply().table("result", kDocCols, {{1, 16, "CEDULA", "S", "S", "", 44}}));
    f = openDocE(1, 1);
    EXPECT_FALSE(f->control(QStringLiteral("dbEntregado"))->isEnabled());
    EXPECT_TRUE(f->btAceptar()->isEnabled());
}

TEST_F(DocumentEditorTest, WithoutTheRightNothingIsSaved)
{
    permisos(QStringLiteral("RUN=S"));
    reply(QStringLiteral("TNomina.getDocVincCont"), Reply().table("result", kDocCols, {{2, 16, "RUT", "S", "N", "", 0}}));
    CatalogEditorForm* f = openDocE(1, 2);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
}

} // namespace
} // namespace emptest
