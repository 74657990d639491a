// The form-data library: a form's data controls written to "DatosForm" rows and read
// back into a fresh form, layered loads, the print table and the variable readers.
#include "health/formengine/FormUtilUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using naive::dateTime;


// A clinical form with one data control of each kind, a control without Tag and a
// form docked inside it.
struct Form {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    TextEdit* motivo = new TextEdit(root.get(), QStringLiteral("MotivoConsulta"));
    Memo* enfermedad = new Memo(root.get(), QStringLiteral("EnfermedadActual"));
    CalcEdit* peso = new CalcEdit(root.get(), QStringLiteral("Peso"));
    SpinEdit* gestaciones = new SpinEdit(root.get(), QStringLiteral("Gestaciones"));
    DateEdit* fecha = new DateEdit(root.get(), QStringLiteral("FechaOcurrencia"));
    TimeEdit* hora = new TimeEdit(root.get(), QStringLiteral("FechaOcurrenciaHora"));
    CheckBox* ovario = new CheckBox(QStringLiteral("Ovario"), root.get(), QStringLiteral("CancerOvario"));
    ImageComboBox* causa = new ImageComboBox(root.get(), QStringLiteral("CausaExtConsulta"));
    TCheckGroup* parcial = new TCheckGroup(QString(), root.get(), QStringLiteral("SalidaParcial"));
    Label* nombre = new Label(QString(), root.get(), QStringLiteral("NomDiagnosticoPpal"));
    TextEdit* untagged = new TextEdit(root.get(), QStringLiteral("dbBuscar"));
    TfrmBase* docked = new TfrmBase(root.get());

    Form()
    {
        int tag = 1;
        for (DataEditor* e : std::initializer_list<DataEditor*>{motivo, enfermedad, peso, gestaciones, fecha, hora, ovario,
                                                                causa, parcial, nombre})
            e->setTag(tag++ % 6 + 1);
        ovario->ValueChecked = QStringLiteral("SI");
        ovario->ValueUnchecked = QStringLiteral("NO");
        causa->Items().Add(QStringLiteral("Accidente de trabajo"), QStringLiteral("01"));
        causa->Items().Add(QStringLiteral("Accidente de tránsito"), QStringLiteral("02"));
        causa->Items().Add(QStringLiteral("Enfermedad general"), QStringLiteral("13"));
        parcial->setItems({QStringLiteral("SI"), QStringLiteral("NO")});
        docked->setParent(root.get(), Qt::Widget);
        auto* notas = new TextEdit(docked, QStringLiteral("NotaEnfermeria"));
        notas->setTag(1);
        notas->setText(QStringLiteral("no es de este formulario"));
    }

    QList<QVariant> values() const
    {
        return {motivo->editValue(), enfermedad->editValue(), peso->editValue(),   gestaciones->editValue(),
                fecha->editValue(),  hora->editValue(),       ovario->editValue(), causa->editValue(),
                parcial->editValue(), nombre->editValue()};
    }
};

QStringList rows(TClientDataSet& ds)
{
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QStringLiteral("NombreVar"))->AsString() + QLatin1Char('|')
                   + ds.FieldByName(QStringLiteral("ValorStr"))->AsString();
    return out;
}

TEST(FormUtil, EveryDataControlIsWrittenAndAFreshFormGetsItBack)
{
    Form written;
    written.motivo->setText(QStringLiteral("DOLOR TORACICO"));
    written.enfermedad->setText(QStringLiteral("Inicia hace 2 días\ncon fiebre"));
    written.peso->setValue(70.5);
    written.gestaciones->setValueByCode(3);
    written.fecha->setDate(dateTime(2024, 1, 5));
    written.hora->setEditValue(naive::timeOnly(QTime(14, 35)));
    written.ovario->setChecked(true);
    written.causa->setEditValue(QStringLiteral("02"));
    written.parcial->setValue(QStringLiteral("NO"));
    written.nombre->setText(QStringLiteral("COLERA"));
    written.untagged->setText(QStringLiteral("123"));

    TClientDataSet datos(QStringLiteral("tbDatosForm"));
    TFormUtil::generarDataForm(written.root.get(), &datos);
    EXPECT_EQ(rows(datos), (QStringList{
                               "motivoconsulta|DOLOR TORACICO",
                               "enfermedadactual|Inicia hace 2 días\ncon fiebre",
                               "peso|70.5",
                               "gestaciones|3",
                               "fechaocurrencia|05/01/2024",
                               "fechaocurrenciahora|14:35",
                               "cancerovario|SI",
                               "causaextconsulta|02",
                               "salidaparcial|NO",
                               "nomdiagnosticoppal|COLERA",
                           }));
    struct Number {
        const char* name;
        double value;
    };
    for (const Number& n : {Number{"peso", 70.5}, Number{"fechaocurrencia", 45296},
                            Number{"fechaocurrenciahora", (14 * 60 + 35) / 1440.0}, Number{"causaextconsulta", 2},
                            Number{"motivoconsulta", 0}}) {
        SCOPED_TRACE(n.name);
        EXPECT_DOUBLE_EQ(TFormUtil::getVarValueNum(&datos, QString::fromLatin1(n.name)), n.value);
    }

    Form fresh;
    datos.SetIndexFieldNames(QStringLiteral("NombreVar"));
    TFormUtil::cargarDataForm(fresh.root.get(), &datos);
    EXPECT_EQ(fresh.values(), written.values());
    EXPECT_EQ(fresh.untagged->text(), QString());

    // Empty values come back empty, not as zero dates or numbers.
    Form empty;
    TFormUtil::generarDataForm(empty.root.get(), &datos);
    TFormUtil::cargarDataForm(fresh.root.get(), &datos);
    EXPECT_EQ(fresh.values(), empty.values());
    EXPECT_FALSE(fresh.fecha->editValue().isValid());
    EXPECT_FALSE(fresh.peso->editValue().isValid());
}

TEST(FormUtil, LoadsLayerAndLeaveControlsWithoutARowAlone)
{
    Form form;
    form.motivo->setText(QStringLiteral("CEFALEA"));
    form.peso->setValue(60);
    TClientDataSet admission(QStringLiteral("tbDatosForm"));
    admission.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 60);
    admission.FieldDefs().Add(QStringLiteral("ValorStr"), ftString, 200);
    admission.FieldDefs().Add(QStringLiteral("ValorNum"), ftFloat);
    admission.CreateDataSet();
    admission.AppendRecord({QStringLiteral("PESO"), QStringLiteral("72"), 72.0});
    admission.AppendRecord({QStringLiteral("causaextconsulta"), QStringLiteral("13"), 13.0});
    admission.AppendRecord({QStringLiteral("sinControl"), QStringLiteral("X"), 0.0});
    // A date sent only as its serial, as older records carry it.
    admission.AppendRecord({QStringLiteral("fechaocurrencia"), QString(), 45296.0});
    TFormUtil::cargarDataForm(form.root.get(), &admission);
    EXPECT_EQ(form.motivo->text(), QStringLiteral("CEFALEA"));
    EXPECT_EQ(form.peso->Value(), 72.0);
    EXPECT_EQ(form.causa->currentText(), QStringLiteral("Enfermedad general"));
    EXPECT_EQ(form.fecha->Date(), dateTime(2024, 1, 5));

    EXPECT_EQ(TFormUtil::getVarValueStr(&admission, QStringLiteral("CausaExtConsulta")), QStringLiteral("13"));
    EXPECT_EQ(TFormUtil::getVarValueCod(&admission, QStringLiteral("fechaocurrencia")), QStringLiteral("45296"));
    EXPECT_EQ(TFormUtil::getVarValueStr(&admission, QStringLiteral("nada")), QString());
    EXPECT_EQ(TFormUtil::getVarValueNum(&admission, QStringLiteral("peso")), 72.0);

    TFormUtil::setComboValue(form.causa, QStringLiteral("01"));
    EXPECT_EQ(form.causa->editValue().toString(), QStringLiteral("01"));
    TFormUtil::setComboValue(form.causa, QStringLiteral("99"));
    EXPECT_FALSE(form.causa->editValue().isValid());
}

TEST(FormUtil, ThePrintTableIsOneRowNamedAfterTheVariables)
{
    Form form;
    form.motivo->setText(QStringLiteral("DOLOR"));
    form.peso->setValue(70.5);
    form.fecha->setDate(dateTime(2024, 1, 5));
    TClientDataSet datos, atencion;
    TFormUtil::generarDataForm(form.root.get(), &datos);
    TFormUtil::generarTableData(form.root.get(), &datos, &atencion);
    ASSERT_EQ(atencion.RecordCount(), 1);
    EXPECT_EQ(atencion.FieldCount(), datos.RecordCount());
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("motivoconsulta"))->AsString(), QStringLiteral("DOLOR"));
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("peso"))->DataType(), ftFloat);
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("peso"))->AsFloat(), 70.5);
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("gestaciones"))->AsFloat(), 0.0);
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("fechaocurrencia"))->AsDateTime(), dateTime(2024, 1, 5));
    EXPECT_TRUE(atencion.FieldByName(QStringLiteral("fechaocurrenciahora"))->IsNull());
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("causaextconsulta"))->AsString(), QString());
}

TEST(FormUtil, ARecordSavedBeforeAFieldExistedPrintsThatFieldEmpty)
{
    Form form;
    TClientDataSet datos, atencion;
    datos.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 50);
    datos.FieldDefs().Add(QStringLiteral("ValorStr"), ftMemo);
    datos.FieldDefs().Add(QStringLiteral("ValorNum"), ftFloat);
    datos.CreateDataSet();
    // An older record: only the reason and a variable no control of today's form holds.
    datos.AppendRecord({QStringLiteral("motivoconsulta"), QStringLiteral("TOS"), 0.0});
    datos.AppendRecord({QStringLiteral("antiguo"), QStringLiteral("X"), 0.0});
    TFormUtil::generarTableData(form.root.get(), &datos, &atencion);
    ASSERT_EQ(atencion.RecordCount(), 1);
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("motivoconsulta"))->AsString(), QStringLiteral("TOS"));
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("antiguo"))->AsString(), QStringLiteral("X"));
    ASSERT_NE(atencion.FindField(QStringLiteral("peso")), nullptr);
    EXPECT_EQ(atencion.FieldByName(QStringLiteral("peso"))->DataType(), ftFloat);
    EXPECT_TRUE(atencion.FieldByName(QStringLiteral("peso"))->IsNull());
    ASSERT_NE(atencion.FindField(QStringLiteral("fechaocurrencia")), nullptr);
    EXPECT_TRUE(atencion.FieldByName(QStringLiteral("fechaocurrencia"))->IsNull());
}

} // namespace
