// The record lists: their load with the filter row, the editor of their resolution opened
// with the focused row's key (a new record too) and its row put back, the search dialog
// and its patient check, the rights of "Nuevo" and "Eliminar", and the 202 list's column.
#include "health/preventionactivityfiles/tests/EditorFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

namespace {

using pafixture::Reply;
namespace av = ActivityVariables;
namespace fd = formdriver;

const QString kView = QStringLiteral("TfrmPreventionActivityFilesView");
const QString kV202 = QStringLiteral("TfrmPreventionActivityFilesV202");
const QString kFind = QStringLiteral("TfrmPreventionActivityFilesFind");

class ListTest : public pafixture::EditorFixture {
protected:
    TfrmBase* openList(const QString& AClass, av::Resolution ARes, const QList<QVariantMap>& ARows)
    {
        reply(ARes == av::Resolution::R202 ? QStringLiteral("THospital.getActividades4505r")
                                           : QStringLiteral("THospital.getActividades4505"),
              pafixture::records(ARes, ARows));
        TfrmBase* f = open(AClass);
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    static TClientDataSet* rows(TfrmBase* AList) { return fd::find<TClientDataSet>(AList, QStringLiteral("tbActividad")); }
};

TEST_F(ListTest, TheEditorOpensWithTheRowsKeyAndItsRowComesBack)
{
    TfrmBase* list = openList(kView, av::Resolution::R4505, {});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Actividades Detección Temprana"));
    EXPECT_EQ(fd::find<QWidget>(list, "tbMenu")->windowTitle(), QStringLiteral("Menú Principal"));
    EXPECT_TRUE(calls(QStringLiteral("THospital.getActividades4505")).constLast().param(QStringLiteral("Params")).contains("\"data\":[]"));
    EXPECT_FALSE(action(list, QStringLiteral("acEditar"))->isEnabled());
    EXPECT_FALSE(action(list, QStringLiteral("acEliminar"))->isEnabled());

    // An empty list: a new record of period 0 and history 0.
    onModal(QStringLiteral("TfrmPreventionActivityFilesEdit"), [&](TfrmBase& e) {
        ASSERT_EQ(typeAndLeave(&e, "edCampo4", "1098"), QString());
        ASSERT_EQ(typeAndLeave(&e, "edPeriodoId", "202402"), QString());
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionActivityFilesEdit")), (QStringList{"Operacion=0", "PeriodoId=0", "HistoriaId=0"}));
    ASSERT_EQ(rows(list)->RecordCount(), 1);
    EXPECT_EQ(rows(list)->FieldByName(QStringLiteral("Campo5"))->AsString(), QStringLiteral("PEREZ"));

    recordOf(av::Resolution::R4505, 202402, 55, {stored(202402, 55)});
    onModal(QStringLiteral("TfrmPreventionActivityFilesEdit"), [&](TfrmBase& e) { fd::clickButton(&e, "btAceptar"); });
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionActivityFilesEdit")),
              (QStringList{"Operacion=1", "PeriodoId=202402", "HistoriaId=55"}));

    onModal(QStringLiteral("TfrmPreventionActivityFilesEdit"), [&](TfrmBase& e) { fd::clickButton(&e, "btAceptar"); });
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPreventionActivityFilesEdit")).value(0), QStringLiteral("Operacion=2"));
    EXPECT_EQ(rows(list)->RecordCount(), 0);
}

// A save whose reply leaves out the row adds none to the list: the previous month's
// record the editor copied from is not taken for the saved one.
TEST_F(ListTest, ASaveWhoseReplyLeavesOutTheRowAddsNoneToTheList)
{
    TfrmBase* list = openList(kView, av::Resolution::R4505, {stored(202401, 55)});
    ASSERT_TRUE(list);
    recordOf(av::Resolution::R4505, 202401, 55, {stored(202401, 55)});
    reply("THospital.ActualizarActividad4505", Reply().value("Total", 1).json());
    onModal(QStringLiteral("TfrmPreventionActivityFilesEdit"), [&](TfrmBase& e) {
        ASSERT_EQ(typeAndLeave(&e, "edCampo4", "1098"), QString());
        ASSERT_EQ(typeAndLeave(&e, "edPeriodoId", "202402"), QString());
        fd::clickButton(&e, "btAceptar");
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    ASSERT_EQ(calls(QStringLiteral("THospital.ActualizarActividad4505")).size(), 1)
        << messages.texts().join('\n').toStdString();
    EXPECT_EQ(rows(list)->RecordCount(), 1);
}

// A record the server has stored closes its editor even when the opener fails to take the
// row back: left open, a second "Aceptar" would store it again.
TEST_F(ListTest, ASavedRecordClosesItsEditorWhenTheOpenerFailsToTakeIt)
{
    for (av::Resolution res : {av::Resolution::R4505, av::Resolution::R202}) {
        const bool r202 = res == av::Resolution::R202;
        const QString editor = r202 ? QStringLiteral("TfrmPreventionActivityFilesRias")
                                    : QStringLiteral("TfrmPreventionActivityFilesEdit");
        const QString save = r202 ? QStringLiteral("THospital.ActualizarActividad4505r")
                                  : QStringLiteral("THospital.ActualizarActividad4505");
        TfrmBase* list = openList(r202 ? kV202 : kView, res, {stored(202401, 55)});
        ASSERT_TRUE(list);
        recordOf(res, 202401, 55, {stored(202401, 55)});
        const int before = int(calls(save).size());
        bool shown = false;
        onModal(editor, [&](TfrmBase& e) {
            shown = true;
            fd::clickButton(&e, "btAceptar");
        });
        messages.clear();
        StringList lines{QStringLiteral("Operacion=1"), QStringLiteral("PeriodoId=202401"), QStringLiteral("HistoriaId=55")};
        const int result = FormHelpers::showModalForm(*list, QStringLiteral("PREVENTIONACTIVITYFILES.BPL"), editor, lines,
                                                      [](StringList&) { throw AppError(QStringLiteral("La lista no tomó el registro")); });
        ASSERT_TRUE(shown) << editor.toStdString();
        EXPECT_EQ(result, mrOk) << editor.toStdString();
        EXPECT_EQ(int(calls(save).size()), before + 1) << editor.toStdString();
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("La lista no tomó el registro")))
            << messages.texts().join('\n').toStdString();
        list->Close();
    }
}

TEST_F(ListTest, TheSearchFiltersByPatientAndPeriod)
{
    // Cancelled: the filter and the list stay.
    TfrmBase* first = openList(kView, av::Resolution::R4505, {stored(202401, 55)});
    ASSERT_TRUE(first);
    onModal(kFind, [&](TfrmBase& d) { d.Close(mrCancel); });
    run(first, QStringLiteral("acBuscar"));
    EXPECT_EQ(calls(QStringLiteral("THospital.getActividades4505")).size(), 1);

    TfrmBase* list = openList(kV202, av::Resolution::R202, {stored(202401, 55)});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Actividades Res. 202 RIAS"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    EXPECT_NE(grid->columnByField(QStringLiteral("FechaMod")), nullptr);

    onModal(kFind, [&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Buscar Actividades"));
        EXPECT_EQ(typeAndLeave(&d, "edHistoriaId", "9999"), QStringLiteral("El Número de Identificación especificado no es válido"));
        ASSERT_EQ(typeAndLeave(&d, "edHistoriaId", "1098"), QString());
        EXPECT_EQ(fd::find<QLabel>(&d, "lbNombreBen")->text(), QStringLiteral("PEREZ GOMEZ ANA MARIA"));
        // A number the reply finds nothing for is refused, even when the table is left out.
        EXPECT_EQ(typeAndLeave(&d, "edHistoriaId", "7777"),
            QStringLiteral("El Número de Identificación especificado no es válido"));
        ASSERT_EQ(typeAndLeave(&d, "edHistoriaId", "1098"), QString());
        fd::find<CalcEdit>(&d, "edPeriodoId")->setValue(202401);
        fd::clickButton(&d, "btAceptar");
    });
    server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("7777")}},
        Reply().value("Total", 0).json());
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QVariantMap filtro = fd::tableRows(calls(QStringLiteral("THospital.getActividades4505r")).constLast().param(QStringLiteral("Params"))).value(0);
    EXPECT_EQ(filtro.value("HistoriaId").toInt(), 55);
    EXPECT_EQ(filtro.value("PeriodoId").toInt(), 202401);
}

// A patient number the search refused and the user left as it is is refused again on
// Aceptar: no search of every patient's records under the number typed.
TEST_F(ListTest, ASearchWithARefusedPatientNumberSearchesNothing)
{
    TfrmBase* list = openList(kView, av::Resolution::R4505, {stored(202401, 55)});
    ASSERT_TRUE(list);
    const int searches = int(calls(QStringLiteral("THospital.getActividades4505")).size());
    QStringList shown;
    onModal(kFind, [&](TfrmBase& d) {
        ASSERT_EQ(typeAndLeave(&d, "edHistoriaId", "9999"), QStringLiteral("El Número de Identificación especificado no es válido"));
        messages.clear();
        fd::clickButton(&d, "btAceptar");
        shown = messages.texts();
        d.Close(mrCancel);
    });
    run(list, QStringLiteral("acBuscar"));
    EXPECT_TRUE(shown.contains(QStringLiteral("El Número de Identificación especificado no es válido"))) << shown.join('\n').toStdString();
    EXPECT_EQ(int(calls(QStringLiteral("THospital.getActividades4505")).size()), searches);
}

// "Nuevo" follows "MOD" and "Eliminar" follows "DEL" on the module's program, each on its
// own, in both lists; a refused one stays enabled and opens no editor.
TEST_F(ListTest, NewFollowsItsModifyRightAndDeleteItsDeleteRight)
{
    struct Case {
        const char* list;
        const char* editor;
        const char* rights;
        bool creates;
        bool deletes;
    };
    const Case cases[] = {
        {"TfrmPreventionActivityFilesView", "TfrmPreventionActivityFilesEdit", "RUN=S,MOD=N,DEL=N", false, false},
        {"TfrmPreventionActivityFilesView", "TfrmPreventionActivityFilesEdit", "RUN=S,MOD=S,DEL=N", true, false},
        {"TfrmPreventionActivityFilesView", "TfrmPreventionActivityFilesEdit", "RUN=S,MOD=N,DEL=S", false, true},
        {"TfrmPreventionActivityFilesV202", "TfrmPreventionActivityFilesRias", "RUN=S,MOD=N,DEL=N", false, false},
        {"TfrmPreventionActivityFilesV202", "TfrmPreventionActivityFilesRias", "RUN=S,MOD=S,DEL=N", true, false},
        {"TfrmPreventionActivityFilesV202", "TfrmPreventionActivityFilesRias", "RUN=S,MOD=N,DEL=S", false, true},
    };
    ManualClock clock(naive::dateTime(2024, 3, 15, 10, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        // The options of a program are kept a minute: each case asks them afresh.
        clock.advanceSecs(180);
        permisos(QLatin1String(c.rights));
        const QString list = QLatin1String(c.list);
        const av::Resolution res = list == kV202 ? av::Resolution::R202 : av::Resolution::R4505;
        TfrmBase* form = openList(list, res, {stored(202401, 55)});
        ASSERT_TRUE(form) << c.rights;
        recordOf(res, 202401, 55, {stored(202401, 55)});
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PREVENTIONACTIVITYFILES.BPL")));
        EXPECT_TRUE(action(form, QStringLiteral("acNuevo"))->isEnabled()) << c.list << ' ' << c.rights;
        EXPECT_TRUE(action(form, QStringLiteral("acEliminar"))->isEnabled()) << c.list << ' ' << c.rights;
        QStringList opened;
        onModal(QLatin1String(c.editor), [&](TfrmBase& e) {
            opened << params(QLatin1String(c.editor)).value(0);
            e.Close(mrCancel);
        });
        run(form, QStringLiteral("acNuevo"));
        onModal(QLatin1String(c.editor), [&](TfrmBase& e) {
            opened << params(QLatin1String(c.editor)).value(0);
            e.Close(mrCancel);
        });
        run(form, QStringLiteral("acEliminar"));
        QStringList expected;
        if (c.creates)
            expected << QStringLiteral("Operacion=0");
        if (c.deletes)
            expected << QStringLiteral("Operacion=2");
        EXPECT_EQ(opened, expected) << c.list << ' ' << c.rights;
        EXPECT_EQ(rows(form)->RecordCount(), 1) << c.list << ' ' << c.rights;
        form->Close();
    }
}

} // namespace
