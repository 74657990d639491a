// The fluid balance of an admission: the list by shift with each shift's sums and the
// admission's weight and height, who may add and correct records, the entry opened from
// the list and the record it hands back, and the entry's checks by type of record.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/DemoProgram.h"

#include <QApplication>
#include <QTreeWidget>

namespace padm {
namespace {

const QString kLiqV = QStringLiteral("TfrmPatientAdmissionLiqV");
const QString kLiqE = QStringLiteral("TfrmPatientAdmissionLiqE");

const QStringList kLiquidoColumns = {"ItemId:I",      "IngresoId:I",    "TurnoId:S12",    "FechaLct:D",
                                     "TipoRegId:S1",  "MetodoUsado:S60", "CantidadAdm:F", "ViaElimina:S60",
                                     "CantidadElm:F", "Descripcion:M",  "NombreUsr:S80",  "ModificaId:I"};

QVariantMap liquido(int id, const char* turno, const QDateTime& at, const QVariantMap& more = {})
{
    return formdriver::withValues({{"ItemId", id}, {"IngresoId", 1520}, {"TurnoId", turno}, {"FechaLct", at},
                                   {"TipoRegId", "A"}, {"MetodoUsado", "Oral"}, {"CantidadAdm", 200.0},
                                   {"NombreUsr", "ENF ROSA PEREZ"}, {"ModificaId", 40}},
                                  more);
}

QVariantMap admission(const char* estado)
{
    return {{"IngresoId", 1520}, {"HistoriaId", 12}, {"NombreBen", "LUISA FERNANDA ROJAS"}, {"Estado", estado}};
}

QByteArray listReply(const QList<QVariantMap>& rows, const char* estado = "AC")
{
    return Reply()
        .member("result", rowsJson(kLiquidoColumns, rows))
        .member("Ingreso", rowsJson(kIngresoColumns, {admission(estado)}))
        .table("NovedadData", {"NombreVar:S40", "ValorNum:F"}, {{"peso", 62.5}, {"talla", 158.0}, {"Peso", 99.0}});
}

QByteArray recordReply(const QList<QVariantMap>& rows)
{
    return Reply().member("result", rowsJson(kLiquidoColumns, rows));
}

class FluidRecords : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        permisos(QStringLiteral("RUN=S,AMD=S,DSG=S"));
        reply("THospital.getItemHistLiquidos", recordReply({}));
        reply("THospital.ActualizarLiquido", recordReply({liquido(9, "202403012", dateTime(2024, 3, 1, 8, 0))}));
    }
    static GridView* grid(TfrmBase* f) { return at<GridView>(f, "tvDatos"); }
    static GridColumn* column(TfrmBase* f, const char* field)
    {
        return grid(f)->columnByName(QStringLiteral("tvDatos") + QString::fromLatin1(field));
    }
    static QString activePage(TfrmBase* f) { return at<PageControl>(f, "pcTipo")->currentWidget()->objectName(); }
};

TEST_F(FluidRecords, TheListGroupsTheRecordsByShiftWithTheirSums)
{
    reply("THospital.getLiquidosIngreso",
          listReply({liquido(3, "202403012", dateTime(2024, 3, 1, 15, 0), {{"TipoRegId", "E"}, {"MetodoUsado", QVariant()},
                                                                             {"CantidadAdm", QVariant()}, {"ViaElimina", "Diuresis"},
                                                                             {"CantidadElm", 350.0}}),
                     liquido(1, "202403011", dateTime(2024, 3, 1, 7, 30)),
                     liquido(2, "202403011", dateTime(2024, 3, 1, 6, 0), {{"CantidadAdm", 1000.5}}),
                     liquido(4, "202403012", dateTime(2024, 3, 1, 14, 0), {{"CantidadAdm", 50.0}})}));
    TfrmBase* list = open(kLiqV, {"IngresoId=1520", "AtencionId=0", "TipoNovId=17"});
    EXPECT_EQ(list->Caption(), QStringLiteral("Control de Líquidos"));
    EXPECT_EQ(at<PageControl>(list, "pcDatos")->tabText(0), QStringLiteral(" Control de Líquidos "));
    EXPECT_EQ(lastParams("THospital.getLiquidosIngreso"), QStringList{"IngresoId=1520"});

    // By shift, then by time within it.
    TClientDataSet* rows = dataset(list, "tbDetalle");
    QStringList order;
    for (rows->First(); !rows->Eof(); rows->Next())
        order << text(rows, "ItemId");
    EXPECT_EQ(order, (QStringList{"2", "1", "4", "3"}));

    QAbstractItemModel* m = grid(list)->model();
    ASSERT_EQ(m->rowCount(), 2);
    const int adm = column(list, "CantidadAdm")->logicalIndex();
    const int elm = column(list, "CantidadElm")->logicalIndex();
    const struct {
        const char* group;
        const char* adm;
        const char* elm;
    } groups[] = {{"Turno 1 DEL 01/03/2024", "1,200.50", "0.00"}, {"Turno 2 DEL 01/03/2024", "50.00", "350.00"}};
    for (int g = 0; g < 2; ++g) {
        const QModelIndex node = m->index(g, 0);
        EXPECT_EQ(node.data().toString(), QString::fromLatin1(groups[g].group));
        const int footer = m->rowCount(node) - 1;
        EXPECT_EQ(m->index(footer, adm, node).data().toString(), QString::fromLatin1(groups[g].adm)) << groups[g].group;
        EXPECT_EQ(m->index(footer, elm, node).data().toString(), QString::fromLatin1(groups[g].elm)) << groups[g].group;
    }
    EXPECT_EQ(grid(list)->footerText(column(list, "CantidadAdm")), QStringLiteral("1,250.50"));
    EXPECT_EQ(grid(list)->footerText(column(list, "CantidadElm")), QStringLiteral("350.00"));
    EXPECT_FALSE(column(list, "TurnoId")->Visible());
    const QModelIndex first = m->index(0, 0);
    EXPECT_EQ(m->index(0, column(list, "FechaLct")->logicalIndex(), first).data().toString(), QStringLiteral("01/03/2024 06:00"));
    EXPECT_EQ(m->index(0, adm, first).data().toString(), QStringLiteral("1,000.50"));
    // An output has no intake: its cell stays empty.
    EXPECT_EQ(m->index(0, adm, m->index(1, 0)).data().toString(), QStringLiteral("50.00"));
    EXPECT_EQ(m->index(1, adm, m->index(1, 0)).data().toString(), QString());

    // The admission's weight and height from its clinical data (names in lower case only).
    TClientDataSet* ingreso = dataset(list, "tbIngreso");
    EXPECT_EQ(text(ingreso, "Peso"), QStringLiteral("62.5"));
    EXPECT_EQ(text(ingreso, "Talla"), QStringLiteral("158"));

    sessionRow(QStringLiteral("EmpresaId"), 1);
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(list, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONLIQV"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Liquidos"}));
}

TEST_F(FluidRecords, AnyoneCorrectsWhileTheAdmissionIsActiveAndNewRecordsNeedTheRight)
{
    const struct {
        const char* estado;
        const char* rights;
        bool rows;
        bool nuevo;
        bool editar;
    } cases[] = {
        {"AC", "RUN=S,AMD=S,DSG=S", true, true, true},    // another user's record too
        {"SU", "RUN=S,AMD=S,DSG=S", true, true, false},
        {"CE", "RUN=S,AMD=S,DSG=S", true, false, false},
        {"AC", "RUN=S,DSG=S", true, false, false},
        {"AC", "RUN=S,AMD=S,DSG=S", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + " " + c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        QList<QVariantMap> rows;
        if (c.rows)
            rows << liquido(1, "202402291", dateTime(2024, 2, 28, 7, 30));   // days ago, by user 40
        reply("THospital.getLiquidosIngreso", listReply(rows, c.estado));
        TfrmBase* list = open(kLiqV, {"IngresoId=1520"});
        EXPECT_EQ(enabled(list, "acNuevo"), c.nuevo);
        EXPECT_EQ(enabled(list, "acEditar"), c.editar);
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(FluidRecords, TheListOpensTheEntryAndTakesBackItsRecord)
{
    reply("THospital.getLiquidosIngreso", listReply({liquido(1, "202403011", dateTime(2024, 3, 1, 7, 30))}));
    TfrmBase* list = open(kLiqV, {"IngresoId=1520"});
    onModal(kLiqE, [this](TfrmBase& e) {
        choose(&e, "dbTipoRegId", "E");
        choose(&e, "dbViaElimina", "Sonda nasogàstrica");
        typeInto(&e, "dbCantidadElm", 120.0);
        EXPECT_EQ(accept(&e), QString());
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    fd::processEvents();
    EXPECT_EQ(request(kLiqE)->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(request(kLiqE)->params, (QStringList{"IngresoId=1520", "ItemId=0", "Operacion=0"}));
    EXPECT_EQ(dataset(list, "tbDetalle")->RecordCount(), 2);

    // A correction of the focused record replaces it.
    reply("THospital.getItemHistLiquidos", recordReply({liquido(1, "202403011", dateTime(2024, 3, 1, 7, 30))}));
    reply("THospital.ActualizarLiquido",
          recordReply({liquido(1, "202403011", dateTime(2024, 3, 1, 7, 30), {{"CantidadAdm", 250.0}})}));
    TClientDataSet* rows = dataset(list, "tbDetalle");
    ASSERT_TRUE(rows->Locate("ItemId", 1));
    onModal(kLiqE, [this](TfrmBase& e) { EXPECT_EQ(accept(&e), QString()); });
    ASSERT_TRUE(run(list, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kLiqE)->params, (QStringList{"IngresoId=1520", "ItemId=1", "Operacion=1"}));
    EXPECT_EQ(lastParams("THospital.getItemHistLiquidos"), (QStringList{"IngresoId=1520", "ItemId=1"}));
    ASSERT_TRUE(rows->Locate("ItemId", 1));
    EXPECT_EQ(text(rows, "CantidadAdm"), QStringLiteral("250"));
    EXPECT_EQ(rows->RecordCount(), 2);
}

TEST_F(FluidRecords, TheEntryAsksWhatItsTypeNeedsAndSendsTheRecord)
{
    TfrmBase* f = open(kLiqE, {"IngresoId=1520", "ItemId=0", "Operacion=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Control de Líquidos"));
    EXPECT_EQ(lastParams("THospital.getItemHistLiquidos"), (QStringList{"IngresoId=1520", "ItemId=0"}));
    TClientDataSet* row = dataset(f, "tbNovedad");
    EXPECT_EQ(row->FieldByName("FechaLct")->AsDateTime(), clock.now());
    EXPECT_EQ(text(row, "TipoRegId"), QStringLiteral("A"));
    EXPECT_EQ(text(row, "ItemId"), QStringLiteral("0"));
    EXPECT_EQ(activePage(f), QStringLiteral("tsAdministracion"));
    EXPECT_EQ(items(f, "dbMetodoUsado"), (QStringList{"Oral", "Líquido Endovenoso", "Gastroclisis", "Gastrostomia",
                                                      "Irrigación intravesical"}));

    // The intake's method and quantity, in that order; a quantity of 0 passes, a negative
    // one (which would take c.c. off the shift's sums) does not.
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Método de Administración"));
    EXPECT_EQ(choose(f, "dbMetodoUsado", "Irrigacion intravesical"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Cantidad Administrada"));
    typeInto(f, "dbDescripcion", "TOLERA VIA ORAL");
    EXPECT_EQ(typeInto(f, "dbCantidadAdm", -200.0), QString());
    EXPECT_EQ(accept(f), QStringLiteral("La Cantidad Administrada no puede ser negativa"));
    EXPECT_EQ(QApplication::focusWidget(), at<QWidget>(f, "dbCantidadAdm"));
    EXPECT_EQ(typeInto(f, "dbCantidadAdm", 0.0), QString());
    EXPECT_TRUE(calls("THospital.ActualizarLiquido").isEmpty());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarLiquido"), (QStringList{"Registro", "Operacion"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarLiquido").contains(QStringLiteral("Operacion=0")));
    const QVariantMap sent = savedRecord("THospital.ActualizarLiquido");
    EXPECT_EQ(sent.value("MetodoUsado").toString(), QStringLiteral("Irrigacion intravesical"));
    EXPECT_EQ(sent.value("CantidadAdm").toDouble(), 0.0);
    EXPECT_EQ(sent.value("Descripcion").toString(), QStringLiteral("TOLERA VIA ORAL"));
    EXPECT_EQ(sent.value("IngresoId").toInt(), 1520);
    EXPECT_EQ(sent.value("FechaLct").toLongLong(), dateTime(2024, 3, 1, 8, 0).toSecsSinceEpoch());
    EXPECT_EQ(request(kLiqE)->results, (QStringList{"Lectura", "Operacion=0"}));
}

TEST_F(FluidRecords, AnOutputAsksItsRouteAndQuantityAndLeavesTheIntakeAlone)
{
    TfrmBase* f = open(kLiqE, {"IngresoId=1520", "ItemId=0", "Operacion=0"});
    EXPECT_EQ(choose(f, "dbTipoRegId", "E"), QString());
    EXPECT_EQ(activePage(f), QStringLiteral("tsEliminacion"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Via de Eliminación"));
    EXPECT_EQ(choose(f, "dbViaElimina", "Diuresis (sonda vesical)"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la Cantidad Eliminada"));
    typeInto(f, "dbCantidadElm", -450.0);
    EXPECT_EQ(accept(f), QStringLiteral("La Cantidad Eliminada no puede ser negativa"));
    EXPECT_TRUE(calls("THospital.ActualizarLiquido").isEmpty());
    // What was typed stays through the refusals, and the time box sets the record's time.
    EXPECT_EQ(text(dataset(f, "tbNovedad"), "ViaElimina"), QStringLiteral("Diuresis (sonda vesical)"));
    typeInto(f, "dbCantidadElm", 450.0);
    typeInto(f, "dbHoraLct", QTime(7, 45));
    EXPECT_EQ(accept(f), QString());
    const QVariantMap sent = savedRecord("THospital.ActualizarLiquido");
    EXPECT_EQ(sent.value("TipoRegId").toString(), QStringLiteral("E"));
    EXPECT_EQ(sent.value("CantidadElm").toDouble(), 450.0);
    EXPECT_TRUE(sent.value("MetodoUsado").toString().isEmpty());
    EXPECT_TRUE(sent.value("CantidadAdm").isNull() || !sent.value("CantidadAdm").isValid());
    EXPECT_EQ(sent.value("FechaLct").toLongLong(), dateTime(2024, 3, 1, 7, 45).toSecsSinceEpoch());
}

// What was typed on the page of the other type, before the type was changed, is not
// sent: the record would count it in the shift's other sum.
TEST_F(FluidRecords, ARecordSendsOnlyWhatItsTypeRecords)
{
    struct Case {
        const char* tipo;
        const char* kept;
        const char* dropped[2];
    } cases[] = {{"E", "CantidadElm", {"MetodoUsado", "CantidadAdm"}}, {"A", "CantidadAdm", {"ViaElimina", "CantidadElm"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        TfrmBase* f = open(kLiqE, {"IngresoId=1520", "ItemId=0", "Operacion=0"});
        EXPECT_EQ(choose(f, "dbTipoRegId", "A"), QString());
        EXPECT_EQ(choose(f, "dbMetodoUsado", "Oral"), QString());
        typeInto(f, "dbCantidadAdm", 300.0);
        EXPECT_EQ(choose(f, "dbTipoRegId", "E"), QString());
        EXPECT_EQ(choose(f, "dbViaElimina", "Diuresis"), QString());
        typeInto(f, "dbCantidadElm", 450.0);
        EXPECT_EQ(choose(f, "dbTipoRegId", c.tipo), QString());
        EXPECT_EQ(accept(f), QString());
        const QVariantMap sent = savedRecord("THospital.ActualizarLiquido");
        EXPECT_EQ(sent.value("TipoRegId").toString(), QString::fromLatin1(c.tipo));
        EXPECT_GT(sent.value(QString::fromLatin1(c.kept)).toDouble(), 0.0);
        for (const char* field : c.dropped) {
            const QVariant v = sent.value(QString::fromLatin1(field));
            EXPECT_TRUE(!v.isValid() || v.isNull() || v.toString().isEmpty()) << field << " " << s(v.toString());
        }
        fd::processEvents();
    }
}

TEST_F(FluidRecords, ARecordWithoutTypeIsRefusedAndADeletedOneIsClosedToChanges)
{
    reply("THospital.getItemHistLiquidos",
          recordReply({liquido(5, "202403011", dateTime(2024, 2, 29, 22, 15), {{"TipoRegId", ""}, {"MetodoUsado", ""}})}));
    TfrmBase* m = open(kLiqE, {"IngresoId=1520", "ItemId=5", "Operacion=1"});
    EXPECT_EQ(activePage(m), QStringLiteral("tsVacio"));
    EXPECT_EQ(DataEditor::of(at<QWidget>(m, "dbHoraLct"))->editValue().toDateTime().time(), QTime(22, 15));
    EXPECT_EQ(accept(m), QStringLiteral("No se ha especificado el Tipo de Registro"));
    EXPECT_TRUE(calls("THospital.ActualizarLiquido").isEmpty());
    m->Close(mrCancel);
    fd::processEvents();

    TfrmBase* d = open(kLiqE, {"IngresoId=1520", "ItemId=5", "Operacion=2"});
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Control de Líquidos?"));
    EXPECT_FALSE(at<QWidget>(d, "dbTipoRegId")->isEnabled());
}

// The demo: the hub of the emergency admission 1523 docks its fluid balance from the "Control Líquidos" folder.
TEST(FluidBalanceDemo, TheHubDocksTheAdmissionsFluidBalance)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Control Líquidos"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    TfrmBase* list = nullptr;
    for (TfrmBase* f : fd::find<QWidget>(hub, QStringLiteral("pcFormas"))->findChildren<TfrmBase*>())
        if (f->formClassName() == kLiqV)
            list = f;
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), 4);
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    EXPECT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Turno 1 DEL 01/03/2024"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace padm
