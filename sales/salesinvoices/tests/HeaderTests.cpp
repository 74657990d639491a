// The document header: the scope's captions and rules, the document type, the customer,
// seller and cost centre checks, the corrected invoice of a return with its CUFE, the
// checks before the save and the void; then the CUFE dialog and the XML viewer.
#include "sales/salesinvoices/tests/SalesFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QApplication>

namespace sales {
namespace {

const QStringList kHeaderCols{"TipoDocId:S4", "Documento:L", "Alcance:S2", "Estado:S2", "FechaDoc:D", "SucursalId:I",
                              "NumeroNit:S20", "TerceroId:I", "NombreTerc", "Direccion", "CiudadId:I", "Telefono:S20",
                              "EMail", "MonedaId:S3", "TasaCambio:F", "NitAgente:S20", "AgenteId:I", "NombreAgen",
                              "CodigoBod:S10", "BodegaId:I", "NombreBod", "CodigoProy:S20", "ProyectoId:I", "NombreProy",
                              "NivelProy:I", "Soporte:S20", "TipoDocAn:S4", "DocumentoAn:L", "CufeOt:S120", "FechaIniOt:D",
                              "FechaFinOt:D", "ConceptoDIAN:S2", "Numeracion:S1", "IndSoporte:S1", "PuestoPC:S40",
                              "NombreTDoc", "NitTransportador:S20", "TransporteId:I", "NomTransportador"};
const QStringList kTipoCols{"TipoDocId:S4", "NombreTDoc", "Alcance:S2", "IndSoporte:S1", "Numeracion:S1", "NivelProy:I",
                            "BodegaId:I", "CodigoBod:S10", "NombreBod", "MonedaId:S3"};

QVariantList closedReturn()
{
    return {"DV", 88, "DV", "CE", QDateTime(QDate(2024, 3, 1), QTime()), 1, "900123", 5, "ANA PEREZ", "CALLE 1", 1, "", "",
            "COP", 1.0, "", 0, "", "B01", 1, "PRINCIPAL", "", 0, "", 1, "FV-1523", "FV", 1523, "", QVariant(), QVariant(),
            "1", "A", "S", "CAJA1", "DEVOLUCION", "", 0, ""};
}

class SalesHeader : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,FEC=S"));
        header({}, {{1, "PRINCIPAL"}});
        reply(QStringLiteral("TContable.getTipoDocumento"),
              Reply().table(QStringLiteral("result"), kTipoCols, {{"DV", "DEVOLUCION", "DV", "S", "A", 1, 0, "", "", ""}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("FV")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"FV", "FACTURA", "FV", "N", "A", 1, 0, "", "", ""}}));
        server.on(QStringLiteral("TContable.getTipoDocumento"), {{QStringLiteral("TipoDocId"), QStringLiteral("DX")}},
                  Reply().table(QStringLiteral("result"), kTipoCols, {{"DX", "DEVOLUCION EXPORTACION", "DV", "S", "M", 2, 4,
                                                                       "B04", "EXPORTACIONES", "USD"}}));
    }
    // getFacturaVentaSucMon: the header (none for a new one), the company and its lists.
    void header(const QList<QVariantList>& rows, const QList<QVariantList>& branches)
    {
        reply(QStringLiteral("TInventar.getFacturaVentaSucMon"),
              Reply()
                  .table(QStringLiteral("result"), kHeaderCols, rows)
                  .table(QStringLiteral("Empresa"), {"MonedaId:S3"}, {{"COP"}})
                  .table(QStringLiteral("Monedas"), {"MonedaId:S3", "NombreMon"}, {{"COP", "PESOS"}, {"USD", "DOLARES"}})
                  .table(QStringLiteral("Sucursal"), {"SucursalId:I", "NombreSuc"}, branches)
                  .table(QStringLiteral("TipoDocs"), {"TipoDocId:S4", "NombreTDoc"}, {{"DV", "DEVOLUCION"}}));
    }
    // Opens the dialog modally as the list does; what it handed back, line by line.
    QStringList runModal(const QString& cls, const QStringList& lines, std::function<void(TfrmBase&)> script)
    {
        onModal(cls, std::move(script));
        StringList params(lines);
        QStringList got;
        TfrmBase* form = shell->createForm(library, cls, &params,
                                           [&got](QObject*, StringList& r) {
                                               for (int i = 0; i < r.count(); ++i)
                                                   got << r[i];
                                           },
                                           nullptr);
        if (form)
            form->showModal();
        fd::processEvents();
        return got;
    }
    // Runs fn on the modal dialog of that class once it is the active one (tried for a
    // second), from a timer that also fires inside a dialog opened by another one.
    static void answerWhenUp(const QString& cls, std::function<void(TfrmBase&)> fn, int tries = 100)
    {
        QTimer::singleShot(10, [cls, fn, tries] {
            TfrmBase* form = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                QList<TfrmBase*> forms = top->findChildren<TfrmBase*>();
                if (auto* self = qobject_cast<TfrmBase*>(top))
                    forms.prepend(self);
                for (TfrmBase* candidate : forms)
                    if (candidate->formClassName() == cls && candidate->isShownModally())
                        form = candidate;
            }
            if (form) {
                fn(*form);
                if (form->isShownModally())
                    form->Close(mrCancel);
            } else if (tries > 0) {
                answerWhenUp(cls, fn, tries - 1);
            }
        });
    }
    static QString value(TfrmBase& f, const char* field)
    {
        return table(&f, "tbFactura")->FieldByName(QLatin1String(field))->AsString();
    }
    static QWidget* w(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
};

TEST_F(SalesHeader, ANewReturnTakesItsScopeTypeCurrencyAndBranch)
{
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "Alcance=DV", "OrigenId=DEVOLUCION"}, [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVentaSucMon")),
                  (QStringList{"Alcance=DV", "TipoDocId=", "Documento=0"}));
        EXPECT_EQ(f.Caption(), "Devolución Venta");
        EXPECT_EQ(value(f, "Estado"), "AC");
        EXPECT_EQ(value(f, "SucursalId"), "1") << "the only branch";
        EXPECT_FALSE(w(f, "dbSucursalId")->isEnabled());
        EXPECT_TRUE(w(f, "dbConceptoDIAN")->isVisibleTo(&f));
        // The number stands beside its type, under the scope's caption of the pair.
        {
            auto* grid = qobject_cast<QGridLayout*>(w(f, "dbTipoDocId")->parentWidget()->layout());
            ASSERT_NE(grid, nullptr);
            const auto rowOf = [grid, &f](const char* name) {
                int row = -1, column = 0, rs = 0, cs = 0;
                grid->getItemPosition(grid->indexOf(w(f, name)), &row, &column, &rs, &cs);
                return row;
            };
            EXPECT_EQ(rowOf("dbDocumento"), rowOf("dbTipoDocId"));
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), "Devolución :");
            EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("lbDocumento")), nullptr);
        }
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("FV")),
                  "El tipo de documento especificado no corresponde a Devolución Venta");
        // A type with its own currency locks it at rate 1, numbers by hand and brings its warehouse.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("DX")), "");
        EXPECT_EQ(value(f, "MonedaId"), "USD");
        EXPECT_EQ(value(f, "TasaCambio"), "1");
        EXPECT_FALSE(w(f, "dbMonedaId")->isEnabled());
        EXPECT_TRUE(w(f, "dbDocumento")->isEnabled());
        EXPECT_EQ(value(f, "CodigoBod"), "B04");
        EXPECT_TRUE(w(f, "dbCodigoProy")->isVisibleTo(&f)) << "level 2 asks the cost centre";
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProy"), QStringLiteral("100")),
                  "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros");
        EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty()) << "refused before asking";
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProy"), QString()), "");
        // One without: the company's currency again, the list free.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("DV")), "");
        EXPECT_EQ(value(f, "MonedaId"), "COP");
        EXPECT_TRUE(w(f, "dbMonedaId")->isEnabled());
        EXPECT_FALSE(w(f, "dbDocumento")->isEnabled());
        f.Close(mrCancel);
    });
}

TEST_F(SalesHeader, CustomerSellerAndCostCentreChecks)
{
    reply(QStringLiteral("TInventar.getTerceroXNitBod"), Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {}));
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "OrigenId=POS"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Factura de Venta");
        EXPECT_FALSE(w(f, "dbConceptoDIAN")->isVisibleTo(&f));
        table(&f, "tbFactura")->Edit();
        table(&f, "tbFactura")->FieldByName(QStringLiteral("NombreTerc"))->SetAsString(QStringLiteral("OTRO"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("1234")), "") << "the point of sale sells to anyone";
        EXPECT_EQ(value(f, "NombreTerc"), "");
        EXPECT_EQ(value(f, "NumeroNit"), "1234");
        f.Close(mrCancel);
    });
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("1234")),
                  "El Número de Identificación especificado no es válido");
        // The seller's list: third parties of kind "V".
        picklists::install();
        picklists::installDouble(QStringLiteral("TfrmThirdPartyRegistryView"));
        ASSERT_TRUE(static_cast<CatalogEditorForm&>(f).pickLists()->open(w(f, "dbNitAgente")));
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmThirdPartyRegistryView")).last(),
                  (QStringList{"RETURN=SI", "TIPOTER=V"}));
        f.Close(mrCancel);
    });
}

TEST_F(SalesHeader, ACustomerNumberTheReplyNamesNoOneForIsNotTheCustomerFoundBefore)
{
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0"}, [&](TfrmBase& f) {
        reply(QStringLiteral("TInventar.getTerceroXNitBod"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc"}, {{5, "ANA"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("900123")), "");
        EXPECT_EQ(value(f, "TerceroId"), "5");
        reply(QStringLiteral("TInventar.getTerceroXNitBod"), Reply().value(QStringLiteral("result"), "OK"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("800999")),
                  "El Número de Identificación especificado no es válido");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getTerceroXNitBod")), QStringList{"NumeroNit=800999"});
        f.Close(mrCancel);
    });
}

TEST_F(SalesHeader, ACorrectedInvoiceTheReplyNamesNoneForIsNotTheInvoiceFoundBefore)
{
    const QStringList invoice{"TipoDocId:S4", "Documento:L", "Estado:S2", "TerceroId:I", "NumeroNit:S20", "NombreTerc"};
    int cufes = 0;
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "Alcance=DV"}, [&](TfrmBase& f) {
        reply(QStringLiteral("TInventar.getFacturaVenta"),
              Reply().table(QStringLiteral("result"), invoice, {{"FV", 1205, "CE", 5, "900123", "ANA"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")), "");
        EXPECT_EQ(value(f, "NombreTerc"), "ANA");
        // FV-1300 is not in the system: its CUFE is asked, and ANA's invoice is not copied again.
        reply(QStringLiteral("TInventar.getFacturaVenta"), Reply().value(QStringLiteral("result"), "OK"));
        table(&f, "tbFactura")->Edit();
        table(&f, "tbFactura")->FieldByName(QStringLiteral("NombreTerc"))->SetAsString(QStringLiteral("LUIS"));
        onModal(QStringLiteral("TfrmSalesInvoicesCufe"), [&cufes](TfrmBase& cufe) {
            ++cufes;
            cufe.Close(mrCancel);
        });
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1300")), "");
        EXPECT_EQ(value(f, "DocumentoAn"), "1300");
        EXPECT_EQ(value(f, "NombreTerc"), "LUIS");
        f.Close(mrCancel);
    });
    EXPECT_EQ(cufes, 1);
}

TEST_F(SalesHeader, TheCorrectedInvoiceOfAReturnAndWhatTheSaveAsks)
{
    const QStringList invoice{"TipoDocId:S4", "Documento:L", "Estado:S2", "TerceroId:I", "NumeroNit:S20", "NombreTerc"};
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "Alcance=DV"}, [&](TfrmBase& f) {
        reply(QStringLiteral("TInventar.getFacturaVenta"), Reply().table(QStringLiteral("result"), invoice, {{"FV", 1205, "AC", 5, "900123", "ANA"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QStringLiteral("FV-1205")),
                  "La Factura de Venta especificada no esta Cerrada");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVenta")), (QStringList{"TipoDocId=FV", "Documento=1205"}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QString()), "");
        // Neither a support nor a period: refused at the save.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("DV")), "");
        reply(QStringLiteral("TInventar.getTerceroXNitBod"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "BodegaId:I", "CodigoBod:S10", "NombreBod"},
                            {{5, "ANA", 1, "B01", "PRINCIPAL"}}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbNumeroNit"), QStringLiteral("900123")), "");
        EXPECT_EQ(value(f, "CodigoBod"), "B01");
        TClientDataSet* rec = table(&f, "tbFactura");
        rec->Edit();
        rec->FieldByName(QStringLiteral("ConceptoDIAN"))->SetAsString(QStringLiteral("1"));
        rec->Post();
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QString()), "");
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.lastText(), "No se ha especificado el Periodo Afectado ");
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
        f.Close(mrCancel);
    });
}

TEST_F(SalesHeader, AForeignCurrencyAsksARateAboveZero)
{
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "Alcance=DV", "OrigenId=DEVOLUCION"}, [&](TfrmBase& f) {
        // A type with its own currency shows the rate.
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbTipoDocId"), QStringLiteral("DX")), "");
        EXPECT_TRUE(w(f, "dbTasaCambio")->isVisibleTo(&f));
        TClientDataSet* rec = table(&f, "tbFactura");
        for (double rate : {0.0, -1.0, -0.5}) {
            SCOPED_TRACE(rate);
            rec->Edit();
            rec->FieldByName(QStringLiteral("Documento"))->SetAsLargeInt(7);
            rec->FieldByName(QStringLiteral("NumeroNit"))->SetAsString(QStringLiteral("900123"));
            rec->FieldByName(QStringLiteral("TasaCambio"))->SetAsFloat(rate);
            rec->Post();
            messages.clear();
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            EXPECT_EQ(messages.lastText(), "No se ha especificado la Tasa de Cambio para el documento");
        }
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarFactura")).isEmpty());
        f.Close(mrCancel);
    });
}

// The corrected invoice as typed: a number outside the system asks its CUFE once (the
// dialog takes the focus from the box while its check runs), a text without a document
// type or without a number asks nothing.
TEST_F(SalesHeader, ACorrectedInvoiceOutsideTheSystemAsksItsCufeOnlyWhenTypeAndNumberAreGiven)
{
    const struct {
        const char* soporte;
        bool asked;
        const char* tipoAn;
        const char* documentoAn;
    } cases[] = {
        {"FV-1205", true, "FV", "1205"},
        {"1205", false, "", "1205"},
        {"FV-ABC", false, "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soporte);
        const auto asked = [this] {
            int n = 0;
            for (const fd::TestShell::Request& r : shell->requests())
                n += r.className == QLatin1String("TfrmSalesInvoicesCufe");
            return n;
        };
        const int before = asked();
        runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=0", "Alcance=DV"}, [&](TfrmBase& f) {
            reply(QStringLiteral("TInventar.getFacturaVenta"), Reply().table(QStringLiteral("result"), {"Estado:S2"}, {}));
            // A CUFE dialog that comes up is cancelled (a second one too, to be counted).
            for (int i = 0; i < 2; ++i)
                onModal(QStringLiteral("TfrmSalesInvoicesCufe"), [](TfrmBase& cufe) { cufe.Close(mrCancel); });
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbSoporte"), QString::fromLatin1(c.soporte)), "");
            EXPECT_EQ(value(f, "TipoDocAn"), c.tipoAn);
            EXPECT_EQ(value(f, "DocumentoAn"), c.documentoAn);
            f.Close(mrCancel);
        });
        EXPECT_EQ(asked() - before, c.asked ? 1 : 0);
    }
}

TEST_F(SalesHeader, VoidingAClosedReturnSendsTheReasonAndHandsTheRowBackAsAChange)
{
    header({closedReturn()}, {{1, "PRINCIPAL"}, {2, "NORTE"}});
    reply(QStringLiteral("TInventar.AnularFactura"), Reply().table(QStringLiteral("result"), kHeaderCols, {closedReturn()}));
    const QStringList got = runModal(QStringLiteral("TfrmSalesInvoicesEdit"),
                                     {"Operacion=3", "Alcance=DV", "TipoDocId=DV", "Documento=88", "Estado=CE"}, [&](TfrmBase& f) {
                                         EXPECT_EQ(f.Caption(), "Anular Devolución Venta?");
                                         EXPECT_TRUE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
                                         fd::clickButton(&f, QStringLiteral("btAceptar"));
                                         EXPECT_EQ(messages.lastText(), "No se ha especificado la Causa de la Anulación");
                                         fd::find<Memo>(&f, QStringLiteral("mmCausaAnul"))->setPlainText(QStringLiteral("ERROR EN PRECIO"));
                                         fd::clickButton(&f, QStringLiteral("btAceptar"));
                                     });
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.AnularFactura")),
              (QStringList{"TipoDocId=DV", "Documento=88", "CausaAnul=ERROR EN PRECIO", "Estado=CE"}));
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

// A document voided is never offered for a second Aceptar: an opener that fails to take
// it has its error shown, and the editor closes all the same.
TEST_F(SalesHeader, AVoidedDocumentClosesItsEditorWhenItsOpenerFailsToTakeIt)
{
    header({closedReturn()}, {{1, "PRINCIPAL"}, {2, "NORTE"}});
    reply(QStringLiteral("TInventar.AnularFactura"), Reply().table(QStringLiteral("result"), kHeaderCols, {closedReturn()}));
    runModal(QStringLiteral("TfrmSalesInvoicesEdit"), {"Operacion=3", "Alcance=DV", "TipoDocId=DV", "Documento=88", "Estado=CE"},
             [&](TfrmBase& f) {
                 f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
                 fd::find<Memo>(&f, QStringLiteral("mmCausaAnul"))->setPlainText(QStringLiteral("ERROR EN PRECIO"));
                 messages.clear();
                 fd::clickButton(&f, QStringLiteral("btAceptar"));
                 EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1);
                 EXPECT_FALSE(f.isVisible()) << "the editor of a document voided stayed open";
                 if (f.isVisible())
                     f.Close(mrCancel);
             });
    EXPECT_EQ(calls(QStringLiteral("TInventar.AnularFactura")).size(), 1);
}

TEST_F(SalesHeader, TheCufeDialogAsksThePeriodOrShowsTheKnownCode)
{
    runModal(QStringLiteral("TfrmSalesInvoicesCufe"), {"TipoDocAn=", "DocumentoAn=0", "CufeOt=", "FechaIniOt=", "FechaFinOt="},
             [&](TfrmBase& f) {
                 EXPECT_TRUE(fd::find<Memo>(&f, QStringLiteral("mmCufe"))->isReadOnly());
                 fd::clickButton(&f, QStringLiteral("btAceptar"));
                 EXPECT_EQ(messages.lastText(), "No se ha especificado la Fecha Inicial ");
                 fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->setDate(naive::dateTime(2024, 3, 10));
                 fd::find<DateEdit>(&f, QStringLiteral("edFechaFin"))->setDate(naive::dateTime(2024, 3, 1));
                 fd::clickButton(&f, QStringLiteral("btAceptar"));
                 EXPECT_EQ(messages.lastText(), "La fecha Final debe ser mayor o igual a la fecha Inicial");
                 f.Close(mrCancel);
             });
    reply(QStringLiteral("TInventar.getFacturaVenta"), Reply().table(QStringLiteral("result"), {"Cufe:S120"}, {{"f00d"}}));
    const QStringList got = runModal(QStringLiteral("TfrmSalesInvoicesCufe"), {"TipoDocAn=FV", "DocumentoAn=77"}, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<Memo>(&f, QStringLiteral("mmCufe"))->toPlainText(), "f00d");
        EXPECT_FALSE(fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->isVisibleTo(&f)) << "no period with a code";
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaVenta")), (QStringList{"TipoDocId=FV", "Documento=77"}));
    EXPECT_EQ(got, (QStringList{"FechaIniOt=", "FechaFinOt=", "Cufe=f00d"}));
}

TEST_F(SalesHeader, TheViewerSendsTheXmlAndShowsItsData)
{
    QTemporaryFile xml(QDir::tempPath() + QStringLiteral("/facturaXXXXXX.xml"));
    ASSERT_TRUE(xml.open());
    xml.write("<Invoice/>");
    xml.flush();
    StandInReply r = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), {"TipoDocId:S4", "Documento:L", "NumeroNit:S20", "NombreTerc", "NombreAgen", "MonedaId:S3", "TotalFac:C"},
                   {{"FV", 9, "900123", "ANA", "", "COP", 1190}})
            .table(QStringLiteral("Detalle"), {"ItemId:I", "CodigoProd:S20", "Cantidad:F", "SubTotal:C"}, {{1, "P1", 1, 1000}})
            .table(QStringLiteral("Pagos"), {"NombrePago", "ValorPag:C"}, {{"EFECTIVO", 1190}})
            .table(QStringLiteral("Empresa"), {"NombreTerc"}, {{"EMPRESA"}}));
    r.askUploads = QStringList{QStringLiteral("Factura")};
    server.on(QStringLiteral("TInventar.getFacturaFromXML"), r);
    sessionRow(QStringLiteral("EmpresaId"), 1);
    TfrmBase* viewer = open(QStringLiteral("TfrmSalesInvoicesVFcE"));
    fd::find<TextEdit>(viewer, QStringLiteral("edArchivo"))->setText(xml.fileName());
    ASSERT_TRUE(fd::trigger(viewer, QStringLiteral("acImprimir3")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturaFromXML")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TInventar.getFacturaFromXML")).first();
    EXPECT_EQ(sent.param(QStringLiteral("Consulta")), "S");
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first(), (QPair<QString, QByteArray>(QStringLiteral("Factura"), QByteArray("<Invoice/>"))));
    const auto* data = request(QStringLiteral("TfrmSalesInvoicesVFcD"));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->form, nullptr);
    EXPECT_EQ(fd::find<QLabel>(data->form, QStringLiteral("lbVendedor"))->text(), "No especificado");
    EXPECT_EQ(fd::find<QLabel>(data->form, QStringLiteral("lbFormaPago1"))->text(), "EFECTIVO :");

    // Another file, read without lines, payments or issuer, shows none of the first one's.
    StandInReply bare = StandInReply::object(Reply().table(QStringLiteral("result"),
        {"TipoDocId:S4", "Documento:L", "NumeroNit:S20", "NombreTerc", "NombreAgen", "MonedaId:S3", "TotalFac:C"},
        {{"FV", 10, "800456", "LUIS", "", "COP", 0}}));
    bare.askUploads = QStringList{QStringLiteral("Factura")};
    server.on(QStringLiteral("TInventar.getFacturaFromXML"), bare);
    ASSERT_TRUE(fd::trigger(viewer, QStringLiteral("acImprimir3")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturaFromXML")).size(), 2);
    EXPECT_EQ(table(viewer, "tbDetalle")->RecordCount(), 0);
    EXPECT_EQ(table(viewer, "tbPago")->RecordCount(), 0);
    EXPECT_EQ(table(viewer, "tbEmpresa")->RecordCount(), 0) << "LUIS's invoice printed under EMPRESA";

    // A file read without its header shows none: never LUIS's invoice.
    StandInReply headless = StandInReply::object(
        Reply().table(QStringLiteral("Detalle"), {"ItemId:I", "CodigoProd:S20", "Cantidad:F", "SubTotal:C"}, {{1, "P7", 2, 500}}));
    headless.askUploads = QStringList{QStringLiteral("Factura")};
    server.on(QStringLiteral("TInventar.getFacturaFromXML"), headless);
    ASSERT_TRUE(fd::trigger(viewer, QStringLiteral("acImprimir3")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturaFromXML")).size(), 3);
    TClientDataSet* header = table(viewer, "tbFactura");
    EXPECT_TRUE(!header->Active() || header->IsEmpty());
    EXPECT_EQ(table(viewer, "tbDetalle")->RecordCount(), 1);
}

} // namespace
} // namespace sales
