// The procedure attentions, one table over the seven members: the opening calls, a new
// attention's pre-fill and save, the ordered item's header, the sessions page of the home
// members, the sessions recorded through their dialog (the clinical record's double, the
// nursing and the caregiver dialogs) and saved at once, and the edit rules.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>

namespace srf {
namespace {

const QStringList kDetalleColumns = {"ItemId:I",  "HoraAtn:D", "FechaAtn:D",   "FechaAnt:D", "Resultado:M",
                                     "ValorNum1:F", "ValorNum2:F", "NombreUsr:S80", "ModificaId:I"};

QVariantMap sesion(int id, const QString& resultado, int autor, const QDateTime& hora)
{
    return {{"ItemId", id},          {"HoraAtn", hora},   {"FechaAtn", QDateTime(hora.date(), QTime(0, 0))},
            {"Resultado", resultado}, {"ValorNum1", 0},    {"ValorNum2", 0},
            {"NombreUsr", "FT LAURA GOMEZ"}, {"ModificaId", autor}};
}

struct Member {
    const char* cls;
    const char* caption;
    int formId;
    bool order;          // the order goes with the opening call; sessions wait for the first save
    bool summary;        // "Resumen Atención" in view mode
    const char* report;
};

const Member kMembers[] = {
    {"TfrmSpecialtyRecordFormsADen", "Atención Domiciliaria Enfermería", 146, true, true, "PATIENTADMISSIONADEM"},
    {"TfrmSpecialtyRecordFormsCDom", "Cuidador de Paciente Domiciliario", 145, true, true, "PATIENTADMISSIONCDOM"},
    {"TfrmSpecialtyRecordFormsFite", "Fisioterapía", 137, false, true, "PATIENTADMISSIONFITE"},
    {"TfrmSpecialtyRecordFormsFono", "FonoAudiología", 139, false, false, "SPECIALTYRECORDFORMSFONO"},
    {"TfrmSpecialtyRecordFormsResp", "Terapia Respiratoria", 138, false, true, "PATIENTADMISSIONTRES"},
    {"TfrmSpecialtyRecordFormsSico", "PSicologia", 141, false, false, "PATIENTADMISSIONSICO"},
    {"TfrmSpecialtyRecordFormsTeOc", "Terapia Ocupacional", 140, false, false, "PATIENTADMISSIONTOCU"},
};

class Procedimiento : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmClinicalRecordFormsAten"));
        replyParams(ingreso(), {}, {});
        replyEmpresa(0);
        reply("THospital.getIngresoData", nameValueRows({{"motivoconsulta", "DOLOR LUMBAR"}}));
        reply("THospital.getHistoriaData", nameValueRows({{"antpersonales", "HTA"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(300));
        reply("THospital.getParamsProcItemNovedad", itemParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))}));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantMap>& sesiones,
                     const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.member("Detalle", rowsJson(kDetalleColumns, sesiones));
        r.table("Variables", {"Titulo", "Unidad:S20"}, {{"Grados de flexión", "°"}});
        r.table("Procedimiento", {"CodigoProd:S20", "NombreProd", "Descripcion:M", "Cantidad:I"},
                {{"931000", "TERAPIA FISICA INTEGRAL", "DIEZ SESIONES, TRES POR SEMANA", 1200}});
        reply("THospital.getParamsProcNovedad", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    void replyEmpresa(double tiempoEvl)
    {
        reply("THospital.getParamsEmpresa",
              Reply().table("result", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}}));
    }
    static QByteArray itemParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, double tiempoEvl = 0)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
    }
    // The saved session row the server hands back.
    void replySesion(int id, const QString& resultado)
    {
        reply("THospital.guardarNovedadItemProc",
              Reply().member("result", rowsJson(kDetalleColumns, {sesion(id, resultado, 15, dateTime(2024, 3, 1, 9, 0))})));
    }
    TfrmBase* openModify(const char* cls, const QList<QVariantMap>& sesiones)
    {
        replyParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))}, sesiones);
        reply("THospital.getNovedadDataConsulta", nameValueRows({{"valoracion", "ESTABLE"}}));
        return open(QString::fromLatin1(cls), {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
    }
    static TClientDataSet* detalle(QObject* form) { return dataset(form, QStringLiteral("tbDetalle")); }
    static QStringList column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out;
    }
};

TEST_F(Procedimiento, EachMemberOpensANewAttentionAndSavesItEvenEmpty)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.cls);
        clock.advanceSecs(120);   // the rights asked again
        const int before = int(server.requests().size());
        TfrmBase* form = open(QString::fromLatin1(m.cls), {"IngresoId=1520", "NovedadId=0", "Operacion=0", "NovedadIn=880",
                                                           "ItemId=12"});
        EXPECT_EQ(sentMethods(before), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsProcNovedad",
                                             "THospital.getParamsEmpresa", "THospital.getIngresoData",
                                             "THospital.getHistoriaData"}));
        EXPECT_EQ(lastParams("THospital.getParamsProcNovedad"),
                  m.order ? (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=880", "ItemId=12"})
                          : (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getParamsEmpresa"), QStringList());
        EXPECT_EQ(lastParams("THospital.getHistoriaData"),
                  (QStringList{"IngresoId=1520", QStringLiteral("Formulario=") + QString::fromLatin1(m.cls)}));
        EXPECT_EQ(form->Caption(), QString::fromUtf8(m.caption));
        EXPECT_EQ(at<Label>(form, "lbNombreProc")->text(), QStringLiteral("931000 - TERAPIA FISICA INTEGRAL"));
        EXPECT_EQ(at<Label>(form, "lbCantidad")->text(), QStringLiteral("1,200"));
        EXPECT_EQ(at<Label>(form, "lbEjecutado")->text(), QStringLiteral("0"));
        auto* pages = at<PageControl>(form, "pcAtencion");
        EXPECT_EQ(pages->isTabEnabled(pages->indexOf(at<TabSheet>(form, "tsEvolucion"))), !m.order);
        EXPECT_EQ(pages->currentIndex(), 0);
        // Nothing typed: still accepted.
        for (QWidget* w : form->findChildren<Memo*>())
            DataEditor::of(w)->setEditValue(QString());
        EXPECT_EQ(accept(form), QString());
        fd::processEvents();
        EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
                  (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                               "DatosForm"}));
        const StandInRequest save = calls("THospital.guardarNovedadConsulta").last();
        EXPECT_EQ(save.param("FormId"), QString::number(m.formId));
        EXPECT_EQ(save.param("NovedadIn"), "880");
        EXPECT_EQ(save.param("ItemId"), "12");
        EXPECT_EQ(results(QString::fromLatin1(m.cls)).value(0), QStringLiteral("Operacion=0"));
    }

    // A closed admission opens the attention to read only; the summary page where the member has it.
    replyParams(ingreso({{"Estado", "CE"}}), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))}, {});
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"valoracion", "ESTABLE"}}));
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.cls);
        TfrmBase* form = open(QString::fromLatin1(m.cls), {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
        EXPECT_FALSE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
        EXPECT_TRUE(at<QWidget>(form, "pnMenu")->isVisibleTo(form));
        EXPECT_EQ(at<TabSheet>(form, "tsAtencion")->TabVisible(), m.summary);
        EXPECT_FALSE(enabled(form, "acNuevoEvl"));
        closeForm(form);
    }
}

TEST_F(Procedimiento, TheHomeMembersKeepTheBlanksOfTheirMorningAndNightShifts)
{
    // Saved attentions hold the morning and night codes with their trailing blanks: they
    // are sent so and chosen again when they come back.
    const QString manana = QStringLiteral("M") + QString(24, QLatin1Char(' '));
    const QString noche = QStringLiteral("N") + QString(26, QLatin1Char(' '));
    for (const char* cls : {"TfrmSpecialtyRecordFormsADen", "TfrmSpecialtyRecordFormsCDom"}) {
        SCOPED_TRACE(cls);
        const struct {
            const char* caption;
            QString code;
        } shifts[] = {{"Mañana", manana}, {"Tarde", "T"}, {"Noche", noche}, {"Jornada Completa", "C"}};
        for (const auto& s : shifts) {
            SCOPED_TRACE(s.caption);
            TfrmBase* form = open(QString::fromLatin1(cls), {"IngresoId=1520", "NovedadId=0", "Operacion=0",
                                                             "NovedadIn=880", "ItemId=12"});
            auto* jornada = at<TCheckGroup>(form, "Jornada");
            jornada->setValue(s.code);
            EXPECT_EQ(jornada->Value(), s.code);
            EXPECT_EQ(accept(form), QString());
            fd::processEvents();
            QVariantMap datos;
            for (const QVariantMap& row :
                 fd::tableRows(calls("THospital.guardarNovedadConsulta").last().param("DatosForm")))
                datos.insert(row.value("NombreVar").toString().toLower(), row.value("ValorStr"));
            EXPECT_EQ(datos.value("jornada").toString(), s.code);
        }
        replyParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))}, {});
        reply("THospital.getNovedadDataConsulta", nameValueRows({{"jornada", noche}}));
        TfrmBase* saved = open(QString::fromLatin1(cls), {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
        EXPECT_EQ(at<TCheckGroup>(saved, "Jornada")->Value(), noche);
        closeForm(saved);
        replyParams(ingreso(), {}, {});
    }
}

TEST_F(Procedimiento, SessionsAreRecordedInTheirDialogAndSavedAtOnce)
{
    const QString aten = QStringLiteral("TfrmClinicalRecordFormsAten");
    TfrmBase* fite = openModify("TfrmSpecialtyRecordFormsFite",
                                {sesion(1, "Primera sesión", 15, dateTime(2024, 2, 26, 8, 0)),
                                 sesion(2, "Segunda sesión", 15, dateTime(2024, 2, 28, 8, 0))});
    EXPECT_EQ(at<Label>(fite, "lbEjecutado")->text(), QStringLiteral("2"));
    {
        // A session's cell grows to show its whole text.
        TfrmBase* tall = openModify("TfrmSpecialtyRecordFormsFite",
                                    {sesion(1, "Movilidad\rFuerza\rMarcha", 15, dateTime(2024, 2, 26, 8, 0)),
                                     sesion(2, "Una línea", 15, dateTime(2024, 2, 28, 8, 0))});
        auto* grid = at<GridView>(tall, "tvDatos");
        at<PageControl>(tall, "pcAtencion")->setCurrentWidget(at<TabSheet>(tall, "tsEvolucion"));
        fd::processEvents();
        const int column = grid->columnByName(QStringLiteral("colResultado"))->logicalIndex();
        const int three = grid->visualRect(grid->model()->index(0, column)).height();
        const int one = grid->visualRect(grid->model()->index(1, column)).height();
        EXPECT_GT(three, 2 * one);
        closeForm(tall);
    }

    // Cancelled: nothing is sent.
    picklists::script(aten, {});
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(aten).size(), 1);
    EXPECT_EQ(picklists::openings(aten).last(),
              (QStringList{"Operacion=0", "IngresoId=1520", "NovedadId=300", "Detalle", "Variables"}));
    EXPECT_TRUE(calls("THospital.guardarNovedadItemProc").isEmpty());

    // A new session: saved, then appended.
    const QStringList atencionColumns = {"ItemId:I", "HoraAtn:D", "FechaAtn:D", "Resultado:M", "NombreUsr:S80"};
    picklists::scriptResults(aten, {picklists::ResultLine::table("Atencion", atencionColumns,
                                                                 {{0, dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1),
                                                                   "Tercera sesión", "FT LAURA GOMEZ"}}),
                                    picklists::ResultLine::value("Operacion=0")});
    replySesion(3, QStringLiteral("Tercera sesión"));
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadItemProc"), (QStringList{"IngresoId", "NovedadId", "Detalle"}));
    EXPECT_TRUE(calls("THospital.guardarNovedadItemProc").last().param("Detalle").contains("Tercera sesión"));
    EXPECT_EQ(column(detalle(fite), "Resultado"),
              (QStringList{"Primera sesión", "Segunda sesión", "Tercera sesión"}));

    // The first one modified keeps its place.
    focusCell(at<GridView>(fite, "tvDatos"), 0);
    ASSERT_TRUE(enabled(fite, "acEditarEvl"));
    picklists::scriptResults(aten, {picklists::ResultLine::table("Atencion", atencionColumns,
                                                                 {{1, dateTime(2024, 2, 26, 8, 0), dateTime(2024, 2, 26),
                                                                   "Primera sesión corregida", "FT LAURA GOMEZ"}}),
                                    picklists::ResultLine::value("Operacion=1")});
    replySesion(1, QStringLiteral("Primera sesión corregida"));
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acEditarEvl")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(aten).last().value(0), QStringLiteral("Operacion=1"));
    EXPECT_EQ(column(detalle(fite), "Resultado"),
              (QStringList{"Primera sesión corregida", "Segunda sesión", "Tercera sesión"}));

    // A server error leaves the list as it was.
    reply("THospital.guardarNovedadItemProc", QByteArray(R"({"exception":"Error de prueba del servidor"})"));
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    EXPECT_EQ(detalle(fite)->RecordCount(), 3);
    closeForm(fite);

    // The patient's history and laboratory results, from the bar "Historia".
    for (const char* cls : {"TfrmPatientAdmissionHist", "TfrmClinicalHistoryFormsHlab"})
        picklists::installDouble(QString::fromLatin1(cls));
    fite = openModify("TfrmSpecialtyRecordFormsFite", {});
    EXPECT_TRUE(at<QWidget>(fite, "mnHistoria")->isVisibleTo(fite));
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acHistoria")));
    ASSERT_TRUE(fd::trigger(fite, QStringLiteral("acLaboratorio")));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientAdmissionHist")).value(0),
              (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmClinicalHistoryFormsHlab")).value(0), QStringList{"HistoriaId=12"});
    closeForm(fite);

    // Another professional's session cannot be modified.
    fite = openModify("TfrmSpecialtyRecordFormsFite", {sesion(1, "Ajena", 40, dateTime(2024, 2, 26, 8, 0))});
    focusCell(at<GridView>(fite, "tvDatos"), 0);
    EXPECT_FALSE(enabled(fite, "acEditarEvl"));
    EXPECT_TRUE(enabled(fite, "acNuevoEvl"));
    closeForm(fite);
}

TEST_F(Procedimiento, TheNursingDialogKeepsTheAnnotationAndTheShift)
{
    TfrmBase* aden = openModify("TfrmSpecialtyRecordFormsADen", {});
    auto* pages = at<PageControl>(aden, "pcAtencion");
    EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(at<TabSheet>(aden, "tsEvolucion"))));
    const struct {
        const char* annotation;
        const char* shift;   // "" = none chosen
        const char* stored;  // "" = refused
    } cases[] = {{"Curación", "T", "Curación-T"}, {"Curación", "", "Curación-"}, {"   ", "M", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const int saves = int(calls("THospital.guardarNovedadItemProc").size());
        QString refused;
        onModal(QStringLiteral("TfrmPatientAdmissionEvof"), [&](TfrmBase& dlg) {
            EXPECT_EQ(dlg.Caption(), QStringLiteral("Atención Procedimiento"));
            EXPECT_EQ(at<DateEdit>(&dlg, "dbFechaAtn")->Date(), dateTime(2024, 3, 1));
            EXPECT_EQ(typeInto(&dlg, "anotacion", QString::fromUtf8(c.annotation)), QString());
            if (*c.shift)
                at<TCheckGroup>(&dlg, "Jornada")->setValue(QString::fromLatin1(c.shift));
            refused = accept(&dlg);
        });
        replySesion(9, QString::fromUtf8(c.stored));
        ASSERT_TRUE(fd::trigger(aden, QStringLiteral("acNuevoEvl")));
        fd::processEvents();
        if (*c.stored) {
            EXPECT_EQ(refused, QString());
            ASSERT_EQ(int(calls("THospital.guardarNovedadItemProc").size()), saves + 1);
            EXPECT_TRUE(calls("THospital.guardarNovedadItemProc").last().param("Detalle").contains(
                QStringLiteral("\"") + QString::fromUtf8(c.stored) + QStringLiteral("\"")));
        } else {
            EXPECT_EQ(refused, QStringLiteral("No se ha especificado la descripción de la Atención realizada"));
            EXPECT_EQ(int(calls("THospital.guardarNovedadItemProc").size()), saves);
        }
    }
    EXPECT_EQ(lastParams("THospital.getParamsProcItemNovedad"), (QStringList{"IngresoId=1520", "NovedadId=300"}));
    closeForm(aden);

    // A saved session reloads its annotation (dashes and all) and its shift.
    aden = openModify("TfrmSpecialtyRecordFormsADen", {sesion(4, "Cambio de apósito - zona sacra-T", 15,
                                                              dateTime(2024, 3, 1, 8, 40))});
    onModal(QStringLiteral("TfrmPatientAdmissionEvof"), [&](TfrmBase& dlg) {
        EXPECT_EQ(at<Memo>(&dlg, "anotacion")->Text(), QStringLiteral("Cambio de apósito - zona sacra"));
        EXPECT_EQ(at<TCheckGroup>(&dlg, "Jornada")->Value(), QStringLiteral("T"));
        dlg.Close(mrCancel);
    });
    focusCell(at<GridView>(aden, "tvDatos"), 0);
    ASSERT_TRUE(fd::trigger(aden, QStringLiteral("acEditarEvl")));
    fd::processEvents();
    closeForm(aden);
}

TEST_F(Procedimiento, ASessionTheServerRefusesKeepsItsDialogOpenWithWhatWasTyped)
{
    TfrmBase* aden = openModify("TfrmSpecialtyRecordFormsADen", {});
    server.on(QStringLiteral("THospital.guardarNovedadItemProc"), StandInReply::exception(QStringLiteral("Sin conexión")));
    bool retried = false;
    onModal(QStringLiteral("TfrmPatientAdmissionEvof"), [&](TfrmBase& dlg) {
        EXPECT_EQ(typeInto(&dlg, "anotacion", QStringLiteral("Curación")), QString());
        QPointer<TfrmBase> alive(&dlg);
        EXPECT_EQ(accept(&dlg), QStringLiteral("Server Error: Sin conexión"));
        fd::processEvents();
        ASSERT_FALSE(alive.isNull());
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(at<Memo>(&dlg, "anotacion")->Text(), QStringLiteral("Curación"));
        EXPECT_EQ(detalle(aden)->RecordCount(), 0);
        replySesion(9, QStringLiteral("Curación-"));
        EXPECT_EQ(accept(&dlg), QString());
        retried = true;
    });
    ASSERT_TRUE(fd::trigger(aden, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    EXPECT_TRUE(retried);
    EXPECT_EQ(calls("THospital.guardarNovedadItemProc").size(), 2);
    EXPECT_EQ(column(detalle(aden), "Resultado"), QStringList{"Curación-"});
    closeForm(aden);
}

TEST_F(Procedimiento, CaregiverSessionsAreJsonAndShowTheirLines)
{
    const QString json = QStringLiteral(R"({"recibido":"Despierto","hbucal":"Si","aoral":"Desayuno","meoral":"","bpaciente":"",)"
                                        R"("tcama":"","agenital":"","cposicion":"","aapoyo":"","aentreten":"","oactividad":"",)"
                                        R"("njornada":"M","entregado":"A la hija"})");
    TfrmBase* cdom = openModify("TfrmSpecialtyRecordFormsCDom", {sesion(1, json, 15, dateTime(2024, 2, 26, 8, 0)),
                                                                 sesion(2, QStringLiteral("x-y-z"), 15, dateTime(2024, 2, 27, 8, 0))});
    TClientDataSet* rows = detalle(cdom);
    rows->First();
    QStringList lines = rows->FieldByName(QStringLiteral("ResultadoCalc"))->AsString().split(QChar(13));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.first(), QStringLiteral("Recibido: Despierto"));
    EXPECT_EQ(lines.last(), QStringLiteral("Entregado: A la hija"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("njornada"))->AsString(), QStringLiteral("M"));
    rows->Next();
    lines = rows->FieldByName(QStringLiteral("ResultadoCalc"))->AsString().split(QChar(13));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), QStringLiteral("Higiene Bucal: x"));
    EXPECT_EQ(at<GridView>(cdom, "tvDatos")->columnByName(QStringLiteral("colResultado"))->FieldName(),
              QStringLiteral("ResultadoCalc"));

    // The dialog writes its thirteen members in order, the shift's code among them.
    onModal(QStringLiteral("TfrmSpecialtyRecordFormsEvom"), [&](TfrmBase& dlg) {
        EXPECT_EQ(dlg.Caption(), QStringLiteral("Atención "));
        EXPECT_EQ(typeInto(&dlg, "recibido", QStringLiteral("Dormido")), QString());
        at<TCheckGroup>(&dlg, "njornada")->setValue(QStringLiteral("N"));
        EXPECT_EQ(accept(&dlg), QString());
    });
    replySesion(3, json);
    ASSERT_TRUE(fd::trigger(cdom, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadItemProc").size(), 1);
    const QString sent = calls("THospital.guardarNovedadItemProc").last().param("Detalle");
    EXPECT_TRUE(sent.contains(QStringLiteral(R"({\"recibido\":\"Dormido\",\"hbucal\":\"\",)"))) << s(sent);
    EXPECT_TRUE(sent.contains(QStringLiteral(R"(\"njornada\":\"N\",\"entregado\":\"\"})"))) << s(sent);
    rows->Last();
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("ResultadoCalc"))->AsString().startsWith(QStringLiteral("Recibido: ")));

    // Modifying reads the activities from the session row.
    focusCell(at<GridView>(cdom, "tvDatos"), 0);
    onModal(QStringLiteral("TfrmSpecialtyRecordFormsEvom"), [&](TfrmBase& dlg) {
        EXPECT_EQ(at<Memo>(&dlg, "recibido")->Text(), QStringLiteral("Despierto"));
        EXPECT_EQ(at<Memo>(&dlg, "aoral")->Text(), QStringLiteral("Desayuno"));
        EXPECT_EQ(at<TCheckGroup>(&dlg, "njornada")->Value(), QStringLiteral("M"));
        dlg.Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(cdom, QStringLiteral("acEditarEvl")));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.guardarNovedadItemProc").size(), 1);
    closeForm(cdom);
}

TEST_F(Procedimiento, EachMemberPrintsTheAttentionWithItsSessions)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadConsultaImpr",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"valoracion", "ESTABLE"}}));
    replyParams(ingreso(), {registro(300, 15, dateTime(2024, 3, 1, 8, 0))},
                {sesion(1, "Primera sesión", 15, dateTime(2024, 2, 26, 8, 0))});
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.cls);
        TfrmBase* form = open(QString::fromLatin1(m.cls), {"IngresoId=1520", "NovedadId=300", "Operacion=6"});
        ASSERT_TRUE(fd::trigger(form, QStringLiteral("acPreliminar")));
        EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=300"}));
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(m.report));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Detalle", "Empresa", "Novedad", "Atencion"}));
        closeForm(form);
    }
    // Without "PRN" there is no print.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* form = open(QStringLiteral("TfrmSpecialtyRecordFormsFite"), {"IngresoId=1520", "NovedadId=300", "Operacion=6"});
    EXPECT_FALSE(enabled(form, "acImprimir"));
    EXPECT_FALSE(enabled(form, "acPreliminar"));
    closeForm(form);
    report::ReportUi::setInstance(nullptr);
}

TEST_F(Procedimiento, TheSpeechTherapyDiagnosisIsChecked)
{
    TfrmBase* fono = open(QStringLiteral("TfrmSpecialtyRecordFormsFono"), {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    reply("THospital.getDiagnostico",
          Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"H905", "HIPOACUSIA NEUROSENSORIAL", 1}}));
    EXPECT_EQ(typeInto(fono, "DiagnosticoPpal", QStringLiteral("H905")), QString());
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=H905"});
    EXPECT_EQ(at<Label>(fono, "NomDiagnosticoPpal")->text(), QStringLiteral("HIPOACUSIA NEUROSENSORIAL"));
    EXPECT_TRUE(messages.texts().isEmpty());   // no public-health notice here
    reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(fono, "DiagnosticoPpal", QStringLiteral("X999")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    // An empty code is accepted and leaves the name as it was.
    const int asked = int(calls("THospital.getDiagnostico").size());
    EXPECT_EQ(typeInto(fono, "DiagnosticoPpal", QString()), QString());
    EXPECT_EQ(int(calls("THospital.getDiagnostico").size()), asked);
    EXPECT_EQ(at<Label>(fono, "NomDiagnosticoPpal")->text(), QStringLiteral("HIPOACUSIA NEUROSENSORIAL"));
    closeForm(fono);
}

TEST_F(Procedimiento, TheEditRulesOfTheMembers)
{
    struct Case {
        const char* cls;
        const char* rights;
        int responsable;
        double tiempoEvl;
        const char* tipoSerOt;
        const char* refused;   // "" = opens
    } cases[] = {
        {"TfrmSpecialtyRecordFormsFite", "RUN=S", 40, 0, "H", "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"TfrmSpecialtyRecordFormsFite", "RUN=S,ACT=S", 40, 0, "H", ""},
        {"TfrmSpecialtyRecordFormsFite", "RUN=S,ACT=S", 40, 30, "E",
         "No se permite modificar Fisioterapía después de 30 min(s) de registrada"},
        {"TfrmSpecialtyRecordFormsADen", "RUN=S", 15, 30, "H",
         "No se permite modificar Atención Domiciliaria Enfermería después de 30 min(s) de registrada"},
        {"TfrmSpecialtyRecordFormsSico", "RUN=S", 15, 30, "H",
         "No se permite modificar la Consulta después de 30 min(s) de registrada"},
        {"TfrmSpecialtyRecordFormsSico", "RUN=S", 15, 30, "E", ""},
        {"TfrmSpecialtyRecordFormsSico", "RUN=S,ACT=S", 40, 30, "H", ""},
        {"TfrmSpecialtyRecordFormsSico", "RUN=S", 40, 0, "H", "No se puede Modificar Consultas Registrada por otro Profesional"},
    };
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"valoracion", "ESTABLE"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.rights + " " + c.tipoSerOt);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyEmpresa(c.tiempoEvl);
        // Recorded at 8:00, opened at 9:00.
        replyParams(ingreso({{"TipoSerOt", c.tipoSerOt}}), {registro(300, c.responsable, dateTime(2024, 3, 1, 8, 0))}, {});
        const int before = int(shell->requests().size());
        try {
            TfrmBase* form = open(QString::fromLatin1(c.cls), {"IngresoId=1520", "NovedadId=300", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QWidget>(form, "pnAceptar")->isVisibleTo(form));
            closeForm(form);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
            EXPECT_TRUE(shell->requests().value(before).form.isNull());
        }
        fd::processEvents();
    }
}

} // namespace
} // namespace srf
