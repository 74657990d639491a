// The prefixes with their printers, the billing resolutions and the treasury templates
// of a document type: lists, editors, checks and what is sent.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"
#include "accounting/documenttypes/tests/EditorFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace dtprefix {
namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string s(const QString& q) { return q.toStdString(); }

const QStringList kPrefCols{"PrefijoId:I", "CodigoPre:S5", "NombrePre:S60", "NombreCom", "Direccion", "Telefono",
                            "CodigoProy:S20", "ProyectoId:I", "NombreProy", "NomEquipo", "NumSerial", "Ubicacion"};
const QStringList kImprCols{"PrefijoId:I", "GrupoId:I", "CodigoGrp:S10", "NombreGrp", "Impresora"};
const QStringList kReslCols{"TipoDocId:S4", "ResolucId:I", "ResolucNro:S40", "FechaRes:D", "Vencimiento:D", "TipoResol:S1",
                            "NumeroIni:I", "NumeroFin:I", "ClaveTec", "DiasAlerta:I", "CantAlerta:I"};
const QStringList kPlntCols{"TipoDocId:S4", "PlantillaId:I", "NombrePlnt:S60", "Descripcion:M", "IndAbono:S1"};
const QStringList kCtaCols{"TipoDocId:S4", "PlantillaId:I", "CuentaId:S20", "TipoRegId:S1", "NombreCuenta", "Titulo"};
const QStringList kHeadCols{"TipoDocId:S4", "NombreTDoc:S60"};

class PrefixCatalogueTest : public dttest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        reply(QStringLiteral("TContable.getPrefijos"),
              Reply().table("result", kPrefCols,
                            {{2, "02", "NORTE", "", "", "", "", 0, "", "", "", ""},
                             {5, "01", "PRINCIPAL", "DROGUERIA", "CALLE 10", "604", "", 0, "", "", "", ""}}));
        reply(QStringLiteral("TContable.getPrefijo"), Reply().table("result", kPrefCols, {}));
        reply(QStringLiteral("TContable.getTiposDocumento"),
              Reply().table("result", {"TipoDocId:S4", "NombreTDoc:S60", "Alcance:S2"}, {}));
    }
    CatalogListForm* list(const QString& cls, const QStringList& lines = {})
    {
        auto* l = catalog->openList(cls, lines);
        if (l)
            l->updateActions();
        return l;
    }
    static void focus(CatalogListForm* l, const QString& field, const QVariant& value)
    {
        ASSERT_TRUE(l->tbDatos()->Locate(field, value));
        ASSERT_TRUE(l->tvDatos->focusRecNo(l->tbDatos()->RecNo()));
        l->updateActions();
    }
    static QString campo(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }

};

TEST_F(PrefixCatalogueTest, ThePrefixesOpenTheirTypesAndPrintersInTheirTab)
{
    CatalogListForm* l = list(QStringLiteral("TfrmDocumentTypesPref"));
    ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(catalog->column(l->tbDatos(), QStringLiteral("CodigoPre")), (QStringList{"01", "02"}));
    focus(l, QStringLiteral("CodigoPre"), QStringLiteral("01"));
    // A double click opens the prefix's types, not the editor.
    l->tvDatos->OnDblClick();
    fd::processEvents();
    const auto* tipos = request(QStringLiteral("TfrmDocumentTypesView"));
    ASSERT_NE(tipos, nullptr);
    EXPECT_TRUE(tipos->sameForm);
    EXPECT_EQ(tipos->params, (QStringList{"PrefijoId=5", "CodigoPre=01"}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTiposDocumento")), QStringList{"PrefijoId=5"});
    EXPECT_EQ(request(QStringLiteral("TfrmDocumentTypesEPrf")), nullptr);
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acImpresoras")));
    EXPECT_EQ(request(QStringLiteral("TfrmDocumentTypesImpr"))->params, QStringList{"PrefijoId=5"});
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPrefijoImprs")), QStringList{"PrefijoId=5"});
    catalog->close(l);

    // An empty list still opens the types, of prefix 0.
    reply(QStringLiteral("TContable.getPrefijos"), Reply().table("result", kPrefCols, {}));
    l = list(QStringLiteral("TfrmDocumentTypesPref"));
    for (const char* action : {"acEditar", "acEliminar", "acImpresoras"})
        EXPECT_FALSE(catalog->enabled(*l, QLatin1String(action))) << action;
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acTiposDoc")));
    EXPECT_EQ(request(QStringLiteral("TfrmDocumentTypesView"))->params, (QStringList{"PrefijoId=0", "CodigoPre="}));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getTiposDocumento")), QStringList{"PrefijoId=0"});
}

TEST_F(PrefixCatalogueTest, ThePrefixPickListReturnsTheNumericId)
{
    bool finished = false;
    QStringList results;
    pickList(QStringLiteral("TfrmDocumentTypesPref"), {}, [&](TfrmBase& f) {
        auto* l = dynamic_cast<CatalogListForm*>(&f);
        focus(l, QStringLiteral("CodigoPre"), QStringLiteral("01"));
        fd::pressKey(l->tvDatos, Qt::Key_Tab);
    }, finished, results);
    EXPECT_EQ(results, QStringList{"result=5"});
}

TEST_F(PrefixCatalogueTest, WithoutModThePrefixesAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* l = list(QStringLiteral("TfrmDocumentTypesPref"));
    focus(l, QStringLiteral("CodigoPre"), QStringLiteral("01"));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acNuevo")));
    catalog->run(*l, QStringLiteral("acEliminar"));
    EXPECT_EQ(request(QStringLiteral("TfrmDocumentTypesEPrf")), nullptr);
}

TEST_F(PrefixCatalogueTest, ThePrefixEditorChecksItsCostCentreAndSaves)
{
    reply(QStringLiteral("TContable.ActualizarPrefijo"),
          Reply().table("result", kPrefCols, {{9, "09", "DOMICILIOS", "", "", "", "100.01", 4, "GERENCIA", "", "", ""}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmDocumentTypesEPrf"), {"Operacion=0", "PrefijoId=0"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPrefijo")), QStringList{"PrefijoId=0"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("100")),
              QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite movimientos"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
    reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", {"ProyectoId:I", "NombreProy"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("100.09")),
              QStringLiteral("El Código de Proyecto especificado no es válido"));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ProyectoId"))->AsInteger(), 0);
    reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{4, "GERENCIA"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoProy"), QStringLiteral("100.01")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getProyectoXCodigo")), QStringList{"CodigoProy=100.01"});
    EXPECT_EQ(campo(f, "ProyectoId"), QStringLiteral("4"));
    EXPECT_EQ(campo(f, "NombreProy"), QStringLiteral("GERENCIA"));

    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Prefijo de Documento"));
    catalog->type(*f, QStringLiteral("dbCodigoPre"), QStringLiteral("09"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Nombre del Prefijo de Documento"));
    catalog->type(*f, QStringLiteral("dbNombrePre"), QStringLiteral("domicilios"));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarPrefijo"));
    EXPECT_EQ(saved.value("NombrePre").toString(), QStringLiteral("DOMICILIOS"));
    EXPECT_EQ(saved.value("ProyectoId").toInt(), 4);
    EXPECT_TRUE(request(QStringLiteral("TfrmDocumentTypesEPrf"))->results.contains(QStringLiteral("Operacion=0")));
}

TEST_F(PrefixCatalogueTest, APrinterGoesToADetailGroupAndIsRequired)
{
    reply(QStringLiteral("TContable.getPrefijoImpr"), Reply().table("result", kImprCols, {}));
    reply(QStringLiteral("TContable.ActualizarPrefijoImp"), Reply().table("result", kImprCols, {{5, 13, "0103", "ASEO", "Cocina"}}));
    CatalogEditorForm* f =
        catalog->openEditor(QStringLiteral("TfrmDocumentTypesImpE"), {"Operacion=0", "PrefijoId=5", "GrupoId=0"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPrefijoImpr")), (QStringList{"PrefijoId=5", "GrupoId=0"}));
    EXPECT_EQ(catalog->items(*f, QStringLiteral("dbImpresora")), (QStringList{"Caja 1=Caja 1", "Cocina=Cocina"}));
    const QStringList grupoCols{"GrupoId:I", "NombreGrp", "NivelGrupo:S1"};
    const struct {
        QList<QVariantList> rows;
        const char* message;
    } cases[] = {{{}, "El grupo de productos especificado no es un grupo válido"},
                 {{{1, "MEDICAMENTOS", "G"}},
                  "El grupo seleccionado no permite asociar productos. Confirme que el grupo de productos sea un grupo de detalle"},
                 {{{13, "ASEO", "D"}}, ""}};
    for (const auto& c : cases) {
        reply(QStringLiteral("TInventar.getGrupoProdXCod"), Reply().table("result", grupoCols, c.rows));
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoGrp"), QStringLiteral("0103")), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(campo(f, "GrupoId"), QStringLiteral("13"));
    // Emptied, the group keeps its id, and the save stops on it.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoGrp"), QString()), QString());
    EXPECT_EQ(campo(f, "GrupoId"), QStringLiteral("13"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Código del Grupo de Productos"));
    catalog->type(*f, QStringLiteral("dbCodigoGrp"), QStringLiteral("0103"));
    // No printer: nothing any print could use.
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado la Impresora"));
    EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarPrefijoImp")).isEmpty());
    catalog->choose(*f, QStringLiteral("dbImpresora"), QStringLiteral("Cocina"));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarPrefijoImp"));
    EXPECT_EQ(saved.value("PrefijoId").toInt(), 5);
    EXPECT_EQ(saved.value("GrupoId").toInt(), 13);
    EXPECT_EQ(saved.value("Impresora").toString(), QStringLiteral("Cocina"));
}

TEST_F(PrefixCatalogueTest, AResolutionNeedsItsNumberDateAndRangeAsTyped)
{
    reply(QStringLiteral("TContable.getResolucionesFact"),
          Reply().table("result", kReslCols, {}).table("TipoDoc", kHeadCols, {{"FV1", "FACTURA ELECTRONICA"}}));
    CatalogListForm* l = list(QStringLiteral("TfrmDocumentTypesResl"), {QStringLiteral("TipoDocId=FV1")});
    ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getResolucionesFact")), QStringList{"TipoDocId=FV1"});
    EXPECT_EQ(l->headerValue(0)->text(), QStringLiteral("FV1"));
    EXPECT_EQ(l->headerValue(1)->text(), QStringLiteral("FACTURA ELECTRONICA"));
    // The bar stays in the form, between the header and the grid.
    auto* layout = qobject_cast<QVBoxLayout*>(l->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_GT(layout->indexOf(l->tbMenu), layout->indexOf(l->pnHeader));
    EXPECT_LT(layout->indexOf(l->tbMenu), layout->indexOf(l->tvDatos));
    EXPECT_EQ(l->acEditar->text(), QStringLiteral("Modificar"));
    ASSERT_TRUE(catalog->run(*l, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmDocumentTypesResE")), (QStringList{"Operacion=0", "TipoDocId=FV1", "ResolucId=0"}));

    reply(QStringLiteral("TContable.getResolucionFact"), Reply().table("result", kReslCols, {}));
    reply(QStringLiteral("TContable.ActualizarResolucion"),
          Reply().table("result", kReslCols, {{"FV1", 3, "1876", QVariant(), QVariant(), "A", 0, 0, "", 0, 0}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmDocumentTypesResE"),
                                               {"Operacion=0", "TipoDocId=FV1", "ResolucId=0"});
    EXPECT_EQ(campo(f, "TipoResol"), QStringLiteral("A"));
    EXPECT_EQ(campo(f, "TipoDocId"), QStringLiteral("FV1"));
    EXPECT_TRUE(f->tbRegistro()->FieldByName(QStringLiteral("DiasAlerta"))->IsNull());
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Número de Resolución"));
    catalog->type(*f, QStringLiteral("dbResolucNro"), QStringLiteral("1876"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado la Fecha de la Resolución"));
    catalog->type(*f, QStringLiteral("dbFechaRes"), QDateTime(QDate(2026, 12, 1), QTime()));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el número de factura inicial de la Resolución"));
    catalog->type(*f, QStringLiteral("dbNumeroIni"), 0);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el número de factura Final de la Resolución"));
    // A range typed backwards is the server's to refuse.
    catalog->type(*f, QStringLiteral("dbNumeroIni"), 500);
    catalog->type(*f, QStringLiteral("dbNumeroFin"), 100);
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarResolucion"));
    EXPECT_EQ(saved.value("NumeroIni").toInt(), 500);
    EXPECT_EQ(saved.value("NumeroFin").toInt(), 100);
}

// The range's ends are invoice numbers: typed with decimals or below zero they are refused
// on Aceptar as typed, never rounded by the box's whole-number format into another number.
TEST_F(PrefixCatalogueTest, ARangeNumberTypedWithDecimalsOrBelowZeroIsRefusedAsTyped)
{
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"dbNumeroIni", "1000,7", "El número de factura inicial de la Resolución debe ser un número entero, cero o mayor"},
        {"dbNumeroFin", "2000.4", "El número de factura final de la Resolución debe ser un número entero, cero o mayor"},
        {"dbNumeroFin", "-5", "El número de factura final de la Resolución debe ser un número entero, cero o mayor"},
    };
    reply(QStringLiteral("TContable.getResolucionFact"), Reply().table("result", kReslCols, {}));
    const auto open = [this] {
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmDocumentTypesResE"),
                                                   {"Operacion=0", "TipoDocId=FV1", "ResolucId=0"});
        if (!f)
            return f;
        catalog->type(*f, QStringLiteral("dbResolucNro"), QStringLiteral("1876"));
        catalog->type(*f, QStringLiteral("dbFechaRes"), QDateTime(QDate(2026, 12, 1), QTime()));
        catalog->type(*f, QStringLiteral("dbNumeroIni"), 1000);
        catalog->type(*f, QStringLiteral("dbNumeroFin"), 2000);
        fd::show(f);
        return f;
    };
    for (const auto& c : cases) {
        CatalogEditorForm* f = open();
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        auto* line = qobject_cast<QLineEdit*>(f->requireControl(QLatin1String(c.box)));
        ASSERT_NE(line, nullptr) << c.box;
        fd::focus(line);
        line->selectAll();
        fd::typeText(line, QLatin1String(c.typed));
        // Leaving the box shows the number in the whole-number format; the value stays as typed.
        fd::focus(f->requireControl(QStringLiteral("dbClaveTec")));
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_TRUE(calls(QStringLiteral("TContable.ActualizarResolucion")).isEmpty()) << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), line) << c.typed;
        // The box shows the number kept as typed, not rounded (in the editing form, with a point).
        EXPECT_EQ(line->text(), QString::fromLatin1(c.typed).replace(QLatin1Char(','), QLatin1Char('.'))) << c.typed;
        catalog->close(f);
    }
    // Whole numbers, 0 included, are sent as typed.
    reply(QStringLiteral("TContable.ActualizarResolucion"),
          Reply().table("result", kReslCols, {{"FV1", 3, "1876", QVariant(), QVariant(), "A", 0, 2000, "", 0, 0}}));
    CatalogEditorForm* f = open();
    ASSERT_NE(f, nullptr);
    auto* line = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbNumeroIni")));
    fd::focus(line);
    line->selectAll();
    fd::typeText(line, QStringLiteral("0"));
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TContable.ActualizarResolucion"));
    EXPECT_EQ(saved.value("NumeroIni"), QVariant(0));
    EXPECT_EQ(saved.value("NumeroFin"), QVariant(2000));
}

TEST_F(PrefixCatalogueTest, WithoutModNoResolutionIsAddedOrDeleted)
{
    reply(QStringLiteral("TContable.getResolucionesFact"),
          Reply().table("result", kReslCols, {}).table("TipoDoc", kHeadCols, {{"FV1", "FACTURA ELECTRONICA"}}));
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* l = list(QStringLiteral("TfrmDocumentTypesResl"), {QStringLiteral("TipoDocId=FV1")});
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acNuevo")));
    EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acEliminar")));
}

// The resolutions' key, number and date, and every column of the templates, offer no
// filter; the two keys do not sort either.
TEST_F(PrefixCatalogueTest, ResolutionsAndTemplatesFilterAndSortOnlyWhereTheyShould)
{
    reply(QStringLiteral("TContable.getResolucionesFact"),
          Reply().table("result", kReslCols, {}).table("TipoDoc", kHeadCols, {{"FV1", "FACTURA ELECTRONICA"}}));
    reply(QStringLiteral("TContable.getPlantillasTipoDoc"),
          Reply().table("result", kPlntCols, {}).table("TipoDoc", kHeadCols, {{"RC1", "RECIBOS"}}));
    const struct {
        const char* cls;
        const char* line;
        const char* field;
        bool sorts, filters;
    } cases[] = {{"TfrmDocumentTypesResl", "TipoDocId=FV1", "ResolucId", false, false},
                 {"TfrmDocumentTypesResl", "TipoDocId=FV1", "ResolucNro", true, false},
                 {"TfrmDocumentTypesResl", "TipoDocId=FV1", "FechaRes", true, false},
                 {"TfrmDocumentTypesResl", "TipoDocId=FV1", "Vencimiento", true, true},
                 {"TfrmDocumentTypesCart", "TipoDocId=RC1", "PlantillaId", false, false},
                 {"TfrmDocumentTypesCart", "TipoDocId=RC1", "NombrePlnt", true, false},
                 {"TfrmDocumentTypesCart", "TipoDocId=RC1", "Descripcion", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.field);
        CatalogListForm* l = list(QLatin1String(c.cls), {QLatin1String(c.line)});
        ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
        GridColumn* col = l->tvDatos->columnByField(QLatin1String(c.field));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->Options.Sorting, c.sorts);
        EXPECT_EQ(col->Options.Filtering, c.filters);
        catalog->close(l);
    }
}

// Without "MOD" the printers and templates lists add and remove nothing, and each editor
// of the prefixes' family only shows its record.
TEST_F(PrefixCatalogueTest, WithoutModPrintersTemplatesAndTheirEditorsAreOnlyShown)
{
    reply(QStringLiteral("TContable.getPrefijoImprs"), Reply().table("result", kImprCols, {{5, 13, "0103", "ASEO", "Cocina"}}));
    reply(QStringLiteral("TContable.getPlantillasTipoDoc"),
          Reply().table("result", kPlntCols, {{"RC1", 1, "CARTERA", "", "N"}}).table("TipoDoc", kHeadCols, {{"RC1", "RECIBOS"}}));
    permisos(QStringLiteral("RUN=S"));
    const struct {
        const char* cls;
        const char* line;
        const char* editor;
        bool eliminarShown;
    } lists[] = {{"TfrmDocumentTypesImpr", "PrefijoId=5", "TfrmDocumentTypesImpE", true},
                 {"TfrmDocumentTypesCart", "TipoDocId=RC1", "TfrmDocumentTypesCarE", false}};
    for (const auto& c : lists) {
        SCOPED_TRACE(c.cls);
        CatalogListForm* l = list(QLatin1String(c.cls), {QLatin1String(c.line)});
        ASSERT_NE(l, nullptr) << s(messages.texts().join('\n'));
        focusCell(l->tvDatos, 0);
        l->updateActions();
        EXPECT_FALSE(catalog->enabled(*l, QStringLiteral("acNuevo")));
        EXPECT_EQ(catalog->enabled(*l, QStringLiteral("acEliminar")), c.eliminarShown);
        catalog->run(*l, QStringLiteral("acNuevo"));
        catalog->run(*l, QStringLiteral("acEliminar"));
        EXPECT_EQ(request(QLatin1String(c.editor)), nullptr);
    }

    reply(QStringLiteral("TContable.getPrefijo"),
          Reply().table("result", kPrefCols, {{5, "01", "PRINCIPAL", "", "", "", "", 0, "", "", "", ""}}));
    reply(QStringLiteral("TContable.getPrefijoImpr"), Reply().table("result", kImprCols, {{5, 13, "0103", "ASEO", "Cocina"}}));
    reply(QStringLiteral("TContable.getResolucionFact"),
          Reply().table("result", kReslCols, {{"FV1", 3, "1876", QVariant(), QVariant(), "A", 1, 100, "", 0, 0}}));
    reply(QStringLiteral("TContable.getPlantillaTipoDoc"),
          Reply().table("result", kPlntCols, {{"RC1", 1, "CARTERA", "", "N"}}).table("Detalle", kCtaCols, {}));
    const struct {
        const char* cls;
        QStringList lines;
    } editors[] = {{"TfrmDocumentTypesEPrf", {"Operacion=1", "PrefijoId=5"}},
                   {"TfrmDocumentTypesImpE", {"Operacion=1", "PrefijoId=5", "GrupoId=13"}},
                   {"TfrmDocumentTypesResE", {"Operacion=1", "TipoDocId=FV1", "ResolucId=3"}},
                   {"TfrmDocumentTypesCarE", {"Operacion=1", "TipoDocId=RC1", "PlantillaId=1"}}};
    for (const auto& c : editors) {
        SCOPED_TRACE(c.cls);
        CatalogEditorForm* f = catalog->openEditor(QLatin1String(c.cls), c.lines);
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        EXPECT_FALSE(f->btAceptar()->isEnabled());
        EXPECT_FALSE(f->tsCaptura()->isEnabled());
        f->Close(mrCancel);
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("DOCUMENTTYPES.BPL"))) << s(programsAsked().join(' '));
}

class TemplateTest : public PrefixCatalogueTest {
protected:
    CatalogEditorForm* plantilla(int op, const QList<QVariantList>& cuentas)
    {
        reply(QStringLiteral("TContable.getPlantillaTipoDoc"),
              Reply()
                  .table("result", kPlntCols, op == 0 ? QList<QVariantList>{} : QList<QVariantList>{{"RC1", 1, "CARTERA", "", "N"}})
                  .table("Detalle", kCtaCols, cuentas));
        return catalog->openEditor(QStringLiteral("TfrmDocumentTypesCarE"),
                                   {QStringLiteral("Operacion=%1").arg(op), "TipoDocId=RC1", "PlantillaId=1"});
    }
    static QStringList cuentas(CatalogEditorForm* f, const char* tipo)
    {
        QStringList out;
        // Each page keeps its accounts in a dataset of its own.
        const QString name = *tipo == 'C' ? QStringLiteral("tbDetalleDocs")
                             : *tipo == 'A' ? QStringLiteral("tbDetalleAdic")
                                            : QStringLiteral("tbDetalleSald");
        auto* rows = f->findChild<TClientDataSet*>(name);
        if (!rows)
            return {QStringLiteral("(no dataset)")};
        for (rows->First(); !rows->Eof(); rows->Next())
            out << rows->FieldByName(QStringLiteral("CuentaId"))->AsString() + QLatin1Char('|') +
                       rows->FieldByName(QStringLiteral("NombreCuenta"))->AsString() + QLatin1Char('|') +
                       rows->FieldByName(QStringLiteral("Titulo"))->AsString();
        return out;
    }
    void agregar(CatalogEditorForm* f, const char* tipo, const QString& cuenta)
    {
        auto* box = dynamic_cast<LookupComboBox*>(f->control(QStringLiteral("edCuenta") + QLatin1String(tipo)));
        box->setText(cuenta);
        box->setEditModified(true);
        fd::click(find<QPushButton>(f, QStringLiteral("btAgregar") + QLatin1String(tipo)));
        fd::processEvents();
    }
};

TEST_F(TemplateTest, TheAccountsAreSplitByPageAndAddedOncePerPage)
{
    reply(QStringLiteral("TContable.getCuentaContable"),
          Reply().table("result", {"CuentaId:S20", "NombreCuenta"}, {{"110505.01", "CAJA GENERAL"}}));
    CatalogEditorForm* f = plantilla(1, {{"RC1", 1, "130505.01", "C", "CLIENTES", "Clientes"},
                                             {"RC1", 1, "999999.01", "X", "OTRA", "Otra"},
                                             {"RC1", 1, "421005.01", "A", "INTERESES", "Intereses"}});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getPlantillaTipoDoc")), (QStringList{"TipoDocId=RC1", "PlantillaId=1"}));
    EXPECT_EQ(cuentas(f, "C"), QStringList{"130505.01|CLIENTES|Clientes"});
    EXPECT_EQ(cuentas(f, "A"), QStringList{"421005.01|INTERESES|Intereses"});
    EXPECT_TRUE(cuentas(f, "S").isEmpty());

    // A code typed and not left is checked before it is added: the row takes its own name.
    agregar(f, "S", QStringLiteral("110505.01"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaContable")), QStringList{"CuentaId=110505.01"});
    EXPECT_EQ(cuentas(f, "S"), QStringList{"110505.01|CAJA GENERAL|CAJA GENERAL"});
    EXPECT_EQ(qobject_cast<QLabel*>(f->control(QStringLiteral("lbNombreCtaS")))->text(), QString());
    agregar(f, "S", QStringLiteral("110505.01"));
    EXPECT_EQ(cuentas(f, "S").size(), 1);
    agregar(f, "A", QStringLiteral("110505.01"));
    EXPECT_EQ(cuentas(f, "A").size(), 2);
    // A group account never reaches the server nor the page.
    const int before = int(calls(QStringLiteral("TContable.getCuentaContable")).size());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaC"), QStringLiteral("1305")),
              QStringLiteral("Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"));
    EXPECT_EQ(int(calls(QStringLiteral("TContable.getCuentaContable")).size()), before);

    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaC"), QString()), QString());
    // The rows go back in page order; the one of a type no page shows goes back as read,
    // so saving the template does not take it from the server.
    reply(QStringLiteral("TContable.ActualizarPlantillaCart"), Reply().table("result", kPlntCols, {{"RC1", 1, "CARTERA", "", "S"}}));
    catalog->type(*f, QStringLiteral("dbIndAbono"), QStringLiteral("S"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames(QStringLiteral("TContable.ActualizarPlantillaCart")), (QStringList{"Registro", "Cuentas", "Operacion"}));
    EXPECT_EQ(savedRecord(QStringLiteral("TContable.ActualizarPlantillaCart")).value("IndAbono").toString(), QStringLiteral("S"));
    const auto sent = fd::tableRows(calls(QStringLiteral("TContable.ActualizarPlantillaCart")).last().param(QStringLiteral("Cuentas")));
    QStringList order;
    for (const QVariantMap& r : sent)
        order << r.value("TipoRegId").toString() + QLatin1Char(':') + r.value("CuentaId").toString();
    EXPECT_EQ(order, (QStringList{"C:130505.01", "A:421005.01", "A:110505.01", "S:110505.01", "X:999999.01"}));
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(sent.last().value("NombreCuenta").toString() + QLatin1Char('|') + sent.last().value("Titulo").toString(),
              QStringLiteral("OTRA|Otra"));
}

TEST_F(TemplateTest, ATemplateNeedsItsNameAndADeleteSendsTheRowsAsRead)
{
    reply(QStringLiteral("TContable.ActualizarPlantillaCart"), Reply().table("result", kPlntCols, {{"RC1", 4, "NUEVA", "", "N"}}));
    CatalogEditorForm* f = plantilla(0, {});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(campo(f, "IndAbono"), QStringLiteral("N"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado un nombre para la Plantilla"));
    catalog->type(*f, QStringLiteral("dbNombrePlnt"), QStringLiteral("NUEVA"));
    // A template with no accounts is allowed.
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_TRUE(fd::tableRows(calls(QStringLiteral("TContable.ActualizarPlantillaCart")).last().param(QStringLiteral("Cuentas"))).isEmpty());

    f = plantilla(2, {{"RC1", 1, "130505.01", "C", "CLIENTES", "Clientes"}});
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Plantilla para Tesorería?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.ActualizarPlantillaCart")).last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(fd::tableRows(calls(QStringLiteral("TContable.ActualizarPlantillaCart")).last().param(QStringLiteral("Cuentas"))).size(), 1);
}

} // namespace
} // namespace dtprefix
