// Replies that come back without a table the form reads into a table it keeps: the saved
// management plan read again after its edit copy has saved, and the admission's pharmacy
// stock read again on its tab and after each movement. The rows the form held from the
// reply before never stand for this reply's answer. And a triage's suggested professional
// refused when typed, looked up again at the save.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <optional>

namespace padm {
namespace StaleRepliesOrdersTests {

// The codes of a table's rows, in their order, joined by ",".
std::string codigos(TClientDataSet* ds)
{
    QStringList out;
    if (!ds || !ds->Active())
        return "<cerrada>";
    for (ds->First(); !ds->Eof(); ds->Next())
        out << ds->FieldByName(QStringLiteral("CodigoProd"))->AsString();
    ds->First();
    return out.join(QLatin1Char(',')).toStdString();
}

// ---------------------------------------------------------------- the saved plan

// The columns of an order line as getNovedadDataOrden sends them.
const QStringList kLineaColumns = {"ItemId:I", "IngresoId:I", "NovedadId:I", "CodigoProd:S20", "NombreProd:S120",
    "TipoRegId:S2", "Concepto:S2", "GrupoSerId:I", "NivelComp:I", "EspecialId:I", "ProcedimPOS:S1", "Cantidad:C",
    "UnidadInv:S10", "Descripcion:M"};

QVariantMap linea(int item, const QString& codigo)
{
    return {{"ItemId", item}, {"IngresoId", 1520}, {"NovedadId", 90}, {"CodigoProd", codigo},
        {"NombreProd", "PRODUCTO " + codigo}, {"TipoRegId", "C"}, {"GrupoSerId", 2}, {"ProcedimPOS", "S"},
        {"Cantidad", 1}, {"UnidadInv", "UND"}};
}

// A saved plan (the event 90 of the admission 1520, of the signed-in user) opened to be
// seen, with the replies its opening and its printing need.
class StalePlanReload : public ::padm::ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,PRN=S,DSG=S"));
        Reply r;
        r.member("Ingreso", rowsJson(::padm::kHubIngresoColumns, {::padm::hubIngreso()}));
        r.member("Novedad",
            rowsJson(QStringList(::padm::kNovedadColumns) << "TipoOrden:S1",
                {::padm::registro(90, 15, dateTime(2024, 3, 1, 8, 30), {{"TipoOrden", "P"}})}));
        r.member("Contrato",
            rowsJson({"ContratoId:I", "Regimen:S2", "NivelComp:I"},
                {{{"ContratoId", 31}, {"Regimen", "1"}, {"NivelComp", 2}}}));
        r.member("Consulta",
            rowsJson({"DiagnostSal:S10", "NombreDiag:S200", "NombreEspRsp:S80", "PersonalNom:S80", "PersonalId:I",
                         "FechaAtn:D"},
                {{{"DiagnostSal", "K35"}, {"NombreDiag", "APENDICITIS AGUDA"}, {"NombreEspRsp", "MEDICINA GENERAL"},
                    {"PersonalNom", "DR LUIS PEREZ"}, {"PersonalId", 15}, {"FechaAtn", dateTime(2024, 3, 1, 8, 10)}}}));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Params:M"}, {{1, "CLINICA SAN RAFAEL", 0, ""}});
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        reply("THospital.getPlanManejoParams", r);
        reply("THospital.getEspecilidadesMed",
            Reply().table(
                "result", {"EspecialId:I", "CodigoEsp:S10", "NombreEsp:S80"}, {{1, "MG", "MEDICINA GENERAL"}}));
        reply("THospital.getNovedadImpr",
            Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }

    // The plan's data as getNovedadDataOrden sends it; a table left out is not in the reply.
    void replyOrden(
        const std::optional<QList<QVariantMap>>& lineas, const std::optional<QList<QVariantMap>>& anteriores)
    {
        Reply r;
        if (lineas)
            r.member("Detalle", rowsJson(kLineaColumns, *lineas));
        if (anteriores)
            r.member("ProdAnt", rowsJson(kLineaColumns, *anteriores));
        reply("THospital.getNovedadDataOrden", ::padm::datosForm({}, r));
    }
};

// The view of a saved plan reads the plan again once its edit copy has saved. A reply
// without the order lines, or without the treatments tried before, shows and prints none
// of them, not those the view was opened with; the table the reply does bring is shown.
TEST_F(StalePlanReload, TheViewReadAgainAfterTheEditCopyShowsOnlyWhatTheReplyBrings)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Case {
        const char* name;
        bool detalle; // the reply read again brings the order lines
        bool prodAnt; // and the treatments tried before
        const char* lineas; // the codes shown after, joined by ","
        const char* anteriores;
    } cases[] = {
        {"sin lineas", false, true, "", "A02"},
        {"sin tratamientos anteriores", true, false, "P03", ""},
        {"sin ninguna", false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyOrden(QList<QVariantMap>{linea(1, "P01"), linea(2, "P02")}, QList<QVariantMap>{linea(1, "A01")});
        TfrmBase* plan
            = open(QStringLiteral("TfrmPatientAdmissionOrdn"), {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
        ASSERT_NE(plan, nullptr);
        ASSERT_EQ(codigos(dataset(plan, "tbDetalle")), "P01,P02");
        ASSERT_EQ(codigos(dataset(plan, "tbProdant")), "A01");

        ASSERT_TRUE(run(plan, QStringLiteral("acEditar")));
        fd::processEvents();
        const auto* copia = request(QStringLiteral("TfrmPatientAdmissionOrdn"));
        ASSERT_NE(copia, nullptr);
        ASSERT_NE(copia->form, nullptr) << s(messages.texts().join('\n'));
        ASSERT_NE(copia->form.data(), plan);

        replyOrden(c.detalle ? std::optional(QList<QVariantMap>{linea(3, "P03")}) : std::nullopt,
            c.prodAnt ? std::optional(QList<QVariantMap>{linea(2, "A02")}) : std::nullopt);
        const int loads = int(calls("THospital.getNovedadDataOrden").size());
        copia->form->Close(mrOk);
        fd::processEvents();
        ASSERT_EQ(int(calls("THospital.getNovedadDataOrden").size()), loads + 1);

        TClientDataSet* detalle = dataset(plan, "tbDetalle");
        EXPECT_EQ(codigos(detalle), c.lineas);
        EXPECT_EQ(codigos(dataset(plan, "tbProdant")), c.anteriores);
        EXPECT_EQ(at<GridView>(plan, "tvOrden")->model()->rowCount(), *c.lineas ? 1 : 0);
        // The order prints with the lines it has now.
        const size_t printed = ui.entries.size();
        ASSERT_TRUE(fd::trigger(plan, QStringLiteral("acPreliminar")));
        EXPECT_EQ(ui.entries.size(), printed + 1) << s(messages.texts().join('\n'));
        EXPECT_EQ(codigos(detalle), c.lineas);
        plan->Close(mrCancel);
        fd::processEvents();
    }
    report::ReportUi::setInstance(nullptr);
}

// A saved plan whose reply brings no order lines nor earlier treatments at all opens with
// none, and its order prints with none (by the lines' groups, as ever).
TEST_F(StalePlanReload, APlanOpenedWithoutItsLinesPrintsWithNone)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyOrden(std::nullopt, std::nullopt);
    TfrmBase* plan
        = open(QStringLiteral("TfrmPatientAdmissionOrdn"), {"IngresoId=1520", "NovedadId=90", "Operacion=6"});
    ASSERT_NE(plan, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(codigos(dataset(plan, "tbDetalle")), "");
    EXPECT_EQ(codigos(dataset(plan, "tbProdant")), "");
    const int before = int(messages.texts().size());
    ASSERT_TRUE(fd::trigger(plan, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), size_t(1)) << s(messages.texts().mid(before).join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONORDN"));
    report::ReportUi::setInstance(nullptr);
}

// ---------------------------------------------------------------- the pharmacy stock

class StaleStockReload : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        if (!FormRegistry::isRegistered(QStringLiteral("TfrmPatientStatementDevl")))
            picklists::installDouble(QStringLiteral("TfrmPatientStatementDevl"));
        permisos(QStringLiteral("RUN=S,AMD=S,MED=S,DVL=S,CNS=S,FAC=S"));
        Reply r;
        r.member("result",
            rowsJson({"NovedadId:I", "ItemId:I", "CodigoProd:S20", "NombreProd:S120", "Estado:S2", "IndDosis:S1",
                         "Cantidad:C", "Despacho:C", "DosisAdm:C", "UnidadInv:S10", "UnidadAdm:S10", "Descripcion:S200",
                         "NombreEspRsp:S80"},
                {{{"NovedadId", 40}, {"ItemId", 1}, {"CodigoProd", "M0301"}, {"NombreProd", "ACETAMINOFEN 500 MG"},
                    {"Estado", "AC"}, {"IndDosis", "N"}, {"Cantidad", 3}, {"Despacho", 2}, {"UnidadInv", "TAB"}}}));
        r.member("Detalle",
            rowsJson({"NovedadId:I", "ItemId:I", "RegistroId:I", "FechaAdm:D", "CantidadAdm:C", "DosisAdm:C",
                         "NombreUsr:S80", "ModificaId:I"},
                {}));
        r.member("Ingreso",
            rowsJson({"IngresoId:I", "Estado:S2", "TipoSerOt:S2", "CamaId:I", "FechaEnt:D", "HoraEnt:D", "FechaSal:D"},
                {{{"IngresoId", 1520}, {"Estado", "AC"}, {"TipoSerOt", "U"}, {"CamaId", 0},
                    {"FechaEnt", dateTime(2024, 3, 9)}, {"HoraEnt", dateTime(2024, 3, 9, 7, 30)}}}));
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 12, 9, 0)}});
        reply("THospital.getAdmonPlanManejoDet", r);
        replyStock(true);
    }

    void replyStock(bool withRows)
    {
        Reply r;
        if (withRows)
            r.table("result", {"CodigoProd:S20", "NombreProd:S80", "LoteNro:S20", "Cantidad:C", "TipoRegId:S2"},
                {{"M0301", "ACETAMINOFEN", "L1", 4, "M"}, {"T0100", "JERINGA 5 ML", "", 2, "T"}});
        else
            r.value("Total", 0);
        reply("THospital.getInventarioIngreso", r);
    }
};

// The stock tab reads the admission's balance each time it is shown and after each
// movement to the pharmacy; a reply without the balance shows none, not the products of
// the reading before, and the grid keeps its columns.
TEST_F(StaleStockReload, AStockReadWithoutItsTableShowsNoProducts)
{
    TfrmBase* f = open(QStringLiteral("TfrmPatientAdmissionMedc"), {"IngresoId=1520", "AtencionId=0", "TipoNovId=4"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    auto* pages = at<PageControl>(f, "pcAtencion");
    struct Case {
        const char* how;
        std::function<void()> reload;
    } cases[] = {
        {"la pestaña otra vez",
            [&] {
                pages->setCurrentIndex(0);
                fd::processEvents();
                pages->setCurrentIndex(2);
                fd::processEvents();
            }},
        {"una devolución",
            [&] {
                picklists::script(QStringLiteral("TfrmPatientStatementDevl"), {QStringLiteral("Operacion=0")});
                ASSERT_TRUE(run(f, QStringLiteral("acDevolver")));
                fd::processEvents();
            }},
    };
    pages->setCurrentIndex(2);
    fd::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        replyStock(true);
        c.reload();
        TClientDataSet* despacho = dataset(f, "tbDespacho");
        ASSERT_EQ(codigos(despacho), "M0301,T0100");

        replyStock(false);
        const int loads = int(calls("THospital.getInventarioIngreso").size());
        c.reload();
        ASSERT_EQ(int(calls("THospital.getInventarioIngreso").size()), loads + 1);
        EXPECT_TRUE(despacho->Active());
        EXPECT_EQ(despacho->RecordCount(), 0);
        EXPECT_NE(despacho->FindField(QStringLiteral("NombreProd")), nullptr);
        EXPECT_EQ(at<GridView>(f, "tvDespacho")->model()->rowCount(), 0);
    }
}

// ---------------------------------------------------------------- the triage's professional

class RefusedTriageProfessional : public ::padm::ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        Reply r;
        r.member("Ingreso",
            rowsJson(QStringList(::padm::kHubIngresoColumns) << "Motivo:M"
                                                             << "Observacion:M",
                {::padm::hubIngreso({{"Motivo", "DOLOR TORACICO"}})}));
        r.member("Novedad", rowsJson(::padm::kNovedadColumns, {}));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
        r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError"}, {});
        r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        reply("THospital.getParamsFormTriage", r);
        reply("THospital.guardarNovedadTriage", ::padm::novedadGuardada(601, 9));
    }

    // A new triage of an adult with every answer its save needs.
    TfrmBase* openTriage()
    {
        TfrmBase* trig = open(QStringLiteral("TfrmPatientAdmissionTrig"), {"IngresoId=1520", "Operacion=0"});
        EXPECT_NE(trig, nullptr) << s(messages.texts().join('\n'));
        if (!trig)
            return nullptr;
        const std::pair<const char*, QVariant> answers[] = {{"Peso", 70}, {"Talla", 170}, {"Temperatura", 36.5},
            {"FrecuenciaCard", 80}, {"FrecuenciaResp", 18}, {"SaturacionOxi", 96}, {"PresionArtS", 120},
            {"PresionArtD", 80}, {"SintoResp", "N"}, {"PulsoTriage", "R"}, {"PrioridadTriage", "3"}};
        for (const auto& [name, value] : answers)
            EXPECT_EQ(typeInto(trig, QString::fromLatin1(name), value), QString()) << name;
        return trig;
    }
};

// A suggested professional whose code was refused is looked up again when the triage is
// saved: the save is refused with the check's message while the code stands, whether or
// not a valid professional was accepted before it; once the box is emptied, the triage
// saves without a suggested professional.
TEST_F(RefusedTriageProfessional, ARefusedCodeStopsTheSaveUntilTheBoxIsEmptied)
{
    const QString kNoValido = QStringLiteral("El Código de Usuario especificado no es un código de usuario válido");
    const QByteArray ninguno = Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {});
    const QByteArray ruiz = Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{77, "DRA MARTA RUIZ"}});
    for (const bool antes : {false, true}) {
        SCOPED_TRACE(antes ? "tras un profesional aceptado" : "sin profesional antes");
        QPointer<TfrmBase> trig = openTriage();
        ASSERT_NE(trig, nullptr);
        if (antes) {
            reply("THospital.getPersonalXCodigo", ruiz);
            ASSERT_EQ(typeAndLeave(trig, "dbprofesionalId", "MRUIZ"), QString());
        }
        reply("THospital.getPersonalXCodigo", ninguno);
        EXPECT_EQ(typeAndLeave(trig, "dbprofesionalId", "X1"), kNoValido);
        const int saves = int(calls("THospital.guardarNovedadTriage").size());
        EXPECT_EQ(accept(trig), kNoValido);
        EXPECT_EQ(int(calls("THospital.guardarNovedadTriage").size()), saves);
        EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=X1"});
        ASSERT_FALSE(trig.isNull()) << "the triage was saved and closed";

        EXPECT_EQ(typeAndLeave(trig, "dbprofesionalId", ""), QString());
        EXPECT_EQ(accept(trig), QString());
        ASSERT_EQ(int(calls("THospital.guardarNovedadTriage").size()), saves + 1);
        EXPECT_EQ(lastParams("THospital.guardarNovedadTriage").last(), QStringLiteral("ProfesionalId=0"));
        fd::processEvents();
    }
}

} // namespace StaleRepliesOrdersTests
} // namespace padm
