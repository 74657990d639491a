// The settlement of a surgical act (the value of each item from the percentage that
// applies, rounded to the act's unit; on an invoice line or on an admission's record) and
// the invoices added to a multi-user invoice.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "platform/rtl/Currency.h"
#include "platform/widgets/GridView.h"

namespace healthinv {

namespace {

class SettlementDialog : public DialogFixture {
protected:
    void items(const QList<QVariantList>& rows, bool withRedondeo = false)
    {
        QStringList cols{"ItemId:I", "CodigoProd:S20", "Descripcion", "PrecioVta:C", "Porcentaje:F", "ValorTOT:C"};
        if (withRedondeo)
            cols << "Redondeo:C";
        reply(QStringLiteral("THospital.getFacturaDetQx"), Reply().table(QStringLiteral("result"), cols, rows).json());
        reply(QStringLiteral("THospital.getIngresoFactQx"), Reply().table(QStringLiteral("result"), cols, rows).json());
    }
    static Currency percent(TfrmBase& f, double APorcentaje)
    {
        TClientDataSet* rows = table(&f, "tbDetalle");
        rows->Edit();
        rows->FieldByName(QStringLiteral("Porcentaje"))->SetAsFloat(APorcentaje);
        rows->Post();
        return rows->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency();
    }
    const QStringList kFactura{"Estado=AC", "TipoDocId=FV", "Documento=12", "ItemId=2"};
};

TEST_F(SettlementDialog, TheLineValueIsThePercentageOfThePriceRoundedToTheUnit)
{
    struct Case {
        double precio, porcentaje;
        QVariant redondeo;   // invalid: the items have no such field
        double valor;
    };
    const Case cases[] = {
        {123456, 50, {}, 61700},   {123456, 100, {}, 123500}, {123456, 0, {}, 0},
        {123456, 50, 0, 61700},    // a unit of 0 is 100
        {123456, 50, 1000, 62000}, {123456, 33.3333, 50, 41150},
        {250, 100, {}, 200},       // 2.5 units: halves go to the even unit
        {350, 100, {}, 400},       // 3.5 units: 4
        {350, 50, {}, 200},        // 1.75 units: 2
        // A unit below one peso rounds to that fraction, not to a hundred.
        {12345.67, 50, 0.01, 6172.84}, // 617283.5 hundredths: the even one
        {250.75, 100, 0.5, 251},       // 501.5 halves: 502
    };
    for (const Case& c : cases) {
        QVariantList row{1, "39145", "ANESTESIA", c.precio, 100, c.precio};
        if (c.redondeo.isValid())
            row << c.redondeo;
        items({row}, c.redondeo.isValid());
        Currency got;
        runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), kFactura, [&](TfrmBase& f) { got = percent(f, c.porcentaje); });
        EXPECT_EQ(got, Currency::fromDouble(c.valor)) << c.precio << " at " << c.porcentaje << "% unit " << c.redondeo.toString().toStdString();
    }
}

TEST_F(SettlementDialog, OnAnInvoiceTheWholeActGoesBackWithTheInvoice)
{
    items({{1, "39145", "ANESTESIA", 123456, 100, 123500}, {2, "S41101", "SALA", 80000, 100, 80000}});
    reply(QStringLiteral("THospital.ActualizarFacturaDetQx"),
          Reply()
              .table(QStringLiteral("result"), {"ItemId:I", "ValorTOT:C"}, {{2, 203500}})
              .table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:L", "ValorTOT:C"}, {{"FV", 12, 203500}})
              .json());
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), kFactura, [](TfrmBase& f) {
        EXPECT_TRUE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        percent(f, 50);
        accept(f);
    });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturaDetQx")), (QStringList{"TipoDocId=FV", "Documento=12", "ItemId=2"}));
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarFacturaDetQx")),
              (QStringList{"TipoDocId", "Documento", "ItemId", "DetalleQx"}));
    const QList<QVariantMap> sent =
        fd::tableRows(calls(QStringLiteral("THospital.ActualizarFacturaDetQx")).value(0).param(QStringLiteral("DetalleQx")));
    ASSERT_EQ(sent.size(), 2) << "every item of the act";
    EXPECT_EQ(got, (QStringList{"Factura", "Registro", "Operacion=1"}));
}

// A percentage still being typed when "Aceptar" is pressed by its key: settled with it when
// it is between 0 and 100; refused otherwise, with the dialog left open and nothing sent.
TEST_F(SettlementDialog, APercentageStillBeingTypedIsSettledOrKeepsTheDialogOpen)
{
    const struct {
        const char* typed;
        int sent;
    } cases[] = {{"50", 1}, {"150", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        items({{1, "39145", "ANESTESIA", 123456, 100, 123500}});
        reply(QStringLiteral("THospital.ActualizarFacturaDetQx"),
              Reply()
                  .table(QStringLiteral("result"), {"ItemId:I", "ValorTOT:C"}, {{2, 61700}})
                  .table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:L", "ValorTOT:C"}, {{"FV", 12, 61700}})
                  .json());
        const int before = int(calls(QStringLiteral("THospital.ActualizarFacturaDetQx")).size());
        bool open = false;
        runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), kFactura, [&](TfrmBase& f) {
            auto* grid = fd::find<GridView>(&f, QStringLiteral("tvDetalle"));
            focusCell(grid, 0, QStringLiteral("tvDetallePorcentaje"));
            ASSERT_TRUE(grid->editFocusedCell());
            fd::pressKey(grid->activeEditor(), Qt::Key_A, Qt::ControlModifier);
            fd::typeText(grid->activeEditor(), QString::fromLatin1(c.typed));
            fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->click();
            fd::processEvents();
            open = f.isVisible();
        });
        const QList<StandInRequest> sent = calls(QStringLiteral("THospital.ActualizarFacturaDetQx"));
        ASSERT_EQ(int(sent.size()), before + c.sent);
        EXPECT_EQ(open, c.sent == 0);
        if (c.sent) {
            const QList<QVariantMap> rows = fd::tableRows(sent.last().param(QStringLiteral("DetalleQx")));
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0].value(QStringLiteral("Porcentaje")).toDouble(), 50.0);
            EXPECT_EQ(rows[0].value(QStringLiteral("ValorTOT")).toDouble(), 61700.0);
        } else {
            EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("El porcentaje a aplicar debe estar entre 0 y 100"));
        }
    }
}

TEST_F(SettlementDialog, OnAnAdmissionTheSettledItemsComeBackToo)
{
    items({{1, "39145", "ANESTESIA", 123456, 100, 123500}});
    reply(QStringLiteral("THospital.ActualizarIngresoFactQx"),
          Reply()
              .table(QStringLiteral("result"), {"RegistroId:I"}, {{7}})
              .table(QStringLiteral("Ingreso"), {"IngresoId:I", "Estado:S2"}, {{1521, "AC"}})
              .table(QStringLiteral("Registros"), {"ItemId:I", "CodigoProd:S20", "ValorTOT:C"}, {{1, "39145", 61700}})
              .json());
    const QStringList got =
        runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), {"Estado=AC", "IngresoId=1521", "RegistroId=7"}, [](TfrmBase& f) {
            percent(f, 50);
            accept(f);
            EXPECT_EQ(table(&f, "tbDetalle")->FieldByName(QStringLiteral("ValorTOT"))->AsCurrency(), Currency::fromInt(61700));
        });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getIngresoFactQx")), (QStringList{"IngresoId=1521", "RegistroId=7"}));
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarIngresoFactQx")), (QStringList{"IngresoId", "RegistroId", "DetalleQx"}));
    EXPECT_EQ(got, (QStringList{"Ingreso", "Registro", "Registros", "Operacion=1"}));
}

TEST_F(SettlementDialog, AClosedActIsReadOnlyAndABadKeyDoesNotOpen)
{
    items({{1, "39145", "ANESTESIA", 123456, 100, 123500}});
    runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), {"Estado=CE", "TipoDocId=FV", "Documento=12", "ItemId=2"}, [](TfrmBase& f) {
        EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        EXPECT_FALSE(fd::find<GridView>(&f, QStringLiteral("tvDetalle"))->columnByName(QStringLiteral("tvDetallePorcentaje"))->Options.Editing);
    });
    for (const QStringList& lines : {QStringList{"Estado=AC", "TipoDocId=FV", "Documento=X1", "ItemId=2"},
                                     QStringList{"Estado=AC", "IngresoId=1521", "RegistroId="}}) {
        bool shown = false;
        createError.clear();
        runModal(QStringLiteral("TfrmHealthInvoicesLqQx"), lines, [&shown](TfrmBase&) { shown = true; });
        EXPECT_FALSE(shown) << lines.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(createError.isEmpty());
    }
}

class AdditionsDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        reply(QStringLiteral("THospital.getFacturasPendientesxAgregar"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "NombreBen", "NombreProd", "ValorTOT:C"},
                            {{"FV", 502, "ANA RUIZ", "CONSULTA", 9000}, {"FV", 503, "JUAN ROJAS", "HEMOGRAMA", 18000},
                             {"FV", 504, "LUZ MORA", "SALA", 5000}}).json());
        reply(QStringLiteral("THospital.AgregarFacturasMultiUsuario"),
              Reply().table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L"}, {{"FV", 501}}).json());
    }
    static TClientDataSet* pending(TfrmBase& f) { return fd::find<TClientDataSet>(&f, QStringLiteral("tbFact")); }
    static void tick(TfrmBase& f, qlonglong documento, const char* value)
    {
        TClientDataSet* p = pending(f);
        ASSERT_TRUE(p->Locate(QStringLiteral("Documento"), documento));
        p->Edit();
        p->FieldByName(QStringLiteral("Selected"))->SetAsString(QLatin1String(value));
        p->Post();
    }
    static QStringList ticks(TfrmBase& f) { return moduletest::rowsOf(*pending(f), {"Documento", "Selected", "ValSubtotal"}); }
    QStringList sentDocuments() const
    {
        QStringList out;
        for (const QVariantMap& r :
             fd::tableRows(calls(QStringLiteral("THospital.AgregarFacturasMultiUsuario")).value(0).param(QStringLiteral("Documentos"))))
            out << r.value(QStringLiteral("Documento")).toString();
        return out;
    }
};

TEST_F(AdditionsDialog, ATickAddsTheInvoicesTotalAndOnlyTheTickedAreSent)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesAFac"), {"TipoDocId=FV", "Documento=12"}, [](TfrmBase& f) {
        EXPECT_EQ(pending(f)->FieldByName(QStringLiteral("NumeroDoc"))->AsString(), QStringLiteral("FV-502"));
        // The two tools carry their pictures.
        const std::pair<const char*, const char*> images[] = {{"acExcel", "excel"}, {"acSeleccionar", "tick"}};
        for (const auto& [name, image] : images)
            EXPECT_EQ(action(&f, QLatin1String(name))->property("imageName").toString(), QLatin1String(image)) << name;
        EXPECT_EQ(ticks(f), (QStringList{"502|N|", "503|N|", "504|N|"})) << "no value added until a row is ticked";
        tick(f, 503, "S");
        tick(f, 504, "S");
        tick(f, 504, "N");
        EXPECT_EQ(ticks(f), (QStringList{"502|N|", "503|S|18000", "504|N|0"}));
        accept(f);
    });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturasPendientesxAgregar")), (QStringList{"TipoDocId=FV", "Documento=12"}));
    EXPECT_EQ(sentDocuments(), QStringList{"503"});
    EXPECT_EQ(got, QStringList{"Registros"});
}

TEST_F(AdditionsDialog, SelectAllFollowsTheFirstRowShownAndLeavesTheAddedValues)
{
    runModal(QStringLiteral("TfrmHealthInvoicesAFac"), {"TipoDocId=FV", "Documento=x"}, [](TfrmBase& f) {
        tick(f, 503, "S");
        EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));   // the first row unticked: all ticked
        EXPECT_EQ(ticks(f), (QStringList{"502|S|", "503|S|18000", "504|S|"}));
        EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));   // now ticked: all unticked
        EXPECT_EQ(ticks(f), (QStringList{"502|N|", "503|N|18000", "504|N|"}));
        // Rows the filter row hides are left alone.
        auto* grid = fd::find<GridView>(&f, QStringLiteral("tvFact"));
        grid->showFilterRow();
        grid->setFilterText(grid->columnByName(QStringLiteral("tvFactNombreBen")), QStringLiteral("LUZ"));
        fd::processEvents();
        EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));
        EXPECT_EQ(ticks(f), (QStringList{"502|N|", "503|N|18000", "504|S|"}));
        grid->clearAndHideFilterRow();
        tick(f, 504, "N");
        accept(f);
    });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getFacturasPendientesxAgregar")), (QStringList{"TipoDocId=FV", "Documento=0"}));
    EXPECT_TRUE(sentDocuments().isEmpty()) << "nothing ticked sends an empty table";
    EXPECT_EQ(calls(QStringLiteral("THospital.AgregarFacturasMultiUsuario")).size(), 1);
}

// An act settled or invoices added close their dialog even when the invoice or statement
// fails to take the result: left open, a second Aceptar would settle or add them again.
TEST_F(AdditionsDialog, WhatTheServerStoredClosesItsDialogEvenWhenTheInvoiceFailsToTakeIt)
{
    const QStringList cols{"ItemId:I", "CodigoProd:S20", "Descripcion", "PrecioVta:C", "Porcentaje:F", "ValorTOT:C"};
    const QList<QVariantList> acto{{1, "39145", "ANESTESIA", 123456, 100, 123500}};
    reply(QStringLiteral("THospital.getFacturaDetQx"), Reply().table(QStringLiteral("result"), cols, acto).json());
    reply(QStringLiteral("THospital.getIngresoFactQx"), Reply().table(QStringLiteral("result"), cols, acto).json());
    reply(QStringLiteral("THospital.ActualizarFacturaDetQx"),
        Reply()
            .table(QStringLiteral("result"), {"ItemId:I", "ValorTOT:C"}, {{2, 123500}})
            .table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:L", "ValorTOT:C"}, {{"FV", 12, 123500}})
            .json());
    reply(QStringLiteral("THospital.ActualizarIngresoFactQx"),
        Reply()
            .table(QStringLiteral("result"), {"RegistroId:I"}, {{7}})
            .table(QStringLiteral("Ingreso"), {"IngresoId:I", "Estado:S2"}, {{1521, "AC"}})
            .table(QStringLiteral("Registros"), cols, acto)
            .json());
    const struct {
        const char* form;
        QStringList lines;
        const char* method;
    } cases[] = {
        {"TfrmHealthInvoicesLqQx", {"Estado=AC", "TipoDocId=FV", "Documento=12", "ItemId=2"},
            "THospital.ActualizarFacturaDetQx"},
        {"TfrmHealthInvoicesLqQx", {"Estado=AC", "IngresoId=1521", "RegistroId=7"},
            "THospital.ActualizarIngresoFactQx"},
        {"TfrmHealthInvoicesAFac", {"TipoDocId=FV", "Documento=12"}, "THospital.AgregarFacturasMultiUsuario"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        messages.clear();
        const bool open = leftOpenWhenTheOpenerFails(QLatin1String(c.form), c.lines, [](TfrmBase& f) {
            if (f.findChild<TClientDataSet*>(QStringLiteral("tbFact")))
                tick(f, 503, "S");
            accept(f);
        });
        EXPECT_FALSE(open) << "the dialog of what the server stored stayed open";
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << messages.texts().join('\n').toStdString();
    }
}

} // namespace

} // namespace healthinv
