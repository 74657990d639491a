// "Archivo Adjunto" as every module's attachment list opens it: by class name from
// "SUPPORTREQUESTS.BPL" with the row's ArchivoId and ItemId, the saved row handed back
// as "Archivo" with "Operacion=1" and copied into the opener's row by field name.
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QComboBox>
#include <QLineEdit>

namespace srtest {
namespace {

const QStringList kArchivoCols{"ArchivoId:I", "ItemId:I", "NombreArc:S120", "Descripcion:S250",
                               "ClasificaId:S30", "NombreUsr", "Tamano:I"};

QByteArray archivo(const QList<QVariantList>& clasifica, const QVariantList& row)
{
    return Reply().table("result", kArchivoCols, {row}).table("Clasifica", {"ClasificaId:I", "NombreParm"}, clasifica);
}

const QVariantList kFila{12, 3, "escaneo001.pdf", "", "", "ANA PEREZ", 2048};

class AttachedFileDialog : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        // The opener's attachment list: the server's field names, in an order of its own.
        tbArchivo = new TClientDataSet(QStringLiteral("tbArchivo"), opener);
        tbArchivo->FieldDefs().Add(QStringLiteral("NombreArc"), ftString, 120);
        tbArchivo->FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
        tbArchivo->FieldDefs().Add(QStringLiteral("ArchivoId"), ftInteger);
        tbArchivo->FieldDefs().Add(QStringLiteral("ClasificaId"), ftString, 30);
        tbArchivo->FieldDefs().Add(QStringLiteral("Descripcion"), ftString, 250);
        tbArchivo->FieldDefs().Add(QStringLiteral("Icono"), ftInteger);
        tbArchivo->CreateDataSet();
        tbArchivo->AppendRecord({"otro.pdf", 1, 12, "", "", 4});
        tbArchivo->AppendRecord({"escaneo001.pdf", 3, 12, "", "", 7});
        reply(QStringLiteral("TConsole.getArchivo"),
              archivo({{4, "SOPORTE"}, {1, "AUTORIZACION"}, {9, "ORDEN MEDICA"}}, kFila));
        reply(QStringLiteral("TConsole.ActualizarArchivo"),
              Reply().table("result", kArchivoCols, {{12, 3, "factura-marzo.pdf", "Factura de marzo", "FACTURA", "ANA PEREZ", 2048}}));
    }

    // The dialog opened as the attachment lists open it; `drive` runs once it is shown.
    int openDialog(const QStringList& lines, std::function<void(CatalogEditorForm&)> drive)
    {
        onModal(QStringLiteral("TfrmSupportRequestsArch"), [drive](TfrmBase& form) {
            auto* editor = dynamic_cast<CatalogEditorForm*>(&form);
            ASSERT_NE(editor, nullptr);
            drive(*editor);
        });
        StringList params;
        for (const QString& l : lines)
            params.add(l);
        finished = false;
        return FormHelpers::showModalForm(*opener, QStringLiteral("SUPPORTREQUESTS.BPL"),
                                          QStringLiteral("TfrmSupportRequestsArch"), params, [this](StringList& r) {
                                              finished = true;
                                              TfrmBase::UpdateRecordEdit(tbArchivo, r, QStringLiteral("Archivo"), rcNone);
                                          });
    }
    static QStringList items(CatalogEditorForm& editor)
    {
        auto* box = qobject_cast<QComboBox*>(editor.control(QStringLiteral("dbClasificaId")));
        QStringList out;
        for (int i = 0; box && i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    TClientDataSet* tbArchivo = nullptr;
    bool finished = false;
};

TEST_F(AttachedFileDialog, RenamesClassifiesAndHandsTheSavedRowToTheOpener)
{
    const int result = openDialog({"ArchivoId=12", "ItemId=3"}, [this](CatalogEditorForm& editor) {
        EXPECT_EQ(editor.Caption(), "Archivo Adjunto");
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivo")), (QStringList{"ArchivoId=12", "ItemId=3"}));
        EXPECT_EQ(items(editor), (QStringList{"SOPORTE", "AUTORIZACION", "ORDEN MEDICA"}));
        // Typed as the user types: the classification shows and is stored in upper case.
        auto* box = qobject_cast<QComboBox*>(editor.control(QStringLiteral("dbClasificaId")));
        fd::focus(box);
        fd::typeText(box->lineEdit(), QStringLiteral("factura"));
        EXPECT_EQ(box->currentText(), "FACTURA");
        catalog->type(editor, QStringLiteral("dbDescripcion"), QStringLiteral("Factura de marzo"));
        // The name is typed last and Accept pressed without leaving its box.
        auto* name = qobject_cast<QLineEdit*>(editor.control(QStringLiteral("dbNombreArc")));
        fd::focus(name);
        name->selectAll();
        fd::typeText(name, QStringLiteral("factura-marzo.pdf"));
        EXPECT_EQ(catalog->accept(editor), QString());
    });
    EXPECT_EQ(result, mrOk);

    const QList<StandInRequest> saved = calls(QStringLiteral("TConsole.ActualizarArchivo"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(saved[0].param(QStringLiteral("Operacion")), "1");
    const QVariantMap sent = savedRecord(QStringLiteral("TConsole.ActualizarArchivo"));
    EXPECT_EQ(sent.value("NombreArc").toString(), "factura-marzo.pdf");
    EXPECT_EQ(sent.value("ClasificaId").toString(), "FACTURA");
    EXPECT_EQ(sent.value("Descripcion").toString(), "Factura de marzo");
    EXPECT_EQ(sent.value("Tamano").toInt(), 2048);   // fields not shown travel untouched

    const auto* req = request(QStringLiteral("TfrmSupportRequestsArch"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->results, (QStringList{"Archivo", "Operacion=1"}));
    EXPECT_EQ(req->resultObjects, QStringList{"Archivo"});
    ASSERT_TRUE(finished);
    // The opener's current row took the saved values by field name; the others kept theirs.
    EXPECT_EQ(tbArchivo->FieldByName("NombreArc")->AsString(), "factura-marzo.pdf");
    EXPECT_EQ(tbArchivo->FieldByName("ClasificaId")->AsString(), "FACTURA");
    EXPECT_EQ(tbArchivo->FieldByName("Icono")->AsInteger(), 7);
    tbArchivo->First();
    EXPECT_EQ(tbArchivo->FieldByName("NombreArc")->AsString(), "otro.pdf");
}

TEST_F(AttachedFileDialog, AnEmptyNameIsRefusedAndNothingIsSent)
{
    openDialog({"ArchivoId=12", "ItemId=3"}, [this](CatalogEditorForm& editor) {
        catalog->type(editor, QStringLiteral("dbNombreArc"), QString());
        EXPECT_EQ(catalog->accept(editor), "No se ha especificado el Nombre del Archivo");
        EXPECT_EQ(editor.focusWidget(), editor.control(QStringLiteral("dbNombreArc")));
        EXPECT_TRUE(editor.isVisible());
        fd::pressKey(editor.control(QStringLiteral("dbNombreArc")), Qt::Key_Escape);
    });
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarArchivo")).isEmpty());
    EXPECT_FALSE(finished);
    ASSERT_NE(request(QStringLiteral("TfrmSupportRequestsArch")), nullptr);
    EXPECT_TRUE(request(QStringLiteral("TfrmSupportRequestsArch"))->results.isEmpty());
}

TEST_F(AttachedFileDialog, OpenedWithoutLinesItAsksForZeroAndStillModifies)
{
    reply(QStringLiteral("TConsole.getArchivo"), archivo({}, {0, 0, "sin-nombre.txt", "", "", "", 0}));
    // Even an opener's "Operacion" line does not turn it into a new record.
    openDialog({"Operacion=0"}, [this](CatalogEditorForm& editor) {
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivo")), (QStringList{"ArchivoId=0", "ItemId=0"}));
        EXPECT_TRUE(items(editor).isEmpty());
        EXPECT_EQ(catalog->accept(editor), QString());
    });
    ASSERT_EQ(calls(QStringLiteral("TConsole.ActualizarArchivo")).size(), 1);
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarArchivo"))[0].param(QStringLiteral("Operacion")), "1");
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarArchivo")).value("NombreArc").toString(), "sin-nombre.txt");
    EXPECT_TRUE(finished);
}

TEST_F(AttachedFileDialog, ARefusedSaveKeepsTheInputAndCancelReturnsNothing)
{
    server.on(QStringLiteral("TConsole.ActualizarArchivo"), StandInReply::exception(QStringLiteral("Archivo bloqueado")));
    openDialog({"ArchivoId=12", "ItemId=3"}, [this](CatalogEditorForm& editor) {
        catalog->type(editor, QStringLiteral("dbNombreArc"), QStringLiteral("nuevo.pdf"));
        EXPECT_EQ(catalog->accept(editor), "Server Error: Archivo bloqueado");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(qobject_cast<QLineEdit*>(editor.control(QStringLiteral("dbNombreArc")))->text(), "nuevo.pdf");
        EXPECT_TRUE(request(QStringLiteral("TfrmSupportRequestsArch"))->results.isEmpty());
        editor.btCerrar()->click();
    });
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarArchivo")).size(), 1);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(request(QStringLiteral("TfrmSupportRequestsArch"))->results.isEmpty());
    EXPECT_EQ(tbArchivo->FieldByName("NombreArc")->AsString(), "escaneo001.pdf");
}

} // namespace
} // namespace srtest
