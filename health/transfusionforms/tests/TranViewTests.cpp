// The transfusion monitor: its call, the lines grouped under their request with the
// request's caption, the unit's vital signs, which action each line allows, the forms
// it opens and the rows they hand back, and the transfusion sheet.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

namespace trf {
namespace {

const QStringList kLineActions = {"acAgregarUnd", "acIniciar", "acFinalizar", "acMonitorear", "acReaccion", "acChequeo",
                                  "acAuditoria",  "acEditar",  "acEliminar",  "acVisualizar", "acImprimir", "acDiseno"};

class TranView : public TransfusionFormsFixture {
protected:
    // Request 12 / component 3 with a compatible unit and one in transfusion, and
    // request 1 / component 23 with a finished unit that has its reaction report.
    QList<QVariantMap> lineas() const
    {
        return {linea(12, 3, 1, "AC", "PC"),
                linea(12, 3, 2, "AC", "TR", {{"FechaIni", dateTime(2024, 3, 5, 9, 0)}}),
                linea(1, 23, 1, "CE", ".",
                      {{"NombreParm", "Glóbulos rojos"}, {"Cantidad", 1}, {"NombreUsr", "DRA Y"},
                       {"FechaIni", dateTime(2024, 3, 4, 8, 0)}, {"FechaFin", dateTime(2024, 3, 4, 9, 15)},
                       {"TiempoTrfs", 75.0}, {"VolumenTrfs", 1250.0}, {"FrmReacNovId", 5}})};
    }
    QList<QVariantMap> signos() const
    {
        return {signo(12, 3, 2, 41), signo(12, 3, 2, 42, {{"TomaEvento", "DUT"}}), signo(1, 23, 1, 43)};
    }
    TfrmBase* openMonitor(const QVariantMap& ing = ingreso())
    {
        reply("TTransfusiones.getAdmonPlanTransfDet", planTransfusion(lineas(), signos(), ing, {reserva(7, "U-0012", "S")}));
        return open(kTranView, {"IngresoId=1520"});
    }
    static GridView* lines(TfrmBase* f) { return at<GridView>(f, "tvOrden"); }
    // Focuses the unit `child` of the group `group` as shown (request 1-23, then 12-3).
    static void focusUnit(TfrmBase* f, int group, int child)
    {
        GridView* g = lines(f);
        const QModelIndex parent = g->model()->index(group, 0);
        g->selectionModel()->setCurrentIndex(g->model()->index(child, 0, parent),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fd::processEvents();
    }
    static void focusGroup(TfrmBase* f, int group)
    {
        GridView* g = lines(f);
        g->selectionModel()->setCurrentIndex(g->model()->index(group, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fd::processEvents();
    }
    static QStringList enabledActions(TfrmBase* f)
    {
        QStringList out;
        for (const QString& name : kLineActions)
            if (enabled(f, name))
                out << name;
        return out;
    }
    static QString groupCaption(TfrmBase* f, int recNo)
    {
        GridView* g = lines(f);
        QString text = QStringLiteral("<default>");
        g->OnGetGroupText(g->columnByName(QStringLiteral("Componentes")), GridRecord(g, recNo - 1), text);
        return text;
    }
    static TClientDataSet* registro(TfrmBase* f) { return dataset(f, QStringLiteral("tbRegistro")); }
    // A line's field (the lines' cursor moves to it, the grid's focus with it).
    static QString lineText(TfrmBase* f, int solicita, int componente, int item, const char* field)
    {
        TClientDataSet* r = registro(f);
        return r->Locate(QStringLiteral("SolicitaId;ComponentId;ItemId"), QVariantList{solicita, componente, item})
                   ? text(r, QString::fromLatin1(field))
                   : QStringLiteral("<none>");
    }
};

TEST_F(TranView, TheLinesGroupUnderTheirRequestWithItsSummaryAndTexts)
{
    TfrmBase* f = openMonitor();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Monitoreo Transfusional"));
    EXPECT_EQ(lastParams("TTransfusiones.getAdmonPlanTransfDet"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("PATIENTADMISSION.BPL"));

    // Request 12 / component 3 and request 1 / component 23 are two groups.
    GridView* g = lines(f);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(g->model()->rowCount(g->model()->index(0, 0)), 1);
    EXPECT_EQ(g->model()->rowCount(g->model()->index(1, 0)), 2);
    EXPECT_EQ(g->GroupRowStyle.Color, QColor(247, 247, 247));
    EXPECT_EQ(g->GroupRowStyle.TextColor, QColor(77, 77, 77));
    EXPECT_EQ(groupCaption(f, 1),
              QStringLiteral("   PLAQUETAS       Cantidad: 2       Ordenado por : DR X       El 05/03/2024 10:30"));
    EXPECT_EQ(groupCaption(f, 3),
              QStringLiteral("   GLÓBULOS ROJOS       Cantidad: 1       Ordenado por : DRA Y       El 05/03/2024 10:30"));

    EXPECT_EQ(lineText(f, 1, 23, 1, "NombreMin"), QStringLiteral("75 min"));
    EXPECT_EQ(lineText(f, 1, 23, 1, "NombreVol"), QStringLiteral("1,250 ml"));
    EXPECT_EQ(lineText(f, 1, 23, 1, "NombreEstd"), QStringLiteral("Transfusión Finalizada"));
    EXPECT_EQ(lineText(f, 12, 3, 1, "NombreMin"), QString());
    EXPECT_EQ(lineText(f, 12, 3, 1, "LLave"), QStringLiteral("123"));
    EXPECT_EQ(lineText(f, 1, 23, 1, "LLave"), QStringLiteral("123"));
    focusUnit(f, 1, 1);
    EXPECT_EQ(text(dataset(f, QStringLiteral("tbDetalle")), QStringLiteral("TensionArt")), QStringLiteral("120/80"));
    EXPECT_EQ(at<GridView>(f, "tvUnidades")->recordCount(), 1);
}

TEST_F(TranView, AUnitShowsItsVitalSignsAndAllowsWhatItsStateAllows)
{
    TfrmBase* f = openMonitor();
    // A request's row: no unit, no vital signs.
    focusGroup(f, 1);
    EXPECT_EQ(enabledActions(f), (QStringList{"acAgregarUnd", "acImprimir", "acDiseno"}));
    EXPECT_FALSE(at<QWidget>(f, "pcSignos")->isVisibleTo(f));

    struct Case {
        int group, child;
        QStringList enabled;
        int signos;
    };
    const Case cases[] = {
        {1, 0, {"acAgregarUnd", "acIniciar", "acMonitorear", "acImprimir", "acDiseno"}, 0},
        {1, 1,
         {"acAgregarUnd", "acFinalizar", "acMonitorear", "acReaccion", "acChequeo", "acAuditoria", "acEditar", "acEliminar",
          "acVisualizar", "acImprimir", "acDiseno"},
         2},
        {0, 0, {"acAgregarUnd", "acMonitorear", "acChequeo", "acAuditoria", "acVisualizar", "acImprimir", "acDiseno"}, 1},
    };
    for (const Case& c : cases) {
        focusUnit(f, c.group, c.child);
        EXPECT_TRUE(at<QWidget>(f, "pcSignos")->isVisibleTo(f));
        EXPECT_EQ(at<GridView>(f, "tvDetalle")->recordCount(), c.signos) << c.group << "/" << c.child;
        EXPECT_EQ(enabledActions(f), c.enabled) << c.group << "/" << c.child;
    }
    focusGroup(f, 0);
    EXPECT_FALSE(at<QWidget>(f, "pcSignos")->isVisibleTo(f));
    EXPECT_FALSE(enabled(f, QStringLiteral("acMonitorear")));
}

TEST_F(TranView, AClosedAdmissionLeavesTheVitalSignsOfAUnitInTransfusionAndThePrint)
{
    TfrmBase* f = openMonitor(ingreso({{"Estado", "CE"}}));
    focusUnit(f, 1, 1);
    EXPECT_EQ(enabledActions(f), (QStringList{"acEditar", "acEliminar", "acVisualizar", "acImprimir", "acDiseno"}));
}

TEST_F(TranView, WithoutThePhysiciansRightsANurseMonitorsNothingButHerChecks)
{
    permisos(QStringLiteral("RUN=S,ENF=S"));
    TfrmBase* f = openMonitor();
    focusUnit(f, 1, 1);
    EXPECT_EQ(enabledActions(f),
              (QStringList{"acAgregarUnd", "acChequeo", "acEditar", "acEliminar", "acVisualizar", "acImprimir"}));
}

TEST_F(TranView, TheRecordsOfAUnitOpenWithItsLineAndTheReturnedLineLandsOnItsOwnRow)
{
    TfrmBase* f = openMonitor();
    focusUnit(f, 1, 1);
    reply("TTransfusiones.getParamsFormReacciones",
          Reply()
              .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}))
              .table("Novedad", {"NovedadId:I", "Estado:S2", "FechaAtn:D"}, {})
              .member("Unidad", rowsJson(kLineColumns, {linea(12, 3, 2, "AC", "TR")}))
              .table("Monitoreo", {"ComponentId:I", "ItemId:I", "FechaToma:D"}, {})
              .table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 60}})
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    onModal(kReac, [](TfrmBase&) {});
    ASSERT_TRUE(run(f, QStringLiteral("acReaccion")));
    fd::processEvents();
    EXPECT_EQ(params(kReac), (QStringList{"Operacion=0", "IngresoId=1520", "NovedadIn=88", "SolicitaId=12", "ComponentId=3",
                                          "ItemIdI=2"}));

    // While the start dialog is open the nurse moves to another unit: the started line
    // still lands on its own row.
    reply("TTransfusiones.GetResultComponent",
          Reply()
              .member("result", rowsJson(kLineColumns, {linea(12, 3, 1, "AC", "PC")}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    reply("TTransfusiones.IniciaTransfusion",
          lineaGuardada(linea(12, 3, 1, "AC", "TR", {{"FechaIni", dateTime(2024, 3, 5, 10, 30)}})));
    focusUnit(f, 1, 0);
    onModal(kTranInic, [&](TfrmBase& d) {
        focusUnit(f, 0, 0);
        EXPECT_EQ(accept(&d), QString());
    });
    ASSERT_TRUE(run(f, QStringLiteral("acIniciar")));
    fd::processEvents();
    EXPECT_EQ(params(kTranInic), (QStringList{"SolicitaId=12", "ComponentId=3", "ItemId=1", "RegistroId=0"}));
    EXPECT_EQ(lineText(f, 12, 3, 1, "NombreEstd"), QStringLiteral("En Transfusión"));
    EXPECT_EQ(lineText(f, 1, 23, 1, "NombreEstd"), QStringLiteral("Transfusión Finalizada"));

    // A line the monitor no longer lists is not written over any other.
    reply("TTransfusiones.IniciaTransfusion", lineaGuardada(linea(99, 9, 9, "AC", "TR")));
    onModal(kTranInic, [&](TfrmBase& d) { EXPECT_EQ(accept(&d), QString()); });
    reply("TTransfusiones.GetResultComponent",
          Reply()
              .member("result", rowsJson(kLineColumns, {linea(12, 3, 1, "AC", "PC")}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}}));
    focusUnit(f, 1, 1);
    ASSERT_TRUE(run(f, QStringLiteral("acFinalizar")));
    fd::processEvents();
    EXPECT_EQ(registro(f)->RecordCount(), 3);
    EXPECT_EQ(lineText(f, 12, 3, 2, "SolicitaId"), QStringLiteral("12"));
    EXPECT_EQ(lineText(f, 99, 9, 9, "SolicitaId"), QStringLiteral("<none>"));
}

TEST_F(TranView, AnAddedUnitJoinsItsRequestAndAVitalSignJoinsItsUnit)
{
    TfrmBase* f = openMonitor();
    reply("TTransfusiones.GetReservasUnd", Reply().member("result", rowsJson(kReservaColumns, {reserva(7, "U-0012", "S")})));
    reply("TTransfusiones.getAdicionaReservIng",
          lineaGuardada(linea(30, 5, 1, "AC", "PC", {{"NombreParm", "Plasma"}, {"Cantidad", 3}})));
    onModal(kAdicUnd, [&](TfrmBase& d) {
        focusCell(at<GridView>(&d, "tvEvolucion"), 0);
        messages.answerDialog(mrYes);
        EXPECT_TRUE(run(&d, QStringLiteral("acSeleccionar")));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregarUnd")));
    fd::processEvents();
    EXPECT_EQ(params(kAdicUnd), (QStringList{"HistoriaId=12", "SedeId=4", "IngresoId=1520"}));
    EXPECT_EQ(registro(f)->RecordCount(), 4);
    EXPECT_EQ(lines(f)->model()->rowCount(), 3);
    EXPECT_EQ(lineText(f, 30, 5, 1, "NombreEstd"), QStringLiteral("Compatible"));

    // A vital sign taken on the unit in transfusion joins its list with its pressure text.
    ASSERT_EQ(lineText(f, 12, 3, 2, "NombreEstd"), QStringLiteral("En Transfusión"));
    focusGroup(f, 1);
    focusUnit(f, 1, 1);
    reply("TTransfusiones.getAdmonTransf",
          Reply()
              .member("result", rowsJson(kSignoColumns, {}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
              .table("Etapa", {"FechaIni:D", "FechaFin:D"}, {{dateTime(2024, 3, 5, 9, 0), QVariant()}}));
    reply("TTransfusiones.guardarTomaSigvTrf",
          Reply().member("result", rowsJson(kSignoColumns, {signo(12, 3, 2, 50, {{"TensionArtS", 135.5}, {"TensionArtD", 85.0}})})));
    onModal(kTranMont, [&](TfrmBase& d) {
        for (const char* name : {"FrecuenciaCard", "Temperatura", "PresionArtS", "PresionArtD"})
            EXPECT_EQ(typeInto(&d, QString::fromLatin1(name), 90.0), QString());
        EXPECT_EQ(typeInto(&d, QStringLiteral("dbVelocidadInf"), QStringLiteral("50 ml/h")), QString());
        EXPECT_EQ(accept(&d), QString());
    });
    ASSERT_TRUE(run(f, QStringLiteral("acMonitorear")));
    fd::processEvents();
    EXPECT_EQ(params(kTranMont), (QStringList{"SolicitaId=12", "ComponentId=3", "ItemId=2", "RegistroId=41", "Operacion=0"}));
    EXPECT_EQ(at<GridView>(f, "tvDetalle")->recordCount(), 3);
    TClientDataSet* detalle = dataset(f, QStringLiteral("tbDetalle"));
    ASSERT_TRUE(detalle->Locate(QStringLiteral("RegistroId"), 50));
    EXPECT_EQ(text(detalle, QStringLiteral("TensionArt")), QStringLiteral("135.5/85"));
}

// A monitor whose reply brought no vital signs shows the first one taken on a unit, with
// its pressure text; a save answered without the sign shows none and no error.
TEST_F(TranView, AMonitorWithoutVitalSignsShowsTheFirstOneTaken)
{
    reply("TTransfusiones.getAdmonPlanTransfDet", Reply()
                                                      .member("result", rowsJson(kLineColumns, lineas()))
                                                      .member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}))
                                                      .member("Reservas", rowsJson(kReservaColumns, {})));
    TfrmBase* f = open(kTranView, {"IngresoId=1520"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    focusGroup(f, 1);
    focusUnit(f, 1, 1);
    ASSERT_EQ(lineText(f, 12, 3, 2, "NombreEstd"), QStringLiteral("En Transfusión"));
    reply("TTransfusiones.getAdmonTransf",
          Reply()
              .member("result", rowsJson(kSignoColumns, {}))
              .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 5, 10, 30)}})
              .table("Etapa", {"FechaIni:D", "FechaFin:D"}, {{dateTime(2024, 3, 5, 9, 0), QVariant()}}));
    const struct {
        const char* what;
        QByteArray saved;
        int shown;
    } cases[] = {
        {"answered without the sign", Reply().value("ok", 1), 0},
        {"answered with it",
         Reply().member("result", rowsJson(kSignoColumns, {signo(12, 3, 2, 50, {{"TensionArtS", 135.5}, {"TensionArtD", 85.0}})})),
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("TTransfusiones.guardarTomaSigvTrf", c.saved);
        onModal(kTranMont, [&](TfrmBase& d) {
            for (const char* name : {"FrecuenciaCard", "Temperatura", "PresionArtS", "PresionArtD"})
                EXPECT_EQ(typeInto(&d, QString::fromLatin1(name), 90.0), QString());
            EXPECT_EQ(typeInto(&d, QStringLiteral("dbVelocidadInf"), QStringLiteral("50 ml/h")), QString());
            EXPECT_EQ(accept(&d), QString());
        });
        EXPECT_EQ(shownBy(f, QStringLiteral("acMonitorear")).join('\n'), QString());
        fd::processEvents();
        EXPECT_EQ(at<GridView>(f, "tvDetalle")->recordCount(), c.shown);
    }
    TClientDataSet* detalle = dataset(f, QStringLiteral("tbDetalle"));
    ASSERT_TRUE(detalle->Active());
    ASSERT_TRUE(detalle->Locate(QStringLiteral("RegistroId"), 50));
    EXPECT_EQ(text(detalle, QStringLiteral("TensionArt")), QStringLiteral("135.5/85"));
}

TEST_F(TranView, TheSheetPrintsItsFourDatasetsAndLeavesTheMonitorAsItWas)
{
    TfrmBase* f = openMonitor();
    focusUnit(f, 1, 1);
    reply("TTransfusiones.getNovedadImpr",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONTRF"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Ordenes", "Detalle"}));
    EXPECT_EQ(registro(f)->IndexName(), QStringLiteral("Novedad"));
    EXPECT_EQ(text(registro(f), QStringLiteral("ItemId")), QStringLiteral("2"));
    EXPECT_EQ(lines(f)->model()->rowCount(), 2);
    EXPECT_EQ(text(dataset(f, QStringLiteral("tbTrabajo")), QStringLiteral("RegistroId")), QStringLiteral("41"));
}

} // namespace
} // namespace trf
