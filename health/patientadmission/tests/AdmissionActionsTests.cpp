// The admission list's actions on the focused admission: voiding, freeing a bed, the
// authorizations by server version, invoicing one or every admission and the payment,
// transmitting, verifying, the cash receipt asked by right first, the forms each opens,
// and the double clicks on the invoice and the notices; every returned row applied to the
// admission it is about.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/widgets/GridView.h"

namespace padm {
namespace {

class AdmissionActions : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        for (const char* cls :
             {"TfrmInsurerAuthorizationsView", "TfrmInsurerAuthorizationsImpr", "TfrmPatientStatementFind",
              "TfrmHealthInvoicesPago", "TfrmHealthInvoicesIFac", "TfrmHealthInvoicesFact",
              "TfrmTreasuryDocumentsView",
              "TfrmDiagnosticResultsILab", "TfrmDiagnosticResultsIRst",
              "TfrmPatientStatementCnta", "TfrmPatientStatementMovt",
              "TfrmAuditLogQueryData"})
            if (!FormRegistry::isRegistered(QString::fromLatin1(cls)))
                picklists::installDouble(QString::fromLatin1(cls));
        permisos(QStringLiteral("RUN=S,MOD=S,ANL=S,UBC=S"));
        listWith({ingreso(1520, "ANA PEREZ", {{"HoraEnt", dateTime(2024, 3, 1, 7)}}),
                  ingreso(1521, "BETO RUIZ", {{"HoraEnt", dateTime(2024, 3, 1, 8)}}),
                  ingreso(1522, "CARLOS DIAZ", {{"HoraEnt", dateTime(2024, 3, 1, 9)}})});
    }
    static QVariantMap ingreso(int id, const QString& nombre, const QVariantMap& more = {})
    {
        QVariantMap r{{"IngresoId", id}, {"HistoriaId", id - 1500}, {"NombreBen", nombre}, {"Estado", "AC"},
                      {"TipoSerId", "U"}, {"TipoSerOt", "U"}, {"TipoAtenId", "C"}, {"CamaId", 0},
                      {"HoraEnt", dateTime(2024, 3, 1, 7)}};
        for (auto it = more.begin(); it != more.end(); ++it)
            r.insert(it.key(), it.value());
        return r;
    }
    void listWith(const QList<QVariantMap>& rows) { reply("THospital.getIngresos", ingresos(rows)); }
    // A reply's first result: rows of the list's shape.
    static QByteArray filas(const QList<QVariantMap>& rows, Reply r = {})
    {
        return r.member("result", rowsJson(kIngresosColumns, rows));
    }
    TfrmBase* openList()
    {
        TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
        EXPECT_NE(list, nullptr) << s(messages.texts().join('\n'));
        return list;
    }
    static TClientDataSet* rows(TfrmBase* list) { return dataset(list, "tbIngresos"); }
    static QString field(TfrmBase* list, int ingresoId, const char* name)
    {
        TClientDataSet* tb = rows(list);
        const int keep = tb->RecNo();
        QString out;
        if (tb->Locate(QStringLiteral("IngresoId"), ingresoId))
            out = text(tb, name);
        tb->SetRecNo(keep);
        return out;
    }
    static void focus(TfrmBase* list, int ingresoId)
    {
        ASSERT_TRUE(rows(list)->Locate(QStringLiteral("IngresoId"), ingresoId));
        fd::processEvents();
    }
    static QStringList listed(TfrmBase* list)
    {
        QStringList out;
        TClientDataSet* tb = rows(list);
        for (tb->First(); !tb->Eof(); tb->Next())
            out << text(tb, "IngresoId");
        return out;
    }
};

TEST_F(AdmissionActions, VoidingAsksThenShowsTheRowTheServerReturned)
{
    TfrmBase* list = openList();
    focus(list, 1520);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma Anular el Ingreso 1520 del paciente ANA PEREZ?"));
    EXPECT_TRUE(calls("THospital.AnularIngreso").isEmpty());

    reply("THospital.AnularIngreso", filas({ingreso(1520, "ANA PEREZ", {{"Estado", "AN"}})}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_EQ(lastParams("THospital.AnularIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(field(list, 1520, "Estado"), QStringLiteral("AN"));
    EXPECT_EQ(field(list, 1521, "Estado"), QStringLiteral("AC"));
    focus(list, 1520);
    EXPECT_FALSE(enabled(list, "acAnular"));
}

// An action answered without a row changes no admission: the row an earlier action
// returned is not copied again over its admission's newer state.
TEST_F(AdmissionActions, AnActionAnsweredWithoutARowLeavesEveryAdmissionAsListed)
{
    TfrmBase* list = openList();
    focus(list, 1520);
    reply("THospital.AnularIngreso", filas({ingreso(1520, "ANA PEREZ", {{"Estado", "AN"}})}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    ASSERT_EQ(field(list, 1520, "Estado"), QStringLiteral("AN"));
    // The list read again (its reply without the service types) shows the admission's newer state.
    reply("THospital.getIngresos", filas({ingreso(1520, "ANA PEREZ", {{"Estado", "CE"}}), ingreso(1521, "BETO RUIZ"),
                                          ingreso(1522, "CARLOS DIAZ")}));
    StringList none;
    list->doUpdateForm(none);
    ASSERT_EQ(field(list, 1520, "Estado"), QStringLiteral("CE"));
    struct Case {
        const char* method;
        const char* action;
    } cases[] = {{"THospital.AnularIngreso", "acAnular"}, {"THospital.GenerarFacturasIngresos", "acFacturarIngresos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        focus(list, 1521);
        reply(QString::fromLatin1(c.method), Reply().value("Total", 0));
        messages.answerDialog(mrYes);
        ASSERT_TRUE(run(list, QString::fromLatin1(c.action)));
        EXPECT_FALSE(calls(QString::fromLatin1(c.method)).isEmpty());
        EXPECT_EQ(field(list, 1520, "Estado"), QStringLiteral("CE"));
        EXPECT_EQ(field(list, 1521, "Estado"), QStringLiteral("AC"));
    }
}

TEST_F(AdmissionActions, AReturnedRowGoesToItsOwnAdmissionOnly)
{
    TfrmBase* list = openList();
    focus(list, 1520);
    // The server answers about another admission than the focused one, then about one not listed.
    reply("THospital.GenerarFacturasIngresos", filas({ingreso(1522, "CARLOS DIAZ", {{"Estado", "CE"}})}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acFacturarIngresos")));
    EXPECT_EQ(field(list, 1522, "Estado"), QStringLiteral("CE"));
    EXPECT_EQ(field(list, 1520, "Estado"), QStringLiteral("AC"));
    reply("THospital.GenerarFacturasIngresos", filas({ingreso(9999, "NADIE", {{"Estado", "CE"}})}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acFacturarIngresos")));
    QStringList ids = listed(list);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"1520", "1521", "1522"}));
    EXPECT_EQ(field(list, 1520, "Estado"), QStringLiteral("AC"));
}

TEST_F(AdmissionActions, TheEnablingRulesOverTheFocusedAdmission)
{
    const QStringList acciones = {"acAnular",        "acTrasladar",     "acLiberarCama",  "acInformeUrg",
                                  "acSolicitudAut",  "acGenerarFactura", "acCuotaModeradora", "acImprimirIngreso",
                                  "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"};
    struct Case {
        const char* what;
        QVariantMap row;
        QStringList enabled;
    } cases[] = {
        {"open emergency with a bed", {{"CamaId", 5}},
         {"acAnular", "acTrasladar", "acInformeUrg", "acSolicitudAut", "acGenerarFactura", "acCuotaModeradora",
          "acImprimirIngreso", "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"}},
        {"exit ordered with a bed", {{"Estado", "SU"}, {"CamaId", 5}},
         {"acTrasladar", "acLiberarCama", "acInformeUrg", "acSolicitudAut", "acGenerarFactura", "acImprimirIngreso",
          "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"}},
        {"exit ordered without a bed", {{"Estado", "SU"}},
         {"acTrasladar", "acInformeUrg", "acSolicitudAut", "acGenerarFactura", "acImprimirIngreso",
          "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"}},
        {"closed", {{"Estado", "CE"}},
         {"acInformeUrg", "acSolicitudAut", "acGenerarFactura", "acImprimirIngreso", "acImprimirEtiqueta",
          "acTransmitir", "acVerificarRegistro"}},
        {"voided, outpatient", {{"Estado", "AN"}, {"TipoSerId", "E"}},
         {"acImprimirIngreso", "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"}},
        {"emergency of care type P", {{"TipoAtenId", "P"}},
         {"acAnular", "acTrasladar", "acSolicitudAut", "acGenerarFactura", "acCuotaModeradora", "acImprimirIngreso",
          "acImprimirEtiqueta", "acTransmitir", "acVerificarRegistro"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listWith({ingreso(1520, "ANA PEREZ", c.row)});
        TfrmBase* list = openList();
        QStringList got;
        for (const QString& a : acciones)
            if (enabled(list, a))
                got << a;
        EXPECT_EQ(got, c.enabled) << s(got.join(','));
        list->Close(mrCancel);
        fd::processEvents();
    }

    // An empty list keeps the label and header prints, which then name no admission.
    listWith({});
    TfrmBase* list = openList();
    QStringList got;
    for (const QString& a : acciones)
        if (enabled(list, a))
            got << a;
    EXPECT_EQ(got, (QStringList{"acImprimirEtiqueta", "acTransmitir"}));
    ASSERT_TRUE(run(list, QStringLiteral("acImprimirCabecera")));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionIIng")), (QStringList{"IngresoId=", "Opcion=2"}));
}

TEST_F(AdmissionActions, WithoutTheRightsTheActionsAreOff)
{
    permisos(QStringLiteral("RUN=S"));
    listWith({ingreso(1520, "ANA PEREZ", {{"Estado", "SU"}, {"CamaId", 5}})});
    TfrmBase* list = openList();
    for (const char* a : {"acAnular", "acTrasladar", "acLiberarCama", "acInformeUrg", "acSolicitudAut",
                          "acGenerarFactura", "acFacturarIngresos", "acVerificarRegistro"})
        EXPECT_FALSE(enabled(list, a)) << a;
    EXPECT_TRUE(enabled(list, "acEstadoCuenta"));
    // Invoicing every listed admission is invoicing too: without the invoicing right the
    // server is not asked.
    run(list, QStringLiteral("acFacturarIngresos"));
    EXPECT_TRUE(calls("THospital.GenerarFacturasIngresos").isEmpty());
}

TEST_F(AdmissionActions, TheFormsOpenedForTheFocusedAdmission)
{
    TfrmBase* list = openList();
    focus(list, 1521);
    struct Case {
        const char* action;
        const char* cls;
        const char* library;
        QStringList lines;
        bool tab, callback;
    } cases[] = {
        {"acImprimirIngreso", "TfrmPatientAdmissionIIng", "PATIENTADMISSION.BPL", {"IngresoId=1521", "Opcion=0"}, false, false},
        {"acImprimirEtiqueta", "TfrmPatientAdmissionIIng", "PATIENTADMISSION.BPL", {"IngresoId=1521", "Opcion=1"}, false, false},
        {"acImprimirHistoria", "TfrmPatientAdmissionImpV", "PATIENTADMISSION.BPL", {"IngresoId=1521"}, true, false},
        {"acEtiquetaLab", "TfrmDiagnosticResultsILab", "DIAGNOSTICRESULTS.BPL", {"IngresoId=1521"}, false, false},
        {"acResultadosLab", "TfrmDiagnosticResultsIRst", "DIAGNOSTICRESULTS.BPL", {"IngresoId=1521"}, false, false},
        {"acTrasladar", "TfrmPatientAdmissionUbic", "PATIENTADMISSION.BPL", {"IngresoId=1521"}, false, true},
        {"acEstadoCuenta", "TfrmPatientStatementCnta", "PATIENTSTATEMENT.BPL", {"IngresoId=1521"}, true, true},
        {"acFacturadoConsumido", "TfrmPatientStatementMovt", "PATIENTSTATEMENT.BPL", {"IngresoId=1521"}, true, true},
        {"acCuotaModeradora", "TfrmPatientAdmissionCMod", "PATIENTADMISSION.BPL", {"IngresoId=1521"}, false, true},
        {"acRegistroMod", "TfrmAuditLogQueryData", "AUDITLOGQUERY.BPL", {"Objeto=HC_INGRESO", "Documento=1521"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(run(list, QString::fromLatin1(c.action)));
        const auto* r = request(QString::fromLatin1(c.cls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_EQ(r->kind == fd::TestShell::Request::Opened, c.tab);
        EXPECT_EQ(r->hasFinish, c.callback);
    }
}

TEST_F(AdmissionActions, TheAuthorizationFormsByServerVersion)
{
    const struct {
        const char* version;
        const char* solicitudes;
        const char* informe;
    } cases[] = {
        {"3.0", "INSURERAUTHORIZATIONS.BPL", "INSURERAUTHORIZATIONS.BPL"},
        {"", "INSURERAUTHORIZATIONS.BPL", "INSURERAUTHORIZATIONS.BPL"},
        {"4.0", "INSURERAUTHORIZATIONSAPR", "INSURERAUTHORIZATIONSAIU"},
        {"10.0", "INSURERAUTHORIZATIONSAPR", "INSURERAUTHORIZATIONSAIU"},
    };
    reply("THospital.getAutorizacionesIngreso", Reply().table("result", {"AutorizaId:I"}, {{77}, {78}}));
    TfrmBase* list = openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        ASSERT_TRUE(run(list, QStringLiteral("acSolicitudAut")));
        const auto* r = request(QStringLiteral("TfrmInsurerAuthorizationsView"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->library, QString::fromLatin1(c.solicitudes));
        EXPECT_EQ(r->params, (QStringList{"TipoAutId=2", "IngresoId=1520"}));
        EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
        EXPECT_EQ(programsAsked().last(), QString::fromLatin1(c.solicitudes));
        // An existing emergency authorization prints without asking.
        const int asked = int(messages.texts().size());
        ASSERT_TRUE(run(list, QStringLiteral("acInformeUrg")));
        EXPECT_EQ(int(messages.texts().size()), asked);
        const auto* impr = request(QStringLiteral("TfrmInsurerAuthorizationsImpr"));
        ASSERT_NE(impr, nullptr);
        EXPECT_EQ(impr->library, QString::fromLatin1(c.informe));
        EXPECT_EQ(impr->params, QStringList{"AutorizaId=77"});
    }
    EXPECT_EQ(lastParams("THospital.getAutorizacionesIngreso"), (QStringList{"IngresoId=1520", "TipoAutId=1"}));
    EXPECT_TRUE(calls("THospital.RegistrarAutUrgencias").isEmpty());
}

TEST_F(AdmissionActions, AnEmergencyWithoutAuthorizationIsRegisteredOnlyWhenAsked)
{
    reply("THospital.getAutorizacionesIngreso", Reply().table("result", {"AutorizaId:I"}, {}));
    reply("THospital.RegistrarAutUrgencias", Reply().table("result", {"AutorizaId:I"}, {{91}}));
    TfrmBase* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acInformeUrg")));
    EXPECT_TRUE(messages.lastText().startsWith(
        QStringLiteral("No se ha generado la notificación de Autorización para el Ingreso a Urgencias.")));
    EXPECT_TRUE(calls("THospital.RegistrarAutUrgencias").isEmpty());
    EXPECT_EQ(request(QStringLiteral("TfrmInsurerAuthorizationsImpr")), nullptr);

    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acInformeUrg")));
    EXPECT_EQ(lastParams("THospital.RegistrarAutUrgencias"), QStringList{"IngresoId=1520"});
    ASSERT_NE(request(QStringLiteral("TfrmInsurerAuthorizationsImpr")), nullptr);
    EXPECT_EQ(params(QStringLiteral("TfrmInsurerAuthorizationsImpr")), QStringList{"AutorizaId=91"});
}

TEST_F(AdmissionActions, InvoicingAnEmergencyAsksThenTakesThePaymentAndPrints)
{
    Reply generada;
    generada.table("Factura", {"TipoDocId:S5", "Documento:I"}, {{"FV", 1001}});
    reply("THospital.GenerarFacturaIngreso",
          filas({ingreso(1520, "ANA PEREZ", {{"TipoDocId", "FV"}, {"Documento", 1001}})}, generada));
    TfrmBase* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Confirma generar la Factura de Venta para los cargos pendientes de Facturar?"));
    EXPECT_TRUE(calls("THospital.GenerarFacturaIngreso").isEmpty());

    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {picklists::ResultLine::table(QStringLiteral("Factura"), {"TipoDocId:S5", "Documento:I"},
                                                           {{"FV", 1001}})});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    const QList<StandInRequest> sent = calls("THospital.GenerarFacturaIngreso");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].paramNames(), (QStringList{"IngresoId", "FechaIni", "FechaFin"}));
    EXPECT_EQ(sent[0].param("IngresoId"), QStringLiteral("1520"));
    // Both dates are the zero date-time.
    EXPECT_EQ(sent[0].param("FechaIni"), sent[0].param("FechaFin"));
    EXPECT_EQ(field(list, 1520, "Documento"), QStringLiteral("1001"));
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesPago")), (QStringList{"TipoDocId=FV", "Documento=1001", "Operacion=1"}));
    EXPECT_EQ(request(QStringLiteral("TfrmHealthInvoicesPago"))->library, QStringLiteral("HEALTHINVOICES.BPL"));
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=1001"}));

    // A payment cancelled prints nothing.
    const int prints = int(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size());
    picklists::script(QStringLiteral("TfrmHealthInvoicesPago"), {});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    EXPECT_EQ(int(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size()), prints);
}

// The invoice paid is printed once the payment dialog is gone: a print that cannot open
// never keeps open the payment of an invoice the server closed already.
TEST_F(AdmissionActions, TheInvoicePaidIsPrintedOnceItsPaymentIsGone)
{
    Reply generada;
    generada.table("Factura", {"TipoDocId:S5", "Documento:I"}, {{"FV", 1001}});
    reply("THospital.GenerarFacturaIngreso",
          filas({ingreso(1520, "ANA PEREZ", {{"TipoDocId", "FV"}, {"Documento", 1001}})}, generada));
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {picklists::ResultLine::table(QStringLiteral("Factura"), {"TipoDocId:S5", "Documento:I"},
                                                           {{"FV", 1001}})});
    bool pagoOpen = true;
    onModal(QStringLiteral("TfrmHealthInvoicesIFac"), [this, &pagoOpen](TfrmBase&) {
        const auto* pago = request(QStringLiteral("TfrmHealthInvoicesPago"));
        pagoOpen = pago && pago->form && pago->form->isVisible();
    });
    TfrmBase* list = openList();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size(), 1);
    EXPECT_EQ(params(QStringLiteral("TfrmHealthInvoicesIFac")), (QStringList{"TipoDocId=FV", "Documento=1001"}));
    EXPECT_FALSE(pagoOpen) << "the print opened while the payment dialog was still up";
}

TEST_F(AdmissionActions, AReplyWithoutItsTableActsOnNothingAnEarlierCallLeft)
{
    Reply generada;
    generada.table("Factura", {"TipoDocId:S5", "Documento:I"}, {{"FV", 1001}});
    reply("THospital.GenerarFacturaIngreso",
          filas({ingreso(1520, "ANA PEREZ", {{"TipoDocId", "FV"}, {"Documento", 1001}})}, generada));
    reply("THospital.getAutorizacionesIngreso", Reply().table("result", {"AutorizaId:I"}, {{77}}));
    picklists::script(QStringLiteral("TfrmHealthInvoicesPago"), {});
    TfrmBase* list = openList();
    focus(list, 1520);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).size(), 1);
    ASSERT_TRUE(run(list, QStringLiteral("acInformeUrg")));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmInsurerAuthorizationsImpr")).size(), 1);

    // Another patient: nothing pending to invoice, no authorization yet.
    focus(list, 1521);
    reply("THospital.GenerarFacturaIngreso", filas({ingreso(1521, "BETO RUIZ")}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    EXPECT_EQ(lastParams("THospital.GenerarFacturaIngreso").value(0), QStringLiteral("IngresoId=1521"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).size(), 1);

    reply("THospital.getAutorizacionesIngreso", Reply());
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acInformeUrg")));
    EXPECT_TRUE(messages.lastText().startsWith(
        QStringLiteral("No se ha generado la notificación de Autorización para el Ingreso a Urgencias.")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInsurerAuthorizationsImpr")).size(), 1);
}

TEST_F(AdmissionActions, InvoicingAStayAsksForThePeriod)
{
    listWith({ingreso(1520, "ANA PEREZ", {{"TipoSerOt", "H"}})});
    reply("THospital.GenerarFacturaIngreso",
          filas({ingreso(1520, "ANA PEREZ", {{"TipoSerOt", "H"}})},
                Reply().table("Factura", {"TipoDocId:S5", "Documento:I"}, {{"FV", 1002}})));
    TfrmBase* list = openList();
    picklists::script(QStringLiteral("TfrmPatientStatementFind"), {});
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    EXPECT_TRUE(calls("THospital.GenerarFacturaIngreso").isEmpty());
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientStatementFind")).last(), QStringList{"Ingreso"});

    picklists::script(QStringLiteral("TfrmPatientStatementFind"),
                      {QStringLiteral("FechaIni=01/03/2024"), QStringLiteral("FechaFin=05/03/2024")});
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    const QList<StandInRequest> sent = calls("THospital.GenerarFacturaIngreso");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_NE(sent[0].param("FechaIni"), sent[0].param("FechaFin"));
    picklists::script(QStringLiteral("TfrmPatientStatementFind"), {QStringLiteral("FechaIni=05/03/2024")});
    ASSERT_TRUE(run(list, QStringLiteral("acGenerarFactura")));
    EXPECT_EQ(calls("THospital.GenerarFacturaIngreso").last().param("FechaIni"), sent[0].param("FechaFin"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(AdmissionActions, InvoicingEveryAdmissionSendsTheWholeList)
{
    reply("THospital.GenerarFacturasIngresos", filas({ingreso(1521, "BETO RUIZ", {{"Estado", "CE"}})}));
    TfrmBase* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acFacturarIngresos")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Confirma generar las Factura de Venta para los cargos pendientes de Facturar?"));
    EXPECT_TRUE(calls("THospital.GenerarFacturasIngresos").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acFacturarIngresos")));
    const QList<QVariantMap> registros = fd::tableRows(calls("THospital.GenerarFacturasIngresos").last().param("Registros"));
    QStringList ids;
    for (const QVariantMap& r : registros)
        ids << r.value("IngresoId").toString();
    EXPECT_EQ(ids, (QStringList{"1520", "1521", "1522"}));
    EXPECT_EQ(field(list, 1521, "Estado"), QStringLiteral("CE"));
}

TEST_F(AdmissionActions, FreeingABedAsksWithItsCode)
{
    listWith({ingreso(1520, "ANA PEREZ", {{"Estado", "SU"}, {"CamaId", 44}, {"CodigoCama", "C-101"}})});
    reply("THospital.LiberarCama", filas({ingreso(1520, "ANA PEREZ", {{"Estado", "SU"}, {"CamaId", 0}})}));
    TfrmBase* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acLiberarCama")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma que desea Liberar la Cama C-101 ?"));
    EXPECT_TRUE(calls("THospital.LiberarCama").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acLiberarCama")));
    EXPECT_EQ(lastParams("THospital.LiberarCama"), (QStringList{"IngresoId=1520", "CamaId=44"}));
    EXPECT_FALSE(enabled(list, "acLiberarCama"));

    // A server error changes nothing.
    messages.clear();
    server.on(QStringLiteral("THospital.AnularIngreso"), StandInReply::exception(QStringLiteral("Ingreso facturado")));
    listWith({ingreso(1520, "ANA PEREZ")});
    TfrmBase* other = openList();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(other, QStringLiteral("acAnular")));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Ingreso facturado"))) << s(messages.lastText());
    EXPECT_EQ(field(other, 1520, "Estado"), QStringLiteral("AC"));
}

TEST_F(AdmissionActions, TransmittingLeavesExactlyTheRowsOfTheReply)
{
    reply("TIntegracion.transmitirConsultaSanitas",
          filas({ingreso(1600, "DORA LUNA", {{"FechaNac", dateTime(1990, 1, 1)}}), ingreso(1601, "ELSA MORA")}));
    TfrmBase* list = openList();
    focus(list, 1521);
    ASSERT_TRUE(run(list, QStringLiteral("acTransmitir")));
    EXPECT_EQ(lastParams("TIntegracion.transmitirConsultaSanitas"), QStringList{"IngresoId=1521"});
    EXPECT_EQ(listed(list), (QStringList{"1600", "1601"}));
    // The client's own fields are there again.
    EXPECT_NE(rows(list)->FindField(QStringLiteral("EdadMin")), nullptr);
    EXPECT_EQ(at<GridView>(list, "tvIngreso")->model()->rowCount(), 2);
}

TEST_F(AdmissionActions, VerifyingAsksAndCallsTheServer)
{
    TfrmBase* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acVerificarRegistro")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Verificar la información asociada al registro Seleccionado ?"));
    EXPECT_TRUE(calls("THospital.VerificarIngreso").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, QStringLiteral("acVerificarRegistro")));
    EXPECT_EQ(lastParams("THospital.VerificarIngreso"), QStringList{"IngresoId=1520"});
}

TEST_F(AdmissionActions, TheCashReceiptAsksItsRightBeforeTheServer)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {StandInMatch{"CodigoProg", "TREASURYDOCUMENTSRC"}},
              Reply().value(QStringLiteral("result"), QStringLiteral("MOD=S")));
    TfrmBase* list = openList();
    ASSERT_TRUE(run(list, QStringLiteral("acReciboCaja")));
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
    EXPECT_TRUE(calls("THospital.VerificarTerceroBeneficiario").isEmpty());
    EXPECT_EQ(request(QStringLiteral("TfrmTreasuryDocumentsView")), nullptr);

    server.on(QStringLiteral("TConsole.getPermisosPrg"), {StandInMatch{"CodigoProg", "TREASURYDOCUMENTSRC"}},
              Reply().value(QStringLiteral("result"), QStringLiteral("RUN=S")));
    clock.advanceSecs(600);   // past the rights cache
    reply("THospital.VerificarTerceroBeneficiario", Reply().table("result", {"TerceroId:I"}, {{22}}));
    focus(list, 1522);
    ASSERT_TRUE(run(list, QStringLiteral("acReciboCaja")));
    EXPECT_EQ(lastParams("THospital.VerificarTerceroBeneficiario"), QStringList{"HistoriaId=22"});
    const auto* r = request(QStringLiteral("TfrmTreasuryDocumentsView"));
    ASSERT_NE(r, nullptr) << s(messages.texts().join('\n')) << s(programsAsked().join(','));
    EXPECT_EQ(r->library, QStringLiteral("TREASURYDOCUMENTSRC"));
    EXPECT_EQ(r->params, QStringList{"ALCANCE=RC"});
    EXPECT_TRUE(r->hasFinish);
}

TEST_F(AdmissionActions, DoubleClicksOpenTheInvoiceAndTheNotices)
{
    QStringList columns = kIngresosColumns;
    columns.replace(columns.indexOf(QStringLiteral("Documento:I")), QStringLiteral("Documento:S10"));
    Reply r;
    r.member("result", rowsJson(columns, {ingreso(1520, "ANA PEREZ", {{"TipoDocId", "FV"}, {"Documento", "000123"}}),
                                          ingreso(1521, "BETO RUIZ", {{"HoraEnt", dateTime(2024, 3, 1, 8)}})}));
    reply("THospital.getIngresos", r.table("TipoServicio", {"TipoSerId:S2", "NombreTSer"}, {{"U", "URGENCIAS"}}));
    TfrmBase* list = openList();
    GridView* grid = at<GridView>(list, "tvIngreso");
    dblClickCell(grid, 0, QStringLiteral("colFactura"));
    const auto* factura = request(QStringLiteral("TfrmHealthInvoicesFact"));
    ASSERT_NE(factura, nullptr);
    EXPECT_EQ(factura->params, (QStringList{"TipoDocId=FV", "Documento=123"}));
    EXPECT_EQ(factura->library, QStringLiteral("HEALTHINVOICES.BPL"));
    EXPECT_EQ(factura->kind, fd::TestShell::Request::Opened);

    // A row without an invoice opens nothing from that cell.
    dblClickCell(grid, 1, QStringLiteral("colFactura"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesFact")).size(), 1);
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionEdit")), nullptr);

    dblClickCell(grid, 1, QStringLiteral("colIndNovedad"));
    const auto* novedades = request(QStringLiteral("TfrmPatientAdmissionNovd"));
    ASSERT_NE(novedades, nullptr);
    EXPECT_EQ(novedades->params, QStringList{"IngresoId=1521"});
    EXPECT_TRUE(novedades->hasFinish);
    EXPECT_EQ(novedades->kind, fd::TestShell::Request::Created);
}

} // namespace
} // namespace padm
