// The data module's rules: the age and sex texts of list and admission rows, the local
// name of a printer shared from this workstation, and the formula pass over a result's
// detail rows (its order, its errors, and what a formula may not reach).
#include "health/diagnosticresults/DiagnosticRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using DiagnosticRows::FormulaPass;

// Detail rows: code, type, formula, result.
struct Var {
    const char* codigo;
    const char* tipo;
    const char* valores;
    const char* resultado;
};

struct Detalle {
    TClientDataSet ds{QStringLiteral("tbDetalle")};
    explicit Detalle(const QList<Var>& vars)
    {
        ds.FieldDefs().Add(QStringLiteral("CodigoVar"), ftString, 20);
        ds.FieldDefs().Add(QStringLiteral("TipoDato"), ftString, 1);
        ds.FieldDefs().Add(QStringLiteral("Valores"), ftMemo);
        ds.FieldDefs().Add(QStringLiteral("Resultado"), ftMemo);
        ds.CreateDataSet();
        for (const Var& v : vars) {
            ds.Append();
            ds.FieldByName("CodigoVar")->SetAsString(QString::fromUtf8(v.codigo));
            ds.FieldByName("TipoDato")->SetAsString(QString::fromUtf8(v.tipo));
            ds.FieldByName("Valores")->SetAsString(QString::fromUtf8(v.valores));
            ds.FieldByName("Resultado")->SetAsString(QString::fromUtf8(v.resultado));
            ds.Post();
        }
    }
    QStringList resultados()
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName("Resultado")->AsString();
        return out;
    }
};

TEST(DiagnosticFormulas, TheValueIsWrittenWithAtMostTwoDecimalsOrAsAnError)
{
    struct Case {
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"V1/V2", "0.67"},           // 2/3
        {"V2+V3", "5"},
        {"V3+0.5", "2.5"},
        {"V4", "0.13"},              // 0.125, half away from zero
        {"V1*V9", "ERROR FORMULA"},  // no row has code 9
        {"V1/0", "ERROR FORMULA"},
        {"Sqrt(V4*2)+Round(V3)", "2.5"},
        {"V1 +", "ERROR FORMULA"},
        // Nothing but arithmetic is reachable: no dialogs, files or statements.
        {"ShowMessage('x')", "ERROR FORMULA"},
        {"FileExists('/etc/passwd')", "ERROR FORMULA"},
        {"InputBox('a','b','c')", "ERROR FORMULA"},
        {"begin V1 := 3 end", "ERROR FORMULA"},
    };
    for (const Case& c : cases) {
        Detalle d({{"1", "N", "", "2"}, {"2", "N", "", "3"}, {"3", "N", "", "2"}, {"4", "N", "", "0.125"},
                   {"5", "F", c.formula, "old"}});
        FormulaPass pass;
        pass.run(d.ds);
        EXPECT_EQ(d.resultados().last(), QString::fromUtf8(c.expected)) << c.formula;
    }
}

TEST(DiagnosticFormulas, FormulasSeeEarlierNewResultsLaterOldOnesAndErrorsAsZero)
{
    // Row order: F10 = V1+1 first, then F11 = V10*2 sees F10's new value; F12 = V13+1 sees
    // F13's old result (4) because F13 comes later; F13 = V99 fails; F14 = V13+7 then
    // binds F13's "ERROR FORMULA" as 0.
    Detalle d({{"1", "N", "", "5"},
               {"10", "F", "V1+1", ""},
               {"11", "F", "V10*2", ""},
               {"12", "F", "V13+1", ""},
               {"13", "F", "V99", "4"},
               {"14", "F", "V13+7", ""},
               {"15", "f", "V1", "untouched"},
               {"16", "F", "", "empty formula"},
               {"17", "N", "", "abc"},
               {"18", "F", "V17+1", ""}});
    d.ds.SetRecNo(3);
    FormulaPass pass;
    pass.run(d.ds);
    EXPECT_EQ(d.ds.RecNo(), 3);
    EXPECT_EQ(d.resultados(), (QStringList{"5", "6", "12", "5", "ERROR FORMULA", "7", "untouched", "empty formula", "abc",
                                           "1"}));
}

TEST(DiagnosticFormulas, ADetailWithoutFormulasIsLeftAsItIs)
{
    Detalle d({{"1", "N", "V2", "7"}, {"2", "C", "", "x"}});
    FormulaPass pass;
    pass.run(d.ds);
    EXPECT_EQ(d.resultados(), (QStringList{"7", "x"}));
}

struct Fila {
    TClientDataSet ds{QStringLiteral("tb")};
    Fila(const QList<TFieldDef>& fields, void (*rule)(TClientDataSet&))
    {
        for (const TFieldDef& f : fields)
            ds.FieldDefs().Add(f.Name(), f.DataType(), f.Size());
        ds.CreateDataSet();
        ds.BeforePost = [rule](TClientDataSet& d) { rule(d); };
    }
    void post(const QVariantMap& values)
    {
        ds.Append();
        for (auto it = values.begin(); it != values.end(); ++it)
            ds.FieldByName(it.key())->SetValue(it.value());
        ds.Post();
    }
    QString operator[](const char* f) { return ds.FieldByName(QString::fromLatin1(f))->AsString(); }
};

TEST(DiagnosticRows, ListRowsAreSelectedWithTheAgeAtTheDayOfTheAdmission)
{
    struct Case {
        QDateTime nac, ing;
        const char* edad;
        const char* edadMin;
    };
    const Case cases[] = {
        {naive::dateTime(2000, 5, 20), naive::dateTime(2010, 5, 10, 18, 30), "9 Años 11 Meses 20 Dias", "9A 12M"},
        {naive::dateTime(2023, 1, 31), naive::dateTime(2023, 2, 28), "0 Años 1 Meses 0 Dias", "0A 1M"},
        // Born after the admission: no texts.
        {naive::dateTime(2024, 6, 1), naive::dateTime(2024, 1, 1), "", ""},
        // No birth date: the texts stay as they came.
        {naive::dateTime(naive::epochOfSerials()), naive::dateTime(2024, 1, 1), "kept", "kept"},
    };
    for (const Case& c : cases) {
        Fila f({TFieldDef("Selected", ftString, 1), TFieldDef("FechaNac", ftDateTime), TFieldDef("FechaIng", ftDateTime),
                TFieldDef("Edad", ftString, 30), TFieldDef("EdadMin", ftString, 20)},
               &DiagnosticRows::listRow);
        f.post({{"FechaNac", c.nac}, {"FechaIng", c.ing}, {"Edad", "kept"}, {"EdadMin", "kept"}, {"Selected", "N"}});
        EXPECT_EQ(f["Selected"], "S");
        EXPECT_EQ(f["Edad"], QString::fromUtf8(c.edad)) << c.nac.toString().toStdString();
        EXPECT_EQ(f["EdadMin"], QString::fromUtf8(c.edadMin));
    }
}

TEST(DiagnosticRows, AdmissionRowsTakeYearsAgeTextsAndSex)
{
    struct Case {
        QDateTime nac;
        const char* sexo;
        const char* edadAA;
        const char* edad;
        const char* sexoCalc;
    };
    const QDateTime ent = naive::dateTime(2020, 1, 1, 8, 0);
    const Case cases[] = {
        {naive::dateTime(1990, 1, 1, 9, 0), "M", "29", "29 Años 11 Meses 30 Dias", "Masculino"},
        {naive::dateTime(2020, 6, 1), "F", "-1", "", "Femenino"},
        {naive::dateTime(naive::epochOfSerials()), "X", "77", "kept", ""},
    };
    for (const Case& c : cases) {
        Fila f({TFieldDef("FechaNac", ftDateTime), TFieldDef("FechaEnt", ftDateTime), TFieldDef("SexoMF", ftString, 1),
                TFieldDef("Edad", ftString, 30), TFieldDef("EdadAA", ftInteger), TFieldDef("EdadMin", ftString, 20),
                TFieldDef("SexoCalc", ftString, 20)},
               &DiagnosticRows::admissionRow);
        f.post({{"FechaNac", c.nac}, {"FechaEnt", ent}, {"SexoMF", c.sexo}, {"Edad", "kept"}, {"EdadAA", 77}});
        EXPECT_EQ(f["EdadAA"], QString::fromUtf8(c.edadAA)) << c.sexo;
        EXPECT_EQ(f["Edad"], QString::fromUtf8(c.edad));
        EXPECT_EQ(f["SexoCalc"], QString::fromUtf8(c.sexoCalc));
    }
}

} // namespace
