// The imaging studies: the list with its filter, the actions each study allows, the
// search dialog's criteria and the association of a study in error with an admission.
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>

namespace diagnostic {
namespace {

const QStringList kEstudioCols{"InternalId:I", "FechaIng:D", "DicomMod:S10", "NombrePac", "IngresoId:I", "NombreBen",
                               "CodigoProd:S20", "NombreProd", "Estado:S2", "MsgError", "NovedadDet:I"};

QVariantList estudio(int id, const char* estado, int ingreso = 0)
{
    return {id, naive::dateTime(2024, 5, 10, 7, id), "CT", "ANA ROJAS", ingreso, ingreso ? "ANA MARIA ROJAS" : "",
            ingreso ? "879111" : "", ingreso ? "TAC DE CRANEO" : "", estado,
            QString::fromLatin1(estado) == "AN" ? "Documento no coincide" : "", ingreso ? 9001 : 0};
}

QByteArray estudios()
{
    return Reply().table("result", kEstudioCols,
                         {estudio(1, "AC"), estudio(2, "CE", 55), estudio(3, "AN", 55), estudio(4, "AN")});
}

QByteArray lineas(const QList<QVariantList>& rows)
{
    return Reply().table("result", {"ItemId:I", "NombreProd"}, rows);
}

class ImagingTest : public DiagnosticFixture {
protected:
    // The admission typed over what the box showed, and left.
    static QString ingreso(TfrmBase& dialog, const char* text)
    {
        fd::find<LargeIntSpinEdit>(&dialog, "edIngresoId")->clear();
        return typeAndLeave(&dialog, "edIngresoId", QString::fromLatin1(text));
    }
    ManualClock clock{naive::dateTime(2024, 5, 10, 9, 0)};
    ScopedClock scoped{clock};

    TfrmBase* openStudies()
    {
        reply("THospital.getInterfaceDicom", estudios());
        return open(QStringLiteral("TfrmDiagnosticResultsVImg"));
    }
};

TEST_F(ImagingTest, TheListOpensWithAnEmptyFilterAndAllowsAssociatingOnlyOneStudyInError)
{
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Interface DICOM"));
    ASSERT_EQ(calls("THospital.getInterfaceDicom").size(), 1);
    // At first the filter has no row: whatever the server returns for none.
    EXPECT_TRUE(fd::tableRows(calls("THospital.getInterfaceDicom").first().param("Params")).isEmpty());
    EXPECT_EQ(datos(list)->RecordCount(), 4);
    EXPECT_EQ(grid(list)->footerText(grid(list)->columnByName("tvDatosNombreProd")), QStringLiteral("4 Solicitud(es)"));
    struct Case {
        QList<int> rows;
        bool asociar;
        bool imprimir;
    };
    const Case cases[] = {{{0}, false, true}, {{1}, false, true}, {{2}, true, true}, {{3}, true, true},
                          {{2, 3}, false, false}};
    for (const Case& c : cases) {
        select(list, c.rows);
        EXPECT_EQ(action(list, "acEditar")->isEnabled(), c.asociar) << c.rows.last();
        EXPECT_EQ(action(list, "acImprimir")->isEnabled(), c.imprimir) << c.rows.last();
    }
}

TEST_F(ImagingTest, WithoutTheRightToModifyNoStudyIsAssociated)
{
    permisos(QStringLiteral("RUN=S,MUE=S"));
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    select(list, {2});
    EXPECT_FALSE(action(list, "acEditar")->isEnabled());
    EXPECT_TRUE(action(list, "acImprimir")->isEnabled());
}

TEST_F(ImagingTest, TheSearchSendsOnlyTheCriteriaThatFilter)
{
    struct Case {
        int estado;
        qint64 registros;
        QStringList expected;   // after the two dates
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {"ESTADO=AC"}},
        {3, 25, {"ESTADO=AN", "REGISTROS=25"}},
        {0, 10, {"REGISTROS=10"}},
    };
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    bool first = true;
    for (const Case& c : cases) {
        QStringList sent;
        const auto fill = [&](TfrmBase& dialog) {
            if (first) {
                // The defaults, set once: yesterday to today, every study.
                EXPECT_EQ(fd::find<DateEdit>(&dialog, "edFechaIni")->Date().date(), QDate(2024, 5, 9));
                EXPECT_EQ(fd::find<DateEdit>(&dialog, "edFechaFin")->Date().date(), QDate(2024, 5, 10));
                EXPECT_EQ(fd::find<ImageComboBox>(&dialog, "cbEstado")->currentText(),
                          QStringLiteral("Todas las Imagenes Recibidas"));
            }
            fd::find<ImageComboBox>(&dialog, "cbEstado")->setItemIndex(c.estado);
            fd::find<LargeIntSpinEdit>(&dialog, "edRegistros")->setValue(c.registros);
            fd::clickButton(&dialog, "btAceptar");
            sent = dialog.Results().toStringList();
        };
        // Made at the first search, then kept and shown again.
        if (first)
            onModal(QStringLiteral("TfrmDiagnosticResultsFImg"), fill);
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                auto* f = modal->findChild<TfrmBase*>();
                ASSERT_TRUE(f);
                fill(*f);
            });
        const int antes = calls("THospital.getInterfaceDicom").size();
        ASSERT_TRUE(run(list, "acBuscar"));
        first = false;
        QStringList expected{"FECHAINI=09/05/2024", "FECHAFIN=10/05/2024"};
        expected << c.expected;
        EXPECT_EQ(sent, expected);
        ASSERT_EQ(calls("THospital.getInterfaceDicom").size(), antes + 1);
        const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getInterfaceDicom").last().param("Params"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().value("Estado").toString(), c.expected.value(0).startsWith("ESTADO=")
                                                               ? c.expected.first().mid(7)
                                                               : QString());
        EXPECT_EQ(rows.first().value("Registros").toLongLong(), c.registros);
    }
}

TEST_F(ImagingTest, ASearchWhoseReplyHasNoStudiesListsNoneInsteadOfTheStudiesOfTheSearchBefore)
{
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    ASSERT_GT(datos(list)->RecordCount(), 0);
    reply("THospital.getInterfaceDicom", Reply().json());
    onModal(
        QStringLiteral("TfrmDiagnosticResultsFImg"), [](TfrmBase& dialog) { fd::clickButton(&dialog, "btAceptar"); });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(calls("THospital.getInterfaceDicom").size(), 2);
    EXPECT_TRUE(!datos(list)->Active() || datos(list)->IsEmpty());
}

TEST_F(ImagingTest, AStudyInErrorIsTiedToAnAdmissionsProcedureAndOnlyItsRowChanges)
{
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    select(list, {2});
    server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "55"}},
              StandInReply::object(lineas({{1, "TAC DE CRANEO"}, {2, "RX DE TORAX"}})));
    server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "56"}}, StandInReply::object(lineas({{7, "ECOGRAFIA"}})));
    server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "57"}}, StandInReply::object(lineas({})));
    reply("THospital.ActualizarInterfaceDicom",
          Reply().table("result", kEstudioCols, {{3, naive::dateTime(2024, 5, 10, 7, 3), "CT", "ANA ROJAS", 56,
                                                   "ANA MARIA ROJAS", "879222", "ECOGRAFIA", "CE", "", 9100}}));
    onModal(QStringLiteral("TfrmDiagnosticResultsEImg"), [this](TfrmBase& dialog) {
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Asociar Atención"));
        EXPECT_EQ(lastParams("THospital.getNovedadDetalleProc"), (QStringList{"IngresoId=55", "NovedadId=1"}));
        auto* procedimiento = fd::find<ImageComboBox>(&dialog, "cbProcedimiento");
        EXPECT_EQ(procedimiento->count(), 2);
        // Another admission brings its own lines; one without lines leaves nothing to choose.
        EXPECT_EQ(ingreso(dialog, "57"), QString());
        EXPECT_EQ(procedimiento->count(), 0);
        fd::click(fd::find<QPushButton>(&dialog, "btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el procedimiento al cual se asocia el Estudio"));
        EXPECT_EQ(ingreso(dialog, "0"), QString());
        fd::click(fd::find<QPushButton>(&dialog, "btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Ingreso al cual asociar el estudio"));
        // Lines the server failed to give are asked for again when the same number is typed again.
        server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "56"}},
                  StandInReply::exception(QStringLiteral("Servidor ocupado")));
        EXPECT_NE(ingreso(dialog, "56"), QString());
        EXPECT_EQ(procedimiento->count(), 0);
        server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "56"}}, StandInReply::object(lineas({{7, "ECOGRAFIA"}})));
        EXPECT_EQ(ingreso(dialog, "56"), QString());
        EXPECT_EQ(lastParams("THospital.getNovedadDetalleProc"), (QStringList{"IngresoId=56", "NovedadId=1"}));
        ASSERT_EQ(procedimiento->count(), 1);
        procedimiento->setItemIndex(0);
        EXPECT_TRUE(calls("THospital.ActualizarInterfaceDicom").isEmpty());
        fd::click(fd::find<QPushButton>(&dialog, "btAceptar"));
    });
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_EQ(lastParams("THospital.ActualizarInterfaceDicom"),
              (QStringList{"InternalId=3", "IngresoId=56", "NovedadId=1", "ItemId=7"}))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(calls("THospital.getInterfaceDicom").size(), 1);
    TClientDataSet* rows = datos(list);
    ASSERT_TRUE(rows->Locate(QStringLiteral("InternalId"), 3));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IngresoId"))->AsInteger(), 56);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreProd"))->AsString(), QStringLiteral("ECOGRAFIA"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("InternalId"), 4));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AN"));
    EXPECT_EQ(rows->RecordCount(), 4);
}

TEST_F(ImagingTest, ARefusedAssociationLeavesTheDialogOpenAndTheRowAsItWas)
{
    TfrmBase* list = openStudies();
    ASSERT_TRUE(list);
    select(list, {3});
    reply("THospital.getNovedadDetalleProc", lineas({{1, "TAC DE CRANEO"}}));
    server.on("THospital.ActualizarInterfaceDicom", StandInReply::exception("El estudio ya fue identificado"));
    bool open = false;
    onModal(QStringLiteral("TfrmDiagnosticResultsEImg"), [&](TfrmBase& dialog) {
        EXPECT_EQ(ingreso(dialog, "55"), QString());
        fd::find<ImageComboBox>(&dialog, "cbProcedimiento")->setItemIndex(0);
        fd::click(fd::find<QPushButton>(&dialog, "btAceptar"));
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: El estudio ya fue identificado"));
        open = dialog.isVisible();
        // Another admission whose reply has no lines offers none, not the lines of the one before.
        server.on("THospital.getNovedadDetalleProc", {{"IngresoId", "58"}}, StandInReply::object(Reply().json()));
        EXPECT_EQ(ingreso(dialog, "58"), QString());
        EXPECT_EQ(fd::find<ImageComboBox>(&dialog, "cbProcedimiento")->count(), 0);
    });
    ASSERT_TRUE(run(list, "acEditar"));
    EXPECT_TRUE(open);
    ASSERT_TRUE(datos(list)->Locate(QStringLiteral("InternalId"), 4));
    EXPECT_EQ(datos(list)->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AN"));
}

// A study associated closes its dialog even when the list fails to take the row back: left
// open, a second "Aceptar" would associate it again.
TEST_F(ImagingTest, AnAssociatedStudyClosesItsDialogEvenWhenTheListFailsToTakeIt)
{
    reply("THospital.getNovedadDetalleProc", lineas({{1, "TAC DE CRANEO"}}));
    reply("THospital.ActualizarInterfaceDicom",
        Reply().table("result", kEstudioCols,
            {{3, naive::dateTime(2024, 5, 10, 7, 3), "CT", "ANA ROJAS", 55, "ANA MARIA ROJAS", "879222",
                "TAC DE CRANEO", "CE", "", 9100}}));
    const bool open = leftOpenWhenTheOpenerFails(
        QStringLiteral("TfrmDiagnosticResultsEImg"), {"InternalId=3", "IngresoId=55"}, [](TfrmBase& f) {
            fd::find<ImageComboBox>(&f, "cbProcedimiento")->setItemIndex(0);
            fd::click(fd::find<QPushButton>(&f, "btAceptar"));
        });
    EXPECT_FALSE(open) << "the dialog of a study the server associated stayed open";
    EXPECT_EQ(calls("THospital.ActualizarInterfaceDicom").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << messages.texts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace diagnostic
