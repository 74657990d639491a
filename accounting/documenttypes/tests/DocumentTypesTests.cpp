// The document types of a prefix: the prefix asked, the scope each row shows, the
// actions each scope allows, the rights, the check of resolutions and the pick list.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QMenu>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

constexpr const char* kLibrary = "DOCUMENTTYPES.BPL";

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kTipoCols{"TipoDocId:S4", "NombreTDoc:S60", "Consecutivo:I", "Alcance:S2", "NombreMon:S40", "TipoFactId:I"};

QList<QVariantList> tipos()
{
    return {{"RC1", "RECIBO DE CAJA", 120, "RC", "PESO COLOMBIANO", 0},
            {"FV1", "FACTURA ELECTRONICA", 5001, "FV", "PESO COLOMBIANO", 1},
            {"AP1", "ANTICIPOS", 3, "AP", "PESO COLOMBIANO", 0},
            {"DS1", "DOCUMENTO SOPORTE", 10, "FC", "PESO COLOMBIANO", 4},
            {"FC1", "COMPRAS", 77, "FC", "PESO COLOMBIANO", 1}};
}

class DocumentTypesTest : public moduletest::ModuleFixture {
protected:
    DocumentTypesTest() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        reply(QStringLiteral("TContable.getTiposDocumento"), Reply().table("result", kTipoCols, tipos()));
        opener = new TfrmBase();
        shell->adopt(opener);
    }
    void TearDown() override
    {
        delete opener;
        ModuleFixture::TearDown();
        picklists::reset();
    }

    // As the menu (or the prefix list) opens it: docked, with those lines.
    CatalogListForm* openList(const QStringList& lines = {})
    {
        StringList params(lines);
        auto* list = dynamic_cast<CatalogListForm*>(
            shell->openForm(library, QStringLiteral("TfrmDocumentTypesView"), false, &params, {}));
        if (list)
            list->updateActions();
        return list;
    }
    static bool enabled(CatalogListForm* list, const QString& action)
    {
        Action* a = list->acManager->find(action);
        a->update();
        return a->isEnabled();
    }
    static void focus(CatalogListForm* list, const QString& tipo)
    {
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("TipoDocId"), tipo)) << s(tipo);
        ASSERT_TRUE(list->tvDatos->focusRecNo(list->tbDatos()->RecNo()));
        list->updateActions();
    }
    static QStringList column(CatalogListForm* list, const QString& field)
    {
        QStringList out;
        TClientDataSet* ds = list->tbDatos();
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(field)->AsString();
        return out;
    }

    TfrmBase* opener = nullptr;
};

TEST_F(DocumentTypesTest, ThePrefixAskedAndTheCaption)
{
    const struct {
        QStringList lines;
        const char* prefijo;
        const char* caption;
    } cases[] = {
        {{}, "1", "Tipos de Documento"},
        {{"PrefijoId=x"}, "1", "Tipos de Documento"},
        {{"PrefijoId=7", "CodigoPre=P01", "ALCANCE='FV'"}, "7", "Tipos Documento Prefijo P01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.lines.join(',')));
        CatalogListForm* list = openList(c.lines);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getTiposDocumento")),
                  QStringList{QStringLiteral("PrefijoId=") + QLatin1String(c.prefijo)});
        EXPECT_EQ(list->Caption(), QString::fromLatin1(c.caption));
        // By name, whatever the server's order; no scope filter.
        EXPECT_EQ(column(list, "TipoDocId"), (QStringList{"AP1", "FC1", "DS1", "FV1", "RC1"}));
        catalog->close(list);
    }
    // The editor gets the prefix, and an empty code on an empty list.
    reply(QStringLiteral("TContable.getTiposDocumento"), Reply().table("result", kTipoCols, {}));
    CatalogListForm* list = openList({QStringLiteral("PrefijoId=7")});
    for (const char* action : {"acEditar", "acEliminar", "acResolucion", "acVerificar", "acPlantillas"})
        EXPECT_FALSE(enabled(list, QLatin1String(action))) << action;
    EXPECT_FALSE(list->detailAction(QStringLiteral("acPlantillas"))->isVisible());
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmDocumentTypesEdit")), (QStringList{"Operacion=0", "TipoDocId=", "PrefijoId=7"}));
}

TEST_F(DocumentTypesTest, EachScopeIsNamedAndAllowsItsActions)
{
    const struct {
        const char* tipo;
        const char* nombreAlc;
        bool plantillas, resolucion;
    } cases[] = {
        {"RC1", "Recibo de Caja", true, false},
        {"AP1", "", true, false},
        {"FV1", "Factura de Venta", false, true},
        {"DS1", "Factura de Compra", false, true},
        {"FC1", "Factura de Compra", false, false},
    };
    CatalogListForm* list = openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        focus(list, QLatin1String(c.tipo));
        GridView* tv = list->tvDatos;
        EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("NombreAlc"))),
                  QString::fromUtf8(c.nombreAlc));
        EXPECT_EQ(enabled(list, QStringLiteral("acPlantillas")), c.plantillas);
        EXPECT_EQ(list->detailAction(QStringLiteral("acPlantillas"))->isVisible(), c.plantillas);
        for (const char* action : {"acResolucion", "acResoluciones"})
            EXPECT_EQ(enabled(list, QLatin1String(action)), c.resolucion) << action;
    }
    // Both open in the list's tab for the focused type.
    focus(list, QStringLiteral("RC1"));
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acPlantillas")));
    focus(list, QStringLiteral("DS1"));
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acResolucion")));
    for (const auto& [cls, tipo] : {std::pair{"TfrmDocumentTypesCart", "RC1"}, std::pair{"TfrmDocumentTypesResl", "DS1"}}) {
        const auto* r = request(QLatin1String(cls));
        ASSERT_NE(r, nullptr) << cls;
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(r->sameForm);
        EXPECT_FALSE(r->hasFinish);
        EXPECT_EQ(r->params, QStringList{QStringLiteral("TipoDocId=") + QLatin1String(tipo)});
    }
}

TEST_F(DocumentTypesTest, TheResolutionCheckIsOfferedWithElectronicInvoicing)
{
    CatalogListForm* list = openList();
    EXPECT_FALSE(list->acManager->find(QStringLiteral("acVerificar"))->isVisible());
    catalog->close(list);

    StringListHolder modulos;
    modulos.list.add(QStringLiteral("13=FE"));
    dm->svrParams().addObject(QStringLiteral("Modulos"), &modulos);
    list = openList();
    Action* verificar = list->acManager->find(QStringLiteral("acVerificar"));
    EXPECT_TRUE(verificar->isVisible());
    EXPECT_TRUE(fd::find<QMenu>(list, QStringLiteral("mnResolucion"))->actions().contains(verificar));
    focus(list, QStringLiteral("FC1"));
    EXPECT_FALSE(enabled(list, QStringLiteral("acVerificar")));
    focus(list, QStringLiteral("FV1"));
    reply(QStringLiteral("TInventar.VerificarResolucionDIAN"), Reply().value("warning", "W"));
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acVerificar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.VerificarResolucionDIAN")), QStringList{"TipoDocId=FV1"});
    EXPECT_EQ(messages.texts(), QStringList{"Alerta: W"});
    catalog->close(list);
    dm->svrParams().clear();
}

TEST_F(DocumentTypesTest, WithoutModNewIsDisabledAndDeleteOpensNothing)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openList();
    focus(list, QStringLiteral("RC1"));
    EXPECT_FALSE(enabled(list, QStringLiteral("acNuevo")));
    EXPECT_TRUE(enabled(list, QStringLiteral("acEliminar")));
    EXPECT_TRUE(enabled(list, QStringLiteral("acEditar")));
    catalog->run(*list, QStringLiteral("acEliminar"));
    EXPECT_EQ(request(QStringLiteral("TfrmDocumentTypesEdit")), nullptr);
    // Editing still opens the editor (read-only there).
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmDocumentTypesEdit")), (QStringList{"Operacion=1", "TipoDocId=RC1", "PrefijoId=1"}));
}

TEST_F(DocumentTypesTest, ThePickListReturnsTheCodeAndARowComingBackIsNamedByItsScope)
{
    QStringList results;
    StringList lines{QStringLiteral("RETURN=SI")};
    TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmDocumentTypesView"), &lines,
                                           [&](QObject*, StringList& r) { results = r.toStringList(); });
    auto* list = dynamic_cast<CatalogListForm*>(form);
    ASSERT_NE(list, nullptr);
    // A type created from the pick list comes back named.
    focus(list, QStringLiteral("RC1"));
    reply(QStringLiteral("TContable.getTipoDocumentoMon"),
          Reply().table("result", {"TipoDocId:S4", "Alcance:S2", "NombreTDoc:S60", "Numeracion:S1", "PrefijoId:I"}, {}));
    reply(QStringLiteral("TContable.ActualizarTipoDoc"),
          Reply().table("result", kTipoCols, {{"CE1", "EGRESOS", 1, "CE", "PESO COLOMBIANO", 0}}));
    catalog->onEditor(QStringLiteral("TfrmDocumentTypesEdit"), [this](CatalogEditorForm& f) {
        catalog->type(f, QStringLiteral("dbTipoDocId"), QStringLiteral("CE1"));
        catalog->choose(f, QStringLiteral("dbAlcance"), QStringLiteral("CE"));
        catalog->type(f, QStringLiteral("dbNombreTDoc"), QStringLiteral("EGRESOS"));
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("TipoDocId"), QStringLiteral("CE1")));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreAlc"))->AsString(), QStringLiteral("Comprobante de Pago"));

    fd::whenModal([this, list](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        focus(list, QStringLiteral("FV1"));
        fd::pressKey(list->tvDatos, Qt::Key_Tab);
        if (list->isShownModally())
            list->Close(mrAbort);
    });
    EXPECT_EQ(form->showModal(), int(mrOk));
    EXPECT_EQ(results, QStringList{"result=FV1"});
}

} // namespace
