// The company's health parameters: the row a company without one gets, the Params
// lines kept by unbound editors, the code checks of the boxes, their pick lists and
// the read-only dialog of a user without the module's right.
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/picklists/PickListDoubles.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace hs {
namespace {

const QStringList kParamCols{"EmpresaId:I",   "TiempoEvl:I",     "IndOrdenado:S1",  "IndCita:S1",      "CodConUrg:S20",
                             "ConsultaUrg:I", "NomConUrg",       "CodigoConc:S10",  "ConceptoRC:I",    "NombreConc",
                             "CodigoProd:S20", "Capitado:I",     "NombreCapit",     "TipoDocNC:S4",    "NombreTDoc",
                             "CuentaGlsDB:S20", "NombreCtaGlsDb", "FormUrgId:I",    "CorreoId:I",      "Params:S2000"};

class CompanyParams : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        picklists::install();
        picklists::reset();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply(QStringLiteral("THospital.getParamsEmpresa"),
              Reply()
                  .table("result", kParamCols,
                         {{1, 30, "S", "N", "", 0, "", "", 0, "", "", 0, "", "", "", "", "", 0, 0,
                           "Otro=1\r\ntoken_san=abc\r\nRestrinCitas=5\r\n"}})
                  .table("Correos", {"CorreoId:I", "Codigo:S60"}, {{3, "citas@ips.co"}}));
        reply(QStringLiteral("TInventar.getProductoParamSalud"),
              Reply().table("Formulario", {"FormId:I", "NombreFrm"}, {{7, "URGENCIAS ADULTOS"}, {8, "URGENCIAS PEDIATRIA"}}));
        reply(QStringLiteral("THospital.ActualizarParamsEmpresa"), Reply().table("result", kParamCols, {}));
    }

    CatalogEditorForm* openConf() { return catalog->openEditor(QStringLiteral("TfrmHealthSettingsConf")); }
    static void mostrar(CatalogEditorForm* f, const char* sheet)
    {
        f->pcCaptura()->setActivePage(f->sheet(QString::fromLatin1(sheet)));
    }
};

TEST_F(CompanyParams, ACompanyWithoutParametersGetsARowWithTheDefaults)
{
    struct Case {
        QStringList cols;
        bool conCtlAdmMed;
    };
    const Case cases[] = {{{"EmpresaId:I", "IndCita:S1", "IndOrdenado:S1", "FormUrgId:I", "Params:S2000"}, false},
                          {{"EmpresaId:I", "IndCita:S1", "IndOrdenado:S1", "CtlAdmMed:S1", "FormUrgId:I", "Params:S2000"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conCtlAdmMed);
        reply(QStringLiteral("THospital.getParamsEmpresa"),
              Reply().table("result", c.cols, {}).table("Correos", {"CorreoId:I", "Codigo:S60"}, {}));
        CatalogEditorForm* f = openConf();
        ASSERT_TRUE(f);
        TClientDataSet* rec = f->tbRegistro();
        ASSERT_EQ(rec->RecordCount(), 1);
        EXPECT_EQ(rec->FieldByName(QStringLiteral("IndCita"))->AsString(), QStringLiteral("N"));
        EXPECT_EQ(rec->FieldByName(QStringLiteral("IndOrdenado"))->AsString(), QStringLiteral("S"));
        if (c.conCtlAdmMed) {
            EXPECT_EQ(rec->FieldByName(QStringLiteral("CtlAdmMed"))->AsString(), QStringLiteral("N"));
        }
        EXPECT_EQ(catalog->items(*f, QStringLiteral("dbFormUrgId")),
                  (QStringList{"0=-- No Tiene Formulario de Atención --", "7=URGENCIAS ADULTOS", "8=URGENCIAS PEDIATRIA"}));
        catalog->close(f);
    }
}

// A box whose value has a unit shows it right of the box, on the box's row; the value
// stored is the number alone.
TEST_F(CompanyParams, UnitsAreShownRightOfTheirBoxes)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    // The clinical history's page, by the name scripts know it by.
    EXPECT_EQ(find<TabSheet>(f, QStringLiteral("tsParams")), f->tsCaptura());
    EXPECT_EQ(f->tsCaptura()->Caption(), QStringLiteral(" Historia Clínica "));
    const struct {
        const char* editor;
        const char* unit;
    } cases[] = {{"dbTiempoEvl", "Minutos"}, {"edRestrinCitas", "días calendario"}, {"edCitaPreSMS", "horas antes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        QWidget* editor = f->findChild<QWidget*>(QString::fromLatin1(c.editor));
        auto* unit = f->findChild<QLabel*>(QStringLiteral("lb") + QString::fromLatin1(c.editor).mid(2) + QStringLiteral("Unidad"));
        ASSERT_TRUE(editor);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->text(), QString::fromUtf8(c.unit));
        auto* grid = qobject_cast<QGridLayout*>(editor->parentWidget()->layout());
        ASSERT_TRUE(grid);
        int er = 0, ec = 0, ur = 0, uc = 0, span = 0;
        grid->getItemPosition(grid->indexOf(editor), &er, &ec, &span, &span);
        grid->getItemPosition(grid->indexOf(unit), &ur, &uc, &span, &span);
        EXPECT_EQ(ur, er);
        EXPECT_GT(uc, ec);
    }
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("TiempoEvl"))->AsInteger(), 30);
    catalog->close(f);
}

// The editors of the Params lines stand among the bound ones, in the page's order.
TEST_F(CompanyParams, TheParamsEditorsTakeTheirPlacesOnTheFirstPage)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    auto* grid = qobject_cast<QGridLayout*>(f->tsCaptura()->layout());
    ASSERT_TRUE(grid);
    const char* const order[] = {"dbCodConUrg",     "dbCodConQx",   "edRestrinCitas",   "dbIndCtlCons",     "dbMuestraLab",
                                 "dbIndCantFind",   "dbFormUrgId",  "dbCtlAdmMed",      "edCitaPreSMS",     "chIndCitaSMS",
                                 "chIndResponsable", "chFechaFacturar", "chpresplanmanejo", "dbCorreoId"};
    int before = -1;
    for (const char* name : order) {
        SCOPED_TRACE(name);
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        int row = -1, column = 0, span = 0;
        ASSERT_GE(grid->indexOf(w), 0);
        grid->getItemPosition(grid->indexOf(w), &row, &column, &span, &span);
        if (before >= 0)
            EXPECT_EQ(row, before + 1);
        before = row;
    }
    catalog->close(f);
}

TEST_F(CompanyParams, ParamsLinesAreReplacedAddedAndDropped)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    auto* token = find<QLineEdit>(f, "edToken");
    EXPECT_EQ(token->text(), QStringLiteral("abc"));
    // Secrets are typed blind.
    EXPECT_EQ(token->echoMode(), QLineEdit::Password);
    EXPECT_EQ(find<QLineEdit>(f, "edPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(find<QSpinBox>(f, "edRestrinCitas")->value(), 5);
    token->clear();
    find<QSpinBox>(f, "edRestrinCitas")->setValue(7);
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls(QStringLiteral("THospital.ActualizarParamsEmpresa")).last();
    EXPECT_EQ(save.paramNames(), QStringList{"Registro"});
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarParamsEmpresa")).value(QStringLiteral("Params")).toString(),
              QStringLiteral("Otro=1\r\nRestrinCitas=7\r\nIndCitaSMS=N\r\nIndResponsable=N\r\nFechaFacturar=N\r\npresplanmanejo=N\r\n"));

    // Ticked boxes and typed values replace their lines in place.
    reply(QStringLiteral("THospital.getParamsEmpresa"),
          Reply()
              .table("result", kParamCols,
                     {{1, 30, "S", "N", "", 0, "", "", 0, "", "", 0, "", "", "", "", "", 0, 0,
                       "IndCitaSMS=N\r\nOtro=1\r\nusuario_san=ana\r\n"}})
              .table("Correos", {"CorreoId:I", "Codigo:S60"}, {}));
    f = openConf();
    find<QCheckBox>(f, "chIndCitaSMS")->setChecked(true);
    find<QLineEdit>(f, "edUsuario")->setText(QStringLiteral("luis"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarParamsEmpresa")).value(QStringLiteral("Params")).toString(),
              QStringLiteral("IndCitaSMS=S\r\nOtro=1\r\nusuario_san=luis\r\nRestrinCitas=0\r\nIndResponsable=N\r\n"
                             "FechaFacturar=N\r\npresplanmanejo=N\r\n"));
}

// The minutes after which evolutions lock are whole: typed with decimals they are refused
// on Aceptar with a message on the box, kept as typed, instead of being stored rounded.
TEST_F(CompanyParams, LockMinutesWithDecimalsAreRefusedAsTyped)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    auto* minutos = qobject_cast<QLineEdit*>(f->requireControl(QStringLiteral("dbTiempoEvl")));
    ASSERT_NE(minutos, nullptr);
    fd::focus(minutos);
    minutos->selectAll();
    fd::typeText(minutos, QStringLiteral("30.5"));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("Los minutos para bloquear las evoluciones deben ser un número entero"));
    EXPECT_EQ(minutos->text(), QStringLiteral("30.5"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarParamsEmpresa")).isEmpty());
    fd::focus(minutos);
    minutos->selectAll();
    fd::typeText(minutos, QStringLiteral("45"));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarParamsEmpresa")).value(QStringLiteral("TiempoEvl")).toInt(), 45);
}

// The parameters stored are never stored twice: an opener that fails to take them has
// its error shown, and the dialog closes all the same.
TEST_F(CompanyParams, ParametersStoredWhoseOpenerFailsToTakeThemCloseTheDialogOnce)
{
    bool open = true;
    onModal(QStringLiteral("TfrmHealthSettingsConf"), [&open](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    int finished = 0;
    StringList params;
    TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmHealthSettingsConf"), &params,
                                       [&finished](QObject*, StringList&) {
                                           ++finished;
                                           throw ServerError(QStringLiteral("Sin conexión"));
                                       },
                                       nullptr);
    ASSERT_TRUE(form);
    messages.clear();
    form->showModal();
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("THospital.ActualizarParamsEmpresa")).size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
    EXPECT_FALSE(open) << "the dialog stayed open on the parameters stored";
}

TEST_F(CompanyParams, CodeBoxesRefuseWhatTheyMay)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    struct Case {
        const char* sheet;
        const char* box;
        const char* typed;
        const char* method;   // the reply scripted, "" none
        QStringList cols;
        QList<QVariantList> rows;
        const char* refusal;
    };
    const Case cases[] = {
        {"tsContable", "dbCuentaGlsDB", "1105", "", {}, {},
         "Solo se permite especificar cuentas Auxiliares. La cuenta especificada no es una cuenta Auxiliar"},
        {"tsContable", "dbCuentaGlsDB", "1105.05", "TContable.getCuentaContable", {"CuentaId:S20", "NombreCuenta"}, {},
         "La cuenta contable especificada no es una cuenta válida"},
        {"tsFactura", "dbCodigoConc", "CA01", "TContable.getConceptoXCod", {"ConceptoId:I", "NombreConc", "Alcance:S2"},
         {{5, "CARTERA", "CA"}},
         "El concepto especificado no es permito. Verifique que el concepto sea un concepto que corresponda con el tipo Cartera"},
        {"tsFactura", "dbCodigoProd", "X1", "THospital.getProductoXCodigo", kProductoCols, {{9, "X1", "CAPITA", "SU"}},
         "El servicio / producto especificado se encuentra bloqueado"},
        {"tsParams", "dbCodConUrg", "C1", "TInventar.getProductoXCodigo", kProductoCols, {},
         "El concepto especificado no es un concepto válido"},
        {"tsContable", "dbTipoDocNC", "NC", "TContable.getTipoDocumento", {"TipoDocId:S4", "NombreTDoc"}, {},
         "El Tipo de Documento especificado no es válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.typed);
        if (QString::fromLatin1(c.sheet) != QLatin1String("tsParams"))
            mostrar(f, c.sheet);
        else
            f->pcCaptura()->setActivePage(f->tsCaptura());
        if (*c.method)
            reply(QString::fromLatin1(c.method), Reply().table("result", c.cols, c.rows));
        const int cuentas = int(calls(QStringLiteral("TContable.getCuentaContable")).size());
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QString::fromLatin1(c.typed)), QString::fromUtf8(c.refusal));
        if (!*c.method) {
            EXPECT_EQ(int(calls(QStringLiteral("TContable.getCuentaContable")).size()), cuentas);
        }
        // A refused box keeps the focus until it is emptied.
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QString()), QString());
    }
    catalog->close(f);
}

TEST_F(CompanyParams, ACodeTakenAwayTakesItsIdAndNameWithIt)
{
    const QStringList cols{"EmpresaId:I", "CodConUrg:S20", "ConsultaUrg:I", "NomConUrg",   "CodConQx:S20",
                           "ActoQx:I",    "NomConQx",      "CodigoConc:S10", "ConceptoRC:I", "NombreConc",
                           "CodigoProd:S20", "Capitado:I", "NombreCapit",   "Params:S2000"};
    reply(QStringLiteral("THospital.getParamsEmpresa"),
          Reply().table("result", cols,
                        {{1, "C1", 11, "CONSULTA URGENCIAS", "QX1", 12, "ACTO QX", "RC1", 5, "RECAUDO", "CAP", 9, "CAPITA",
                          ""}}));
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    struct Case {
        const char* sheet;
        const char* box;
        const char* idField;
        const char* nameField;
    };
    // An optional product or concept emptied by the user is no longer the company's.
    const Case cases[] = {{"tsParams", "dbCodConUrg", "ConsultaUrg", "NomConUrg"},
                          {"tsParams", "dbCodConQx", "ActoQx", "NomConQx"},
                          {"tsFactura", "dbCodigoConc", "ConceptoRC", "NombreConc"},
                          {"tsFactura", "dbCodigoProd", "Capitado", "NombreCapit"}};
    TClientDataSet* rec = f->tbRegistro();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        mostrar(f, c.sheet);
        ASSERT_NE(rec->FieldByName(QString::fromLatin1(c.idField))->AsInteger(), 0);
        auto* box = fd::find<QWidget>(f, QString::fromLatin1(c.box));
        fd::focus(box);
        fd::pressKey(box, Qt::Key_A, Qt::ControlModifier);
        fd::pressKey(box, Qt::Key_Delete);
        QString error;
        EXPECT_TRUE(DataEditor::of(box)->validateEdit(&error)) << error.toStdString();
        EXPECT_EQ(rec->FieldByName(QString::fromLatin1(c.idField))->AsInteger(), 0);
        EXPECT_EQ(rec->FieldByName(QString::fromLatin1(c.nameField))->AsString(), QString());
    }
    catalog->close(f);
}

TEST_F(CompanyParams, TheConceptsPickListIsOpenedByCtrlBOrALeadingSpace)
{
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    mostrar(f, "tsFactura");
    picklists::script("TfrmGeneralSettingsConc", {"result=CC01"});
    reply(QStringLiteral("TContable.getConceptoXCod"),
          Reply().table("result", {"ConceptoId:I", "NombreConc", "Alcance:S2"}, {{11, "CONSULTAS", "CC"}}));
    auto* box = find<QWidget>(f, "dbCodigoConc");
    fd::focus(box);
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(picklists::openings("TfrmGeneralSettingsConc").size(), 1);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsConc").first(), (QStringList{"RETURN=SI", "Alcance=CC"}));
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("CodigoConc"))->AsString(), QStringLiteral("CC01"));
    // Leaving the box checks the chosen code.
    fd::focus(find<QWidget>(f, "dbCodigoProd"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getConceptoXCod")), QStringList{"CodigoConc=CC01"});
    EXPECT_EQ(f->tbRegistro()->FieldByName(QStringLiteral("ConceptoRC"))->AsInteger(), 11);

    // A space at the start opens the list; further on it is typed.
    picklists::script("TfrmGeneralSettingsConc", {});
    fd::focus(box);
    auto* line = qobject_cast<QLineEdit*>(box);
    ASSERT_TRUE(line);
    line->setText(QStringLiteral("CC01"));
    line->setCursorPosition(0);
    fd::pressKey(line, Qt::Key_Space);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsConc").size(), 2);
    line->setCursorPosition(2);
    fd::typeText(line, QStringLiteral(" "));
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsConc").size(), 2);
    EXPECT_EQ(line->text(), QStringLiteral("CC 01"));

    // A check box has no pick list.
    fd::focus(find<QWidget>(f, "dbIndRadica"));
    fd::pressKey(nullptr, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(picklists::openings("TfrmGeneralSettingsConc").size(), 2);
    EXPECT_EQ(picklists::openings("TfrmChartOfAccountsView").size(), 0);
    catalog->close(f);
}

TEST_F(CompanyParams, WithoutTheModulesRightTheParametersAreOnlyShown)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogEditorForm* f = openConf();
    ASSERT_TRUE(f);
    EXPECT_EQ(programsAsked().value(programsAsked().size() - 1), QStringLiteral("HEALTHSETTINGS.BPL"));
    EXPECT_FALSE(find<QPushButton>(f, "btAceptar")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(f, "edToken")->isEnabled());
    fd::clickButton(f, QStringLiteral("btAceptar"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarParamsEmpresa")).isEmpty());
    catalog->close(f);
}

} // namespace
} // namespace hs
