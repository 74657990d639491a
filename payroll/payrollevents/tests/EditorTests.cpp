// The liquidation event editor: a new event's defaults, what it shows for each concept's
// flags, the frequencies offered by pay frequency, the document typed as "TT-N", the
// checks before a save in their order, the employee without a contract, and the void
// and read-only openings.
#include "payroll/payrollevents/tests/EventsFixture.h"

#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QPushButton>

namespace evtest {
namespace {

class EditorTest : public EventsFixture {
protected:
    void SetUp() override
    {
        EventsFixture::SetUp();
        reply(QStringLiteral("TNomina.ActualizarNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(15, "AC")}));
    }
    void registro(const QVariantList& row) { reply(QStringLiteral("TNomina.getNovedadLiq"), Reply().table("result", kNovedadCols, {row})); }
    static QStringList items(CatalogEditorForm* f, const char* combo)
    {
        QStringList out;
        auto* box = qobject_cast<ImageComboBox*>(f->control(QLatin1String(combo)));
        for (int i = 0; box && i < box->Items().Count(); ++i)
            out << box->Items()[i].Description;
        return out;
    }
};

TEST_F(EditorTest, ANewEventStartsOpenTodayOnceAndThisPeriod)
{
    reply(QStringLiteral("TNomina.getNovedadLiq"), Reply().table("result", kNovedadCols, {}));
    CatalogEditorForm* f = openEditor(0, 18);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Novedad de Liquidación"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getNovedadLiq")), QStringList{"NovedadId=18"});
    TClientDataSet* rec = f->tbRegistro();
    ASSERT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("FechaNov"))->AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime()));
    EXPECT_EQ(rec->FieldByName(QStringLiteral("PerGracia"))->AsInteger(), 0);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("IndAplica"))->AsInteger(), 1);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_TRUE(f->btAceptar()->isEnabled());
    // No concept yet: neither amounts nor dates.
    EXPECT_FALSE(shown(f, "dbValorCredito"));
    EXPECT_FALSE(shown(f, "dbFechaIni"));
    f->Close(mrCancel);
}

TEST_F(EditorTest, TheConceptsFlagsChooseWhatIsShown)
{
    const struct {
        const char* caso;
        Flags flags;
        int indAplica;
        const char* visibles;   // shown controls among the ones asked
    } casos[] = {
        {"saldo", {.valor = "S", .saldo = "S"}, 1, "dbValorCuota dbValorCredito dbSaldoCredito"},
        {"cuota una vez", {.valor = "S"}, 1, "dbValorCuota dbIndAplica"},
        {"cantidad indefinida", {.cantidad = "S", .valor = "N"}, 2, "dbCantidad dbIndAplica dbFrecuencia"},
        {"tercero", {.valor = "N", .tercero = "S"}, 1, "dbNitEntidad dbFrecuencia"},
        {"cartera y base", {.cartera = "S", .base = "S", .valor = "N"}, 1, "edDocumento dbValorBase"},
        {"fechas", {.valor = "N", .codigoNE = "NIE079"}, 1, "dbFechaIni dbFechaFin"},
        {"otro código", {.valor = "N", .codigoNE = "NIE070"}, 1, ""},
    };
    const QStringList todos{"edDocumento", "dbCantidad",  "dbValorBase",  "dbValorCuota", "dbValorCredito",
                            "dbSaldoCredito", "dbNitEntidad", "dbIndAplica", "dbFrecuencia", "dbFechaIni", "dbFechaFin"};
    for (const auto& c : casos) {
        QVariantList row = novedad(15, "AC", 0, 4, 0, c.flags);
        row[kNovedadCols.indexOf(QStringLiteral("IndAplica:I"))] = c.indAplica;
        registro(row);
        CatalogEditorForm* f = openEditor(1, 15);
        const QStringList visibles = QString::fromLatin1(c.visibles).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& control : todos)
            EXPECT_EQ(shown(f, control.toLatin1().constData()), visibles.contains(control)) << c.caso << " " << control.toStdString();
        f->Close(mrCancel);
    }

    // Choosing "Indefinidamente" shows the frequency at once.
    registro(novedad(15, "AC"));
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_FALSE(shown(f, "dbFrecuencia"));
    auto* aplica = qobject_cast<ImageComboBox*>(f->control(QStringLiteral("dbIndAplica")));
    ASSERT_TRUE(aplica);
    aplica->setItemIndex(1);
    EXPECT_TRUE(shown(f, "dbFrecuencia"));
    f->Close(mrCancel);
}

TEST_F(EditorTest, TheFrequenciesFollowThePayFrequency)
{
    registro(novedad(15, "AC", 0, 4));
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_EQ(items(f, "dbFrecuencia"),
              (QStringList{"Cada Mes", "Cada 2 Meses", "Cada 3 Meses", "Cada 4 Meses", "Cada 6 Meses", "Cada Año"}));
    const QStringList gracia = items(f, "dbPerGracia");
    ASSERT_EQ(gracia.size(), 13);
    EXPECT_EQ(gracia.mid(0, 3), (QStringList{"Este(a) Mes", "Próximo(a) Mes", "Dentro de 2 Meses"}));
    EXPECT_EQ(gracia.last(), QStringLiteral("Dentro de 12 Meses"));
    EXPECT_TRUE(shown(f, "dbPerGracia"));
    f->Close(mrCancel);

    // An employee chosen afterwards brings the contract's fortnights.
    reply(QStringLiteral("TNomina.getContratoActivoXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc", "FrecuenciaTN:I"}, {{88, "LUIS GOMEZ", 3}}));
    reply(QStringLiteral("TNomina.getNovedadLiq"), Reply().table("result", kNovedadCols, {}));
    f = openEditor(0, 0);
    EXPECT_FALSE(shown(f, "dbPerGracia"));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("2030")), QString());
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getContratoActivoXNit")), QStringList{"NumeroNit=2030"});
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 88);
    EXPECT_EQ(rec->FieldByName(QStringLiteral("Frecuencia"))->AsInteger(), 3);
    EXPECT_EQ(items(f, "dbFrecuencia").value(0), QStringLiteral("Cada Quincena"));
    EXPECT_EQ(items(f, "dbPerGracia").value(1), QStringLiteral("Próximo(a) Quincena"));
    EXPECT_TRUE(shown(f, "dbPerGracia"));

    // Without a contract in force the employee is refused.
    reply(QStringLiteral("TNomina.getContratoActivoXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc", "FrecuenciaTN:I"}, {}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("999")),
              QStringLiteral("El Número de Identificación especificado no es válido o no tiene un Contrato de Trabajo Vigente"));
    f->Close(mrCancel);
}

TEST_F(EditorTest, TheDocumentIsReadAsTypeAndNumber)
{
    const struct {
        const char* texto;
        const char* tipo;
        qint64 numero;
    } casos[] = {{"NM-123", "NM", 123}, {"123", "", 123}, {"NM-AB", "NM", 0}};
    Flags cartera;
    cartera.cartera = "S";
    registro(novedad(15, "AC", 0, 4, 0, cartera));
    CatalogEditorForm* f = openEditor(1, 15);
    for (const auto& c : casos) {
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edDocumento"), QLatin1String(c.texto)), QString()) << c.texto;
        TClientDataSet* rec = f->tbRegistro();
        EXPECT_EQ(rec->FieldByName(QStringLiteral("TipoDocId"))->AsString(), QLatin1String(c.tipo)) << c.texto;
        EXPECT_EQ(rec->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), c.numero) << c.texto;
    }
    f->Close(mrCancel);

    // A stored document is shown as it was typed.
    QVariantList row = novedad(15, "AC", 0, 4, 0, cartera);
    row[kNovedadCols.indexOf(QStringLiteral("TipoDocId:S5"))] = "NM";
    row[kNovedadCols.indexOf(QStringLiteral("Documento:L"))] = 77;
    registro(row);
    f = openEditor(1, 15);
    EXPECT_EQ(DataEditor::of(f->control(QStringLiteral("edDocumento")))->displayValue().toString(), QStringLiteral("NM-77"));
    f->Close(mrCancel);
}

// A document whose number is not a whole number is refused on Aceptar, with the focus on
// it and nothing sent, instead of going to the server as document 0.
TEST_F(EditorTest, ADocumentWithoutAValidNumberIsRefusedBeforeTheSave)
{
    const struct {
        const char* texto;
        bool refused;
    } casos[] = {{"NM-12A", true}, {"NM-", true}, {"NM", true}, {"NM-0", true}, {"NM-12", false}, {"77", false}};
    Flags cartera;
    cartera.cartera = "S";
    for (const auto& c : casos) {
        registro(novedad(15, "AC", 0, 4, 0, cartera));
        CatalogEditorForm* f = openEditor(1, 15);
        ASSERT_TRUE(f);
        const qsizetype saves = calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).size();
        EXPECT_EQ(typeAndLeave(f, QStringLiteral("edDocumento"), QLatin1String(c.texto)), QString()) << c.texto;
        const QStringList shown = aceptar(f);
        const qsizetype sent = calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).size() - saves;
        if (c.refused) {
            EXPECT_EQ(shown, QStringList{"El número del documento de cartera especificado no es válido"}) << c.texto;
            EXPECT_EQ(QApplication::focusWidget(), f->control(QStringLiteral("edDocumento"))) << c.texto;
            EXPECT_EQ(sent, 0) << c.texto;
            // What was typed stays in the box to be mended.
            EXPECT_EQ(DataEditor::of(f->control(QStringLiteral("edDocumento")))->displayValue().toString(),
                      QLatin1String(c.texto))
                << c.texto;
            f->Close(mrCancel);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << c.texto;
            EXPECT_EQ(sent, 1) << c.texto;
        }
    }
}

TEST_F(EditorTest, TheChecksComeInOrderAndTheSaveSendsTheRecordAndOperation)
{
    Flags flags;
    flags.cantidad = "S";
    flags.valor = "S";
    flags.saldo = "S";
    QVariantList row = novedad(15, "AC", 0, 4, 0, flags);
    registro(row);
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_FALSE(f->control(QStringLiteral("dbNumeroNit"))->isEnabled());   // modify: employee and concept fixed
    EXPECT_FALSE(f->control(QStringLiteral("dbCodigoConc"))->isEnabled());
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la cantidad de Horas para la Novedad"});
    poner(f, QStringLiteral("Cantidad"), 8.0);
    poner(f, QStringLiteral("ValorCredito"), 0);
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado el valor total de la Novedad"});
    poner(f, QStringLiteral("ValorCredito"), 40);
    poner(f, QStringLiteral("ValorCuota"), 50);
    EXPECT_EQ(aceptar(f), QStringList{"El valor de la Cuota no puede ser mayor al valor de la novedad"});
    EXPECT_EQ(QApplication::focusWidget(), f->control(QStringLiteral("dbValorCredito")));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).isEmpty());

    poner(f, QStringLiteral("ValorCuota"), 40);   // equal to the total: accepted
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(lastParamNames(QStringLiteral("TNomina.ActualizarNovedadLiq")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).first().param(QStringLiteral("Operacion")),
              QStringLiteral("1"));
    EXPECT_EQ(savedRecord(QStringLiteral("TNomina.ActualizarNovedadLiq")).value(QStringLiteral("ValorCuota")).toString(),
              QStringLiteral("40"));
    EXPECT_EQ(results(QStringLiteral("TfrmPayrollEventsNovd")).value(1), QStringLiteral("Operacion=1"));
}

TEST_F(EditorTest, AValueBelowZeroIsRefusedAndNothingIsSent)
{
    const struct {
        const char* caso;
        double cantidad;
        int cuota;
        int total;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {"cantidad", -8.0, 40, 40, "No se ha especificado la cantidad de Horas para la Novedad", "dbCantidad"},
        {"total", 8.0, 0, -40, "No se ha especificado el valor total de la Novedad", "dbValorCredito"},
        {"cuota", 8.0, -50, 40, "El valor de la Cuota no puede ser negativo", "dbValorCuota"},
    };
    Flags flags;
    flags.cantidad = "S";
    flags.valor = "S";
    flags.saldo = "S";
    for (const auto& c : casos) {
        registro(novedad(15, "AC", 0, 4, 0, flags));
        CatalogEditorForm* f = openEditor(1, 15);
        poner(f, QStringLiteral("Cantidad"), c.cantidad);
        poner(f, QStringLiteral("ValorCuota"), c.cuota);
        poner(f, QStringLiteral("ValorCredito"), c.total);
        EXPECT_EQ(aceptar(f), QStringList{QString::fromUtf8(c.mensaje)}) << c.caso;
        EXPECT_EQ(QApplication::focusWidget(), f->control(QLatin1String(c.foco))) << c.caso;
        EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).isEmpty()) << c.caso;
        f->Close(mrCancel);
    }
}

TEST_F(EditorTest, AConceptChosenInPlaceOfAnotherTakesAwayWhatItDoesNotUse)
{
    const QStringList conceptoCols{"ConceptoId:I", "NombreConc", "Unidad:S20", "CodigoNE:S10", "IndCartera:S1",
                                   "IndCantidad:S1", "IndBase:S1", "IndValor:S1", "IndSaldo:S1", "IndTercero:S1"};
    reply(QStringLiteral("TNomina.getNovedadLiq"), Reply().table("result", kNovedadCols, {}));
    reply(QStringLiteral("TNomina.getContratoActivoXNit"),
          Reply().table("result", {"TerceroId:I", "NombreTerc", "FrecuenciaTN:I"}, {{88, "LUIS GOMEZ", 4}}));
    reply(QStringLiteral("TContable.getTerceroXNit"), Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{900, "FONDO"}}));
    CatalogEditorForm* f = openEditor(0, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNumeroNit"), QStringLiteral("2030")), QString());

    // First a concept with everything: a third party, a document, a quantity, amounts and dates.
    reply(QStringLiteral("TNomina.getConceptoXCod"),
          Reply().table("result", conceptoCols, {{5, "EMBARGO", "Horas", "NIE079", "S", "S", "S", "S", "S", "S"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoConc"), QStringLiteral("105")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbNitEntidad"), QStringLiteral("800")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edDocumento"), QStringLiteral("NM-12")), QString());
    poner(f, QStringLiteral("Cantidad"), 8.0);
    poner(f, QStringLiteral("ValorBase"), 70);
    poner(f, QStringLiteral("ValorCredito"), 400);
    poner(f, QStringLiteral("SaldoCredito"), 300);
    poner(f, QStringLiteral("FechaIni"), QDateTime(QDate(2024, 3, 1), QTime()));
    poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2024, 3, 5), QTime()));
    poner(f, QStringLiteral("ValorCuota"), 50);

    // Then one that only takes an instalment: the rest is not saved unseen.
    reply(QStringLiteral("TNomina.getConceptoXCod"),
          Reply().table("result", conceptoCols, {{6, "BONO", "", "NIE070", "N", "N", "N", "S", "N", "N"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbCodigoConc"), QStringLiteral("106")), QString());
    EXPECT_EQ(DataEditor::of(f->control(QStringLiteral("edDocumento")))->displayValue().toString(), QString());
    EXPECT_TRUE(aceptar(f).isEmpty());
    const auto saved = savedRecord(QStringLiteral("TNomina.ActualizarNovedadLiq"));
    EXPECT_EQ(saved.value(QStringLiteral("ConceptoId")).toInt(), 6);
    EXPECT_EQ(saved.value(QStringLiteral("ValorCuota")).toString(), QStringLiteral("50"));
    for (const char* campo : {"EntidadId", "Documento", "Cantidad", "ValorBase", "ValorCredito", "SaldoCredito"})
        EXPECT_EQ(saved.value(QLatin1String(campo)).toInt(), 0) << campo;
    for (const char* campo : {"NitEntidad", "NombreEnti", "TipoDocId", "FechaIni", "FechaFin"})
        EXPECT_TRUE(saved.value(QLatin1String(campo)).toString().isEmpty()) << campo;
}

TEST_F(EditorTest, ADatedEventMayEndTheDayItStartsButNotBefore)
{
    Flags fechas;
    fechas.valor = "N";
    fechas.codigoNE = "NIE079";
    const struct {
        int finDia;
        const char* mensaje;
    } casos[] = {{9, "La fecha final no puede ser menor a la fecha inicial de la Novedad"}, {10, ""}, {12, ""}};
    for (const auto& c : casos) {
        registro(novedad(15, "AC", 0, 4, 0, fechas));
        CatalogEditorForm* f = openEditor(1, 15);
        poner(f, QStringLiteral("FechaIni"), QDateTime(QDate(2024, 3, 10), QTime()));
        poner(f, QStringLiteral("FechaFin"), QDateTime(QDate(2024, 3, c.finDia), QTime()));
        const QStringList esperado = *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{};
        EXPECT_EQ(aceptar(f), esperado) << c.finDia;
        if (*c.mensaje) {
            EXPECT_EQ(QApplication::focusWidget(), f->control(QStringLiteral("dbFechaFin")));
            EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).isEmpty());
            f->Close(mrCancel);
        }
    }
}

TEST_F(EditorTest, EmployeeConceptAndThirdPartyAreRequiredFirst)
{
    Flags tercero;
    tercero.valor = "N";
    tercero.tercero = "S";
    QVariantList row = novedad(15, "AC", 0, 4, 0, tercero);
    row[kNovedadCols.indexOf(QStringLiteral("NumeroNit:S20"))] = "";
    registro(row);
    CatalogEditorForm* f = openEditor(0, 15);
    // A new record keeps nothing of the row it was opened on but its layout.
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado la Identificación del Empleado"});
    f->Close(mrCancel);

    registro(row);
    f = openEditor(1, 15);
    poner(f, QStringLiteral("NumeroNit"), "1020");
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado el Tercero para la Causación de la novedad"});
    f->Close(mrCancel);
}

TEST_F(EditorTest, VoidAsksOnTheCaptionAndAClosedEventIsOnlyShown)
{
    registro(novedad(15, "AC"));
    CatalogEditorForm* f = openEditor(3, 15);
    EXPECT_EQ(f->Caption(), QStringLiteral("Anular Novedad de Liquidación?"));
    EXPECT_FALSE(f->control(QStringLiteral("dbDescripcion"))->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbValorCuota"))->isEnabled());
    EXPECT_TRUE(aceptar(f).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).first().param(QStringLiteral("Operacion")),
              QStringLiteral("3"));

    registro(novedad(16, "CE"));
    f = openEditor(1, 16);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->control(QStringLiteral("dbDescripcion"))->isEnabled());
    f->Close(mrCancel);
}

TEST_F(EditorTest, WithoutModifyRightNothingIsSaved)
{
    permisos(QStringLiteral("RUN=S"));
    registro(novedad(15, "AC"));
    CatalogEditorForm* f = openEditor(1, 15);
    EXPECT_FALSE(f->btAceptar()->isEnabled());
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
    f->Close(mrCancel);
}

// A total typed below the smallest amount of money is stored as 0: it counts as none.
TEST_F(EditorTest, ATotalBelowTheSmallestAmountIsRefusedAsNone)
{
    Flags flags;
    flags.cantidad = "S";
    flags.valor = "S";
    flags.saldo = "S";
    registro(novedad(15, "AC", 0, 4, 0, flags));
    CatalogEditorForm* f = openEditor(1, 15);
    poner(f, QStringLiteral("Cantidad"), 8.0);
    poner(f, QStringLiteral("ValorCuota"), 0);
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbValorCredito"), QStringLiteral("0.00004")), QString());
    EXPECT_EQ(aceptar(f), QStringList{"No se ha especificado el valor total de la Novedad"});
    EXPECT_EQ(QApplication::focusWidget(), f->control(QStringLiteral("dbValorCredito")));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.ActualizarNovedadLiq")).isEmpty());
    f->Close(mrCancel);
}

} // namespace
} // namespace evtest
