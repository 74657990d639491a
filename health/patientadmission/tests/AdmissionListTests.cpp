// The admission desk: the filter built from the work place, the list as it arrives
// (computed, ordered, coloured), the columns of each service type, rights, the record
// opened from the list and rows applied back by key, and the search.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QSplitter>

namespace padm {
namespace {

class AdmissionList : public PatientAdmissionFixture {
protected:
    TfrmBase* openList()
    {
        TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
        EXPECT_NE(list, nullptr);
        return list;
    }
    static GridView* grid(TfrmBase* list) { return at<GridView>(list, "tvIngreso"); }
    static QStringList shownCaptions(TfrmBase* list)
    {
        QStringList out;
        for (GridColumn* c : grid(list)->visibleColumns())
            out << c->Caption();
        return out;
    }
    static bool enabled(TfrmBase* list, const char* name)
    {
        auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
        actions->updateNow();
        return actions->find(QString::fromLatin1(name))->isEnabled();
    }
    // The grid's row showing the admission, -1 when none.
    static int rowOf(TfrmBase* list, int ingresoId)
    {
        QAbstractItemModel* m = grid(list)->model();
        const int col = grid(list)->columnByName(QStringLiteral("colIngresoId"))->logicalIndex();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, col).data(Qt::EditRole).toInt() == ingresoId)
                return r;
        return -1;
    }
    static QVariant cell(TfrmBase* list, int ingresoId, const char* column, int role)
    {
        GridColumn* c = grid(list)->columnByName(QString::fromLatin1(column));
        return grid(list)->model()->index(rowOf(list, ingresoId), c->logicalIndex()).data(role);
    }
    QStringList listed(TfrmBase* list)
    {
        QStringList out;
        TClientDataSet* tb = dataset(list, "tbIngresos");
        for (tb->First(); !tb->Eof(); tb->Next())
            out << text(tb, "IngresoId");
        return out;
    }
};

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(AdmissionList, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    reply("THospital.getIngresos", ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}}}));
    TfrmBase* list = openList();
    ASSERT_EQ(listed(list), QStringList{"1520"});
    reply("THospital.getIngresos", Reply().value("Total", 0));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(calls("THospital.getIngresos").size(), 2);
    EXPECT_EQ(rowOf(list, 1520), -1);
    TClientDataSet* tb = dataset(list, "tbIngresos");
    EXPECT_TRUE(!tb->Active() || tb->IsEmpty());
}

TEST_F(AdmissionList, SendsTheWorkPlaceFilterExactly)
{
    reply("THospital.getIngresos", ingresos({}));
    openList();
    const QList<StandInRequest> sent = calls("THospital.getIngresos");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].paramNames(), QStringList{QStringLiteral("Params")});
    EXPECT_EQ(s(sent[0].param(QStringLiteral("Params"))),
              R"({"table":[["SedeId",3,0],["IngresoId",3,0],["TipoSerId",1,2],["HistoriaId",3,0],["FechaIni",11,0],)"
              R"(["FechaFin",11,0],["FechaIniF",11,0],["FechaFinF",11,0],["MedicoId",3,0],["Triage",1,1],)"
              R"(["UbicacionId",3,0],["Estado",1,2],["Registros",3,0],["AutorizaNro",1,30]],)"
              R"("data":[[3,null,"U",null,null,1709337600,null,null,15,"S",7,"AC",null,null]]})");
}

TEST_F(AdmissionList, TheServiceTypeAndProfileChooseTriageAndColumns)
{
    const QStringList typeColumns = {"Motivo del Ingreso", "Trg", "Prox. Medicamento", "Cama", "Fecha Cita", "Prog",
                                     "Autorización"};
    struct Case {
        const char* tipo;
        const char* perfil;
        QVariant triage;
        QStringList shown;
        bool panel;
        const char* sentTipo;
    } cases[] = {
        {"U", "", "S", {"Motivo del Ingreso", "Trg", "Cama", "Prox. Medicamento"}, true, "U"},
        {"H", "ET", "N", {"Trg", "Cama", "Prox. Medicamento"}, false, "H"},
        {"E", "", QVariant(), {"Fecha Cita", "Prog", "Autorización"}, false, "E"},
        {"", "", QVariant(), {}, false, "C"},
    };
    reply("THospital.getIngresos", ingresos({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        workPlace(3, 7, QString::fromLatin1(c.tipo), QString::fromLatin1(c.perfil));
        TfrmBase* list = openList();
        const QList<QVariantMap> params =
            fd::tableRows(calls("THospital.getIngresos").last().param(QStringLiteral("Params")));
        ASSERT_EQ(params.size(), 1);
        EXPECT_EQ(params[0].value("Triage").isNull(), c.triage.isNull());
        EXPECT_EQ(params[0].value("Triage").toString(), c.triage.toString());
        EXPECT_EQ(params[0].value("TipoSerId").toString(), QString::fromLatin1(c.sentTipo));
        QStringList shown;
        for (const QString& caption : shownCaptions(list))
            if (typeColumns.contains(caption))
                shown << caption;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(at(list, "pnDescripcion")->isVisibleTo(list), c.panel);
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(AdmissionList, AWorkPlaceWithoutSiteOrLocationOpensNothing)
{
    const QString message = QStringLiteral(
        "No se ha especificado configuración del puesto de trabajo. Utilice la opción de configurar puesto de trabajo, "
        "en el menú de acceso rápido en la parte superior de la ventana principal");
    for (auto [sede, ubicacion] : {std::pair{0, 7}, std::pair{3, 0}}) {
        workPlace(sede, ubicacion, QStringLiteral("U"), QString());
        try {
            openList();
            ADD_FAILURE() << "la lista no debe abrirse";
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), s(message));
        }
    }
    EXPECT_TRUE(calls("THospital.getIngresos").isEmpty());
    fd::processEvents();
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_NE(req, nullptr);
    EXPECT_TRUE(req->form.isNull());
}

TEST_F(AdmissionList, RowsArriveComputedInAdmissionOrderAndColoured)
{
    const QDateTime now = clock.now();
    reply("THospital.getIngresos",
          ingresos({
              {{"IngresoId", 1530}, {"Estado", "AC"}, {"TipoSerId", "U"}, {"TipoSerOt", "O"}, {"Triage", "1"},
               {"HoraEnt", now.addSecs(-8 * 3600)}, {"FechaNac", dateTime(2000, 2, 29)}, {"SexoMF", "M"},
               {"MotivoTrge", "DOLOR"}, {"Motivo", "CAIDA DE SU PROPIA ALTURA"}, {"RemisionEnt", 4},
               {"ConsultaId", 0}, {"TipoDocId", "FV"}, {"Documento", 881}, {"Novedades", "FALTA FIRMA"}},
              {{"IngresoId", 1520}, {"Estado", "AN"}, {"TipoSerId", "U"}, {"TipoSerOt", "O"}, {"Triage", "5"},
               {"HoraEnt", dateTime(2024, 2, 28, 8, 0)}, {"HoraSal", dateTime(2024, 2, 29, 10, 30)},
               {"ConsultaId", 9}},
              {{"IngresoId", 1525}, {"Estado", "AC"}, {"TipoSerId", "U"}, {"TipoSerOt", "O"}, {"Triage", "3"},
               {"HoraEnt", now.addSecs(-7 * 3600)}},
              {{"IngresoId", 1526}, {"Estado", "CE"}, {"TipoSerId", "U"}, {"TipoSerOt", "O"},
               {"HoraEnt", dateTime(2024, 2, 29, 9, 0)}, {"HoraSal", dateTime(2024, 3, 1, 7, 0)}},
          }));
    TfrmBase* list = openList();
    EXPECT_EQ(listed(list), (QStringList{"1520", "1526", "1530", "1525"}));

    TClientDataSet* tb = dataset(list, "tbIngresos");
    ASSERT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1520));
    EXPECT_EQ(text(tb, "Tiempo"), QStringLiteral("1d  2h  30m"));
    EXPECT_EQ(tb->FieldByName(QStringLiteral("Horas"))->AsInteger(), 0);
    ASSERT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1530));
    EXPECT_EQ(text(tb, "EdadMin"), QStringLiteral("24A 0M"));
    EXPECT_EQ(text(tb, "MotivoCalc"), QStringLiteral("TRIAGE: DOLOR\rREGISTRO: CAIDA DE SU PROPIA ALTURA"));
    EXPECT_EQ(text(tb, "Factura"), QStringLiteral("FV-881"));
    EXPECT_EQ(tb->FieldByName(QStringLiteral("Horas"))->AsInteger(), 8);
    EXPECT_EQ(cell(list, 1530, "colIndNovedad", Qt::ToolTipRole).toString(), QStringLiteral("FALTA FIRMA"));

    // Row by state, cells by their own rules.
    auto bg = [&](int id, const char* col) { return cell(list, id, col, Qt::BackgroundRole).value<QColor>(); };
    auto fg = [&](int id, const char* col) { return cell(list, id, col, Qt::ForegroundRole).value<QColor>(); };
    const QColor stateAN = dm->getStyle(QStringLiteral("StateAN"))->Color;
    EXPECT_EQ(bg(1520, "colNombreBen"), stateAN);
    EXPECT_EQ(bg(1520, "colTriage"), stateAN);                  // "5" names no style
    EXPECT_EQ(bg(1530, "colTriage"), QColor(236, 50, 55));
    EXPECT_EQ(fg(1530, "colTriage"), QColor(Qt::white));
    EXPECT_EQ(bg(1525, "colTriage"), QColor(255, 204, 42));
    EXPECT_EQ(bg(1530, "colTiempo"), QColor(236, 50, 55));      // eight hours in observation
    EXPECT_FALSE(bg(1525, "colTiempo").isValid());              // seven
    EXPECT_EQ(bg(1526, "colTiempo"), dm->getStyle(QStringLiteral("StateCE"))->Color);   // closed
    EXPECT_EQ(bg(1530, "colIngresoId"), QColor(192, 220, 192)); // referred
    EXPECT_FALSE(bg(1525, "colIngresoId").isValid());
    EXPECT_EQ(bg(1520, "colNombreMed"), QColor(192, 220, 192)); // already seen
    EXPECT_FALSE(bg(1530, "colNombreMed").isValid());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(AdmissionList, WithoutModifyRightRegistrationIsOffWithoutAMessage)
{
    reply("THospital.getIngresos", ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}, {"HoraEnt", dateTime(2024, 3, 1)}}}));
    permisos(QStringLiteral("RUN=S,MOD=N,ANL=S"));
    TfrmBase* list = openList();
    EXPECT_FALSE(enabled(list, "acNuevo"));
    EXPECT_FALSE(enabled(list, "acModificar"));
    EXPECT_TRUE(enabled(list, "acDetalle"));
    EXPECT_TRUE(enabled(list, "acBuscar"));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
}

TEST_F(AdmissionList, AnEmptyListStillRegistersANewAdmission)
{
    reply("THospital.getIngresos", ingresos({}));
    reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
    TfrmBase* list = openList();
    EXPECT_FALSE(enabled(list, "acModificar"));
    EXPECT_FALSE(enabled(list, "acDetalle"));
    ASSERT_TRUE(enabled(list, "acNuevo"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    const auto* req = request(QStringLiteral("TfrmPatientAdmissionEdit"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->params, (QStringList{"Operacion=0", "IngresoId=0"}));
    EXPECT_TRUE(req->sameForm);
    EXPECT_TRUE(req->hasFinish);
}

TEST_F(AdmissionList, ReturnedRowsApplyToTheAdmissionWithTheirKey)
{
    reply("THospital.getIngresos",
          ingresos({{{"IngresoId", 1520}, {"Estado", "AC"}, {"NombreBen", "ANA"}, {"HoraEnt", dateTime(2024, 3, 1, 7)}},
                    {{"IngresoId", 1521}, {"Estado", "AC"}, {"NombreBen", "BETO"}, {"HoraEnt", dateTime(2024, 3, 1, 8)}},
                    {{"IngresoId", 1522}, {"Estado", "AC"}, {"NombreBen", "CARLOS"}, {"HoraEnt", dateTime(2024, 3, 1, 9)}}}));
    reply("THospital.getIngresoParam",
          ingresoParam({{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NumeroNit", "1098765"}, {"TipoDoc", "CC"},
                         {"NombreBen", "ANA"}, {"SexoMF", "F"}, {"TipoSerId", "U"}, {"TipoAtenId", "C"},
                         {"ContratoId", 31}, {"ContratoNro", "C-2024-01"}, {"EntidadId", 40}, {"CodigoFdo", "EPS010"},
                         {"FechaEnt", dateTime(2024, 3, 1)}, {"HoraEnt", dateTime(2024, 3, 1, 7)},
                         {"Motivo", "DOLOR ABDOMINAL"}, {"SinTriage", "S"}, {"Estado", "AC"}}},
                       dateTime(2024, 3, 1, 9, 0), {{{"RemisionId", 0}, {"Embarazada", "N"}}}));
    reply("THospital.getBeneficiarioXHistoria", pacienteReply({paciente("CC", dateTime(1990, 5, 4))}));
    TfrmBase* list = openList();
    TClientDataSet* tb = dataset(list, "tbIngresos");
    // The record, opened for the focused admission, saves and hands back the row the server returned.
    auto returned = [&](int ingresoId, const char* nombre) {
        reply("THospital.ActualizarIngreso",
              table("result", kIngresosColumns,
                    {{{"IngresoId", ingresoId}, {"NombreBen", nombre}, {"Estado", "AC"},
                      {"HoraEnt", dateTime(2024, 3, 1, 9)}}}));
        tb->First();   // the focused row is another one
        ASSERT_TRUE(enabled(list, "acModificar"));
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acModificar")));
        fd::processEvents();
        const auto* record = request(QStringLiteral("TfrmPatientAdmissionEdit"));
        ASSERT_TRUE(record && record->form);
        EXPECT_EQ(accept(record->form), QString());
        EXPECT_EQ(record->results, (QStringList{"Ingreso", "Operacion=1"}));
        fd::processEvents();
    };
    returned(1522, "CARLOS ANDRES");
    ASSERT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1522));
    EXPECT_EQ(text(tb, "NombreBen"), QStringLiteral("CARLOS ANDRES"));
    ASSERT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1520));
    EXPECT_EQ(text(tb, "NombreBen"), QStringLiteral("ANA"));
    // An admission the list does not hold changes nothing.
    returned(9999, "NADIE");
    EXPECT_EQ(listed(list), (QStringList{"1520", "1521", "1522"}));
    ASSERT_TRUE(tb->Locate(QStringLiteral("IngresoId"), 1520));
    EXPECT_EQ(text(tb, "NombreBen"), QStringLiteral("ANA"));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionEdit")), (QStringList{"Operacion=1", "IngresoId=1520"}));
}

TEST_F(AdmissionList, ASearchReplacesTheWholeFilter)
{
    reply("THospital.getIngresos", ingresos({}));
    reply("THospital.getTiposServicio",
          Reply().table("result", {"TipoSerId:S2", "NombreTSer"}, {{"U", "URGENCIAS"}, {"E", "CONSULTA EXTERNA"}}));
    TfrmBase* list = openList();
    // Cancelled: nothing changes.
    TfrmBase* shown = nullptr;
    fd::whenModal([&](QWidget* modal) {
        shown = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!shown)
            shown = qobject_cast<TfrmBase*>(modal);
        if (shown)
            shown->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acBuscar")));
    fd::processEvents();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(calls("THospital.getIngresos").size(), 1);

    // Every filter taken away but the service and the site: the work place's location and
    // triage are not applied again.
    TfrmBase* again = nullptr;
    fd::whenModal([&](QWidget* modal) {
        again = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!again)
            again = qobject_cast<TfrmBase*>(modal);
        ASSERT_TRUE(again);
        TfrmBase& f = *again;
        EXPECT_EQ(choose(&f, "cbTipoSerId", QStringLiteral("E")), QString());
        EXPECT_EQ(choose(&f, "cbEstado", QStringLiteral("TD")), QString());
        at<DateEdit>(&f, "edFechaFin")->clear();
        fd::clickButton(&f, QStringLiteral("btBuscar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acBuscar")));
    fd::processEvents();
    ASSERT_EQ(calls("THospital.getIngresos").size(), 2);
    const QList<QVariantMap> sent = fd::tableRows(calls("THospital.getIngresos").last().param(QStringLiteral("Params")));
    ASSERT_EQ(sent.size(), 1);
    for (auto it = sent[0].begin(); it != sent[0].end(); ++it) {
        if (it.key() == QLatin1String("TipoSerId"))
            EXPECT_EQ(it.value().toString(), QStringLiteral("E"));
        else if (it.key() == QLatin1String("SedeId"))
            EXPECT_EQ(it.value().toInt(), 3);
        else
            EXPECT_TRUE(it.value().isNull() || it.value().toInt() == 0) << s(it.key());
    }
    const QStringList captions = shownCaptions(list);
    for (const char* c : {"Fecha Cita", "Prog", "Autorización"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(captions.contains(QStringLiteral("Motivo del Ingreso")));
    // One search form, kept between searches.
    EXPECT_EQ(again, shown);
}

TEST_F(AdmissionList, TheModuleRegistersItsFormsUnderAnyLetterCase)
{
    reply("THospital.getIngresos", ingresos({}));
    for (const char* cls : {"TfrmPatientAdmissionView", "tfrmpatientadmissionview", "TFRMPATIENTADMISSIONVIEW"}) {
        TfrmBase* form = open(QString::fromLatin1(cls));
        ASSERT_NE(form, nullptr) << cls;
        EXPECT_EQ(form->Caption(), QStringLiteral("Registros de Pacientes"));
        form->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_TRUE(FormRegistry::isRegistered(QStringLiteral("TfrmPatientAdmissionEdit")));
    EXPECT_FALSE(FormRegistry::isRegistered(QStringLiteral("TdmPatientAdmission")));
}

} // namespace
} // namespace padm
