// The form defined on the server: its definition and admission calls, the pages and the
// eight kinds of field built from the rows (combo items, label fonts), the rows refused,
// the required fields, the save, the view with its print, and the class found by name.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QFont>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace crf {
namespace {

inline const QString kTblE = QStringLiteral("TfrmClinicalRecordFormsTblE");

const QStringList kCampoColumns = {"PaginaId:S10", "TipoDato:I", "NombreFld:S60", "Fila:I",  "Columna:I",    "Ancho:I",
                                   "Alto:I",       "Titulo",     "Valores:M",     "Fuente:M", "Requerido:S1", "EtiquetaId:I"};

struct Campo {
    const char* pagina;
    int tipo;
    const char* nombre;
    int fila = 10;
    int columna = 10;
    const char* valores = "";
    const char* requerido = "N";
    const char* fuente = "";
    int ancho = 200;
    int alto = 21;
};

QVariantList row(const Campo& c)
{
    return {c.pagina, c.tipo, c.nombre, c.fila, c.columna, c.ancho, c.alto, QStringLiteral("Título ") + c.nombre,
            c.valores, c.fuente, c.requerido, 1};
}

class TablaE : public ClinicalRecordFormsFixture {
protected:
    void SetUp() override
    {
        ClinicalRecordFormsFixture::SetUp();
        reply("THospital.getParamsFormConsulta", consultaParams(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(91));
    }
    // The definition: pages P1 and P2 and the fields given.
    void definicion(const QList<Campo>& campos, const QList<QVariantList>& paginas = {{"P1", "Ingreso"}, {"P2", "Parto"}})
    {
        QList<QVariantList> rows;
        for (const Campo& c : campos)
            rows << row(c);
        reply("THospital.getParamsFormConsultaParametroH",
              Reply().table("categoria", {"PaginaId:S10", "NombrePag"}, paginas).table("result", kCampoColumns, rows));
    }
    TfrmBase* openNew(const QStringList& more = {}) { return open(kTblE, QStringList{"IngresoId=1520", "Operacion=0"} + more); }
    // One field of every kind, and one of a kind no control is built for.
    static QList<Campo> todos()
    {
        return {{"P1", 1, "lbTitulo", 5, 5, "", "N", "Arial\r\n12\r\n255\r\n0\r\nfsBold"},
                {"P1", 2, "Acompanante"},
                {"P1", 3, "TipoParto", 40, 10, "Vaginal=V\r\nCesárea=C", "N", "", 200, 60},
                {"P1", 4, "FechaParto", 110},
                {"P1", 5, "SemanasGest", 140},
                {"P2", 6, "ContactoPiel", 10, 10, "Contacto piel a piel"},
                {"P2", 7, "Observaciones", 40},
                {"P2", 8, "Posicion", 120, 10, "Sentada.Acostada.De pie."},
                {"P2", 9, "NoSeConstruye", 150}};
    }
};

TEST_F(TablaE, TheDefinitionBuildsOnePagePerRowAndOneControlPerField)
{
    definicion(todos());
    const int before = int(server.requests().size());
    TfrmBase* form = openNew();
    QStringList methods;
    for (int i = before; i < server.requests().size(); ++i)
        methods << server.requests()[i].classMethod();
    EXPECT_EQ(methods, (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormConsultaParametroH",
                                    "THospital.getParamsFormConsulta"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormConsultaParametroH"), QStringList{"FormId=167"});
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Parto Humanizado"));

    auto* pages = at<PageControl>(form, "pcCaptura");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("TabSheetP1"));
    EXPECT_EQ(pages->widget(1)->objectName(), QStringLiteral("TabSheetP2"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Parto"));
    EXPECT_NE(at<QScrollArea>(form, "ScrollBoxP1"), nullptr);

    // Each kind is its control, on the scroll box but the memo, which stands on the page.
    EXPECT_NE(at<TextEdit>(form, "Acompanante"), nullptr);
    EXPECT_EQ(at<TCheckGroup>(form, "TipoParto")->count(), 2);
    EXPECT_NE(at<DateEdit>(form, "FechaParto"), nullptr);
    EXPECT_NE(at<CalcEdit>(form, "SemanasGest"), nullptr);
    EXPECT_EQ(at<CheckBox>(form, "ContactoPiel")->text(), QStringLiteral("Contacto piel a piel"));
    EXPECT_EQ(at<Memo>(form, "Observaciones")->parentWidget()->objectName(), QStringLiteral("TabSheetP2"));
    EXPECT_EQ(at<TextEdit>(form, "Acompanante")->parentWidget(), at<QScrollArea>(form, "ScrollBoxP1")->widget());
    EXPECT_EQ(at<TextEdit>(form, "Acompanante")->geometry().topLeft(), QPoint(10, 10));
    EXPECT_EQ(items(form, "Posicion"), (QStringList{"Sentada", "Acostada", "De pie"}));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("NoSeConstruye")), nullptr);
    EXPECT_EQ(DataEditor::of(at(form, "Acompanante"))->Tag(), 1);

    // The label: no name, its text and the font of its row (12 pt, bold, the designer's 255 = red).
    Label* titulo = nullptr;
    for (Label* l : form->findChildren<Label*>())
        if (l->text() == QStringLiteral("Título lbTitulo"))
            titulo = l;
    ASSERT_NE(titulo, nullptr);
    EXPECT_TRUE(titulo->objectName().isEmpty());
    EXPECT_EQ(titulo->font().pointSize(), 12);
    EXPECT_TRUE(titulo->font().bold());
    EXPECT_EQ(titulo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(titulo->palette().color(QPalette::WindowText), QColor(Qt::red));
    // New: no print bar, the accept panel enabled.
    EXPECT_FALSE(at<QWidget>(form, "pnMenu")->isVisibleTo(form));
    EXPECT_TRUE(at<QWidget>(form, "pnAceptar")->isEnabled());
}

TEST_F(TablaE, ComboItemsAndLabelFontsFollowTheirRules)
{
    struct Combo {
        const char* nombre;
        const char* valores;
        QStringList items;
    } combos[] = {
        {"Tres", "A.B.C.", {"A", "B", "C"}},   {"Dos", "A.B.C", {"A", "B"}},      {"Ninguno", "SIN PUNTO", {}},
        {"Vacios", "..", {"", ""}},             {"Blancos", " a . b .", {" a ", " b "}},
    };
    struct Fuente {
        const char* titulo;
        const char* fuente;
        int size;          // 0: the default font
        bool bold, italic, underline;
        QColor color;
    } fuentes[] = {
        {"Rojo", "Arial\r\n12\r\n255\r\n0\r\nfsBold", 12, true, false, false, QColor(255, 0, 0)},
        {"Azul", "Verdana\r16\r16711680\r0\rfsBold \rfsItalic \rfsUnderline", 16, true, true, true, QColor(0, 0, 255)},
        {"Cursiva", "Arial,10,0,0,fsItalic", 10, false, true, false, QColor(0, 0, 0)},
        {"Grande", "Arial\r\n900\r\n0\r\n0", 200, false, false, false, QColor(0, 0, 0)},
        {"SinTamano", "Arial\r\nDOCE\r\n255\r\n0\r\nfsBold", 0, false, false, false, QColor()},
        {"SinColor", "Arial\r\n12\r\nROJO\r\n0", 0, false, false, false, QColor()},
        {"Vacia", "", 0, false, false, false, QColor()},
    };
    QList<Campo> campos;
    int fila = 0;
    for (const Combo& c : combos)
        campos << Campo{"P1", 8, c.nombre, fila += 30, 10, c.valores};
    for (const Fuente& f : fuentes)
        campos << Campo{"P2", 1, f.titulo, fila += 30, 10, "", "N", f.fuente};
    definicion(campos);
    TfrmBase* form = openNew();
    for (const Combo& c : combos) {
        SCOPED_TRACE(c.valores);
        EXPECT_EQ(items(form, QString::fromLatin1(c.nombre)), c.items);
        auto* combo = at<ImageComboBox>(form, QString::fromLatin1(c.nombre));
        for (int i = 0; i < combo->Items().Count(); ++i)
            EXPECT_EQ(combo->Items()[i].Value, QString::number(i));
    }
    QFont normal;
    for (Label* l : form->findChildren<Label*>())
        if (l->text() == QStringLiteral("Título Vacia"))
            normal = l->font();
    for (const Fuente& f : fuentes) {
        SCOPED_TRACE(f.titulo);
        Label* label = nullptr;
        for (Label* l : form->findChildren<Label*>())
            if (l->text() == QStringLiteral("Título ") + f.titulo)
                label = l;
        ASSERT_NE(label, nullptr);
        if (f.size == 0) {
            EXPECT_EQ(label->font(), normal);   // the default font, not Arial
            continue;
        }
        EXPECT_EQ(label->font().pointSize(), f.size);
        EXPECT_EQ(label->font().bold(), f.bold);
        EXPECT_EQ(label->font().italic(), f.italic);
        EXPECT_EQ(label->font().underline(), f.underline);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), f.color);
    }
}

// Rows that would break the form build nothing; the rest of the form works.
TEST_F(TablaE, RowsThatWouldBreakTheFormBuildNothing)
{
    definicion({{"P1", 2, "Acompanante"},
                {"P1", 2, "acompanante", 40},      // the same name in other letters
                {"P1", 2, "Mal Nombre", 70},       // not an identifier
                {"P1", 2, "1Campo", 100},
                {"P1", 2, "btAceptar", 130},       // a control of the form
                {"P1", 2, "TabSheetP1", 160},      // a page
                {"P9", 2, "SinPagina", 190},       // a page not defined
                {"P1", 5, "Lejos", 50000, -40, "", "N", "", 99999}});
    TfrmBase* form = openNew();
    QStringList textos;
    for (TextEdit* e : form->findChildren<TextEdit*>())
        textos << e->objectName();
    EXPECT_EQ(textos, QStringList{"Acompanante"});
    EXPECT_EQ(form->findChildren<QPushButton*>(QStringLiteral("btAceptar")).size(), 1);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("SinPagina")), nullptr);
    // Positions and sizes are held to the page.
    EXPECT_EQ(at<CalcEdit>(form, "Lejos")->geometry().topLeft(), QPoint(0, 10000));
    EXPECT_EQ(at<CalcEdit>(form, "Lejos")->width(), 10000);

    EXPECT_EQ(typeInto(form, "Acompanante", QStringLiteral("MADRE")), QString());
    EXPECT_EQ(accept(form), QString());
    QStringList nombres;
    for (const QVariantMap& r : formdriver::tableRows(calls("THospital.guardarNovedadConsulta").last().param("DatosForm")))
        nombres << r.value("NombreVar").toString();
    nombres.sort();
    EXPECT_EQ(nombres, (QStringList{"acompanante", "lejos"}));
}

TEST_F(TablaE, ARequiredFieldLeftEmptyStopsTheSaveOnIt)
{
    struct Case {
        Campo campo;
        QVariant lleno;   // a value that fills it
    } cases[] = {
        {{"P2", 2, "Texto", 10, 10, "", "S"}, QStringLiteral("X")},
        {{"P2", 3, "Grupo", 10, 10, "SI\r\nNO", "S", "", 200, 60}, QStringLiteral("SI")},
        {{"P2", 4, "Fecha", 10, 10, "", "S"}, dateTime(2024, 3, 1)},
        {{"P2", 5, "Calculo", 10, 10, "", "S"}, 3},
        {{"P2", 6, "Casilla", 10, 10, "Hecho", "S"}, QStringLiteral("SI")},
        {{"P2", 7, "Nota", 10, 10, "", "S"}, QStringLiteral("NOTA")},
        {{"P2", 8, "Lista", 10, 10, "A.B.", "S"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campo.nombre);
        definicion({{"P1", 2, "Primero"}, c.campo});
        const int saves = int(calls("THospital.guardarNovedadConsulta").size());
        TfrmBase* form = openNew();
        QWidget* field = at(form, QString::fromLatin1(c.campo.nombre));
        if (c.campo.tipo == 5)
            DataEditor::of(field)->setEditValue(0);   // a calculator at 0 counts as empty
        EXPECT_EQ(accept(form), QStringLiteral("No se ha diligenciado este campo Obligatorio"));
        EXPECT_TRUE(form->focusWidget() == field || field->isAncestorOf(form->focusWidget()));
        EXPECT_EQ(at<PageControl>(form, "pcCaptura")->ActivePage(), at(form, "TabSheetP2"));
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves);
        DataEditor::of(field)->setEditValue(c.lleno);
        EXPECT_EQ(accept(form), QString());
        EXPECT_EQ(int(calls("THospital.guardarNovedadConsulta").size()), saves + 1);
    }
    // Labels, kinds without a control and names refused are never asked for.
    definicion({{"P1", 1, "Etiqueta", 10, 10, "", "S"}, {"P1", 9, "Nada", 10, 10, "", "S"}, {"P1", 2, "Mal Nombre", 10, 10, "", "S"}});
    EXPECT_EQ(accept(openNew()), QString());
}

TEST_F(TablaE, TheSaveSendsTheValuesUnderTheFormType)
{
    definicion(todos());
    TfrmBase* form = open(kTblE, {"IngresoId=1520", "Operacion=0", "NovedadIn=300", "ItemId=4"});
    EXPECT_EQ(typeInto(form, "Acompanante", QStringLiteral("MADRE")), QString());
    at<TCheckGroup>(form, "TipoParto")->setValue(QStringLiteral("C"));
    at<CheckBox>(form, "ContactoPiel")->setChecked(true);
    EXPECT_EQ(accept(form), QString());
    const StandInRequest r = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=300", "ItemId=4",
                                                     "Operacion=0", "FormId=167"}));
    EXPECT_EQ(r.paramNames().last(), QStringLiteral("DatosForm"));
    EXPECT_EQ(r.paramNames().size(), 7);
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("acompanante").toString(), QStringLiteral("MADRE"));
    EXPECT_EQ(datos.value("tipoparto").toString(), QStringLiteral("C"));
    EXPECT_EQ(datos.value("contactopiel").toString(), QStringLiteral("SI"));
    EXPECT_FALSE(datos.contains("noseconstruye"));
    const auto* opened = request(kTblE);
    EXPECT_EQ(opened->results, (QStringList{"Operacion=0", "Novedad"}));

    // Another form type, as the admission hub opens it.
    definicion(todos());
    form = open(kTblE, {"IngresoId=1520", "Operacion=0", "FormId=201"});
    EXPECT_EQ(lastParams("THospital.getParamsFormConsultaParametroH"), QStringList{"FormId=201"});
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").value(5), QStringLiteral("FormId=201"));
}

// A record the server stored is never saved twice: an opener that then fails to take it
// has its error shown, and the form closes all the same.
TEST_F(TablaE, ARecordSavedClosesEvenWhenItsOpenerFailsToTakeIt)
{
    definicion(todos());
    QPointer<TfrmBase> form = openNew();
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    EXPECT_EQ(accept(form), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_TRUE(!form || !form->isVisible());
}

TEST_F(TablaE, TheViewLoadsTheValuesAndPrints)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    definicion(todos());
    reply("THospital.getParamsFormConsulta",
          consultaParams(ingreso(), {registro(91, 40, dateTime(2024, 3, 1, 8, 0))}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"acompanante", "PAREJA"}, {"tipoparto", "V"}, {"posicion", "2"}, {"otra", "X"}}));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* form = open(kTblE, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(at<TextEdit>(form, "Acompanante")->text(), QStringLiteral("PAREJA"));
    EXPECT_EQ(at<TCheckGroup>(form, "TipoParto")->Value(), QStringLiteral("V"));
    EXPECT_EQ(at<ImageComboBox>(form, "Posicion")->currentText(), QStringLiteral("De pie"));
    EXPECT_TRUE(at<TextEdit>(form, "Acompanante")->isReadOnly());
    EXPECT_TRUE(at<QWidget>(form, "pnMenu")->isVisibleTo(form));
    EXPECT_FALSE(at<QWidget>(form, "pnAceptar")->isEnabled());

    const int before = int(server.requests().size());
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(int(server.requests().size()), before + 1);
    EXPECT_EQ(server.requests().last().classMethod(), QStringLiteral("THospital.getDatosEmpresa"));
    EXPECT_TRUE(server.requests().last().paramLines().isEmpty());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDFORMSTblE"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_EQ(text(dataset(form, "tbAtencion"), "Acompanante"), QStringLiteral("PAREJA"));

    // The designer, like the other clinical forms', needs "DSG".
    EXPECT_TRUE(enabled(form, "acDiseno"));
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* other = open(kTblE, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_FALSE(enabled(other, "acDiseno"));
    EXPECT_TRUE(enabled(other, "acImprimir"));
    EXPECT_TRUE(enabled(other, "acPreliminar"));
}

TEST_F(TablaE, ModifyingAnotherProfessionalsRecordNeedsTheRight)
{
    definicion(todos());
    reply("THospital.getParamsFormConsulta",
          consultaParams(ingreso(), {registro(91, 40, dateTime(2024, 3, 1, 8, 0))}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getNovedadDataConsulta", datosForm({{"acompanante", "PAREJA"}}));
    try {
        open(kTblE, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    fd::processEvents();
    permisos(QStringLiteral("RUN=S,MED=S,ACT=S"));
    clock.advanceSecs(120);
    TfrmBase* form = open(kTblE, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_FALSE(at<TextEdit>(form, "Acompanante")->isReadOnly());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").value(4), QStringLiteral("Operacion=1"));
}

TEST_F(TablaE, TheClassIsFoundByNameInAnyCase)
{
    ModuleLoader::ensureClass(QStringLiteral("clinicalrecordforms"), QStringLiteral("TFRMCLINICALRECORDFORMSTBLE"),
                              ProgramFolder::path(), [](const QString& c) { return FormRegistry::isRegistered(c); });
    EXPECT_TRUE(FormRegistry::isRegistered(QStringLiteral("TFRMCLINICALRECORDFORMSTBLE")));
    EXPECT_TRUE(FormRegistry::isEventForm(kTblE));
    definicion({{"P1", 2, "Acompanante"}});
    TfrmBase* form = open(QStringLiteral("TFRMCLINICALRECORDFORMSTBLE"), {"IngresoId=1520", "Operacion=0"},
                          QStringLiteral("clinicalrecordforms"));
    EXPECT_EQ(form->formClassName(), kTblE);
}

} // namespace
} // namespace crf
