// The module's small dialogs around an invoice: the documents with balance of
// a third party and the cash receipts that pay an invoice (what each asks, returns and
// does with an empty reply), the MIPRES identifiers of a closed invoice and the earlier
// dispatches of a patient.
#include "health/healthinvoices/tests/dialogs/DialogFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace healthinv {

namespace {

const QStringList kDocCols{"TipoDocId:S4", "Documento:L",  "NumeroDoc:S30", "Soporte:S30",   "FechaDoc:D",
                           "Vencimiento:D", "MovtoDebMon:C", "MovtoCreMon:C", "MovtoDeb:C",    "MovtoCre:C",
                           "SaldoDoc:C",   "SaldoDocMon:C", "Naturaleza:S1", "IndMovito:S1"};

QVariantList doc(const char* tipo, qlonglong numero, double saldo, const char* naturaleza = "D", const char* numeroDoc = "")
{
    return {tipo, numero, numeroDoc, "", naive::dateTime(2024, 2, 1), QVariant(), 5000, 1000, 5000, 1000, 0, saldo,
            naturaleza, "N"};
}

class DocumentPick : public DialogFixture {
protected:
    void documents(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("THospital.getDocumentosCartXTercero"), Reply().table(QStringLiteral("result"), kDocCols, rows).json());
    }
    static GridView* grid(TfrmBase& f) { return fd::find<GridView>(&f, QStringLiteral("tvDocumentos")); }
    static QString current(TfrmBase& f, const char* field)
    {
        return table(&f, "tbDocumentos")->FieldByName(QLatin1String(field))->AsString();
    }
};

TEST_F(DocumentPick, TheBalancesListReturnsTheChosenDocumentWithItsBalancePositive)
{
    documents({doc("FV", 10, 200), doc("FV", 12, -1234.5, "C"), doc("NC", 3, 50)});
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesCart"),
                                     {"CuentaId=130505", "TipoCtaId=3", "NumeroNit=800123", "TipoDocId=FV", "Documento=12"},
                                     [](TfrmBase& f) {
                                         EXPECT_EQ(current(f, "Documento"), QStringLiteral("12"));
                                         EXPECT_EQ(current(f, "NumeroDoc"), QStringLiteral("FV-12")) << "a number is always shown";
                                         EXPECT_EQ(current(f, "Vencimiento"), current(f, "FechaDoc")) << "and a due date";
                                         EXPECT_TRUE(run(&f, QStringLiteral("acSeleccionar")));
                                     });
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDocumentosCartXTercero")),
              (QStringList{"CuentasId=130505", "TipoCtaId=3", "NumeroNit=800123"}));
    EXPECT_EQ(got, (QStringList{"TipoDocId=FV", "Documento=12", "SaldoDoc=1234.5000", "Naturaleza=C"}));
}

TEST_F(DocumentPick, TheBalancesListOpensOnTheFirstRowAndShowsPayablesFromTheCreditSide)
{
    struct Case {
        const char* tipoCta;
        const char* docLines;   // TipoDocId and Documento given
        const char* valueField;
        const char* chargesField;
    };
    const Case cases[] = {{"3", "FV,99", "MovtoDebMon", "MovtoCreMon"},
                          {"4", "", "MovtoCre", "MovtoDeb"},
                          {"", "NC,3x", "MovtoDebMon", "MovtoCreMon"}};
    for (const Case& c : cases) {
        documents({doc("FV", 10, 200), doc("NC", 3, 50)});
        QStringList lines{QStringLiteral("CuentaId=2205"), QStringLiteral("TipoCtaId=") + QLatin1String(c.tipoCta),
                          QStringLiteral("NumeroNit=900")};
        const QStringList key = QString::fromLatin1(c.docLines).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (key.size() == 2)
            lines << QStringLiteral("TipoDocId=") + key[0] << QStringLiteral("Documento=") + key[1];
        runModal(QStringLiteral("TfrmHealthInvoicesCart"), lines, [&c](TfrmBase& f) {
            EXPECT_EQ(current(f, "Documento"), QStringLiteral("10")) << c.tipoCta << c.docLines;
            EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvDocumentosMovtoDebMon"))->FieldName(), QLatin1String(c.valueField));
            EXPECT_EQ(grid(f)->columnByName(QStringLiteral("tvDocumentosMovtoCreMon"))->FieldName(), QLatin1String(c.chargesField));
        });
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getDocumentosCartXTercero"))[1],
                  QStringLiteral("TipoCtaId=") + (*c.tipoCta ? QLatin1String(c.tipoCta) : QLatin1String("0")));
    }
}

TEST_F(DocumentPick, AThirdPartyWithoutBalancesCannotSelectAndEscReturnsNothing)
{
    documents({});
    for (const char* cls : {"TfrmHealthInvoicesCart", "TfrmHealthInvoicesRecc"}) {
        bool selectable = true;
        const QStringList got = runModal(QLatin1String(cls), {"CuentaId=1", "NumeroNit=900"}, [&selectable](TfrmBase& f) {
            selectable = action(&f, QStringLiteral("acSeleccionar"))->isEnabled();
            dblClickCell(grid(f), 0, QStringLiteral("tvDocumentosNumeroDoc"));
            EXPECT_TRUE(run(&f, QStringLiteral("acRegresar")));
        });
        EXPECT_FALSE(selectable) << cls;
        EXPECT_TRUE(got.isEmpty()) << cls;
    }
}

TEST_F(DocumentPick, TheReceiptsListAsksForThePatientTooAndReturnsTheListOnTheChosenRow)
{
    documents({doc("RC", 901, -5000, "C", "RC-901"), doc("RC", 918, -60000, "C")});
    TClientDataSet* returned = nullptr;
    onModal(QStringLiteral("TfrmHealthInvoicesRecc"), [](TfrmBase& f) {
        focusCell(grid(f), 1, QStringLiteral("tvDocumentosNumeroDoc"));
        dblClickCell(grid(f), 1, QStringLiteral("tvDocumentosNumeroDoc"));
    });
    StringList params(QStringList{"CuentaId=280505", "NumeroNit=800123", "NombreTerc=EPS SALUD", "TerceroId=77", "HistoriaId=9001",
                                  "Descripcion=RECIBIDO DE: 52123456 - ANA PEREZ"});
    QString documento;
    if (TfrmBase* f = shell->createForm(library, QStringLiteral("TfrmHealthInvoicesRecc"), &params,
                                        [&](QObject*, StringList& r) {
                                            returned = TfrmBase::getClientDataSet(r, QStringLiteral("Documento"));
                                            if (returned)
                                                documento = returned->FieldByName(QStringLiteral("Documento"))->AsString();
                                        },
                                        nullptr))
        f->showModal();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getDocumentosCartXTercero")),
              (QStringList{"CuentasId=280505", "TipoCtaId=3", "NumeroNit=800123", "HistoriaId=9001"}));
    EXPECT_EQ(documento, QStringLiteral("918"));
}

TEST_F(DocumentPick, ANewReceiptReloadsTheListOnItAndAFailedReloadKeepsTheRows)
{
    const auto saved = [] {
        return ResultLine::table(QStringLiteral("Documento"), {"TipoDocId:S4", "Documento:L"}, {{"RC", 930}});
    };
    documents({doc("RC", 901, -5000, "C")});
    runModal(QStringLiteral("TfrmHealthInvoicesRecc"),
             {"CuentaId=280505", "NumeroNit=800123", "NombreTerc=EPS SALUD", "TerceroId=77", "HistoriaId=9001", "Descripcion=RECIBIDO DE: X"},
             [this, &saved](TfrmBase& f) {
                 documents({doc("RC", 901, -5000, "C"), doc("RC", 930, -70000, "C")});
                 picklists::scriptResults(QStringLiteral("TfrmTreasuryDocumentsSdCa"), {saved()});
                 EXPECT_TRUE(run(&f, QStringLiteral("acNuevo")));
                 EXPECT_EQ(current(f, "Documento"), QStringLiteral("930"));
                 EXPECT_EQ(table(&f, "tbDocumentos")->RecordCount(), 2);
                 // The server fails on the next reload: the message, and the two rows stay.
                 reply(QStringLiteral("THospital.getDocumentosCartXTercero"), Reply().value("exception", QStringLiteral("Tiempo de espera agotado")).json());
                 picklists::scriptResults(QStringLiteral("TfrmTreasuryDocumentsSdCa"), {saved()});
                 const QStringList shown = shownBy(&f, QStringLiteral("acNuevo"));
                 EXPECT_EQ(shown.size(), 1);
                 EXPECT_EQ(table(&f, "tbDocumentos")->RecordCount(), 2);
                 EXPECT_TRUE(action(&f, QStringLiteral("acSeleccionar"))->isEnabled());
             });
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsSdCa")).size(), 2);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmTreasuryDocumentsSdCa"))[0],
              (QStringList{"Operacion=0", "Alcance=RC", "TerceroId=77", "NumeroNit=800123", "NombreTerc=EPS SALUD",
                           "HistoriaId=9001", "Descripcion=RECIBIDO DE: X", "Empresa"}));
}

// A reload answered without documents offers none of the load before to choose.
TEST_F(DocumentPick, AReloadAnsweredWithoutDocumentsOffersNoneOfTheLoadBefore)
{
    documents({doc("RC", 901, -5000, "C")});
    runModal(QStringLiteral("TfrmHealthInvoicesRecc"),
             {"CuentaId=280505", "NumeroNit=800123", "NombreTerc=EPS SALUD", "TerceroId=77", "HistoriaId=9001", "Descripcion=RECIBIDO DE: X"},
             [this](TfrmBase& f) {
                 ASSERT_EQ(table(&f, "tbDocumentos")->RecordCount(), 1);
                 reply(QStringLiteral("THospital.getDocumentosCartXTercero"), Reply().value(QStringLiteral("Total"), 0).json());
                 picklists::scriptResults(QStringLiteral("TfrmTreasuryDocumentsSdCa"),
                                          {ResultLine::table(QStringLiteral("Documento"), {"TipoDocId:S4", "Documento:L"}, {{"RC", 930}})});
                 EXPECT_TRUE(run(&f, QStringLiteral("acNuevo")));
                 EXPECT_EQ(calls(QStringLiteral("THospital.getDocumentosCartXTercero")).size(), 2);
                 TClientDataSet* docs = table(&f, "tbDocumentos");
                 EXPECT_TRUE(!docs->Active() || docs->IsEmpty());
                 Action* choose = action(&f, QStringLiteral("acSeleccionar"));
                 choose->update();
                 EXPECT_FALSE(choose->isEnabled());
             });
}

class MiprDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        reply(QStringLiteral("THospital.GetFacturaVentaHspAut"),
              Reply().table(QStringLiteral("result"), kMiprCols, {{"FV", 13, "CE", "2024030112", "", ""}}).json());
        reply(QStringLiteral("THospital.ActualizarAutFactura"),
              Reply().table(QStringLiteral("result"), kMiprCols, {{"FV", 13, "CE", "2024030112", "SUM-1", "FAC-1"}}).json());
    }
    const QStringList kMiprCols{"TipoDocId:S4", "Documento:L", "Estado:S2", "prescripcion:S30", "IDSuministro:S30", "IDFacturacion:S30"};
    const QStringList kLines{"TipoDocId=FV", "Documento=13", "Operacion=1"};
};

TEST_F(MiprDialog, EachIdentifierIsRequiredInTurnAndTheStoredInvoiceGoesBack)
{
    const QStringList got = runModal(QStringLiteral("TfrmHealthInvoicesMipr"), kLines, [this](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("THospital.GetFacturaVentaHspAut")), (QStringList{"TipoDocId=FV", "Documento=13"}));
        struct Step {
            const char* control;
            const char* message;
        };
        // The prescription came loaded: emptied, it is asked for first.
        typeAndLeave(&f, QStringLiteral("dbprescripcion"), QString());
        const Step steps[] = {{"dbprescripcion", "Debe especificar la Prescripción"},
                              {"dbIDSuministro", "Debe especificar Suministro"},
                              {"dbIDFacturacion", "Debe especificar id de facturación"}};
        for (const Step& s : steps) {
            EXPECT_EQ(acceptRefused(f), QString::fromUtf8(s.message));
            EXPECT_EQ(QApplication::focusWidget(), w(f, s.control)) << s.control;
            typeAndLeave(&f, QLatin1String(s.control), QStringLiteral("X-") + QLatin1String(s.control));
        }
        EXPECT_TRUE(calls(QStringLiteral("THospital.ActualizarAutFactura")).isEmpty());
        // A failed save keeps what was typed.
        reply(QStringLiteral("THospital.ActualizarAutFactura"), Reply().value("exception", QStringLiteral("Factura bloqueada")).json());
        accept(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(value(f, "IDFacturacion"), QStringLiteral("X-dbIDFacturacion"));
        reply(QStringLiteral("THospital.ActualizarAutFactura"),
              Reply().table(QStringLiteral("result"), kMiprCols, {{"FV", 13, "CE", "X-dbprescripcion", "X-dbIDSuministro", "X-dbIDFacturacion"}}).json());
        accept(f);
    });
    const QVariantMap sent = savedRecord(QStringLiteral("THospital.ActualizarAutFactura"));
    EXPECT_EQ(sent.value(QStringLiteral("prescripcion")).toString(), QStringLiteral("X-dbprescripcion"));
    EXPECT_EQ(sent.value(QStringLiteral("IDSuministro")).toString(), QStringLiteral("X-dbIDSuministro"));
    EXPECT_EQ(got, (QStringList{"Factura", "Operacion=1"}));
}

TEST_F(DocumentPick, TheDispatchListShowsThePatientsDispatchesWithAFilterRow)
{
    const QStringList cols{"TipoDocId:S4", "Documento:L", "FechaDoc:D", "FormulaNro:I", "NroTutela:S30", "Entrega:S10",
                           "ContratoNro:S20", "Estado:S2"};
    for (const QList<QVariantList>& rows :
         {QList<QVariantList>{{"FD", 210, naive::dateTime(2024, 1, 2), 5501, "", "1 de 3", "C-1", "CE"}}, QList<QVariantList>{}}) {
        reply(QStringLiteral("THospital.getDespachosAnt"), Reply().table(QStringLiteral("result"), cols, rows).json());
        runModal(QStringLiteral("TfrmHealthInvoicesDesp"), {"HistoriaId=9001", "IngresoId=4"}, [&rows](TfrmBase& f) {
            auto* g = fd::find<GridView>(&f, QStringLiteral("tvDetalle"));
            EXPECT_EQ(table(&f, "tbDetalle")->RecordCount(), rows.size());
            EXPECT_TRUE(g->isFilterRowVisible());
            EXPECT_FALSE(g->columnByName(QStringLiteral("tvDetalleEstado"))->Visible());
        });
        EXPECT_EQ(lastParams(QStringLiteral("THospital.getDespachosAnt")), QStringList{"HistoriaId=9001"});
    }
}

} // namespace

} // namespace healthinv
