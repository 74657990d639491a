// The data module's rules without a form (the patient's age, sex and disability texts,
// a line's programme, the list's fee and state, receivable documents) and the two
// co-payment splits, by table.
#include "health/healthinvoices/CoPaymentSplit.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "testing/picklists/PickListDoubles.h"

#include <gtest/gtest.h>

namespace {

using healthinvoicing::Split;

Currency money(double v)
{
    return Currency::fromDouble(v);
}

// Gives the data module's dataset the fields of "Name:type" columns (as in replies:
// S string, I integer, C currency, D date), open and empty; its rules stay installed.
void define(TClientDataSet& ds, const QStringList& columns)
{
    CreateFromDataSet(picklists::ResultLine::table(ds.objectName(), columns, {}).object.get(), &ds);
}

QDateTime day(int y, int m, int d)
{
    return naive::dateTime(y, m, d);
}

const QStringList kPatientCols{"FechaDoc:D", "FechaNac:D", "SexoMF", "Edad", "SexoCalc", "EdadAA:I", "EdadMM:I",
                               "EdadDD:I", "DiscFisica", "DiscSensor", "DiscIntelect", "DiscPsiquica",
                               "DiscapacidadCalc"};

TEST(HealthRows, TheHeaderAgesThePatientAtTheDocumentDate)
{
    struct Case {
        QDateTime birth;
        const char* sexo;
        const char* edad;
        int aa, mm, dd;   // -1: left as they were (7)
        const char* sexoCalc;
    };
    const Case cases[] = {
        {day(2000, 3, 31), "M", "23 Años 11 Meses 0 Dias", 23, 11, 0, "Masculino"},
        {day(2024, 1, 31), "F", "0 Años 1 Meses 0 Dias", 0, 1, 0, "Femenino"},   // 31 Jan + 1 month: 29 Feb
        {day(2024, 3, 1), "X", "", -1, -1, -1, ""},   // born after the date
    };
    for (const Case& c : cases) {
        TdmHealthInvoices dm;
        define(*dm.tbFactura, kPatientCols);
        dm.tbFactura->AppendRecord({day(2024, 2, 29), c.birth, c.sexo, "", "", 7, 7, 7, "N", "N", "N", "N", ""});
        SCOPED_TRACE(c.edad);
        EXPECT_EQ(dm.tbFactura->FieldByName("Edad")->AsString(), QString::fromUtf8(c.edad));
        EXPECT_EQ(dm.tbFactura->FieldByName("EdadAA")->AsInteger(), c.aa < 0 ? 7 : c.aa);
        EXPECT_EQ(dm.tbFactura->FieldByName("EdadMM")->AsInteger(), c.mm < 0 ? 7 : c.mm);
        EXPECT_EQ(dm.tbFactura->FieldByName("EdadDD")->AsInteger(), c.dd < 0 ? 7 : c.dd);
        EXPECT_EQ(dm.tbFactura->FieldByName("SexoCalc")->AsString(), QString::fromUtf8(c.sexoCalc));
        EXPECT_EQ(dm.FechaDoc, day(2024, 2, 29));
    }
}

TEST(HealthRows, APatientRowIsAgedAtTheLastHeadersDate)
{
    TdmHealthInvoices dm;
    const QStringList cols = kPatientCols.mid(1);
    // No header posted yet: aged against day 0, so no text.
    define(*dm.tbBenefici, cols);
    dm.tbBenefici->AppendRecord({day(1990, 6, 15), "F", "", "", 0, 0, 0, "N", "N", "N", "N", ""});
    EXPECT_EQ(dm.tbBenefici->FieldByName("Edad")->AsString(), QString());
    define(*dm.tbFactura, {"FechaDoc:D"});
    dm.tbFactura->AppendRecord({day(2024, 6, 14)});
    dm.tbBenefici->AppendRecord({day(1990, 6, 15), "F", "", "", 0, 0, 0, "N", "N", "N", "N", ""});
    EXPECT_EQ(dm.tbBenefici->FieldByName("Edad")->AsString(), QStringLiteral("33 Años 11 Meses 30 Dias"));
}

TEST(HealthRows, DisabilitiesAreListedWithoutTheLastComma)
{
    struct Case { const char* f; const char* s; const char* i; const char* p; const char* text; };
    const Case cases[] = {
        {"N", "N", "N", "N", ""},
        {"N", "S", "N", "N", " Sensorial"},
        {"S", "N", "N", "S", "Física, Psíquica"},
        {"S", "S", "S", "S", "Física, Sensorial, Intelectual, Psíquica"},
    };
    for (const Case& c : cases) {
        TdmHealthInvoices dm;
        define(*dm.tbFactura, kPatientCols);
        dm.tbFactura->AppendRecord({day(2024, 2, 29), day(2000, 1, 1), "M", "", "", 0, 0, 0, c.f, c.s, c.i, c.p, "x"});
        EXPECT_EQ(dm.tbFactura->FieldByName("DiscapacidadCalc")->AsString(), QString::fromUtf8(c.text));
    }
}

TEST(HealthRows, ListLinesAndReceivablesShowTheirDerivedValues)
{
    TdmHealthInvoices dm;
    define(*dm.tbFacturas, {"Estado", "Presentada", "CuotaMod:C", "ValorMod:C", "ValorEPS:C", "ValorOFR:C", "AnexosId:I",
                            "ValorModCalc:C", "EstadoAct", "IndAnexo:I", "ValorAsg:C", "ValorTOT:C"});
    struct Case { const char* estado; const char* presentada; double cuota, mod; const char* estadoAct; double shown; int anexos; };
    const Case cases[] = {
        {"AC", "N", 800, 500, "Abierta", 800, 0},
        {"AC", "N", 0, 500, "Abierta", 500, 2},
        {"CE", "N", 800, 500, "Cerrada", 500, 1},
        {"CE", "S", 800, 500, "Presentada", 500, 0},
        {"AN", "N", 800, 500, "Anulada", 500, 0},
    };
    for (const Case& c : cases) {
        dm.tbFacturas->AppendRecord({c.estado, c.presentada, c.cuota, c.mod, 10000, 250, c.anexos});
        SCOPED_TRACE(c.estadoAct);
        EXPECT_EQ(dm.tbFacturas->FieldByName("ValorModCalc")->AsCurrency(), money(c.shown));
        EXPECT_EQ(dm.tbFacturas->FieldByName("EstadoAct")->AsString(), QString::fromLatin1(c.estadoAct));
        EXPECT_EQ(dm.tbFacturas->FieldByName("IndAnexo")->AsInteger(), c.anexos >= 1 ? 1 : 0);
        EXPECT_EQ(dm.tbFacturas->FieldByName("ValorAsg")->AsCurrency(), money(10000 - c.mod + 250));
    }
    EXPECT_EQ(dm.tbFacturas->FieldByName("ValorTOT")->DisplayFormat(), QStringLiteral("#,##0.00"));

    define(*dm.tbDocumentos, {"TipoDocId", "Documento:I", "NumeroDoc", "FechaDoc:D", "Vencimiento:D"});
    dm.tbDocumentos->AppendRecord({"FV", 12, "", day(2024, 3, 1), QVariant()});
    EXPECT_EQ(dm.tbDocumentos->FieldByName("NumeroDoc")->AsString(), QStringLiteral("FV-12"));
    EXPECT_EQ(dm.tbDocumentos->FieldByName("Vencimiento")->AsDateTime(), day(2024, 3, 1));
    dm.tbDocumentos->AppendRecord({"FV", 13, "EXT-9", day(2024, 3, 1), day(2024, 4, 1)});
    EXPECT_EQ(dm.tbDocumentos->FieldByName("NumeroDoc")->AsString(), QStringLiteral("EXT-9"));
    EXPECT_EQ(dm.tbDocumentos->FieldByName("Vencimiento")->AsDateTime(), day(2024, 4, 1));

    define(*dm.tbDetalle, {"CodigoPyP", "Etapa", "Programa"});
    dm.tbDetalle->AppendRecord({"PYP01", "", ""});
    EXPECT_EQ(dm.tbDetalle->FieldByName("Programa")->AsString(), QStringLiteral("PYP01"));
    dm.tbDetalle->AppendRecord({"PYP01", "E2", ""});
    EXPECT_EQ(dm.tbDetalle->FieldByName("Programa")->AsString(), QStringLiteral("PYP01 - E2"));
}

TEST(HealthRows, ParametersStartEmptyWithTheirFields)
{
    TdmHealthInvoices dm;
    ASSERT_TRUE(dm.tbParams->Active());
    EXPECT_EQ(dm.tbParams->RecordCount(), 0);
    for (const char* f : {"FechaIni", "TipoFactura", "DocFinal", "CreadoPor", "CoPago", "CuotaMod"})
        EXPECT_TRUE(dm.tbParams->FindField(QString::fromLatin1(f))) << f;
}

// ---------------------------------------------------------------- splits

TEST(CoPayment, TheLineDialogsSplit)
{
    struct Case {
        const char* aten;
        const char* kind;
        double qty, unit, linePct;
        double tot, pct, cgo, usr, eps;
    };
    const Case cases[] = {
        {"C", "", 3, 12345.67, 10, 37037.01, 10, 3704, 3704, 33333.01},
        {"C", "", 1, 0.125, 0, 0.12, 0, 0, 0, 0.12},                    // the tie 12.5 cents goes to 12
        {"C", "", 1, 0.135, 0, 0.14, 0, 0, 0, 0.14},                    // 13.5 goes to 14
        {"P", "", 2.5, 101, 10, 252.50, 100, 252, 252.50, 0},           // 252.5 goes to 252
        {"C", "C", 4, 1000, 30, 4000, 0, 0, 0, 4000},                   // capitated: no co-payment
        {"P", "C", 4, 1000, 30, 4000, 0, 0, 4000, 0},                   // "C" kind wins over "P"
        {"E", "", 2, 5000, 20, 10000, 20, 2000, 0, 10000},              // no contract: the insurer pays all
    };
    for (const Case& c : cases) {
        const Split s = healthinvoicing::lineSplit(QString::fromLatin1(c.aten), QString::fromLatin1(c.kind), money(c.qty),
                                                   money(c.unit), money(c.linePct), {});
        SCOPED_TRACE(std::string(c.aten) + c.kind + " " + std::to_string(c.unit));
        EXPECT_EQ(s.ValorTOT, money(c.tot));
        EXPECT_EQ(s.PorcenCGO, money(c.pct));
        EXPECT_EQ(s.ValorCGO, money(c.cgo));
        EXPECT_EQ(s.ValorUSR, money(c.usr));
        EXPECT_EQ(s.ValorEPS, money(c.eps));
    }
    // Another kind of attention keeps the shares it had.
    const Split before{money(1), money(2), money(3), money(44), money(55)};
    const Split s = healthinvoicing::lineSplit(QStringLiteral("X"), QString(), money(1), money(100), money(10), before);
    EXPECT_EQ(s.ValorTOT, money(100));
    EXPECT_EQ(s.ValorCGO, money(10));
    EXPECT_EQ(s.ValorUSR, money(44));
    EXPECT_EQ(s.ValorEPS, money(55));
}

TEST(CoPayment, ThePlanImportsSplit)
{
    struct Case { const char* aten; double qty, unit, pct, step, tot, cgo, usr, eps; };
    const Case cases[] = {
        {"C", 3, 12345.67, 10, 100, 37037, 3700, 3700, 33337},
        {"C", 3, 12345.67, 10, 0, 37037, 3704, 3704, 33333},     // no step: whole units
        {"C", 1, 2500, 10, 500, 2500, 0, 0, 2500},               // 250 / 500 = 0.5 goes to 0
        {"C", 1, 7500, 10, 500, 7500, 1000, 1000, 6500},         // 1.5 goes to 2
        {"P", 1, 1000.5, 30, 1, 1000, 300, 1000, 0},             // the server's percentage as given
        {"E", 2, 100, 50, 1, 200, 100, 0, 200},
    };
    for (const Case& c : cases) {
        const Split s = healthinvoicing::planSplit(QString::fromLatin1(c.aten), money(c.qty), money(c.unit), money(c.pct),
                                                   money(c.step), {});
        SCOPED_TRACE(std::string(c.aten) + " " + std::to_string(c.unit) + " / " + std::to_string(c.step));
        EXPECT_EQ(s.ValorTOT, money(c.tot));
        EXPECT_EQ(s.ValorCGO, money(c.cgo));
        EXPECT_EQ(s.ValorUSR, money(c.usr));
        EXPECT_EQ(s.ValorEPS, money(c.eps));
    }
    Split manual = healthinvoicing::planSplit(QStringLiteral("C"), money(1), money(10000), money(10), money(1), {});
    manual.ValorUSR = money(2500);
    healthinvoicing::applyManualShare(manual);
    EXPECT_EQ(manual.ValorCGO, money(2500));
    EXPECT_EQ(manual.ValorEPS, money(7500));
}

} // namespace
