// The electronic-invoicing software entries: the list and its rights, the editor's
// alert days and test set, and the certificate that goes up with the save only when
// one was chosen.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/widgets/Editors.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace inv {
namespace {

const QStringList kFECols{"SoftFENom", "SoftwareId", "SoftFEPin", "SoftFEPass", "AmbienteFE:S1", "setPruebaId", "CertName",
                          "CertPass", "DiasAlerta:I"};

QVariantList entry(const char* name, const char* env, const char* set = "", int dias = 30)
{
    return {name, "ID-1", "123", "pw", env, set, "", "cpw", dias};
}

class ElectronicInvoicing : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply("TInventar.getParametroFE", Reply().table("result", kFECols, {}));
        reply("TInventar.ActualizarParametroFE", Reply().table("result", kFECols, {entry("FEPROPIO", "V")}));
    }

    CatalogEditorForm* editor(const QStringList& lines) { return catalog->openEditor(QStringLiteral("TfrmInventorySettingsFacE"), lines); }

    QString press(CatalogEditorForm& form)
    {
        const qsizetype before = messages.texts().size();
        fd::clickButton(&form, QStringLiteral("btAceptar"));
        const QStringList all = messages.texts();
        return all.size() > before ? all.back() : QString();
    }

    static bool testSetShown(CatalogEditorForm& ed) { return !ed.control("dbsetPruebaId")->isHidden(); }
};

TEST_F(ElectronicInvoicing, TheListShowsEnvironmentTextsAndWithoutTheRightOnlyEdits)
{
    reply("TInventar.getParametrosFE",
          Reply().table("result", kFECols, {entry("FEB", "H"), entry("FEA", "W", "SET-1"), entry("FEC", "X")}));
    // Rights are kept a minute per program: each opening comes later than that.
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    ScopedClock scoped(clock);
    QStringList asked;
    CatalogListForm* list = openWithRights(clock, "4.1", "RUN=S,FAC=N,MOD=S", QStringLiteral("TfrmInventorySettingsFacV"), {}, asked);
    ASSERT_TRUE(list);
    EXPECT_TRUE(asked.contains(QStringLiteral("INVENTORYSETTINGSFAC")));
    EXPECT_EQ(list->Caption(), QStringLiteral("Facturación Electronica"));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Nombre", "Identificador", "Tipo de Ambiente"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "SoftFENom"), (QStringList{"FEA", "FEB", "FEC"}));
    EXPECT_TRUE(catalog->enabled(*list, "acNuevo"));
    catalog->close(list);

    CatalogListForm* bare = openWithRights(clock, "3.0", "RUN=S,FAC=N,MOD=S", QStringLiteral("TfrmInventorySettingsFacV"), {}, asked);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(asked.contains(QStringLiteral("INVENTORYSETTINGS.BPL")));
    EXPECT_FALSE(catalog->enabled(*bare, "acNuevo"));
    EXPECT_FALSE(catalog->enabled(*bare, "acEliminar"));
    EXPECT_TRUE(catalog->enabled(*bare, "acEditar"));
    reply("TInventar.getParametroFE", Reply().table("result", kFECols, {entry("FEA", "W", "SET-1")}));
    bool readOnly = false;
    catalog->onEditor("TfrmInventorySettingsFacE", [&](CatalogEditorForm& ed) {
        readOnly = !ed.btAceptar()->isEnabled() && !ed.tsCaptura()->isEnabled();
    });
    ASSERT_TRUE(catalog->run(*bare, "acEditar"));
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(params("TfrmInventorySettingsFacE"), (QStringList{"Operacion=1", "SoftFENom=FEA"}));
}

TEST_F(ElectronicInvoicing, ANewEntryIsAskedInOrderAndAlertsFifteenDaysAtLeast)
{
    struct Case {
        const char* dias;
        int saved;
    };
    for (const Case& c : {Case{"5", 15}, Case{"30", 30}}) {
        CatalogEditorForm* ed = editor({"Operacion=0", "SoftFENom="});
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->tbRegistro()->FieldByName("DiasAlerta")->AsInteger(), 15);
        EXPECT_FALSE(testSetShown(*ed));
        for (const char* name : {"dbSoftFEPin", "dbSoftFEPass", "dbCertPass"})
            EXPECT_EQ(qobject_cast<QLineEdit*>(ed->control(QLatin1String(name)))->echoMode(), QLineEdit::Password) << name;
        EXPECT_EQ(acceptAsFilled(*ed, {{"dbSoftFENom", "FEPROPIO"}, {"dbSoftFEPin", "123"}, {"dbSoftwareId", "ID-1"},
                                       {"dbDiasAlerta", c.dias}}),
                  (QStringList{"No se ha especificado el Nombre del Software registrado",
                               "No se ha especificado el Pin del Software registrado",
                               "No se ha especificado el Identificador del Software registrado", QString(), QString()}));
        EXPECT_EQ(savedRecord("TInventar.ActualizarParametroFE").value("DiasAlerta").toInt(), c.saved) << c.dias;
        // No certificate given: neither the flag nor the stream goes.
        const StandInRequest sent = calls("TInventar.ActualizarParametroFE").last();
        EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "Operacion"}));
        EXPECT_TRUE(sent.uploads.isEmpty());
    }
}

TEST_F(ElectronicInvoicing, TheTestSetBelongsToTheEnablingEnvironmentOnly)
{
    reply("TInventar.getParametroFE", Reply().table("result", kFECols, {entry("FEA", "W", "SET-1")}));
    CatalogEditorForm* ed = editor({"Operacion=1", "SoftFENom=FEA"});
    ASSERT_TRUE(ed);
    EXPECT_TRUE(testSetShown(*ed));
    EXPECT_FALSE(ed->control("dbSoftFENom")->isEnabled());
    catalog->choose(*ed, "dbAmbienteFE", "V");
    EXPECT_FALSE(testSetShown(*ed));
    EXPECT_TRUE(ed->tbRegistro()->FieldByName("setPruebaId")->AsString().isEmpty());
    catalog->choose(*ed, "dbAmbienteFE", "W");
    EXPECT_TRUE(testSetShown(*ed));
    catalog->close(ed);

    // An environment the editor does not offer keeps the test set hidden and its value.
    reply("TInventar.getParametroFE", Reply().table("result", kFECols, {entry("FEB", "H", "SET-9")}));
    CatalogEditorForm* old = editor({"Operacion=1", "SoftFENom=FEB"});
    ASSERT_TRUE(old);
    EXPECT_FALSE(testSetShown(*old));
    EXPECT_EQ(old->tbRegistro()->FieldByName("setPruebaId")->AsString(), QStringLiteral("SET-9"));
    catalog->close(old);

    reply("TInventar.getParametroFE", Reply().table("result", kFECols, {entry("FEB", "H", "", 20)}));
    CatalogEditorForm* del = editor({"Operacion=2", "SoftFENom=FEB"});
    ASSERT_TRUE(del);
    EXPECT_EQ(del->Caption(), QStringLiteral("Eliminar Facturación Electronica?"));
    EXPECT_EQ(press(*del), QString());
    EXPECT_EQ(calls("TInventar.ActualizarParametroFE").last().param("Operacion"), QStringLiteral("2"));
}

TEST_F(ElectronicInvoicing, AChosenCertificateGoesUpWithTheSaveAndAMissingOneStopsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empresa.p12"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x30\x82\x01\x02-certificado", 16));
    }
    reply("TInventar.getParametroFE", Reply().table("result", kFECols, {entry("FEA", "V")}));
    StandInReply stored = StandInReply::object(Reply().table("result", kFECols, {entry("FEA", "V")}));
    stored.askUploads = QStringList{QStringLiteral("Certificado")};
    server.on(QStringLiteral("TInventar.ActualizarParametroFE"), stored);

    CatalogEditorForm* ed = editor({"Operacion=1", "SoftFENom=FEA"});
    ASSERT_TRUE(ed);
    messages.answerFile(path);
    ed->findChild<QAction*>(QStringLiteral("btCertificado"))->trigger();
    EXPECT_EQ(ed->tbRegistro()->FieldByName("CertName")->AsString(), path);
    EXPECT_EQ(press(*ed), QString());
    const StandInRequest sent = calls("TInventar.ActualizarParametroFE").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "Operacion", "ActualizaCert"}));
    EXPECT_EQ(sent.param("ActualizaCert"), QStringLiteral("S"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Certificado"));
    EXPECT_EQ(sent.uploads.first().second.size(), 16);
    EXPECT_EQ(results("TfrmInventorySettingsFacE").value(1), QStringLiteral("Operacion=1"));

    // A certificate typed that cannot be read: nothing is sent and the editor stays.
    CatalogEditorForm* typedIn = editor({"Operacion=1", "SoftFENom=FEA"});
    ASSERT_TRUE(typedIn);
    const qsizetype before = calls("TInventar.ActualizarParametroFE").size();
    catalog->type(*typedIn, "dbCertName", dir.filePath(QStringLiteral("falta.p12")));
    EXPECT_FALSE(press(*typedIn).isEmpty());
    EXPECT_EQ(calls("TInventar.ActualizarParametroFE").size(), before);
    EXPECT_TRUE(typedIn->isVisible());
}

} // namespace
} // namespace inv
