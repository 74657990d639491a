// Contract types and their documents: the types list opens a type's documents as a
// further tab under the rights' program, the documents list shows its type and asks the
// right after loading, and the document editor builds, saves and hands back a document.
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace pstest {
namespace {

QByteArray documentos(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kTipoContCols, {{3, "TERMINO FIJO"}})
        .table("Documentos", kDocumentoCols, rows);
}

class ContractTypes : public PayrollSettingsFixture {
protected:
    void SetUp() override
    {
        PayrollSettingsFixture::SetUp();
        reply("TNomina.getDocumentosXTipoCnt",
              documentos({{3, 1, "CED", "CEDULA", "S", ""}, {3, 2, "HV", "HOJA DE VIDA", "N", "Con soportes"}}));
        reply("TNomina.getDocumentoXTipoCnt", Reply().table("result", kDocumentoCols, {}));
    }
    CatalogListForm* documentsOf(int tipo)
    {
        return openList("TfrmPayrollSettingsTCnD", {QStringLiteral("TipoContId=%1").arg(tipo)});
    }
};

TEST_F(ContractTypes, DocumentsOpenAsATabUnderTheRightsProgramFromTheButtonOrADoubleClick)
{
    const struct {
        const char* version;
        const char* library;
    } cases[] = {{"3.0", "PAYROLLSETTINGS.BPL"}, {"4.0", "PAYROLLSETTINGSTCN"}};
    permisos("RUN=S,MOD=S,TCN=S");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        version(QString::fromLatin1(c.version));
        CatalogListForm* list = openList("TfrmPayrollSettingsTCnt");
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QStringLiteral("Tipos de Contratos"));
        EXPECT_EQ(catalog->column(list->tbDatos(), "TipoContId"), (QStringList{"3", "4"}));
        focusRow(list, 0);
        const int opened = shell->requests().size();
        ASSERT_TRUE(catalog->run(*list, "acDocumentos"));
        fd::processEvents();
        const auto* docs = request("TfrmPayrollSettingsTCnD");
        ASSERT_TRUE(docs);
        EXPECT_EQ(docs->library, QString::fromLatin1(c.library));
        EXPECT_EQ(docs->params, QStringList{"TipoContId=3"});
        EXPECT_EQ(docs->kind, fd::TestShell::Request::Opened);

        focusRow(list, 1);
        list->tvDatos->OnDblClick();
        fd::processEvents();
        EXPECT_EQ(shell->requests().size(), opened + 2);
        EXPECT_EQ(request("TfrmPayrollSettingsTCnD")->params, QStringList{"TipoContId=4"});
        catalog->close(list);
    }
}

TEST_F(ContractTypes, AnOldServerWithoutTheOptionCannotOpenDocuments)
{
    version("3.0");
    permisos("RUN=S,MOD=S");
    CatalogListForm* list = openList("TfrmPayrollSettingsTCnt");
    ASSERT_TRUE(list);
    focusRow(list, 0);
    EXPECT_FALSE(catalog->enabled(*list, "acDocumentos"));
    list->tvDatos->OnDblClick();
    EXPECT_EQ(request("TfrmPayrollSettingsTCnD"), nullptr);

    // An open documents list offers only the export.
    CatalogListForm* docs = documentsOf(3);
    ASSERT_TRUE(docs);
    focusRow(docs, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(catalog->enabled(*docs, a)) << a;
    EXPECT_TRUE(catalog->enabled(*docs, "acExcel"));
}

TEST_F(ContractTypes, TheDocumentsListShowsItsTypeAndAsksTheRightAfterLoading)
{
    const int from = server.requestCount();
    CatalogListForm* docs = documentsOf(3);
    ASSERT_TRUE(docs);
    EXPECT_EQ(docs->Caption(), QStringLiteral("Documentos de Vinculación"));
    EXPECT_EQ(lastParams("TNomina.getDocumentosXTipoCnt"), QStringList{"TipoContId=3"});
    EXPECT_EQ(sentMethods(from), (QStringList{"TNomina.getDocumentosXTipoCnt", "TConsole.getPermisosPrg"}));
    EXPECT_EQ(docs->headerValue(0)->text(), QStringLiteral("TERMINO FIJO"));
    EXPECT_EQ(catalog->column(docs->tbDatos(), "NombreDoc"), (QStringList{"CEDULA", "HOJA DE VIDA"}));
    EXPECT_EQ(docs->tvDatos->cellText(0, docs->tvDatos->columnByField("Requerido")), QStringLiteral("SI"));
    focusRow(docs, 0);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acExcel"})
        EXPECT_TRUE(catalog->enabled(*docs, a)) << a;

    // A type without documents: only "Nuevo".
    reply("TNomina.getDocumentosXTipoCnt", documentos({}));
    CatalogListForm* empty = documentsOf(4);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(catalog->enabled(*empty, "acNuevo"));
    EXPECT_FALSE(catalog->enabled(*empty, "acEditar"));
    EXPECT_FALSE(catalog->enabled(*empty, "acEliminar"));
}

TEST_F(ContractTypes, ANewDocumentIsRequiredByDefaultAndTheSavedOneJoinsTheList)
{
    CatalogListForm* docs = documentsOf(3);
    ASSERT_TRUE(docs);
    focusRow(docs, 1);
    reply("TNomina.ActualizarDocuXTipoCnt",
          Reply().table("result", kDocumentoCols, {{3, 7, "RUT", "REGISTRO TRIBUTARIO", "S", ""}}));
    catalog->onEditor("TfrmPayrollSettingsTCnE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Documento de Vinculación"));
        EXPECT_EQ(ed.tbRegistro()->FieldByName("TipoContId")->AsInteger(), 3);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("Requerido")->AsString(), QStringLiteral("S"));
        // Nothing is required: the server decides on the code and the name.
        catalog->type(ed, "dbNombreDoc", "REGISTRO TRIBUTARIO");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*docs, "acNuevo"));
    EXPECT_EQ(request("TfrmPayrollSettingsTCnE")->library, QStringLiteral("PAYROLLSETTINGSTCN"));
    EXPECT_EQ(params("TfrmPayrollSettingsTCnE"), (QStringList{"Operacion=0", "DocumenId=2", "TipoContId=3"}));
    EXPECT_EQ(lastParams("TNomina.getDocumentoXTipoCnt"), (QStringList{"TipoContId=3", "DocumenId=2"}));
    EXPECT_EQ(lastParamNames("TNomina.ActualizarDocuXTipoCnt"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TNomina.ActualizarDocuXTipoCnt").value("NombreDoc").toString(),
              QStringLiteral("REGISTRO TRIBUTARIO"));
    EXPECT_EQ(catalog->column(docs->tbDatos(), "DocumenId"), (QStringList{"1", "2", "7"}));

    // Delete: the record read only, the row removed.
    reply("TNomina.getDocumentoXTipoCnt", Reply().table("result", kDocumentoCols, {{3, 1, "CED", "CEDULA", "S", ""}}));
    reply("TNomina.ActualizarDocuXTipoCnt", Reply().table("result", kDocumentoCols, {{3, 1, "CED", "CEDULA", "S", ""}}));
    focusRow(docs, 0);
    catalog->onEditor("TfrmPayrollSettingsTCnE", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Documento de Vinculación?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*docs, "acEliminar"));
    EXPECT_TRUE(lastParams("TNomina.ActualizarDocuXTipoCnt").contains("Operacion=2"));
    EXPECT_EQ(catalog->column(docs->tbDatos(), "DocumenId"), (QStringList{"2", "7"}));
}

} // namespace
} // namespace pstest
