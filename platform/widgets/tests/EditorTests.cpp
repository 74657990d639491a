#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A form with a bound record and a button to move the focus to.
struct RecordForm {
    QWidget form;
    QVBoxLayout* lay = new QVBoxLayout(&form);
    TClientDataSet* tbDatos = new TClientDataSet("tbDatos", &form);
    TDataSource* dsDatos = new TDataSource("dsDatos", &form);
    QPushButton* btOtro = new QPushButton("Otro", &form);

    RecordForm()
    {
        tbDatos->FieldDefs().Add("Nombre", ftString, 40);
        tbDatos->FieldDefs().Add("Activo", ftString, 1);
        tbDatos->FieldDefs().Add("Fecha", ftDate);
        tbDatos->FieldDefs().Add("Valor", ftFloat);
        tbDatos->FieldDefs().Add("Saldo", ftCurrency);
        tbDatos->CreateDataSet();
        tbDatos->AppendRecord({"ana", "S", naive::dateTime(2024, 3, 1), 10.5, QVariant()});
        tbDatos->AppendRecord({"luis", "N", QVariant(), QVariant(), QVariant()});
        tbDatos->First();
        dsDatos->SetDataSet(tbDatos);
        lay->addWidget(btOtro);
    }
    template <class T>
    T* add(T* w)
    {
        lay->insertWidget(0, w);
        return w;
    }
};
} // namespace

TEST(Editors, BoundTextEditShowsAndWritesItsField)
{
    RecordForm f;
    auto* ed = f.add(new TextEdit(&f.form, "edNombre"));
    ed->setCharCase(TEditCharCase::ecUpperCase);
    ed->setDataBinding(f.dsDatos, "Nombre");
    EXPECT_EQ(ed->text(), "ANA");
    f.tbDatos->Next();
    EXPECT_EQ(ed->text(), "LUIS");

    int changes = 0;
    ed->OnChange = [&] { ++changes; };
    formdriver::focus(ed);
    ed->selectAll();
    formdriver::typeText(ed, "pedro");
    EXPECT_EQ(ed->text(), "PEDRO");
    EXPECT_EQ(f.tbDatos->State(), dsEdit);
    EXPECT_EQ(f.tbDatos->FieldByName("Nombre")->AsString(), "PEDRO");
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(ed->Modified());

    // Values set by code are not the user's: no validation pending.
    ed->setText("x");
    EXPECT_FALSE(ed->Modified());
}

// A memo in capitals takes the user's text in capitals however it comes; a stored text
// (rich text among them) is shown as stored, and a plain memo keeps the case typed.
TEST(Editors, AMemoInCapitalsTakesTypedAndPastedTextInCapitals)
{
    RecordForm f;
    auto* memo = f.add(new Memo(&f.form, "dbNombre"));
    memo->setCharCase(TEditCharCase::ecUpperCase);
    memo->setDataBinding(f.dsDatos, "Nombre");
    EXPECT_EQ(memo->toPlainText(), "ana");

    formdriver::focus(memo);
    memo->selectAll();
    formdriver::typeText(memo, "dolor");
    EXPECT_EQ(memo->toPlainText(), "DOLOR");
    QGuiApplication::clipboard()->setText(QStringLiteral(" agudo en la muñeca"));
    memo->moveCursor(QTextCursor::End);
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("DOLOR AGUDO EN LA MUÑECA"));
    EXPECT_EQ(f.tbDatos->State(), dsEdit);

    auto* plain = f.add(new Memo(&f.form, "dbNota"));
    formdriver::focus(plain);
    formdriver::typeText(plain, "Nota");
    EXPECT_EQ(plain->toPlainText(), "Nota");
}

// A box bound to a text field takes no more than the field holds, so nothing typed is cut
// off unseen when the record is posted; a length the form gives stands.
TEST(Editors, ABoundTextBoxTakesNoMoreThanItsFieldHolds)
{
    RecordForm f;
    auto* nombre = f.add(new TextEdit(&f.form, "edNombre"));
    nombre->setDataBinding(f.dsDatos, "Nombre");
    EXPECT_EQ(nombre->maxLength(), 40);
    formdriver::focus(nombre);
    nombre->selectAll();
    formdriver::typeText(nombre, QString(45, QLatin1Char('a')));
    EXPECT_EQ(nombre->text().size(), 40);

    auto* corto = f.add(new TextEdit(&f.form, "edCorto"));
    corto->setMaxLength(10);
    corto->setDataBinding(f.dsDatos, "Nombre");
    EXPECT_EQ(corto->maxLength(), 10);
    auto* fecha = f.add(new TextEdit(&f.form, "edFecha"));
    fecha->setDataBinding(f.dsDatos, "Fecha");
    EXPECT_EQ(fecha->maxLength(), 32767);
}

TEST(Editors, ValidationRunsOnLeavingAModifiedEditorAndBeforeSaving)
{
    formdriver::MessageRecorder rec;
    RecordForm f;
    auto* ed = f.add(new TextEdit(&f.form, "edCodigo"));
    int runs = 0;
    ed->OnValidate = [&](QVariant& display, QString& errorText, bool& error) {
        ++runs;
        if (display.toString().length() < 3) {
            error = true;
            errorText = "El código debe tener tres caracteres";
        } else {
            display = display.toString().trimmed();
        }
    };
    formdriver::show(&f.form);

    // Leaving without changes validates nothing.
    formdriver::focus(ed);
    formdriver::focus(f.btOtro);
    EXPECT_EQ(runs, 0);

    // A refused value shows the handler's text and takes the focus back.
    formdriver::typeText(ed, "ab");
    formdriver::focus(f.btOtro);
    formdriver::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(rec.service.messages(), QStringList{"El código debe tener tres caracteres"});
    EXPECT_TRUE(ed->hasFocus());
    QString text;
    EXPECT_FALSE(ed->validateEdit(&text));
    EXPECT_EQ(text, "El código debe tener tres caracteres");
    try {
        ed->postEditValue();
        FAIL() << "expected the refusal";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "El código debe tener tres caracteres");
    }

    // An accepted value may be changed by the handler; it is then posted.
    formdriver::focus(ed);
    ed->selectAll();
    formdriver::typeText(ed, " abc ");
    ed->postEditValue();
    EXPECT_EQ(ed->text(), "abc");
    EXPECT_FALSE(ed->Modified());

    // A handler refusing without a text gets the standard one.
    ed->OnValidate = [](QVariant&, QString&, bool& error) { error = true; };
    formdriver::typeText(ed, "z");
    EXPECT_FALSE(ed->validateEdit(&text));
    EXPECT_EQ(text, DataEditor::defaultErrorText());
}

// A check that opens a window takes the focus from its editor. Posting the value (as a
// save does before its checks) or only checking it (a form being left asks its focused
// editor) runs the check once, not again as the window takes the focus; a checked value
// is still posted, and so checked once more, when the editor is left; a new value is
// checked again.
TEST(Editors, ACheckThatOpensAWindowRunsOnceWhetherTheValueIsPostedOrOnlyChecked)
{
    for (const bool post : {true, false}) {
        SCOPED_TRACE(post ? "posted" : "only checked");
        RecordForm f;
        auto* ed = f.add(new TextEdit(&f.form, "edSoporte"));
        int runs = 0;
        ed->OnValidate = [&](QVariant&, QString&, bool&) {
            ++runs;
            QDialog ask(&f.form);
            QTimer::singleShot(0, &ask, &QDialog::accept);
            ask.exec();
        };
        formdriver::show(&f.form);
        formdriver::focus(ed);
        formdriver::typeText(ed, "FV-1205");
        if (post)
            ed->postEditValue();
        else
            EXPECT_TRUE(ed->validateEdit());
        formdriver::processEvents();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ed->Modified(), !post);
        formdriver::focus(f.btOtro);
        formdriver::processEvents();
        const int left = post ? 1 : 2;
        EXPECT_EQ(runs, left);
        EXPECT_FALSE(ed->Modified());
        formdriver::focus(ed);
        formdriver::typeText(ed, "X");
        formdriver::focus(f.btOtro);
        formdriver::processEvents();
        EXPECT_EQ(runs, left + 1);
    }
}

TEST(Editors, CheckBoxStoresItsValues)
{
    RecordForm f;
    auto* cb = f.add(new CheckBox("Activo", &f.form, "cbActivo"));
    cb->setDataBinding(f.dsDatos, "Activo");
    EXPECT_TRUE(cb->Checked());
    f.tbDatos->Next();
    EXPECT_FALSE(cb->Checked());
    formdriver::show(&f.form);
    formdriver::click(cb);
    EXPECT_EQ(f.tbDatos->FieldByName("Activo")->AsString(), "S");
    EXPECT_EQ(cb->editValue().toString(), "S");
    EXPECT_FALSE(cb->isEmptyValue());
}

TEST(Editors, DateEditHasAnEmptyState)
{
    RecordForm f;
    auto* de = f.add(new DateEdit(&f.form, "edFecha"));
    de->setDataBinding(f.dsDatos, "Fecha");
    EXPECT_EQ(de->Date(), naive::dateTime(2024, 3, 1));
    EXPECT_EQ(de->text(), "01/03/2024");
    f.tbDatos->Next();
    EXPECT_TRUE(de->isNull());
    EXPECT_TRUE(de->isEmptyValue());
    EXPECT_FALSE(de->editValue().isValid());
    EXPECT_TRUE(de->text().trimmed().isEmpty());

    // Date zero (30/12/1899) is the empty date as well.
    de->setDate(naive::dateTime(1899, 12, 30));
    EXPECT_TRUE(de->isNull());
    de->setDate(naive::dateTime(2025, 1, 31));
    EXPECT_FALSE(de->isNull());
    EXPECT_EQ(de->displayValue().toString(), "31/01/2025");
    de->clear();
    EXPECT_TRUE(de->isNull());

    // A box that takes earlier dates: they are values and the empty state stays empty.
    de->setDate(naive::dateTime(2025, 1, 31));
    de->setEarliestDate(QDate(1800, 1, 1));
    EXPECT_EQ(de->Date(), naive::dateTime(2025, 1, 31));
    de->setDate(naive::dateTime(1800, 1, 1));
    EXPECT_FALSE(de->isNull());
    EXPECT_EQ(de->displayValue().toString(), "01/01/1800");
    de->setDate(naive::dateTime(1799, 12, 31));
    EXPECT_TRUE(de->isNull());
    de->clear();
    EXPECT_TRUE(de->isNull());
    EXPECT_FALSE(de->editValue().isValid());
}

TEST(Editors, CalcEditZeroIsEmptyAndUsesThePoint)
{
    RecordForm f;
    auto* ce = f.add(new CalcEdit(&f.form, "edValor"));
    ce->setDataBinding(f.dsDatos, "Valor");
    EXPECT_DOUBLE_EQ(ce->Value(), 10.5);
    EXPECT_FALSE(ce->isEmptyValue());
    ce->setValue(0);
    EXPECT_TRUE(ce->isEmptyValue());
    // An amount is what a money field stores of it: a fraction below its four decimals is
    // no amount, a number past its range is one; a box bound to a number that is not money
    // keeps any value it holds.
    auto* saldo = f.add(new CalcEdit(&f.form, "edSaldo"));
    saldo->setDataBinding(f.dsDatos, "Saldo");
    auto* suelto = f.add(new CalcEdit(&f.form, "edSuelto"));
    const struct {
        CalcEdit* box;
        double value;
        bool empty;
    } amounts[] = {{saldo, 0.00004, true}, {saldo, -0.00004, true},  {saldo, 0.0001, false},
                   {suelto, 0.00004, true}, {suelto, -0.0001, false}, {suelto, 1e18, false},
                   {ce, 0.00004, false}};
    for (const auto& a : amounts) {
        a.box->setValue(a.value);
        EXPECT_EQ(a.box->isEmptyValue(), a.empty) << a.box->objectName().toStdString() << " " << a.value;
    }
    ce->setValue(0);
    f.tbDatos->Next();
    EXPECT_TRUE(ce->isEmptyValue());
    EXPECT_TRUE(ce->text().isEmpty());

    formdriver::show(&f.form);
    formdriver::typeText(ce, "1234.5");
    EXPECT_DOUBLE_EQ(ce->Value(), 1234.5);
    EXPECT_DOUBLE_EQ(f.tbDatos->FieldByName("Valor")->AsFloat(), 1234.5);
    ce->setDisplayFormat("#,##0.00");
    formdriver::focus(f.btOtro);
    EXPECT_EQ(ce->text(), "1,234.50");
}

// What the box shows is what it holds: a comma is the decimal point when it is the only
// separator, thousands grouped before a point are read, and a text it could not read as a
// number is refused as typed instead of standing in the box as 0.
TEST(Editors, CalcEditReadsWhatItShows)
{
    RecordForm f;
    auto* ce = f.add(new CalcEdit(&f.form, "edSaldo"));
    ce->setDataBinding(f.dsDatos, "Saldo");
    formdriver::show(&f.form);
    const struct {
        const char* typed;
        const char* shown;
        const char* amount;
    } cases[] = {
        {"2,5", "2,5", "2.5"},
        {"-0,75", "-0,75", "-0.75"},
        {"1,234.50", "1,234.50", "1234.5"},
        {"98765432109876,54", "98765432109876,54", "98765432109876.54"},
        {"1,000,000", "1,000000", "1"},
        {"12,34,5", "12,345", "12.345"},
        {"1,2.5", "1,25", "1.25"},
        {"3.5", "3.5", "3.5"},
    };
    for (const auto& c : cases) {
        formdriver::focus(ce);
        ce->clear();
        formdriver::typeText(ce, QString::fromLatin1(c.typed));
        EXPECT_EQ(ce->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(ce->currencyValue(), Currency::fromText(c.amount)) << c.typed;
        EXPECT_DOUBLE_EQ(ce->Value(), Currency::fromText(c.amount).toDouble()) << c.typed;
        formdriver::focus(f.btOtro);
        EXPECT_EQ(f.tbDatos->FieldByName("Saldo")->AsCurrency(), Currency::fromText(c.amount)) << c.typed;
    }
}

// An amount typed into a money field reaches it exactly, past the digits a double holds,
// and so does the amount a form reads from an editor bound to nothing.
TEST(Editors, CalcEditWritesAMoneyFieldExactlyAsTyped)
{
    RecordForm f;
    auto* ce = f.add(new CalcEdit(&f.form, "edSaldo"));
    ce->setDataBinding(f.dsDatos, "Saldo");
    auto* unbound = f.add(new CalcEdit(&f.form, "edPago"));
    formdriver::show(&f.form);
    for (const char* typed : {"98765432109876.54", "4503599627370.49", "0.0001", "-12.5"}) {
        for (CalcEdit* edit : {ce, unbound}) {
            formdriver::focus(edit);
            edit->clear();
            formdriver::typeText(edit, QString::fromLatin1(typed));
            formdriver::focus(f.btOtro);
            EXPECT_EQ(edit->currencyValue(), Currency::fromText(typed)) << typed;
        }
        EXPECT_EQ(f.tbDatos->FieldByName("Saldo")->AsCurrency(), Currency::fromText(typed)) << typed;
    }
    // A value set by code, and none.
    unbound->setValue(250.75);
    EXPECT_EQ(unbound->currencyValue(), Currency::fromText("250.75"));
    unbound->clear();
    EXPECT_EQ(unbound->currencyValue(), Currency());
    // An amount a form works out and shows (a balance, a change) stays exact, and its
    // change handler already sees it.
    Currency seen;
    unbound->OnChange = [&] { seen = unbound->currencyValue(); };
    for (const char* amount : {"98765432109876.54", "4503599627370.49", "-0.0001"}) {
        unbound->setCurrencyValue(Currency::fromText(amount));
        EXPECT_EQ(unbound->currencyValue(), Currency::fromText(amount)) << amount;
        EXPECT_EQ(seen, Currency::fromText(amount)) << amount;
    }
    ce->setCurrencyValue(Currency::fromText("98765432109876.54"));
    formdriver::focus(ce);
    formdriver::focus(f.btOtro);
    EXPECT_EQ(ce->currencyValue(), Currency::fromText("98765432109876.54"));
}

TEST(Editors, LargeIntSpinHoldsDocumentNumbers)
{
    LargeIntSpinEdit sp(nullptr, "edDocumento");
    sp.setValue(9876543210LL);
    EXPECT_EQ(sp.Value(), 9876543210LL);
    EXPECT_EQ(sp.text(), "9876543210");
    sp.stepBy(5);
    EXPECT_EQ(sp.Value(), 9876543215LL);
    sp.setRange(0, 9876543216LL);
    sp.stepBy(10);
    EXPECT_EQ(sp.Value(), 9876543216LL);
    QString bad = "12a";
    int pos = 0;
    EXPECT_EQ(sp.validate(bad, pos), QValidator::Invalid);
}

// A number box the user empties reads no number at once (0, or the range's nearest),
// not the number it showed before; left, it shows what it reads.
TEST(Editors, LargeIntSpinEmptiedReadsNoNumber)
{
    const struct { qint64 min, max, reads; } cases[] = {{0, 999999999, 0}, {1, 999999999, 1}};
    for (const auto& c : cases) {
        QWidget host;
        auto* sp = new LargeIntSpinEdit(&host, QStringLiteral("edDocumento"));
        auto* other = new QLineEdit(&host);
        sp->setRange(c.min, c.max);
        sp->setValue(1520);
        formdriver::show(&host);
        formdriver::focus(sp);
        QLineEdit* line = sp->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        EXPECT_EQ(sp->Value(), c.reads) << c.min;
        EXPECT_EQ(sp->editValue().toLongLong(), c.reads) << c.min;
        formdriver::focus(other);
        EXPECT_EQ(sp->text(), QString::number(c.reads)) << c.min;
    }
}

// A whole-number box left or saved with a number outside its range keeps what was typed
// and refuses it (Qt's spin box would show its last value again, and a save
// would send that value); a number of its range is taken as usual.
TEST(Editors, AWholeNumberBoxRefusesATextOutsideItsRangeAndKeepsIt)
{
    struct Case {
        const char* typed;
        qint64 min, max;
        bool large;             // the 64-bit box
        const char* message;    // empty: taken
        qint64 reads;           // once taken
    };
    const Case cases[] = {
        {"202", 1900, 2100, false, "El valor \"202\" no es válido: escriba un número entero entre 1900 y 2100.", 0},
        {"30", 100, std::numeric_limits<int>::max(), false,
         "El valor \"30\" no es válido: escriba un número entero igual o mayor que 100.", 0},
        {"", 1900, 2100, false, "", 2024},   // emptied: left to the form's own check of a value not given
        {"2030", 1900, 2100, false, "", 2030},
        {"1000", 1, 999, true, "El valor \"1000\" no es válido: escriba un número entero entre 1 y 999.", 0},
        {"0", 1, std::numeric_limits<qint64>::max(), true,
         "El valor \"0\" no es válido: escriba un número entero igual o mayor que 1.", 0},
        {"", 1, 999, true, "", 1},   // an emptied large box reads its least number
        {"7", 1, 999, true, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        formdriver::MessageRecorder rec;
        QWidget host;
        auto* lay = new QVBoxLayout(&host);
        QAbstractSpinBox* box = nullptr;
        if (c.large) {
            auto* sp = new LargeIntSpinEdit(&host, QStringLiteral("edNumero"));
            sp->setRange(c.min, c.max);
            sp->setValue(520);
            box = sp;
        } else {
            auto* sp = new SpinEdit(&host, QStringLiteral("edAno"));
            sp->setRange(int(c.min), int(c.max));
            sp->setValueByCode(2024);
            box = sp;
        }
        auto* other = new QLineEdit(&host);
        lay->addWidget(box);
        lay->addWidget(other);
        formdriver::show(&host);
        formdriver::focus(box);
        QLineEdit* line = box->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        // Keys reach the box, which has the focus, and through it its text.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        // Enter (without Enter-as-Tab) takes or keeps the text as leaving does.
        QTest::keyClick(box, Qt::Key_Return);
        if (*c.message)
            EXPECT_EQ(line->text(), QString::fromUtf8(c.typed)) << "Enter keeps what was typed";
        formdriver::focus(other);
        formdriver::processEvents();

        DataEditor* editor = DataEditor::of(box);
        const qint64 reads = c.large ? static_cast<LargeIntSpinEdit*>(box)->Value()
                                     : static_cast<SpinEdit*>(box)->Value();
        if (*c.message) {
            EXPECT_EQ(rec.service.messages(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(line->text(), QString::fromUtf8(c.typed)) << "what was typed stays to be corrected";
            EXPECT_TRUE(box->hasFocus() || line->hasFocus());
            EXPECT_THROW(editor->postEditValue(), AppError) << "a save is refused as well";
            QString text;
            EXPECT_FALSE(editor->validateEdit(&text));
            EXPECT_EQ(text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(rec.service.messages().isEmpty()) << rec.service.messages().join('|').toStdString();
            EXPECT_NO_THROW(editor->postEditValue());
            EXPECT_EQ(reads, c.reads);
        }
    }
}

TEST(Editors, ImageComboRoutines)
{
    ImageComboBox cb(nullptr, "cbTipo");
    auto& items = cb.Items();
    items.Add("Contado", "1");
    items.Add("Crédito", "2");
    items.Add("Crédito (otro)", "2");
    setIndexImageComboBox(&cb, "2");
    EXPECT_EQ(cb.ItemIndex(), 2);  // the last equal value
    setIndexImageComboBox(&cb, "9");
    EXPECT_EQ(cb.ItemIndex(), 2);  // no such value: unchanged
    EXPECT_EQ(cb.editValue().toString(), "2");

    InsertImageComboBox(items, "Todos", "0", 0);
    EXPECT_EQ(items[0].Description, "Todos");
    EXPECT_EQ(items[0].ImageIndex, -1);
    EXPECT_EQ(cb.ItemIndex(), 3);  // the chosen value stays chosen

    TClientDataSet ds;
    ds.FieldDefs().Add("Nombre", ftString, 20);
    ds.FieldDefs().Add("Codigo", ftInteger);
    ds.FieldDefs().Add("Imagen", ftInteger);
    ds.CreateDataSet();
    FillImageComboBox(items, &ds, "Nombre", "Codigo", "Imagen");
    EXPECT_EQ(items.Count(), 0);  // an empty dataset leaves no items
    ds.AppendRecord({"Efectivo", 10, 3});
    ds.AppendRecord({"Tarjeta", 20, 4});
    FillImageComboBox(items, &ds, "Nombre", "Codigo", "Imagen");
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items[1].Value, "20");
    EXPECT_EQ(items[1].ImageIndex, 4);
    EXPECT_TRUE(ds.Eof());
    FillImageComboBox(items, &ds, "Nombre", "Codigo");
    EXPECT_EQ(items[0].ImageIndex, -1);
}

TEST(Editors, CheckGroupValueIsTheChosenCode)
{
    TCheckGroup cg("Cuota", nullptr, "cgCuota");
    cg.setItems({"Se cobra cuota moderadora=S", "Se cobra cuota de recuperación=R"});
    cg.setColumns(2);
    int clicks = 0;
    cg.OnClick = [&] { ++clicks; };

    cg.setValue("NO");  // matches no option
    EXPECT_EQ(cg.Value(), "");
    EXPECT_EQ(cg.ItemIndex(), -1);
    cg.setValue("R");
    EXPECT_EQ(cg.Value(), "R");
    EXPECT_EQ(clicks, 0);  // a value set by code fires no click

    formdriver::show(&cg);
    QTest::mouseClick(cg.button(0), Qt::LeftButton);
    EXPECT_EQ(cg.Value(), "S");
    EXPECT_EQ(clicks, 1);

    RadioGroup rg("Sexo", nullptr, "rgSexo");
    rg.setItems({"Femenino", "Masculino"});
    rg.setItemIndex(1);
    EXPECT_EQ(rg.value(), "1");  // without codes the value is the index

    // In a check group a line without "=" is its own code; items replaced at run
    // time take effect at Loaded().
    TCheckGroup yn("Remitido", nullptr, "cbRemitido");
    yn.setItems({"SI", "NO"});
    yn.setValue("NO");
    EXPECT_EQ(yn.Value(), "NO");
    EXPECT_EQ(yn.ItemIndex(), 1);
    yn.Items() = QStringList{"Si=SI", "No=NO", "Tal vez"};
    EXPECT_EQ(yn.count(), 2);
    yn.Loaded();
    ASSERT_EQ(yn.count(), 3);
    EXPECT_EQ(yn.button(0)->text(), "Si");
    EXPECT_EQ(yn.Value(), "");  // rebuilt options start unchosen
    yn.setValue("Tal vez");
    EXPECT_EQ(yn.ItemIndex(), 2);
    yn.setValue("");
    EXPECT_EQ(yn.ItemIndex(), -1);
}

TEST(Editors, ReadOnlyThroughEitherInterface)
{
    TextEdit ed(nullptr, "edNombre");
    CheckBox cb("Activo", nullptr, "cbActivo");
    ed.setReadOnly(true);  // Qt's own
    EXPECT_TRUE(ed.isReadOnly());
    DataEditor* asEditor = &ed;
    asEditor->setReadOnly(false);
    EXPECT_FALSE(ed.isReadOnly());
    static_cast<DataEditor&>(cb).setReadOnly(true);
    EXPECT_TRUE(cb.editorReadOnly());
    EXPECT_EQ(cb.focusPolicy(), Qt::NoFocus);
}

TEST(Editors, DataEditorOfFindsCompositeEditors)
{
    DateEdit de(nullptr, "edFecha");
    LargeIntSpinEdit sp(nullptr, "edNumero");
    QWidget plain;
    auto* inner = de.findChild<QLineEdit*>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(DataEditor::of(inner), &de);
    EXPECT_EQ(DataEditor::of(sp.findChild<QLineEdit*>()), &sp);
    EXPECT_EQ(DataEditor::of(&plain), nullptr);
}

// A list of ids as a text ";3;7;": what a user's restriction travels as.
TEST(Editors, ACheckListStandsForATextOfIdsWithItsDefaultLocked)
{
    CheckListBox cl(nullptr, "clBodegas");
    cl.EmptyText = QStringLiteral(" Todas las Bodegas Disponibles");
    for (const auto& [tag, name] : {std::pair{3, "CENTRAL"}, std::pair{7, "FARMACIA"}, std::pair{12, "URGENCIAS"}}) {
        const int i = cl.addItem(QStringLiteral("B - ") + QLatin1String(name));
        cl.setItemTag(i, tag);
        cl.setItemShortText(i, QLatin1String(name));
    }
    EXPECT_EQ(idListText(cl), QString()) << "nothing checked: no restriction";
    EXPECT_EQ(cl.summaryText(), QStringLiteral(" Todas las Bodegas Disponibles"));

    const struct {
        const char* text;
        QList<int> checked;   // by position, before the text is applied nothing is checked
        const char* back;
    } cases[] = {
        {";3;7;", {0, 1}, ";3;7;"},
        {";12;", {2}, ";12;"},
        {";1;37;", {}, ""},      // 3 and 7 are not ";3;" nor ";7;"
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int i = 0; i < cl.count(); ++i)
            cl.setChecked(i, false);
        applyIdList(cl, QLatin1String(c.text));
        QList<int> on;
        for (int i = 0; i < cl.count(); ++i)
            if (cl.Checked(i))
                on << i;
        EXPECT_EQ(on, c.checked);
        EXPECT_EQ(idListText(cl), QLatin1String(c.back));
    }
    // Applying adds to what is checked; it never unchecks.
    applyIdList(cl, QStringLiteral(";3;"));
    applyIdList(cl, QStringLiteral(";7;"));
    EXPECT_EQ(idListText(cl), QStringLiteral(";3;7;"));
    EXPECT_EQ(cl.summaryText(), QStringLiteral("CENTRAL, FARMACIA"));

    // The default is checked and locked; another default frees it, checked still.
    lockDefaultItem(cl, QStringLiteral("12"), true);
    EXPECT_EQ(idListText(cl), QStringLiteral(";3;7;12;"));
    EXPECT_FALSE(cl.ItemEnabled(2));
    lockDefaultItem(cl, QStringLiteral("3"), true);
    EXPECT_TRUE(cl.ItemEnabled(2));
    EXPECT_TRUE(cl.Checked(2));
    EXPECT_FALSE(cl.ItemEnabled(0));
    // Locked without checking (a saved default the text leaves out), then no default.
    cl.setChecked(1, false);
    lockDefaultItem(cl, QStringLiteral("7"), false);
    EXPECT_FALSE(cl.Checked(1));
    EXPECT_FALSE(cl.ItemEnabled(1));
    lockDefaultItem(cl, QString(), true);
    for (int i = 0; i < cl.count(); ++i)
        EXPECT_TRUE(cl.ItemEnabled(i)) << i;
    EXPECT_EQ(idListText(cl), QStringLiteral(";3;12;"));

    cl.setItemHeight(21);
    EXPECT_EQ(cl.sizeHintForRow(0), 21);
}

TEST(Editors, CheckListImageBoxAndLinkLabel)
{
    CheckListBox cl(nullptr, "clSedes");
    std::vector<int> clicked;
    cl.OnClickCheck = [&](int i) { clicked.push_back(i); };
    cl.addItem("Sede norte", "1");
    cl.addItem("Sede sur", "2", true);
    cl.addItem("Sede centro", "3");
    cl.setCheckedCodes({"1", "3"});
    EXPECT_EQ(cl.checkedCodes(), (QStringList{"1", "3"}));
    EXPECT_TRUE(clicked.empty());  // set by code
    cl.item(1)->setCheckState(Qt::Checked);  // as a user's tick does
    EXPECT_EQ(clicked, std::vector<int>{1});

    // A picture stored in a blob field and shown back.
    TClientDataSet ds;
    ds.FieldDefs().Add("Foto", ftBlob);
    ds.CreateDataSet();
    ds.Append();
    TDataSource src;
    src.SetDataSet(&ds);
    ImageBox img(nullptr, "imFoto");
    img.setDataBinding(&src, "Foto");
    QPixmap red(8, 8);
    red.fill(Qt::red);
    img.setPicture(red);
    ds.Post();
    const QByteArray stored = ds.FieldByName("Foto")->AsBytes();
    ASSERT_FALSE(stored.isEmpty());
    ImageBox again;
    again.setDataBinding(&src, "Foto");
    EXPECT_EQ(again.Picture().toImage().pixelColor(3, 3), QColor(Qt::red));
    // Only the user's changes are reported as such: a value set by code is not.
    int byUser = 0;
    QObject::connect(&again, &ImageBox::changedByUser, [&] { ++byUser; });
    again.setEditValue(stored);
    EXPECT_EQ(byUser, 0);
    again.clearPicture();
    EXPECT_EQ(byUser, 1);
    EXPECT_TRUE(again.imageData().isEmpty());
    // A preview is shown, but it is neither the box's value nor a change of the user's.
    again.showPicture(red);
    EXPECT_EQ(again.Picture().toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(again.imageData().isEmpty());
    EXPECT_FALSE(again.editValue().isValid());
    EXPECT_EQ(byUser, 1);

    QWidget form;
    auto* link = new LinkLabel("Ver historia", &form, "lbHistoria");
    link->resize(120, 20);
    int clicks = 0;
    link->OnClick = [&] { ++clicks; };
    formdriver::show(&form);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
