// The asset editor: how each operation opens, the look-ups of its codes, the warranty's
// end, the purchase taken from an invoice line, the pages of the kind of goods, the
// required values, and the save as the register merges it.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace fatest {
namespace {


const QStringList kTipoAdqCols{"TipoAdq:S2", "NombreTipAdq"};

class EditorTest : public FixedAssetsFixture {
protected:
    void SetUp() override
    {
        FixedAssetsFixture::SetUp();
        cargar(activo5());
    }
    void cargar(const QVariantMap& AActivo)
    {
        reply(QStringLiteral("TActivoFijo.getActivoFijo"),
              Reply()
                  .table("result", kActivoCols, {fd::rowOf(kActivoCols, AActivo)})
                  .table("TipoAdq", kTipoAdqCols, {{"CO", "COMPRA"}, {"DO", "DONACION"}}));
    }
    CatalogEditorForm* abrir(int AOperacion, int AActivoId = 5)
    {
        auto* f = dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmFixedAssetsEdit"),
                                                        {QStringLiteral("Operacion=%1").arg(AOperacion),
                                                         QStringLiteral("ActivoId=%1").arg(AActivoId)}));
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        return f;
    }
    static QString campo(CatalogEditorForm* f, const char* AField)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(AField))->AsString();
    }
    static void poner(CatalogEditorForm* f, const char* AField, const QVariant& AValue)
    {
        TClientDataSet* rec = f->tbRegistro();
        if (rec->State() == dsBrowse)
            rec->Edit();
        if (AValue.isValid())
            rec->FieldByName(QLatin1String(AField))->SetValue(AValue);
        else
            rec->FieldByName(QLatin1String(AField))->Clear();
        rec->Post();
    }
    // Types the text and leaves the box as the user does: checked and written, or refused
    // (its message).
    static QString dejar(CatalogEditorForm* f, const char* ABox, const QString& AText)
    {
        auto* w = f->control(QLatin1String(ABox));
        fd::focus(w);
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->clear();
        fd::typeText(w, AText);
        try {
            DataEditor::of(w)->postEditValue();
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    QStringList aceptar(CatalogEditorForm* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        QStringList shown;
        for (int i = before; i < int(messages.entries().size()); ++i)
            shown << messages.entries()[size_t(i)].text;
        return shown;
    }
};

TEST_F(EditorTest, ACopyIsSavedAsANewAssetWithoutItsCodesAndTheRegisterAppendsIt)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    QVariantMap guardado = activo5();
    guardado["ActivoId"] = 21;
    guardado["CodigoAct"] = "AF-021";
    reply(QStringLiteral("TActivoFijo.ActualizarActivoFijo"),
          Reply().table("result", kActivoCols, {fd::rowOf(kActivoCols, guardado)}));
    bool seen = false;
    onModal(QStringLiteral("TfrmFixedAssetsEdit"), [&](TfrmBase& form) {
        auto* f = dynamic_cast<CatalogEditorForm*>(&form);
        ASSERT_NE(f, nullptr);
        seen = true;
        EXPECT_EQ(f->Caption(), QStringLiteral("Copiar Activo Fijo como..."));
        EXPECT_EQ(campo(f, "CodigoAct"), QString());
        EXPECT_EQ(campo(f, "CodigoAlt"), QString());
        EXPECT_EQ(campo(f, "NombreAct"), QStringLiteral("PORTATIL GERENCIA"));
        poner(f, "CodigoAct", QStringLiteral("AF-021"));
        EXPECT_TRUE(aceptar(f).isEmpty()) << s(messages.texts().join('\n'));
    });
    focus(list, 11);
    // The register asks the copy of the focused asset; the stand-in answers asset 5.
    ASSERT_TRUE(run(list, QStringLiteral("acCopiar")));
    ASSERT_TRUE(seen);
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getActivoFijo")), QStringList{"ActivoId=11"});
    EXPECT_EQ(lastParamNames(QStringLiteral("TActivoFijo.ActualizarActivoFijo")),
              (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarActivoFijo")).last().param(QStringLiteral("Operacion")),
              QStringLiteral("0"));
    const QVariantMap sent = savedRecord(QStringLiteral("TActivoFijo.ActualizarActivoFijo"));
    EXPECT_EQ(sent.value("CodigoAct").toString(), QStringLiteral("AF-021"));
    EXPECT_EQ(sent.value("ActivoId").toInt(), 0);
    // Everything else of the source goes with it: the group and the balances.
    EXPECT_EQ(sent.value("GrupoActId").toInt(), 3);
    EXPECT_EQ(sent.value("VidaUtilNIF").toInt(), 48);
    EXPECT_DOUBLE_EQ(sent.value("DepAcumIni").toDouble(), 250000.0);
    EXPECT_EQ(sent.value("MesesDepIni").toInt(), 4);
    EXPECT_EQ(value(list, 21, QStringLiteral("CodigoAct")), QStringLiteral("AF-021"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);
    EXPECT_EQ(value(list, 11, QStringLiteral("CodigoAct")), QStringLiteral("AF-001"));
}

TEST_F(EditorTest, EachOperationOpensAsItShould)
{
    const struct {
        int op;
        QString caption;
        QString codigo;
        bool codigoOn, responsableOn, prxMntOn, dependenciaOn, paginaOn;
        QString permisos;
    } cases[] = {
        {0, "Activo Fijo", "", true, true, true, true, true, "RUN=S,MOD=S"},
        {1, "Activo Fijo", "AF-005", false, false, false, false, true, "RUN=S,MOD=S"},
        {2, "Eliminar Activo Fijo?", "AF-005", true, true, true, true, false, "RUN=S,MOD=S"},
    };
    for (const auto& c : cases) {
        permisos(c.permisos);
        CatalogEditorForm* f = abrir(c.op);
        ASSERT_NE(f, nullptr);
        const std::string at = std::to_string(c.op) + " " + s(c.permisos);
        EXPECT_EQ(f->Caption(), c.caption) << at;
        EXPECT_EQ(campo(f, "CodigoAct"), c.codigo) << at;
        const auto on = [f](const char* box) { return f->control(QLatin1String(box))->isEnabledTo(f->tsCaptura()); };
        EXPECT_EQ(on("dbCodigoAct"), c.codigoOn) << at;
        EXPECT_EQ(on("dbNumeroNitRes"), c.responsableOn) << at;
        EXPECT_EQ(on("dbFechaPrxMnt"), c.prxMntOn) << at;
        EXPECT_EQ(on("dbCodigoCar"), c.dependenciaOn) << at;
        EXPECT_EQ(f->tsCaptura()->isEnabled(), c.paginaOn) << at;
        // The accumulated values are the server's.
        EXPECT_FALSE(f->control(QStringLiteral("dbValorAct"))->isEnabled()) << at;
        // The acquisition types come with the record.
        auto* tipos = find<ImageComboBox>(f, QStringLiteral("dbTipoAdquis"));
        ASSERT_EQ(tipos->Items().Count(), 2) << at;
        EXPECT_EQ(tipos->Items()[1].Description, QStringLiteral("DONACION")) << at;
        catalog->close(f);
    }
}

TEST_F(EditorTest, EachNiifValueStandsBesideItsLocalOne)
{
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* sheet;
        const char* local;
        const char* niif;
    } pares[] = {{"tsSaldoIni", "dbValorIni", "dbValorIniNIF"},   {"tsSaldoIni", "dbDepAcumIni", "dbDepAcumIniNIF"},
                 {"tsSaldoIni", "dbMesesDepIni", "dbMesesDepIniNIF"}, {"tsAcumulado", "dbDepAcum", "dbDepAcumNIF"},
                 {"tsAcumulado", "dbMesesDep", "dbMesesDepNIF"},     {"tsAcumulado", "dbValorAct", "dbValorActNIF"},
                 {"tsAcumulado", "dbValorCom", "dbFechaCom"}};
    for (const auto& p : pares) {
        auto* grid = qobject_cast<QGridLayout*>(f->sheet(QLatin1String(p.sheet))->layout());
        ASSERT_NE(grid, nullptr) << p.sheet;
        int row = -1, column = -1, niifRow = -2, niifColumn = -1, span = 0;
        grid->getItemPosition(grid->indexOf(f->control(QLatin1String(p.local))), &row, &column, &span, &span);
        grid->getItemPosition(grid->indexOf(f->control(QLatin1String(p.niif))), &niifRow, &niifColumn, &span, &span);
        EXPECT_EQ(niifRow, row) << p.niif;
        EXPECT_GT(niifColumn, column) << p.niif;
    }
}

TEST_F(EditorTest, WithActASavedAssetChangesDependency)
{
    permisos(QStringLiteral("RUN=S,MOD=S,ACT=S"));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->control(QStringLiteral("dbCodigoCar"))->isEnabledTo(f->tsCaptura()));
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoAct"))->isEnabledTo(f->tsCaptura()));
}

TEST_F(EditorTest, TheKindOfGoodsShowsItsPageOfAdditionalData)
{
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    TabSheet* mueble = f->sheet(QStringLiteral("tsMueble"));
    TabSheet* inmueble = f->sheet(QStringLiteral("tsInmueble"));
    EXPECT_TRUE(mueble->TabVisible());
    EXPECT_FALSE(inmueble->TabVisible());
    auto* tipo = find<ImageComboBox>(f, QStringLiteral("dbTipoBien"));
    const struct {
        int index;
        bool mueble, inmueble;
    } cases[] = {{1, false, true}, {0, true, false}, {-1, false, false}};
    for (const auto& c : cases) {
        tipo->setCurrentIndex(c.index);
        EXPECT_EQ(mueble->TabVisible(), c.mueble) << c.index;
        EXPECT_EQ(inmueble->TabVisible(), c.inmueble) << c.index;
    }
    catalog->close(f);
    // A new asset has no kind: neither page.
    f = abrir(0, 0);
    EXPECT_FALSE(f->sheet(QStringLiteral("tsMueble"))->TabVisible());
    EXPECT_FALSE(f->sheet(QStringLiteral("tsInmueble"))->TabVisible());
}

TEST_F(EditorTest, EachCodeIsLookedUpAsItIsLeft)
{
    reply(QStringLiteral("TActivoFijo.getGrupoXCodigo"),
          Reply().table("result", {"GrupoActId:I", "CodigoGrp", "NombreGrp", "VidaUtil:I"}, {{7, "G1", "MUEBLES", 120}}));
    reply(QStringLiteral("TContable.getProyectoXCodigo"),
          Reply().table("result", {"ProyectoId:I", "CodigoProy", "NombreProy"}, {}));
    reply(QStringLiteral("TConsole.getCarpetaXCod"), Reply().table("result", {"CarpetaId:I", "NombreCar"}, {}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    reply(QStringLiteral("TContable.getCiudad"), Reply().table("result", {"CiudadId:I", "NombreCiudad"}, {{5001, "MEDELLIN"}}));
    // A new asset of real estate: every code box open, the notary's city shown.
    CatalogEditorForm* f = abrir(0, 0);
    ASSERT_NE(f, nullptr);
    find<ImageComboBox>(f, QStringLiteral("dbTipoBien"))->setCurrentIndex(1);
    const struct {
        const char* box;
        const char* text;
        const char* method;
        QStringList params;   // none: nothing asked
        QString error;
    } cases[] = {
        {"dbCodigoGrp", "G1", "TActivoFijo.getGrupoXCodigo", {"CodigoGrp=G1"}, ""},
        {"dbCodigoProy", "1100", "TContable.getProyectoXCodigo", {}, "Solo se permite movimientos contables con proyectos Auxiliares. El proyecto "
                                         "especificado no permite movimientos contables"},
        {"dbCodigoProy", "11.00", "TContable.getProyectoXCodigo", {"CodigoProy=11.00"},
         "El Código de Proyecto especificado no es válido"},
        {"dbNumeroNitRes", "900", "TContable.getTerceroXNit", {"NumeroNit=900"},
         "El Número de Identificación especificado no es válido"},
        {"dbCiudadIdNotaria", "AB", "TContable.getCiudad", {}, "La Ciudad especificada no es una ciudad válida"},
        {"dbCiudadIdNotaria", "5001", "TContable.getCiudad", {"CiudadId=5001"}, ""},
        // Last: a dependency refused keeps the focus; emptied it is still asked, and refused.
        {"dbCodigoCar", "ZZ", "TConsole.getCarpetaXCod", {"ArbolId=3", "CodigoCar=ZZ"},
         "El código de Dependencia especificado no es válido"},
        {"dbCodigoCar", "", "TConsole.getCarpetaXCod", {"ArbolId=3", "CodigoCar="},
         "El código de Dependencia especificado no es válido"},
    };
    for (const auto& c : cases) {
        const QString method = QLatin1String(c.method);
        const auto before = calls(method).size();
        EXPECT_EQ(s(typeAndLeave(f, QLatin1String(c.box), QLatin1String(c.text))), s(c.error)) << c.box << " " << c.text;
        if (!c.params.isEmpty()) {
            EXPECT_EQ(lastParams(method), c.params) << c.box;
        } else {
            EXPECT_EQ(calls(method).size(), before) << c.box << " asked the server";
        }
        // A refused code keeps the focus until it is emptied.
        if (!c.error.isEmpty() && QLatin1String(c.box) != QLatin1String("dbCodigoCar")) {
            EXPECT_EQ(typeAndLeave(f, QLatin1String(c.box), QString()), QString()) << c.box;
        }
    }
    // The group brings its id, name and useful life; the NIIF life stays.
    EXPECT_EQ(campo(f, "GrupoActId"), QStringLiteral("7"));
    EXPECT_EQ(campo(f, "NombreGrp"), QStringLiteral("MUEBLES"));
    EXPECT_EQ(campo(f, "VidaUtil"), QStringLiteral("120"));
    EXPECT_EQ(campo(f, "VidaUtilNIF"), QString());
    EXPECT_EQ(campo(f, "NombreCiudad"), QStringLiteral("MEDELLIN"));
}

TEST_F(EditorTest, ASpaceAtTheStartOfTheCostCentreIsSwallowed)
{
    CatalogEditorForm* f = abrir(0, 0);
    ASSERT_NE(f, nullptr);
    auto* proyecto = qobject_cast<QLineEdit*>(f->control(QStringLiteral("dbCodigoProy")));
    ASSERT_NE(proyecto, nullptr);
    fd::focus(proyecto);
    fd::typeText(proyecto, QStringLiteral(" 11 .01"));
    EXPECT_EQ(proyecto->text(), QStringLiteral("11 .01"));
}

TEST_F(EditorTest, AnUnknownGroupIsRefused)
{
    reply(QStringLiteral("TActivoFijo.getGrupoXCodigo"), Reply().table("result", {"GrupoActId:I"}, {}));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoGrp"), QStringLiteral("ZZ")),
              QStringLiteral("El Grupo especificado no fue encontrado."));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getGrupoXCodigo")), QStringList{"CodigoGrp=ZZ"});
}

TEST_F(EditorTest, AResponsibleOrSupplierTakesItsIdAndNameAndLosesThemWhenEmptied)
{
    reply(QStringLiteral("TContable.getTerceroXNit"),
          Reply().table("result", {"TerceroId:I", "NumeroNit", "NombreTerc"}, {{77, "800100", "SUMINISTROS SAS"}}));
    CatalogEditorForm* f = abrir(0, 0);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* box;
        const char* id;
        const char* name;
    } cases[] = {{"dbNumeroNit", "ProveedorId", "NombreTerc"}, {"dbNumeroNitRes", "ResponsableId", "NombreRes"}};
    for (const auto& c : cases) {
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.box), QStringLiteral("800100")), QString()) << c.box;
        EXPECT_EQ(campo(f, c.id), QStringLiteral("77")) << c.box;
        EXPECT_EQ(campo(f, c.name), QStringLiteral("SUMINISTROS SAS")) << c.box;
        const auto before = calls(QStringLiteral("TContable.getTerceroXNit")).size();
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.box), QString()), QString()) << c.box;
        EXPECT_EQ(calls(QStringLiteral("TContable.getTerceroXNit")).size(), before) << c.box;
        EXPECT_EQ(campo(f, c.id), QStringLiteral("0")) << c.box;
        EXPECT_EQ(campo(f, c.name), QString()) << c.box;
    }
}

TEST_F(EditorTest, AnEmptiedCostCentreOrNotaryCityIsSavedWithoutTheOneBefore)
{
    // A saved asset of real estate with a cost centre and the notary's city.
    QVariantMap a = activo5();
    a["TipoBien"] = "I";
    a["ProyectoId"] = 12;
    a["CodigoProy"] = "11.01";
    a["NombreProy"] = "ADMINISTRATIVO";
    a["CiudadIdNotaria"] = 5001;
    a["NombreCiudad"] = "MEDELLIN";
    cargar(a);
    reply(QStringLiteral("TActivoFijo.ActualizarActivoFijo"),
        Reply().table("result", kActivoCols, {fd::rowOf(kActivoCols, activo5())}));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* box;
        const char* field; // the box's own
        const char* method;
        const char* id; // nullptr: the box's own field is the id
        const char* name;
    } cases[] = {{"dbCodigoProy", "CodigoProy", "TContable.getProyectoXCodigo", "ProyectoId", "NombreProy"},
        {"dbCiudadIdNotaria", "CiudadIdNotaria", "TContable.getCiudad", nullptr, "NombreCiudad"}};
    for (const auto& c : cases) {
        // Rubbed out as the user does, then left.
        auto* line = qobject_cast<QLineEdit*>(f->control(QLatin1String(c.box)));
        ASSERT_NE(line, nullptr) << c.box;
        fd::focus(line);
        line->selectAll();
        fd::pressKey(line, Qt::Key_Backspace);
        EXPECT_EQ(line->text(), QString()) << c.box;
        EXPECT_NO_THROW(DataEditor::of(line)->postEditValue()) << c.box;
        EXPECT_EQ(campo(f, c.field), QString()) << c.box;
        EXPECT_TRUE(calls(QLatin1String(c.method)).isEmpty()) << c.box << " asked the server";
        if (c.id)
            EXPECT_EQ(campo(f, c.id), QStringLiteral("0")) << c.box;
        EXPECT_EQ(campo(f, c.name), QString()) << c.box;
    }
    EXPECT_TRUE(aceptar(f).isEmpty()) << s(messages.texts().join('\n'));
    const QVariantMap sent = savedRecord(QStringLiteral("TActivoFijo.ActualizarActivoFijo"));
    EXPECT_EQ(sent.value("ProyectoId").toInt(), 0);
    EXPECT_EQ(sent.value("CodigoProy").toString(), QString());
    EXPECT_EQ(sent.value("NombreProy").toString(), QString());
    EXPECT_EQ(sent.value("NombreCiudad").toString(), QString());
}

TEST_F(EditorTest, TheWarrantyEndsThirtyDaysAMonthAfterThePurchase)
{
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    QWidget* garantia = f->control(QStringLiteral("dbGarantia"));
    const auto salir = [&] {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(garantia, &out);
    };
    const struct {
        QVariant compra;
        int meses;
        QDate typed;
        QDate expected;
    } cases[] = {
        {QDateTime(QDate(2024, 1, 31), QTime()), 12, QDate(2026, 1, 1), QDate(2025, 1, 25)},
        {QDateTime(QDate(2024, 1, 31), QTime()), 0, QDate(2026, 1, 1), QDate(2024, 1, 31)},
        // Without a purchase date the date typed stays.
        {QVariant(), 12, QDate(2026, 1, 1), QDate(2026, 1, 1)},
    };
    for (const auto& c : cases) {
        poner(f, "FechaCompra", c.compra);
        poner(f, "FechaVenceGrt", QDateTime(c.typed, QTime()));
        DataEditor::of(garantia)->setEditValue(c.meses);
        salir();
        EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("FechaVenceGrt"))->AsDateTime().date(), c.expected)
            << c.meses;
    }
}

TEST_F(EditorTest, APurchaseDocumentFillsThePurchaseFromTheChosenLine)
{
    const QStringList lineas{"TipoDocId:S5", "Documento:I", "CodigoProd", "NombreProd", "ValorCompra:C",
                             "FechaCompra:D", "ProveedorId:I", "NumeroNit", "NombreTerc"};
    reply(QStringLiteral("TActivoFijo.getDatosCompra"), Reply().table("result", {"Documento:I"}, {{123}}));
    reply(QStringLiteral("TActivoFijo.getDetallesCompra"),
          Reply().table("result", lineas,
                        {{"FC", 123, "P-1", "MOUSE", 50000.0, QDateTime(QDate(2025, 3, 1), QTime()), 70, "800", "UNO SAS"},
                         {"FC", 123, "P-2", "SERVIDOR", 9800000.0, QDateTime(QDate(2025, 3, 2), QTime()), 71, "801",
                          "DOS SAS"}}));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    bool chosen = false;
    onModal(QStringLiteral("TfrmFixedAssetsComp"), [&](TfrmBase& comp) {
        chosen = true;
        EXPECT_EQ(comp.Caption(), QStringLiteral("Detalles de la Compra"));
        auto* grid = find<GridView>(&comp, QStringLiteral("tvDetalle"));
        focusCell(grid, 1);
        EXPECT_EQ(find<TextEdit>(&comp, QStringLiteral("edCompra"))->text(), QStringLiteral("FC-123"));
        fd::clickButton(&comp, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(dejar(f, "dbSoporteCompra", QStringLiteral("FC-123")), QString());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDatosCompra")), (QStringList{"TipoDocId=FC", "Documento=123"}));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsComp")), (QStringList{"TipoDocId=FC", "Documento=123"}));
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDetallesCompra")),
              (QStringList{"TipoDocId=FC", "Documento=123"}));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("FechaCompra"))->AsDateTime().date(), QDate(2025, 3, 2));
    EXPECT_EQ(campo(f, "ValorCompra"), QStringLiteral("9800000"));
    EXPECT_EQ(campo(f, "ProveedorId"), QStringLiteral("71"));
    EXPECT_EQ(campo(f, "NumeroNit"), QStringLiteral("801"));
    EXPECT_EQ(campo(f, "NombreTerc"), QStringLiteral("DOS SAS"));

    // Without "-" the type is empty; a number that is none is 0; no rows: nothing opens.
    reply(QStringLiteral("TActivoFijo.getDatosCompra"), Reply().table("result", {"Documento:I"}, {}));
    const struct {
        const char* text;
        QStringList sent;
    } cases[] = {{"123", {"TipoDocId=", "Documento=123"}}, {"ABC", {"TipoDocId=", "Documento=0"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(dejar(f, "dbSoporteCompra", QLatin1String(c.text)), QString()) << c.text;
        EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDatosCompra")), c.sent) << c.text;
    }
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmFixedAssetsComp")).size(), 0);
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getDetallesCompra")).size(), 1);

    // A reply that brings no lines opens nothing either, whatever row a look-up left.
    reply(QStringLiteral("TActivoFijo.getGrupoXCodigo"),
          Reply().table("result", {"GrupoActId:I", "CodigoGrp", "NombreGrp", "VidaUtil:I"}, {{7, "G1", "MUEBLES", 120}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoGrp"), QStringLiteral("G1")), QString());
    reply(QStringLiteral("TActivoFijo.getDatosCompra"), Reply().value("Mensaje", "Documento no encontrado"));
    bool otraVez = false;
    onModal(QStringLiteral("TfrmFixedAssetsComp"), [&](TfrmBase& comp) {
        otraVez = true;
        fd::clickButton(&comp, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(dejar(f, "dbSoporteCompra", QStringLiteral("FC-9")), QString());
    EXPECT_FALSE(otraVez);
    EXPECT_EQ(lastParams(QStringLiteral("TActivoFijo.getDatosCompra")), (QStringList{"TipoDocId=FC", "Documento=9"}));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getDetallesCompra")).size(), 1);
}

// A purchase whose lines the server answers without any opens an empty choice: the support
// box is accepted and the purchase is left as it was.
TEST_F(EditorTest, APurchaseAnsweredWithoutLinesOffersNoneAndLeavesThePurchase)
{
    reply(QStringLiteral("TActivoFijo.getDatosCompra"), Reply().table("result", {"Documento:I"}, {{123}}));
    reply(QStringLiteral("TActivoFijo.getDetallesCompra"), Reply().value("ok", 1));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    const QString valor = campo(f, "ValorCompra");
    bool opened = false;
    onModal(QStringLiteral("TfrmFixedAssetsComp"), [&](TfrmBase& comp) {
        opened = true;
        EXPECT_FALSE(GridHaveRecords(find<GridView>(&comp, QStringLiteral("tvDetalle"))));
        fd::clickButton(&comp, QStringLiteral("btAceptar"));
        fd::clickButton(&comp, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(dejar(f, "dbSoporteCompra", QStringLiteral("FC-123")), QString());
    EXPECT_TRUE(opened);
    EXPECT_EQ(campo(f, "ValorCompra"), valor);
}

TEST_F(EditorTest, ThePurchaseValueOfTheChosenLineIsTakenToTheLastCent)
{
    const QStringList lineas{"TipoDocId:S5", "Documento:I", "CodigoProd", "NombreProd", "ValorCompra:C",
        "FechaCompra:D", "ProveedorId:I", "NumeroNit", "NombreTerc"};
    reply(QStringLiteral("TActivoFijo.getDatosCompra"), Reply().table("result", {"Documento:I"}, {{123}}));
    // More digits than a floating-point number keeps.
    reply(QStringLiteral("TActivoFijo.getDetallesCompra"),
        Reply().table("result", lineas,
            {{"FC", 123, "P-1", "PLANTA", QStringLiteral("123456789012345.6789"), QDateTime(QDate(2025, 3, 1), QTime()),
                70, "800", "UNO SAS"}}));
    CatalogEditorForm* f = abrir(1);
    ASSERT_NE(f, nullptr);
    Currency ofrecido;
    onModal(QStringLiteral("TfrmFixedAssetsComp"), [&](TfrmBase& comp) {
        ofrecido = find<TClientDataSet>(&comp, QStringLiteral("tbDetalle"))
                       ->FieldByName(QStringLiteral("ValorCompra"))
                       ->AsCurrency();
        fd::clickButton(&comp, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(dejar(f, "dbSoporteCompra", QStringLiteral("FC-123")), QString());
    ASSERT_EQ(ofrecido.toString(), QStringLiteral("123456789012345.6789"));
    EXPECT_EQ(
        f->tbRegistro()->FieldByName(QStringLiteral("ValorCompra"))->AsCurrency().toString(), ofrecido.toString());
}

TEST_F(EditorTest, RequiredValuesAreAskedInOrderAndNothingIsSent)
{
    CatalogEditorForm* f = abrir(0, 0);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* field;
        QVariant value;
        QString message;
    } steps[] = {{"", {}, "No se ha especificado el Código"},
                 {"CodigoAct", "AF-100", "No se ha especificado el Nombre"},
                 {"NombreAct", "SILLA", "No se ha especificado el Grupo"}};
    for (const auto& st : steps) {
        if (*st.field)
            poner(f, st.field, st.value);
        EXPECT_EQ(aceptar(f), QStringList{st.message});
    }
    EXPECT_TRUE(calls(QStringLiteral("TActivoFijo.ActualizarActivoFijo")).isEmpty());
}

} // namespace
} // namespace fatest
