// The criteria analysis: a typed criterion rewritten into its condition fragment, the
// criteria grid turned into the texts a run sends, and the criteria file written and
// read back, refusing what is not a criteria file.
#include "admin/customqueries/dmCustomQueriesUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CustomQueryCriteria, ATypedCriterionBecomesItsFragmentAndStaysSoWhenEditedAgain)
{
    const QList<std::pair<QString, QString>> cases{
        {"abc", "='abc'"},
        {"=abc", "='abc'"},
        {">= 5", ">='5'"},
        {"<5", "<'5'"},
        {"<=5", "<='5'"},
        {">5", ">'5'"},
        {"<> 5", "<>'5'"},
        {"%AB%", "LIKE '%AB%'"},
        {"like 'ab%'", "LIKE 'ab%'"},
        {"in (1, 2)", "IN ('1','2')"},
        {"IN('A','B C')", "IN ('A','B','C')"},
        {"IS NULL", "IS NULL"},
        {"BETWEEN 1 AND 5", "BETWEEN 1 AND 5"},
        {"O'BRIEN", "='OBRIEN'"},
    };
    for (const auto& [typed, fragment] : cases) {
        const QString once = TdmCustomQueries::AnalizarFiltro(typed, TdmCustomQueries::getCommandFlt(typed));
        EXPECT_EQ(once, fragment) << typed.toStdString();
        EXPECT_EQ(TdmCustomQueries::AnalizarFiltro(once, TdmCustomQueries::getCommandFlt(once)), once)
            << typed.toStdString();
    }
    // A double-quoted item keeps its blanks (rewritten again, its blanks would part it).
    EXPECT_EQ(TdmCustomQueries::AnalizarFiltro(QStringLiteral("in (\"LA PAZ\", 2)"), cfInSQL),
        QStringLiteral("IN ('LA PAZ','2')"));
}

class CriteriaGrid : public ::testing::Test {
protected:
    TdmCustomQueries dm;
    // Writes a cell of row n (1 to 17).
    void cell(int n, const char* field, const QString& value)
    {
        dm.tbFiltro->SetRecNo(n);
        dm.tbFiltro->Edit();
        dm.tbFiltro->FieldByName(QString::fromLatin1(field))->SetAsString(value);
        dm.tbFiltro->Post();
    }
};

TEST_F(CriteriaGrid, TheGridHasItsSeventeenRowsWithTheirLabels)
{
    dm.crearFiltro({"NOMBRE", "EDAD"});
    QStringList labels;
    QStringList agrupar;
    for (dm.tbFiltro->First(); !dm.tbFiltro->Eof(); dm.tbFiltro->Next()) {
        labels << dm.tbFiltro->FieldByName("TipoLinea")->AsString();
        agrupar << dm.tbFiltro->FieldByName("EDAD")->AsString();
    }
    const QString f = QString::fromLatin1(kFiltros), t = QString::fromLatin1(kTotales),
                  a = QString::fromLatin1(kAgrupar);
    EXPECT_EQ(labels, (QStringList{f, f, f, f, f, f, f, "", t, t, t, t, "", a, a, a, a}));
    EXPECT_EQ(agrupar, (QStringList{"", "", "", "", "", "", "", "", "", "", "", "", "", "N", "N", "N", "N"}));
    EXPECT_EQ(dm.camposFiltro(), (QStringList{"NOMBRE", "EDAD"}));
}

TEST_F(CriteriaGrid, CriteriaTotalsAndGroupingBecomeTheTextsOfTheRun)
{
    dm.crearFiltro({"NOMBRE", "EDAD", "VALOR", "CIUDAD"});
    cell(1, "NOMBRE", "='ANA'");
    cell(2, "NOMBRE", "='LUIS'");
    cell(3, "EDAD", ">='18'");
    cell(9, "VALOR", "SUM");
    cell(14, "CIUDAD", "S");
    cell(16, "CIUDAD", "S"); // the same field twice is grouped once
    const CustomQueryCriteria c = dm.criterios(QStringLiteral("ACTIVO = 'S'"));
    EXPECT_EQ(c.filtro, QStringLiteral(" ( NOMBRE ='ANA' OR NOMBRE ='LUIS')  AND ( EDAD >='18')  AND ACTIVO = 'S'"));
    EXPECT_EQ(c.resumen, QStringLiteral("SUM(VALOR) SUM_VALOR"));
    EXPECT_EQ(c.grupos, QStringLiteral("CIUDAD"));
    EXPECT_EQ(c.campos, (QStringList{"SUM_VALOR=VALOR", "CIUDAD=CIUDAD"}));
}

TEST_F(CriteriaGrid, NothingChosenSendsEmptyTextsAndGroupingWithoutTotalsIsDropped)
{
    dm.crearFiltro({"NOMBRE", "CIUDAD"});
    CustomQueryCriteria c = dm.criterios(QString());
    EXPECT_EQ(c.filtro, QString());
    EXPECT_EQ(c.resumen, QString());
    EXPECT_EQ(c.grupos, QString());

    cell(15, "CIUDAD", "S");
    c = dm.criterios(QStringLiteral("   "));
    EXPECT_EQ(c.grupos, QString());
    EXPECT_EQ(c.filtro, QString());

    // A free condition alone loses only its leading " AND".
    c = dm.criterios(QStringLiteral("ACTIVO = 'S'"));
    EXPECT_EQ(c.filtro, QStringLiteral(" ACTIVO = 'S'"));
}

class CriteriaFile : public CriteriaGrid {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString write(const char* name, const QByteArray& text) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    static QString errorOf(const std::function<void()>& fn)
    {
        try {
            fn();
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
};

TEST_F(CriteriaFile, SavedCriteriaComeBackIntoTheSameCells)
{
    dm.crearFiltro({"NOMBRE", "EmpresaId", "VALOR"});
    cell(2, "NOMBRE", "LIKE 'A%'");
    cell(1, "EmpresaId", "='3'");
    cell(10, "VALOR", "MAX");
    cell(17, "NOMBRE", "S");
    dm.tbFiltro->SetRecNo(5);
    const QString file = path("Pacientes.dat");
    dm.guardarCriterios(file, 42, QStringLiteral("Pacientes por ciudad"));
    EXPECT_EQ(dm.tbFiltro->RecNo(), 5);
    EXPECT_EQ(TdmCustomQueries::leerConsultaId(file), 42);

    TdmCustomQueries other;
    other.crearFiltro({"NOMBRE", "EMPRESAID", "VALOR"});
    other.aplicarCriterios(TdmCustomQueries::leerCriterios(file));
    const auto at = [&](int n, const char* f) {
        other.tbFiltro->SetRecNo(n);
        return other.tbFiltro->FieldByName(QString::fromLatin1(f))->AsString();
    };
    EXPECT_EQ(at(2, "NOMBRE"), QStringLiteral("LIKE 'A%'"));
    EXPECT_EQ(at(1, "EMPRESAID"), QStringLiteral("='3'"));
    EXPECT_EQ(at(10, "VALOR"), QStringLiteral("MAX"));
    EXPECT_EQ(at(17, "NOMBRE"), QStringLiteral("S"));
    EXPECT_EQ(at(14, "NOMBRE"), QStringLiteral("N"));
    EXPECT_EQ(at(3, "NOMBRE"), QString());

    // Saving again over the file replaces it.
    cell(2, "NOMBRE", QString());
    dm.guardarCriterios(file, 43, QStringLiteral("Otra"));
    EXPECT_EQ(TdmCustomQueries::leerConsultaId(file), 43);
    EXPECT_TRUE(TdmCustomQueries::leerCriterios(file).value(1).isEmpty());
}

TEST_F(CriteriaFile, AFileThatIsNotACriteriaFileIsRefusedWithItsReason)
{
    const QString invalido = QStringLiteral("El archivo seleccionado no es un archivo de consulta válido");
    const QList<std::pair<QString, QString>> ids{
        {path("falta.dat"), invalido},
        {write("vacio.dat", ""), invalido},
        {write("basura.dat", QByteArray("\x00\x01\x02PK\x03\x04", 8)), invalido},
        {write("sinvista.dat", "[CONSULTA]\r\nNombre=X\r\n"), invalido},
        {write("letras.dat", "[CONSULTA]\r\nVista=doce\r\n"), invalido},
    };
    for (const auto& [file, message] : ids)
        EXPECT_EQ(errorOf([&] { TdmCustomQueries::leerConsultaId(file); }), message) << file.toStdString();

    const QList<std::pair<QByteArray, QString>> cells{
        {"[FILA9]\r\nVALOR=DROP\r\n",
            QStringLiteral("El archivo seleccionado tiene una función de totales no válida para VALOR: DROP")},
        {"[FILA14]\r\nCIUDAD=SI\r\n",
            QStringLiteral("El archivo seleccionado tiene una marca de agrupación no válida para CIUDAD")},
        {"[FILA1]\r\nNOMBRE=" + QByteArray(300, 'A') + "\r\n",
            QStringLiteral("El archivo seleccionado tiene un criterio demasiado largo para NOMBRE")},
    };
    for (const auto& [text, message] : cells) {
        const QString file = write("celdas.dat", "[CONSULTA]\r\nVista=7\r\n" + text);
        EXPECT_EQ(TdmCustomQueries::leerConsultaId(file), 7);
        EXPECT_EQ(errorOf([&] { TdmCustomQueries::leerCriterios(file); }), message);
    }

    // A criterion in a file is rewritten as a typed one; separator rows and unknown keys go.
    const QString file = write("ok.dat",
        "[CONSULTA]\r\nVista=7\r\n[FILA1]\r\nTipoLinea=Filtros :\r\nnombre=ana\r\n"
        "[FILA8]\r\nNOMBRE=x\r\n[FILA9]\r\nOTRO=SUM\r\n");
    const auto celdas = TdmCustomQueries::leerCriterios(file);
    ASSERT_EQ(celdas.size(), kFilasFiltro);
    EXPECT_EQ(celdas[0], (QList<std::pair<QString, QString>>{{"nombre", "='ana'"}}));
    EXPECT_TRUE(celdas[7].isEmpty());
    dm.crearFiltro({"NOMBRE"});
    dm.aplicarCriterios(celdas);
    dm.tbFiltro->SetRecNo(1);
    EXPECT_EQ(dm.tbFiltro->FieldByName("NOMBRE")->AsString(), QStringLiteral("='ana'"));
}

} // namespace
