// The auditors' desk: the row rule of an invoice, the checks of every action on the
// chosen invoices (nothing sent on a refusal), assignment, review, unpacking, the
// electronic invoices with and without a date, the rights and the print.
#include "health/packageinvoicing/dmPackageInvoicingUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
#include <QLabel>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

TEST(InvoiceRowRule, FilingNumberAndInsurerValueOnlyWithAFilingDocument)
{
    const struct {
        bool conRd;
        double eps, mod, ofr;
        int documentoRd;
        const char* radicado;
        double asignado;
    } cases[] = {
        {true, 100, 30, 5, 5, "RD-5", 75},
        {true, 100, 150, 20, 5, "RD-5", 0},
        {true, 100.1234, 0.0001, 0, 0, "ANTES", 100.1233},   // 0 leaves the number as loaded
        {false, 100, 30, 5, 5, "ANTES", 1},                   // no filing document: nothing computed
    };
    for (const auto& c : cases) {
        TClientDataSet ds;
        ds.FieldDefs().Add("ValorEPS", ftCurrency);
        ds.FieldDefs().Add("ValorMod", ftCurrency);
        ds.FieldDefs().Add("ValorOFR", ftCurrency);
        ds.FieldDefs().Add("DocumentoRd", ftInteger);
        if (c.conRd)
            ds.FieldDefs().Add("TipoDocRd", ftString, 4);
        ds.FieldDefs().Add("Radicado", ftString, 30);
        ds.FieldDefs().Add("ValorASG", ftCurrency);
        ds.CreateDataSet();
        ds.BeforePost = &TdmPackageInvoicing::tbFacturasBeforePost;
        ds.Append();
        ds.FieldByName("ValorEPS")->SetAsCurrency(Currency::fromDouble(c.eps));
        ds.FieldByName("ValorMOD")->SetAsCurrency(Currency::fromDouble(c.mod));
        ds.FieldByName("ValorOFR")->SetAsCurrency(Currency::fromDouble(c.ofr));
        ds.FieldByName("DocumentoRd")->SetAsInteger(c.documentoRd);
        if (c.conRd)
            ds.FieldByName("TipoDocRd")->SetAsString("RD");
        ds.FieldByName("Radicado")->SetAsString("ANTES");
        ds.FieldByName("ValorASG")->SetAsCurrency(Currency::fromInt(1));
        ds.Post();
        EXPECT_EQ(ds.FieldByName("Radicado")->AsString(), QString::fromLatin1(c.radicado)) << c.eps << " " << c.mod;
        EXPECT_EQ(ds.FieldByName("ValorASG")->AsCurrency(), Currency::fromDouble(c.asignado)) << c.eps << " " << c.mod;
    }
}

const QStringList kCols{"TipoDocId:S4", "Documento:I", "FechaDoc:D",   "AuditorId:I", "NombreAud",   "CausaEst:S20",
                        "PaqueteInt:I", "ItemPaqId:I", "EstadoPaq:S2", "EstadoRips:S2", "NombreBen", "EntidadId:I",
                        "ContratoId:I", "ValorEPS:C",  "ValorMOD:C",   "ValorOFR:C"};

// An invoice FV-<n> of the auditor (null: none) in the audit state.
QVariantList fila(int n, QVariant auditor, const char* causa, const char* rips = "AC", const char* nombre = "ANA PEREZ")
{
    return {"FV", n, naive::dateTime(2024, 3, 1), auditor, auditor.isNull() ? "" : "AUDITOR", causa, 7, 1, "CE", rips,
            nombre, 3, 7, 100.0, 30.0, 5.0};
}

QByteArray lista(const QList<QVariantList>& rows, const QStringList& cols = kCols)
{
    return Reply().table("result", cols, rows);
}

class DeskTest : public moduletest::ModuleFixture {
protected:
    DeskTest() : ModuleFixture(QStringLiteral("PACKAGEINVOICING.BPL")) {}
    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        sessionUser(5);
        permisos(QStringLiteral("RUN=S,ADT=S,REV=S,FEC=S,DPQ=S,DSG=S"));
        reply("THospital.getFacturasPaquete",
              lista({fila(10, 5, "PAQ"), fila(11, 8, "ADT"), fila(12, QVariant(), "."), fila(13, 5, "ADT", "AC", "LUIS DIAZ"),
                     fila(14, 5, "PAQ", "CE")}));
    }
    void TearDown() override
    {
        picklists::reset();
        ModuleFixture::TearDown();
    }
    CatalogListForm* openDesk()
    {
        auto* desk = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmPackageInvoicingView")));
        EXPECT_TRUE(desk) << messages.texts().join('\n').toStdString();
        return desk;
    }
    // Chooses the invoices FV-<n>, in this order.
    static void elegir(CatalogListForm* desk, std::initializer_list<int> numeros)
    {
        GridView* grid = desk->tvDatos;
        grid->selectionModel()->clearSelection();
        for (int n : numeros) {
            TClientDataSet* rows = grid->DataSet();
            ASSERT_TRUE(rows->Locate("Documento", n));
            const int row = rows->displayRowForRecNo(rows->RecNo());
            grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        desk->updateActions();
    }
    // What the action refused with (its error), "" when it ran through.
    static QString refusal(CatalogListForm* desk, const char* name)
    {
        try {
            Action* a = action(desk, QLatin1String(name));
            if (!a || !a->isEnabled())
                return QStringLiteral("(disabled)");
            a->execute();
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
    int requestsAfterLoad() const
    {
        int n = 0;
        for (const char* m : {"AsignarAuditorFacturas", "EmpaquetarFacturas", "DevolverFacturasAud", "DesempaquetarFactura",
                              "AprobarFacturaFE"})
            n += int(calls(QStringLiteral("THospital.") + QLatin1String(m)).size());
        return n;
    }
};

TEST_F(DeskTest, EachRefusalStopsBeforeAnythingIsSent)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->Caption(), QStringLiteral("Facturas en Paquetes"));
    const struct {
        const char* action;
        std::initializer_list<int> chosen;
        const char* message;
    } cases[] = {
        {"acAsignar", {12, 10}, "La Factura FV-10 ya se encuentra en un Paquete"},
        {"acRevisar", {13, 10}, "La Factura FV-10 ya se encuentra en un Paquete."},
        {"acRevisar", {13, 11}, "La Factura FV-11 pertenece a otro Auditor"},
        {"acRevisar", {12}, "La Factura FV-12 no tiene un auditor asignado"},
        {"acDesempaquetar", {10, 14}, "El Paquete  7  no se puede Desempaquetar por tener Rips Generados"},
        {"acDesempaquetar", {13}, "La Factura FV-13 No está Empaquetada."},
    };
    for (const auto& c : cases) {
        elegir(desk, c.chosen);
        EXPECT_EQ(refusal(desk, c.action), QString::fromUtf8(c.message)) << c.action;
    }
    // The service-record state goes before the audit state.
    reply("THospital.getFacturasPaquete", lista({fila(20, 5, "ADT", "CE")}));
    StringList none;
    desk->doUpdateForm(none);
    elegir(desk, {20});
    EXPECT_EQ(refusal(desk, "acDesempaquetar"), QStringLiteral("El Paquete  7  no se puede Desempaquetar por tener Rips Generados"));
    EXPECT_EQ(requestsAfterLoad(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DeskTest, AssignmentAsksOnceForOthersInvoicesAndMergesTheReturnedRows)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    // Unassigned, another auditor's, and the user's own: one question, No sends nothing.
    elegir(desk, {12, 11, 13});
    messages.answerDialog(mrNo);
    EXPECT_EQ(refusal(desk, "acAsignar"), QString());
    EXPECT_EQ(messages.texts(), QStringList{"Una o más Facturas están asignadas a otros Auditores. ¿Desea continuar?"});
    EXPECT_EQ(requestsAfterLoad(), 0);

    // The user's own and unassigned ones: nothing asked.
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{9, "CARLOS RUIZ"}}));
    reply("THospital.AsignarAuditorFacturas", lista({fila(12, 9, "ADT"), fila(99, 9, "ADT"), fila(13, 9, "ADT")}));
    elegir(desk, {13, 12});
    onModal("TfrmPackageInvoicingAudt", [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "dbAuditor")->Tag(), 5);
        EXPECT_EQ(typeAndLeave(&f, "dbAuditor", "cruiz"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreUsr")->text(), QStringLiteral("CARLOS RUIZ"));
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(refusal(desk, "acAsignar"), QString());
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(lastParams("THospital.AsignarAuditorFacturas"),
              (QStringList{R"(Facturas={"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[["FV",13],["FV",12]]})",
                           "AuditorId=9"}));
    TClientDataSet* rows = desk->tbDatos();
    EXPECT_EQ(rows->RecordCount(), 5);   // the row of an invoice the list lacks is ignored
    GridView* grid = desk->tvDatos;
    ASSERT_TRUE(rows->Locate("Documento", 12));
    const int row = rows->displayRowForRecNo(rows->RecNo());
    EXPECT_EQ(grid->cellText(row, grid->columnByName("tvDatosEstadoFact")), QStringLiteral("Asignada"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, row), grid->columnByName("tvDatosNombreBen")),
              desk->dmData()->getStyle("StateSU"));
}

TEST_F(DeskTest, ReviewReturnsOnlyWithAReasonAndApprovesWithout)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    reply("THospital.EmpaquetarFacturas", lista({fila(13, 5, "PAQ")}));
    elegir(desk, {13});
    onModal("TfrmPackageInvoicingRevs", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Revisar factura"));
        auto* choice = fd::find<TCheckGroup>(&f, "rgValoracion");
        EXPECT_EQ(choice->Value(), QStringLiteral("A"));
        choice->setItemIndex(1);
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un Motivo de la Devolución"));
        EXPECT_TRUE(calls("THospital.DevolverFacturasAud").isEmpty());
        choice->setItemIndex(0);
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(refusal(desk, "acRevisar"), QString());
    EXPECT_EQ(lastParams("THospital.EmpaquetarFacturas"),
              (QStringList{R"(Facturas={"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[["FV",13]]})", "Observacion="}));
    ASSERT_TRUE(desk->tbDatos()->Locate("Documento", 13));
    EXPECT_EQ(desk->tbDatos()->FieldByName("CausaEst")->AsString(), QStringLiteral("PAQ"));
}

// A run the server made closes its dialog even when the list cannot take the rows it was
// answered with (a reply without the invoices' key): the error is shown, and the invoices
// are not offered for a second Aceptar that would assign, pack or return them again.
TEST_F(DeskTest, ARunMadeClosesItsDialogEvenWhenTheListCannotTakeItsRows)
{
    struct Case {
        const char* action;
        const char* dialog;
        const char* method;
        bool auditor;   // the auditor is named first
    } cases[] = {
        {"acAsignar", "TfrmPackageInvoicingAudt", "THospital.AsignarAuditorFacturas", true},
        {"acRevisar", "TfrmPackageInvoicingRevs", "THospital.EmpaquetarFacturas", false},
    };
    QStringList sinClave = kCols;
    sinClave.removeAt(1);
    QVariantList respuesta = fila(13, 5, "PAQ");
    respuesta.removeAt(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        CatalogListForm* desk = openDesk();
        ASSERT_TRUE(desk);
        messages.clear();
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{5, "LUIS GOMEZ"}}));
        reply(QString::fromLatin1(c.method), lista({respuesta}, sinClave));
        const int before = int(calls(QString::fromLatin1(c.method)).size());
        elegir(desk, {13});
        bool open = true;
        onModal(QString::fromLatin1(c.dialog), [&](TfrmBase& f) {
            if (c.auditor)
                EXPECT_EQ(typeAndLeave(&f, "dbAuditor", "lgomez"), QString());
            fd::clickButton(&f, "btAceptar");
            open = f.isVisible();
        });
        refusal(desk, c.action);
        fd::processEvents();
        EXPECT_EQ(int(calls(QString::fromLatin1(c.method)).size()), before + 1);
        EXPECT_FALSE(open) << "the dialog of a run the server made stayed open";
        EXPECT_EQ(messages.texts().filter(QStringLiteral("Documento")).size(), 1) << messages.texts().join('\n').toStdString();
        desk->Close();
        fd::processEvents();
    }
}

TEST_F(DeskTest, UnpackingAsksWithTheCountAndAppliesTheReturnedRows)
{
    reply("THospital.getFacturasPaquete", lista({fila(10, 5, "PAQ"), fila(15, 5, "PAQ")}));
    reply("THospital.DesempaquetarFactura", lista({fila(10, 5, "ADT"), fila(15, 5, "ADT")}));
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    elegir(desk, {15, 10});
    messages.answerDialog(mrNo);
    EXPECT_EQ(refusal(desk, "acDesempaquetar"), QString());
    EXPECT_EQ(messages.texts(), QStringList{"Está Seguro que desea desempaquetar   2  Factura(s)?"});
    EXPECT_TRUE(calls("THospital.DesempaquetarFactura").isEmpty());
    messages.answerDialog(mrYes);
    EXPECT_EQ(refusal(desk, "acDesempaquetar"), QString());
    EXPECT_EQ(lastParams("THospital.DesempaquetarFactura"),
              QStringList{R"(Facturas={"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[["FV",15],["FV",10]]})"});
    TClientDataSet* rows = desk->tbDatos();
    for (int n : {10, 15}) {
        ASSERT_TRUE(rows->Locate("Documento", n));
        EXPECT_EQ(rows->FieldByName("CausaEst")->AsString(), QStringLiteral("ADT")) << n;
    }
}

// A run whose reply leaves out the rows changes no row of the list with the rows of a run
// before (the list reloaded since).
TEST_F(DeskTest, ARunAnsweredWithoutRowsBringsBackNoneOfTheRunBefore)
{
    QStringList colsFe = kCols;
    colsFe << "TipoDocAn:S4" << "DocumentoAn:I";
    QVariantList nueva = fila(900, 5, "PAQ");
    nueva[0] = "FE";
    nueva << "FV" << 10;
    const struct {
        const char* action;
        const char* method;
        QByteArray first;
        bool asks;
    } cases[] = {
        {"acDesempaquetar", "DesempaquetarFactura", lista({fila(10, 5, "ADT")}), true},
        {"acFacturaE", "AprobarFacturaFE", Reply().table("result", colsFe, {nueva}), false},
    };
    for (const auto& c : cases) {
        reply("THospital.getFacturasPaquete", lista({fila(10, 5, "PAQ"), fila(15, 5, "PAQ")}));
        CatalogListForm* desk = openDesk();
        ASSERT_TRUE(desk);
        const QString method = QStringLiteral("THospital.") + QLatin1String(c.method);
        reply(method, c.first);
        elegir(desk, {10});
        if (c.asks)
            messages.answerDialog(mrYes);
        EXPECT_EQ(refusal(desk, c.action), QString()) << c.action;
        ASSERT_FALSE(desk->tbDatos()->Locate("TipoDocId;Documento;CausaEst", QVariantList{"FV", 10, "PAQ"})) << c.action;

        // The list reloaded: FV-10 is packed again, and the run on FV-15 is answered without rows.
        StringList none;
        desk->doUpdateForm(none);
        reply(method, Reply().value("Total", 0));
        elegir(desk, {15});
        if (c.asks)
            messages.answerDialog(mrYes);
        EXPECT_EQ(refusal(desk, c.action), QString()) << c.action;
        EXPECT_EQ(calls(method).size(), 2) << c.action;
        TClientDataSet* rows = desk->tbDatos();
        EXPECT_EQ(rows->RecordCount(), 2) << c.action;
        EXPECT_TRUE(rows->Locate("TipoDocId;Documento;CausaEst", QVariantList{"FV", 10, "PAQ"})) << c.action;
        EXPECT_TRUE(rows->Locate("TipoDocId;Documento;CausaEst", QVariantList{"FV", 15, "PAQ"})) << c.action;
        desk->Close(mrCancel);
    }
}

struct RightsCase {
    const char* rights;
    QStringList off;
};

class DeskRights : public DeskTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(DeskRights, AMissingRightLeavesItsActionsDisabled)
{
    permisos(QString::fromLatin1(GetParam().rights));
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    elegir(desk, {13});
    QStringList off;
    for (const char* name : {"acAsignar", "acRevisar", "acDesempaquetar", "acFacturaE", "acFacturaEFecha"})
        if (!action(desk, QLatin1String(name))->isEnabled())
            off << QLatin1String(name);
    EXPECT_EQ(off, GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(Rights, DeskRights,
                         ::testing::Values(RightsCase{"RUN=S,ADT=S,FEC=S,DPQ=S", {"acRevisar", "acFacturaE"}},
                                           RightsCase{"RUN=S,ADT=S,REV=S,DPQ=S", {"acFacturaEFecha"}},
                                           RightsCase{"RUN=S,ADT=S,REV=S,FEC=S", {"acDesempaquetar"}},
                                           RightsCase{"RUN=S,REV=S,FEC=S,DPQ=S", {"acAsignar"}}));

TEST_F(DeskTest, TheInvoiceTotalIsNeitherSortedNorFiltered)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    GridColumn* total = desk->tvDatos->columnByField(QStringLiteral("ValorTOT"));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->Caption(), QStringLiteral("Total Factura"));
    EXPECT_FALSE(total->Options.Sorting);
    EXPECT_FALSE(total->Options.Filtering);
    GridColumn* eps = desk->tvDatos->columnByField(QStringLiteral("ValorASG"));
    ASSERT_TRUE(eps);
    EXPECT_TRUE(eps->Options.Sorting);
    EXPECT_TRUE(eps->Options.Filtering);
    desk->Close(mrCancel);
}

TEST_F(DeskTest, ElectronicInvoicesTakeTheirNewKeyBeforeTheErrorIsShown)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    QStringList cols = kCols;
    cols << "TipoDocAn:S4" << "DocumentoAn:I";
    QVariantList nueva = fila(900, 5, "PAQ");
    nueva[0] = "FE";
    nueva << "FV" << 10;
    QVariantList ajena = fila(901, 5, "PAQ");
    ajena[0] = "FE";
    ajena << "FV" << 77;
    reply("THospital.AprobarFacturaFE", Reply().table("result", cols, {nueva, ajena}).value("Error", "E1"));
    elegir(desk, {10});
    int seenRows = -1;
    messages.onUnscriptedDialog = [&](const QString&, TMsgDlgType, TMsgDlgButtons) {
        TClientDataSet* rows = desk->tbDatos();
        seenRows = rows->Locate("TipoDocId;Documento", QVariantList{"FE", 900}) ? 1 : 0;
        return mrOk;
    };
    EXPECT_EQ(refusal(desk, "acFacturaE"), QString());
    EXPECT_EQ(lastParams("THospital.AprobarFacturaFE"),
              QStringList{R"(Documentos={"table":[["TipoDocId",1,4],["Documento",3,0]],"data":[["FV",10]]})"});
    EXPECT_EQ(messages.texts(), QStringList{"E1"});
    EXPECT_EQ(seenRows, 1);
    TClientDataSet* rows = desk->tbDatos();
    EXPECT_EQ(rows->RecordCount(), 5);
    EXPECT_FALSE(rows->Locate("TipoDocId;Documento", QVariantList{"FV", 10}));
}

TEST_F(DeskTest, TheDatedConversionOffersTheDateChosenLast)
{
    ManualClock clock(naive::dateTime(2024, 3, 31, 9, 0));
    ScopedClock scoped(clock);
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    reply("THospital.AprobarFacturaFE", Reply().table("result", kCols, {}));
    elegir(desk, {13});
    onModal("TfrmPackageInvoicingCFec", [&](TfrmBase& f) {
        auto* fecha = fd::find<DateEdit>(&f, "edFechaDoc");
        EXPECT_EQ(fecha->Date(), naive::dateTime(2024, 3, 31));
        fecha->setDate(naive::dateTime(2024, 3, 5));
        fd::clickButton(&f, "btAceptar");
    });
    EXPECT_EQ(refusal(desk, "acFacturaEFecha"), QString());
    EXPECT_EQ(params("TfrmPackageInvoicingCFec"), QStringList{"FechaDoc=31/03/2024"});
    EXPECT_TRUE(lastParams("THospital.AprobarFacturaFE").contains(QStringLiteral("FechaDoc=1709596800")));

    onModal("TfrmPackageInvoicingCFec", [&](TfrmBase& f) { fd::clickButton(&f, "btCancelar"); });
    EXPECT_EQ(refusal(desk, "acFacturaEFecha"), QString());
    EXPECT_EQ(params("TfrmPackageInvoicingCFec"), QStringList{"FechaDoc=05/03/2024"});
    EXPECT_EQ(calls("THospital.AprobarFacturaFE").size(), 1);
}

TEST_F(DeskTest, SearchCriteriaAreOnlyTheOnesGiven)
{
    ManualClock clock(naive::dateTime(2024, 3, 31, 9, 0));
    ScopedClock scoped(clock);
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    EXPECT_TRUE(fd::tableRows(calls("THospital.getFacturasPaquete").first().param("Params")).isEmpty());
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "NombreBen"}, {}));
    onModal("TfrmPackageInvoicingFind", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbHistoriaId", "999"), QStringLiteral("El Número de Identificación especificado no es válido"));
        typeAndLeave(&f, "dbHistoriaId", "");
        fd::find<ImageComboBox>(&f, "cbCausaEst")->setItemIndex(4);
        fd::find<SpinEdit>(&f, "edRegistros")->setValue(100);
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(desk, "acBuscar"));
    EXPECT_EQ(results("TfrmPackageInvoicingFind"),
              (QStringList{"FECHAINI=30/03/2024", "FECHAFIN=31/03/2024", "CAUSAEST=.", "REGISTROS=100"}));
    const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getFacturasPaquete").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("CausaEst").toString(), QStringLiteral("."));
    EXPECT_EQ(rows[0].value("Registros").toInt(), 100);
    EXPECT_TRUE(rows[0].value("HistoriaId").isNull());
    EXPECT_TRUE(rows[0].value("Estado").isNull());
}

class DeskPrint : public DeskTest {
protected:
    class Capture : public report::RecordingReportUi {
    public:
        void preview(report::Report& r) override
        {
            for (const auto& slot : r.dataSets())
                if (slot->userName() == QLatin1String("Informe") && slot->dataSet())
                    for (slot->dataSet()->First(); !slot->dataSet()->Eof(); slot->dataSet()->Next())
                        informe << slot->dataSet()->FieldByName("Documento")->AsString();
            RecordingReportUi::preview(r);
        }
        QStringList informe;
    };
    void SetUp() override
    {
        DeskTest::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        DeskTest::TearDown();
    }
    Capture ui;
};

TEST_F(DeskPrint, ThePrintCoversTheFilteredRowsWhateverIsChosen)
{
    CatalogListForm* desk = openDesk();
    ASSERT_TRUE(desk);
    elegir(desk, {13, 11});
    EXPECT_FALSE(action(desk, "acImprimir")->isEnabled());
    EXPECT_TRUE(action(desk, "acPreliminar")->isEnabled());
    GridView* grid = desk->tvDatos;
    grid->setFilterText(grid->columnByName("tvDatosNombreBen"), QStringLiteral("ANA"));
    ASSERT_TRUE(run(desk, "acPreliminar"));
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PACKAGEINVOICINGFACT"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(ui.informe, (QStringList{"10", "11", "12", "14"}));
}

} // namespace
