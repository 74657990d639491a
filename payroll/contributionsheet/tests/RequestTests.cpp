// The request form: the month before today, the lists of one reply with "all" first, the
// sheet type and resolution, and "Generar Planilla" opening a new sheet form in the same
// tab with the seven values on each click.
#include "payroll/contributionsheet/tests/SheetFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace contributionsheet_tests;
namespace fd = formdriver;

class RequestTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        tipos(true);
        planilla(fileOf({employee("1001", 1, 100, 200)}));
    }
    void tipos(bool AConSucursales)
    {
        Reply r;
        r.table("result", {"TipoNomId:I", "NombreTNom"}, {{1, "QUINCENAL"}, {2, "MENSUAL"}});
        if (AConSucursales)
            r.table("Sucursal", {"SucursalId:I", "NombreSuc"}, {{4, "PRINCIPAL"}, {7, "SEDE NORTE"}});
        reply(QStringLiteral("TNomina.getTiposNominaParams"), r);
    }
    TfrmBase* request() { return open(QStringLiteral("TfrmContributionSheetView")); }
    static ImageComboBox* combo(TfrmBase* f, const char* name) { return find<ImageComboBox>(f, QLatin1String(name)); }
    static QStringList items(ImageComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    QList<const fd::TestShell::Request*> sheetsOpened() const
    {
        QList<const fd::TestShell::Request*> out;
        for (const fd::TestShell::Request& r : shell->requests())
            if (r.kind == fd::TestShell::Request::Opened && r.className == QLatin1String("TfrmContributionSheetData"))
                out << &r;
        return out;
    }
};

TEST_F(RequestTest, ThePeriodIsTheMonthBeforeToday)
{
    struct Case {
        QDate today;
        int year;
        const char* month;
    };
    for (const Case& c : {Case{QDate(2024, 1, 15), 2023, "Diciembre"}, Case{QDate(2024, 3, 15), 2024, "Febrero"},
                          Case{QDate(2024, 12, 31), 2024, "Noviembre"}}) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        ManualClock clock(QDateTime(c.today, QTime(8, 0)));
        ScopedClock scoped(clock);
        TfrmBase* f = request();
        EXPECT_EQ(find<SpinEdit>(f, QStringLiteral("edPerAno"))->Value(), c.year);
        EXPECT_EQ(combo(f, "cbPerMes")->currentText(), QLatin1String(c.month));
    }
}

TEST_F(RequestTest, TheListsComeFromOneReplyWithAllFirst)
{
    TfrmBase* f = request();
    EXPECT_EQ(f->Caption(), QStringLiteral("Planilla PILA"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getTiposNominaParams")).size(), 1);
    EXPECT_TRUE(lastParams(QStringLiteral("TNomina.getTiposNominaParams")).isEmpty());
    struct Case {
        const char* combo;
        QStringList items;
        const char* chosen;
    };
    const Case cases[] = {
        {"dbTipoNomId", {"-- Todos los Tipos de Nomina -- ", "QUINCENAL", "MENSUAL"}, "0"},
        {"dbSucursalId", {"-- Todas las Sucursales -- ", "PRINCIPAL", "SEDE NORTE"}, "0"},
        {"dbTipoEmpleado",
         {"-- Todos los Empleados --", "Empleado Cotizante", "Empleado Jubilado", "Empleado Estudiante (Aprendiz SENA)"},
         "0"},
        {"dbTipoPlanilla", {"Planilla Tipo E", "Planilla Tipo Y"}, "E"},
        {"dbResolucion", {"2012 de 2022", "2388 de 2016"}, "1"},
        {"cbPerMes", {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
                      "Noviembre", "Diciembre"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        EXPECT_EQ(items(combo(f, c.combo)), c.items);
        if (c.chosen) {
            EXPECT_EQ(combo(f, c.combo)->editValue().toString(), QLatin1String(c.chosen));
        }
    }
    // A reply without branches leaves "all" alone.
    tipos(false);
    f = request();
    EXPECT_EQ(items(combo(f, "dbSucursalId")), QStringList{"-- Todas las Sucursales -- "});
}

TEST_F(RequestTest, EachGenerateOpensANewSheetInTheSameTabWithTheSevenValues)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    ScopedClock scoped(clock);
    TfrmBase* f = request();
    fd::click(find<QPushButton>(f, QStringLiteral("btAceptar")));
    ASSERT_EQ(sheetsOpened().size(), 1) << s(messages.texts());
    EXPECT_EQ(sheetsOpened()[0]->params, (QStringList{"PerAno=2024", "PerMes=2", "TipoNomId=0", "TipoEmpl=0",
                                                      "SucursalId=0", "TipoPlanilla=E", "TipoRes=1"}));
    EXPECT_TRUE(sheetsOpened()[0]->sameForm);
    EXPECT_FALSE(sheetsOpened()[0]->hasFinish);
    EXPECT_EQ(sheetsOpened()[0]->library, QStringLiteral("CONTRIBUTIONSHEET.BPL"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillaPILA")), sheetsOpened()[0]->params);

    find<SpinEdit>(f, QStringLiteral("edPerAno"))->setValueByCode(2023);
    combo(f, "cbPerMes")->setItemIndex(11);
    combo(f, "dbTipoNomId")->setItemIndex(2);
    combo(f, "dbSucursalId")->setItemIndex(1);
    combo(f, "dbTipoEmpleado")->setItemIndex(3);
    combo(f, "dbTipoPlanilla")->setItemIndex(1);
    combo(f, "dbResolucion")->setItemIndex(1);
    fd::click(find<QPushButton>(f, QStringLiteral("btAceptar")));
    ASSERT_EQ(sheetsOpened().size(), 2) << s(messages.texts());
    EXPECT_EQ(sheetsOpened()[1]->params, (QStringList{"PerAno=2023", "PerMes=12", "TipoNomId=2", "TipoEmpl=3",
                                                      "SucursalId=4", "TipoPlanilla=Y", "TipoRes=2"}));
    EXPECT_NE(sheetsOpened()[0]->form, sheetsOpened()[1]->form);
    EXPECT_NE(sheetsOpened()[0]->form, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(programsAsked().count(QStringLiteral("CONTRIBUTIONSHEET.BPL")), 1);

    QPointer<TfrmBase> guard(f);
    fd::click(find<QPushButton>(f, QStringLiteral("btCerrar")));
    fd::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
}

TEST_F(RequestTest, WithoutTheRightToRunNoSheetOpens)
{
    permisos(QStringLiteral("RUN=N"));
    TfrmBase* f = request();
    fd::click(find<QPushButton>(f, QStringLiteral("btAceptar")));
    EXPECT_TRUE(sheetsOpened().isEmpty());
    EXPECT_TRUE(calls(QStringLiteral("TNomina.getPlanillaPILA")).isEmpty());
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
}

TEST_F(RequestTest, ASheetThatCannotBeLoadedIsNotOpenedAndTheRequestStays)
{
    server.on(QStringLiteral("TNomina.getPlanillaPILA"), StandInReply::exception(QStringLiteral("sin liquidación")));
    TfrmBase* f = request();
    fd::click(find<QPushButton>(f, QStringLiteral("btAceptar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: sin liquidación"));
    ASSERT_EQ(sheetsOpened().size(), 1);
    EXPECT_EQ(sheetsOpened()[0]->form, nullptr);
    EXPECT_TRUE(f->isVisible());
}

} // namespace
