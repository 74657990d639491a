// The layout of a server-defined clinical form: pages in the server's order, the
// field editor's kind-dependent editors, its required values, the label's font text
// and the names the rendering form can use.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/formengine/DynamicFieldsBuilder.h"
#include "platform/data/ClientDataSet.h"
#include "platform/devices/FontDialogService.h"
#include "platform/widgets/Editors.h"

#include <QLineEdit>
#include <QPushButton>

namespace hs {
namespace {

const QStringList kPagCols{"FormId:I", "PaginaId:I", "NombrePag:S60", "Descripcion"};
const QStringList kCampoCols{"CampoId:I", "NombreFld:S60", "TipoDato:I", "EtiquetaId:S1", "Titulo:S120", "Valores",
                             "Fila:I",    "Columna:I",     "Alto:I",     "Ancho:I",       "Requerido:S1", "Lectura:S1",
                             "Fuente:S200"};

class FormLayout : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("THospital.getFormularioCat"),
              Reply().table("result", kPagCols, {{9, 3, "EXAMEN FISICO", ""}, {9, 1, "DATOS", ""}, {9, 2, "ANTECEDENTES", ""}}));
        reply(QStringLiteral("THospital.getCamposFormulariodet"),
              Reply().table("result", kCampoCols,
                            {{1, "lbTitulo", 1, "0", "EXAMEN", "", 10, 10, 20, 200, "N", "N", "Arial\r\n12\r\n0\r\n0\r\nfsItalic \r\r\n"}}));
        reply(QStringLiteral("THospital.ActualizarFormularioDet"),
              Reply().table("result", kCampoCols, {{1, "lbTitulo", 8, "0", "EXAMEN", "A.B.", 10, 10, 20, 200, "N", "N", ""}}));
    }

    CatalogEditorForm* fieldEditor(int op)
    {
        return catalog->openEditor(QStringLiteral("TfrmHealthSettingsDetE"),
                                   {QStringLiteral("Operacion=%1").arg(op), "FormId=9", "PaginaId=1", "CampoId=1"});
    }
};

TEST_F(FormLayout, PagesKeepTheServersOrderAndAPageNeedsItsNumber)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsFrVw"), {"FormId=9"});
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFormularioCat")), QStringList{"FormId=9"});
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("PaginaId")), (QStringList{"3", "1", "2"}));

    reply(QStringLiteral("THospital.getFormularioCat"), Reply().table("result", kPagCols, {}));
    reply(QStringLiteral("THospital.ActualizarFormularioCat"), Reply().table("result", kPagCols, {{9, 4, "PLAN", ""}}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsPagE"), {"Operacion=0", "FormId=9", "PaginaId=3"});
    ASSERT_TRUE(f);
    catalog->type(*f, QStringLiteral("dbNombrePag"), QStringLiteral("PLAN"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el numero de pagina"));
    catalog->type(*f, QStringLiteral("dbPaginaId"), -4);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el numero de pagina"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormularioCat")).isEmpty());
    catalog->type(*f, QStringLiteral("dbPaginaId"), 4);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarFormularioCat")).value(QStringLiteral("FormId")).toInt(), 9);

    // A page to delete is shown as it was loaded, editable, and Accept deletes it.
    reply(QStringLiteral("THospital.getFormularioCat"), Reply().table("result", kPagCols, {{9, 3, "EXAMEN FISICO", ""}}));
    f = catalog->openEditor(QStringLiteral("TfrmHealthSettingsPagE"), {"Operacion=2", "FormId=9", "PaginaId=3"});
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->tsCaptura()->isEnabled());
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest del = calls(QStringLiteral("THospital.ActualizarFormularioCat")).last();
    EXPECT_EQ(del.param(QStringLiteral("Operacion")), QStringLiteral("2"));
}

TEST_F(FormLayout, TheKindChoosesTheEditorsAndTypedValuesStillTravel)
{
    RecordingFontDialogService fonts;
    ScopedFontDialogService scope(fonts);
    CatalogEditorForm* f = fieldEditor(1);
    ASSERT_TRUE(f);
    auto* fuente = find<QPushButton>(f, "cxFuente");
    EXPECT_TRUE(f->control(QStringLiteral("dbTitulo"))->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbValores"))->isEnabled());
    EXPECT_FALSE(fuente->isHidden());
    // The dialog starts from the stored font.
    fonts.cancel();
    fd::click(fuente);
    ASSERT_EQ(fonts.offered().size(), 1u);
    EXPECT_EQ(fonts.offered()[0].family(), QStringLiteral("Arial"));
    EXPECT_TRUE(fonts.offered()[0].italic());

    catalog->type(*f, QStringLiteral("dbValores"), QStringLiteral("A.B."));
    catalog->choose(*f, QStringLiteral("dbTipoDato"), QStringLiteral("8"));
    EXPECT_FALSE(f->control(QStringLiteral("dbTitulo"))->isEnabled());
    EXPECT_TRUE(f->control(QStringLiteral("dbValores"))->isEnabled());
    EXPECT_TRUE(fuente->isHidden());
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarFormularioDet")).last();
    EXPECT_EQ(save.paramNames(), (QStringList{"FormId", "PaginaId", "Registro", "Operacion"}));
    EXPECT_EQ(save.param(QStringLiteral("FormId")), QStringLiteral("9"));
    const QVariantMap row = savedRecord(QStringLiteral("THospital.ActualizarFormularioDet"));
    EXPECT_EQ(row.value(QStringLiteral("Titulo")).toString(), QStringLiteral("EXAMEN"));
    EXPECT_EQ(row.value(QStringLiteral("Valores")).toString(), QStringLiteral("A.B."));
    EXPECT_EQ(row.value(QStringLiteral("TipoDato")).toInt(), 8);
    // Only a label keeps a font.
    EXPECT_TRUE(row.value(QStringLiteral("Fuente")).toString().isEmpty());
    EXPECT_EQ(results(QStringLiteral("TfrmHealthSettingsDetE")), (QStringList{"Campos", "Operacion=1"}));
}

TEST_F(FormLayout, ALabelKeepsItsFontUnlessAnotherIsChosen)
{
    RecordingFontDialogService fonts;
    ScopedFontDialogService scope(fonts);
    CatalogEditorForm* f = fieldEditor(1);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarFormularioDet")).value(QStringLiteral("Fuente")).toString(),
              QStringLiteral("Arial\r\n12\r\n0\r\n0\r\nfsItalic \r\r\n"));

    f = fieldEditor(1);
    QFont verdana(QStringLiteral("Verdana"), 10);
    verdana.setBold(true);
    fonts.answer(verdana, QColor(Qt::red));
    fd::click(find<QPushButton>(f, "cxFuente"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarFormularioDet")).value(QStringLiteral("Fuente")).toString(),
              QStringLiteral("Verdana\r\n10\r\n255\r\n0\r\nfsBold \r\r\n"));
}

TEST_F(FormLayout, TheFontTextOfEachStyleAndColour)
{
    struct Case {
        bool bold, italic, underline, strike;
        Qt::GlobalColor color;
        const char* text;
    };
    const Case cases[] = {
        {true, false, false, false, Qt::red, "Verdana\r\n10\r\n255\r\n0\r\nfsBold \r\r\n"},
        {false, false, false, true, Qt::black, "Verdana\r\n10\r\n0\r\n0\r\nfsStrikeOut\r\n"},
        {false, false, false, false, Qt::black, "Verdana\r\n10\r\n0\r\n0\r\n\r\n"},
        {false, false, false, false, Qt::blue, "Verdana\r\n10\r\n16711680\r\n0\r\n\r\n"},
        {true, true, true, true, Qt::black, "Verdana\r\n10\r\n0\r\n0\r\nfsBold \rfsItalic \rfsUnderline \rfsStrikeOut\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QFont font(QStringLiteral("Verdana"), 10);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        font.setUnderline(c.underline);
        font.setStrikeOut(c.strike);
        const QString text = DynamicFieldsBuilder::writeFont(font, QColor(c.color));
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        // What is written reads back the same.
        QFont back;
        QColor color;
        ASSERT_TRUE(DynamicFieldsBuilder::readFont(text, back, color));
        EXPECT_EQ(back.family(), QStringLiteral("Verdana"));
        EXPECT_EQ(back.bold(), c.bold);
        EXPECT_EQ(back.strikeOut(), c.strike);
        EXPECT_EQ(color, QColor(c.color));
    }
}

TEST_F(FormLayout, TheSevenRequiredValuesThenTheKindsOwn)
{
    reply(QStringLiteral("THospital.getCamposFormulariodet"), Reply().table("result", kCampoCols, {}));
    CatalogEditorForm* f = fieldEditor(0);
    ASSERT_TRUE(f);
    struct Step {
        const char* control;
        QVariant value;   // invalid: an image combo choice in `choice`
        const char* choice;
    };
    const Step steps[] = {{"dbNombreFld", "PESO", nullptr}, {"dbTipoDato", {}, "1"}, {"dbEtiquetaId", {}, "0"},
                          {"dbFila", 10, nullptr},          {"dbColumna", 20, nullptr}, {"dbAlto", 20, nullptr},
                          {"dbAncho", 100, nullptr}};
    QStringList refused;
    for (const Step& st : steps) {
        refused << catalog->accept(*f);
        if (st.choice)
            catalog->choose(*f, QString::fromLatin1(st.control), QString::fromLatin1(st.choice));
        else
            catalog->type(*f, QString::fromLatin1(st.control), st.value);
    }
    EXPECT_EQ(refused, (QStringList{"No se ha especificado el Nombre del Campo", "No se ha especificado el Tipo de campo",
                                    "No se ha especificado a que nivel requiere guardar la informacion",
                                    "No se a especifiaco la Fila", "No se a especifiaco el Columna", "No se a especifiaco el Alto",
                                    "No se a especifiaco el Ancho"}));
    // A label needs its title; a name that cannot name a control is refused.
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se a especificado un titulo para el campo"));
    catalog->type(*f, QStringLiteral("dbTitulo"), QStringLiteral("PESO"));
    catalog->type(*f, QStringLiteral("dbNombreFld"), QStringLiteral("peso kg"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("El nombre del campo solo puede tener letras, números y _"));
    catalog->type(*f, QStringLiteral("dbFila"), 0);
    catalog->type(*f, QStringLiteral("dbNombreFld"), QStringLiteral("peso_kg"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se a especifiaco la Fila"));
    catalog->type(*f, QStringLiteral("dbFila"), 10);
    // A place or size below nothing puts the control out of its page: refused like none.
    const std::pair<const char*, const char*> negativos[] = {{"dbFila", "No se a especifiaco la Fila"},
                                                             {"dbColumna", "No se a especifiaco el Columna"},
                                                             {"dbAlto", "No se a especifiaco el Alto"},
                                                             {"dbAncho", "No se a especifiaco el Ancho"}};
    for (const auto& [control, message] : negativos) {
        SCOPED_TRACE(control);
        catalog->type(*f, QString::fromLatin1(control), -10);
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(message));
        catalog->type(*f, QString::fromLatin1(control), 10);
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormularioDet")).isEmpty());
    catalog->close(f);
}

// A place, a size or a page number is a whole number: typed with decimals it is refused on
// Aceptar, kept as typed, instead of being stored rounded (0.4 as row 0, which no field
// may take).
TEST_F(FormLayout, APlaceSizeOrPageNumberWithDecimalsIsRefusedAsTyped)
{
    struct Case {
        const char* control;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {{"dbFila", "0.4", "La Fila debe ser un número entero"},
                          {"dbColumna", "10.5", "La Columna debe ser un número entero"},
                          {"dbAlto", "20.25", "El Alto debe ser un número entero"},
                          {"dbAncho", "199.9", "El Ancho debe ser un número entero"}};
    CatalogEditorForm* f = fieldEditor(1);
    ASSERT_TRUE(f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* box = qobject_cast<QLineEdit*>(f->requireControl(QString::fromLatin1(c.control)));
        ASSERT_NE(box, nullptr);
        const QString before = box->text();
        fd::focus(box);
        box->selectAll();
        fd::typeText(box, QLatin1String(c.typed));
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(c.message));
        EXPECT_EQ(box->text(), QLatin1String(c.typed));
        fd::focus(box);
        box->selectAll();
        fd::typeText(box, before);
    }
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormularioDet")).isEmpty());
    // A whole number is the place stored.
    auto* fila = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbFila")));
    fd::focus(fila);
    fila->selectAll();
    fd::typeText(fila, QStringLiteral("15"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarFormularioDet")).value(QStringLiteral("Fila")).toInt(), 15);

    reply(QStringLiteral("THospital.getFormularioCat"), Reply().table("result", kPagCols, {}));
    CatalogEditorForm* page = catalog->openEditor(QStringLiteral("TfrmHealthSettingsPagE"), {"Operacion=0", "FormId=9", "PaginaId=3"});
    ASSERT_TRUE(page);
    catalog->type(*page, QStringLiteral("dbNombrePag"), QStringLiteral("PLAN"));
    auto* numero = qobject_cast<QLineEdit*>(page->requireControl(QStringLiteral("dbPaginaId")));
    ASSERT_NE(numero, nullptr);
    fd::focus(numero);
    fd::typeText(numero, QStringLiteral("0.3"));
    EXPECT_EQ(catalog->accept(*page), QStringLiteral("El número de página debe ser un número entero"));
    EXPECT_EQ(numero->text(), QStringLiteral("0.3"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarFormularioCat")).isEmpty());
    catalog->close(page);
}

TEST_F(FormLayout, TheFieldListDescribesKindsAndLevels)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmHealthSettingsDetV"), {"FormId=9", "PaginaId=1"});
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCamposFormulariodet")), (QStringList{"FormId=9", "PaginaId=1"}));
    ASSERT_TRUE(list->headerValue(0));
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("9 De la Pagina 1"));
    // The editor's returned row replaces the listed one by its number.
    onModal(QStringLiteral("TfrmHealthSettingsDetE"), [&](TfrmBase& form) {
        EXPECT_EQ(catalog->accept(dynamic_cast<CatalogEditorForm&>(form)), QString());
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmHealthSettingsDetE")), (QStringList{"Operacion=1", "FormId=9", "PaginaId=1", "CampoId=1"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), QStringLiteral("TipoDato")), QStringList{"8"});
}

} // namespace
} // namespace hs
