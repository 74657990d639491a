// A list form's grid as the base form sets it up: saved column layouts, the filter
// row on typing, usable rows, export to a spreadsheet; and the input checks.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// A list form: a grid on a small sales dataset.
class TfrmX : public TfrmBase {
public:
    explicit TfrmX(QObject* owner = nullptr) : TfrmBase(owner)
    {
        tbDatos = new TClientDataSet(QStringLiteral("tbDatos"), this);
        tbDatos->FieldDefs().Add(QStringLiteral("Codigo"), ftString, 10);
        tbDatos->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
        tbDatos->FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        tbDatos->FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
        tbDatos->CreateDataSet();
        tbDatos->AppendRecord({QStringLiteral("A1"), QStringLiteral("Acetaminofén"), 1500.5,
                               QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC)});
        tbDatos->AppendRecord({QStringLiteral("B2"), QStringLiteral("Bisturí"), 820.0,
                               QDateTime(QDate(2024, 3, 2), QTime(0, 0), Qt::UTC)});
        tbDatos->First();
        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        dsDatos->SetDataSet(tbDatos);
        auto* layout = new QVBoxLayout(this);
        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        tvDatos->setDataSource(dsDatos);
        tvDatos->addColumn(QStringLiteral("colCodigo"), QStringLiteral("Codigo"), QStringLiteral("Código"), 60);
        tvDatos->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("Nombre"), 150);
        tvDatos->addColumn(QStringLiteral("colValor"), QStringLiteral("Valor"), QStringLiteral("Valor"), 90);
        tvDatos->addColumn(QStringLiteral("colFecha"), QStringLiteral("Fecha"), QStringLiteral("Fecha"), 90)->Kind =
            GridCellKind::Date;
        layout->addWidget(tvDatos);
        resize(500, 300);
    }
    TClientDataSet* tbDatos;
    TDataSource* dsDatos;
    GridView* tvDatos;
};

class FormGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::setPath(folder.path());
    }
    void TearDown() override { ProgramFolder::setPath(QString()); }
    QString readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir folder;
};

TEST_F(FormGridTest, ColumnLayoutIsAppliedAndSavedOnMoveOnly)
{
    QDir(folder.path()).mkpath(QStringLiteral("Recursos"));
    const QString file = folder.filePath(QStringLiteral("Recursos/TfrmX_tvDatos.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("colNombre=2,180\r\ncolRetirada=0,50\r\n");
    }
    TfrmX form;
    EXPECT_EQ(form.layoutFileName(form.tvDatos), file);
    form.setGridParams(form.tvDatos);
    formdriver::show(&form);
    GridColumn* nombre = form.tvDatos->columnByName(QStringLiteral("colNombre"));
    EXPECT_EQ(nombre->Index(), 2);
    EXPECT_EQ(nombre->Width(), 180);
    // A column the file does not mention keeps its designed width.
    EXPECT_EQ(form.tvDatos->columnByName(QStringLiteral("colCodigo"))->Width(), 60);
    EXPECT_EQ(form.tvDatos->HeaderHeight(), 25);

    // Widening alone writes nothing; moving writes every column.
    QFile::remove(file);
    form.tvDatos->header()->resizeSection(form.tvDatos->columnByName(QStringLiteral("colValor"))->logicalIndex(), 130);
    formdriver::processEvents();
    EXPECT_FALSE(QFile::exists(file));
    QHeaderView* header = form.tvDatos->header();
    header->moveSection(header->visualIndex(form.tvDatos->columnByName(QStringLiteral("colFecha"))->logicalIndex()), 0);
    formdriver::processEvents();
    const QString saved = readFile(file);
    EXPECT_TRUE(saved.contains(QStringLiteral("colFecha=0,90"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("colValor=")) && saved.contains(QStringLiteral(",130")))
        << saved.toStdString();
}

TEST_F(FormGridTest, TypingOpensTheFilterRowAndItIsNoUsableRow)
{
    TfrmX form;
    int ownKeys = 0;
    form.tvDatos->OnKeyPress = [&](QKeyEvent*) { ++ownKeys; };
    // A second grid set up after the first keeps its own key handler, and so does the first.
    auto* tvOtra = new GridView(&form, QStringLiteral("tvOtra"));
    tvOtra->setDataSource(form.dsDatos);
    tvOtra->addColumn(QStringLiteral("colOtroNombre"), QStringLiteral("Nombre"), QStringLiteral("Nombre"), 150);
    form.layout()->addWidget(tvOtra);
    int otherKeys = 0;
    tvOtra->OnKeyPress = [&](QKeyEvent*) { ++otherKeys; };
    form.setGridParams(form.tvDatos);
    form.setGridParams(tvOtra);
    formdriver::show(&form);
    formdriver::focus(tvOtra);
    formdriver::typeText(tvOtra, QStringLiteral("-"));
    EXPECT_EQ(otherKeys, 1);
    EXPECT_EQ(ownKeys, 0);
    formdriver::focus(form.tvDatos);
    EXPECT_TRUE(GridHaveRecords(form.tvDatos));
    formdriver::typeText(form.tvDatos, QStringLiteral("-"));
    EXPECT_FALSE(form.tvDatos->isFilterRowVisible());
    EXPECT_EQ(ownKeys, 1);   // the view's own handler still runs first
    EXPECT_EQ(otherKeys, 1);
    formdriver::typeText(form.tvDatos, QStringLiteral("a"));
    EXPECT_TRUE(form.tvDatos->isFilterRowVisible());
    EXPECT_TRUE(form.tvDatos->isFilterRowFocused());
    EXPECT_FALSE(GridHaveRecords(form.tvDatos));
}

TEST_F(FormGridTest, ExportToExcelWritesATypedSheetInTempAndOpensIt)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    TfrmX form;
    form.setGridParams(form.tvDatos);
    const QString file = form.ExportToExcel(form.tvDatos, QStringLiteral("Ventas.2024"));
    EXPECT_EQ(file, ProgramFolder::path() + QStringLiteral("Temp/Ventas2024_1.xlsx"));
    EXPECT_EQ(desktop.opened, QStringList({file}));

    QuaZip zip(file);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    auto entry = [&](const char* name) {
        QuaZipFile f(&zip);
        zip.setCurrentFile(QString::fromLatin1(name));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    };
    const QString sheet = entry("xl/worksheets/sheet1.xml");
    const QString strings = entry("xl/sharedStrings.xml");
    const QString all = sheet + strings;
    for (const char* caption : {"Código", "Nombre", "Valor", "Fecha"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(caption))) << caption;
    // Amounts stay numbers and dates are date serials (2024-03-01 is 45352).
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1500.5</v>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>45352")) ) << sheet.toStdString();
}

// An editor form with a second tab sheet.
class TfrmEdit : public TfrmBase {
public:
    explicit TfrmEdit(QObject* owner = nullptr) : TfrmBase(owner)
    {
        auto* layout = new QVBoxLayout(this);
        pcCaptura = new PageControl(this, QStringLiteral("pcCaptura"));
        TabSheet* tsGeneral = pcCaptura->addSheet(QStringLiteral("tsGeneral"), QStringLiteral("General"));
        tsOtros = pcCaptura->addSheet(QStringLiteral("tsOtros"), QStringLiteral("Otros"));
        auto* general = new QVBoxLayout(tsGeneral);
        edCodigo = new TextEdit(tsGeneral, QStringLiteral("edCodigo"));
        general->addWidget(edCodigo);
        auto* otros = new QVBoxLayout(tsOtros);
        edNombre = new TextEdit(tsOtros, QStringLiteral("edNombre"));
        edValor = new CalcEdit(tsOtros, QStringLiteral("edValor"));
        edPlano = new QLineEdit(tsOtros);
        cbTercero = new LookupComboBox(tsOtros, QStringLiteral("cbTercero"));
        cbActivo = new CheckBox(QStringLiteral("Activo"), tsOtros, QStringLiteral("cbActivo"));
        for (QWidget* w : {static_cast<QWidget*>(edNombre), static_cast<QWidget*>(edValor),
                           static_cast<QWidget*>(edPlano), static_cast<QWidget*>(cbTercero),
                           static_cast<QWidget*>(cbActivo)})
            otros->addWidget(w);
        layout->addWidget(pcCaptura);
        resize(400, 300);
    }
    PageControl* pcCaptura;
    TabSheet* tsOtros;
    TextEdit* edCodigo;
    TextEdit* edNombre;
    CalcEdit* edValor;
    QLineEdit* edPlano;
    LookupComboBox* cbTercero;
    CheckBox* cbActivo;
};

QString raisedBy(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const AppError& e) {
        return e.message();
    }
    return QString();
}

TEST(ClientValid, AnEmptyRequiredEditorOnTheSecondSheetIsBroughtForward)
{
    TfrmEdit form;
    formdriver::show(&form);
    ASSERT_EQ(form.pcCaptura->currentIndex(), 0);
    EXPECT_EQ(raisedBy([&] { VerificarRequerido(form.edNombre, QStringLiteral("Debe ingresar el nombre")); }),
              QStringLiteral("Debe ingresar el nombre"));
    EXPECT_EQ(form.pcCaptura->currentWidget(), form.tsOtros);
    EXPECT_TRUE(form.edNombre->hasFocus());

    // Each kind by its own rule.
    struct Case {
        const char* what;
        std::function<void()> fill;
        QWidget* editor;
    };
    form.edNombre->setText(QStringLiteral("Ana"));
    const Case cases[] = {
        {"calc 0", [&] { form.edValor->setValue(0); }, form.edValor},
        {"plain edit", [&] { form.edPlano->clear(); }, form.edPlano},
        {"lookup", [&] { form.cbTercero->setText(QString()); }, form.cbTercero},
    };
    for (const Case& c : cases) {
        c.fill();
        EXPECT_EQ(raisedBy([&] { VerificarRequerido(c.editor, QStringLiteral("falta")); }), QStringLiteral("falta"))
            << c.what;
    }
    form.edValor->setValue(12.5);
    form.edPlano->setText(QStringLiteral("x"));
    form.cbTercero->setText(QStringLiteral("800"));
    for (QObject* filled : {static_cast<QObject*>(form.edNombre), static_cast<QObject*>(form.edValor),
                            static_cast<QObject*>(form.edPlano), static_cast<QObject*>(form.cbTercero),
                            static_cast<QObject*>(form.cbActivo), static_cast<QObject*>(form.pcCaptura)})
        EXPECT_TRUE(raisedBy([&] { VerificarRequerido(filled, QStringLiteral("falta")); }).isEmpty())
            << filled->objectName().toStdString();
    DataEditor* asEditor = form.edNombre;
    EXPECT_TRUE(raisedBy([&] { VerificarRequerido(asEditor, QStringLiteral("falta")); }).isEmpty());
}

TEST(ClientValid, ADisabledEditorRaisesWithoutMovingTheFocus)
{
    TfrmEdit form;
    formdriver::show(&form);
    formdriver::focus(form.edCodigo);
    form.edNombre->setEnabled(false);
    EXPECT_EQ(raisedBy([&] { VerificarRequerido(form.edNombre, QStringLiteral("falta")); }), QStringLiteral("falta"));
    EXPECT_EQ(form.pcCaptura->currentIndex(), 0);
    EXPECT_TRUE(form.edCodigo->hasFocus());
    EXPECT_EQ(raisedBy([&] { RaiseException(form.edValor, QStringLiteral("Valor fuera de rango")); }),
              QStringLiteral("Valor fuera de rango"));
    EXPECT_TRUE(form.edValor->hasFocus());
}

TEST(ClientValid, VerificarOnExitsPostsThePendingValue)
{
    TfrmEdit form;
    TClientDataSet tbRegistro(QStringLiteral("tbRegistro"), nullptr);
    tbRegistro.FieldDefs().Add(QStringLiteral("Codigo"), ftString, 10);
    tbRegistro.CreateDataSet();
    tbRegistro.Append();
    TDataSource ds;
    ds.SetDataSet(&tbRegistro);
    form.edCodigo->setDataBinding(&ds, QStringLiteral("Codigo"));
    int validations = 0;
    form.edCodigo->OnValidate = [&](QVariant& v, QString& text, bool& error) {
        ++validations;
        if (v.toString() == QLatin1String("MAL")) {
            error = true;
            text = QStringLiteral("Código no válido");
        }
    };
    formdriver::show(&form);
    formdriver::focus(form.edCodigo);
    formdriver::typeText(form.edCodigo, QStringLiteral("A7"));
    VerificarOnExits();
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(tbRegistro.FieldByName(QStringLiteral("Codigo"))->AsString(), QStringLiteral("A7"));
    VerificarOnExits(form.edCodigo);   // nothing pending now
    EXPECT_EQ(validations, 1);

    form.edCodigo->selectAll();
    formdriver::typeText(form.edCodigo, QStringLiteral("MAL"));
    EXPECT_FALSE(TfrmBase::VerificarTextEdit(form.edCodigo));
    EXPECT_EQ(raisedBy([&] { VerificarOnExits(form.edCodigo); }), QStringLiteral("Código no válido"));
}

// A save pressed by its key while a grid cell is still being typed: the value goes to its
// row first, and one the row refuses stops the save with the cell still holding it.
TEST_F(FormGridTest, VerificarOnExitsPostsAGridCellStillBeingTyped)
{
    RecordingMessageService messages;
    ScopedMessageService scope(messages);
    TfrmX form;
    form.tvDatos->columnByField(QStringLiteral("Nombre"))->Options.Editing = true;
    form.tbDatos->BeforePost = [](TClientDataSet& ds) {
        if (ds.FieldByName(QStringLiteral("Nombre"))->AsString() == QLatin1String("MAL"))
            throw AppError(QStringLiteral("Nombre no válido"));
    };
    formdriver::show(&form);
    const struct { const char* typed; bool posted; } cases[] = {{"Ibuprofeno", true}, {"MAL", false}};
    for (const auto& c : cases) {
        form.tvDatos->setCurrentIndex(form.tvDatos->model()->index(0, 1));
        ASSERT_TRUE(form.tvDatos->editFocusedCell()) << c.typed;
        auto* ed = qobject_cast<QLineEdit*>(form.tvDatos->activeEditor());
        ASSERT_TRUE(ed);
        ed->setFocus();
        ed->setText(QString::fromLatin1(c.typed));
        bool stopped = false;
        try {
            VerificarOnExits();
        } catch (const AbortError&) {
            stopped = true;
        }
        form.tbDatos->First();
        EXPECT_EQ(stopped, !c.posted) << c.typed;
        EXPECT_EQ(form.tbDatos->FieldByName(QStringLiteral("Nombre"))->AsString() == QLatin1String(c.typed), c.posted)
            << c.typed;
        EXPECT_EQ(form.tvDatos->activeEditor() == ed, !c.posted) << c.typed;
        if (!c.posted) {
            EXPECT_EQ(ed->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("Nombre no válido")});
        }
    }
}

TEST(ImageCombo, AgregarImageComboBoxAddsEachValueOnce)
{
    ImageComboItems items;
    TfrmBase::AgregarImageComboBox(items, QStringLiteral("Activo"), QStringLiteral("AC"), 3);
    TfrmBase::AgregarImageComboBox(items, QStringLiteral("Otro nombre"), QStringLiteral("AC"), 4);
    TfrmBase::AgregarImageComboBox(items, QStringLiteral("Anulado"), QStringLiteral("AN"), 5);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items[0].Description, QStringLiteral("Activo"));
    EXPECT_EQ(items[0].ImageIndex, 3);
}

} // namespace
