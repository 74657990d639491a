// The filings register: the answer deadline, the editor's new, void and view modes, the
// insurer's filing number checked, the closing in one or two steps, the filter and what
// it sends, and the actions that follow the focused filing's state.
#include "health/objectionfilings/tests/FilingsFixture.h"

#include "health/objectionfilings/FilingDeadline.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace filings {
namespace {

TEST(FilingDeadline, WorkingDaysFromTheDayAfterTheFiling)
{
    const struct {
        QDate filed;
        const char* tipo;
        QDate deadline;
    } cases[] = {
        {QDate(2024, 3, 1), "N", QDate(2024, 3, 22)},    // a Friday: three weeks later
        {QDate(2024, 3, 1), "R", QDate(2024, 3, 15)},    // two weeks later
        {QDate(2024, 3, 2), "R", QDate(2024, 3, 15)},    // a Saturday: ten days from the Monday
        {QDate(2024, 3, 3), "N", QDate(2024, 3, 22)},    // a Sunday
        {QDate(2024, 3, 4), "R", QDate(2024, 3, 18)},    // a Monday: the day itself never counts
        {QDate(2024, 12, 27), "N", QDate(2025, 1, 17)},  // across the year
        {QDate(2024, 2, 26), "R", QDate(2024, 3, 11)},   // across a leap day
    };
    for (const auto& c : cases)
        EXPECT_EQ(workingDaysDeadline(c.filed, filingAnswerDays(QString::fromLatin1(c.tipo))), c.deadline)
            << c.filed.toString(Qt::ISODate).toStdString() << " " << c.tipo;
    EXPECT_EQ(workingDaysDeadline(QDate(2024, 3, 1), 0), QDate(2024, 3, 1));
    EXPECT_FALSE(workingDaysDeadline(QDate(), 10).isValid());
}

class EditorTest : public FilingsFixture {
protected:
    TfrmBase* editor(int operacion, const QString& estado = QStringLiteral("AC"))
    {
        reply("THospital.getRadicadoGlosa",
              Reply()
                  .table("result", kRegistroCols, operacion == 0 ? QList<QVariantList>{} : QList<QVariantList>{registro(7, estado)})
                  .table("FechaSys", {"FechaSys:D"}, {{naive::dateTime(2024, 3, 2, 10, 30)}}));
        return open(QStringLiteral("TfrmObjectionFilingsEdit"),
                    {QStringLiteral("Operacion=%1").arg(operacion), QStringLiteral("RadicaId=%1").arg(operacion == 0 ? 0 : 7)});
    }
};

TEST_F(EditorTest, ANewFilingIsDatedOnTheServersDayAndSavedWithItsDeadline)
{
    TfrmBase* form = editor(0);
    ASSERT_TRUE(form);
    EXPECT_EQ(lastParams("THospital.getRadicadoGlosa"), QStringList{"RadicaId=0"});
    EXPECT_TRUE(fd::find<QWidget>(form, "dbCausaAnul")->isHidden());
    escribir(form, "dbRadicado", QStringLiteral("C-2024-55"));
    reply("THospital.getEntidadXCodigo",
          Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{3, "SALUD TOTAL EPS", "IN"}}));
    // An inactive insurer is accepted here.
    EXPECT_EQ(typeAndLeave(form, "dbCodigoFdo", "EPS001"), QString());
    box(form, "dbCodigoFdo")->postEditValue();
    reply("THospital.getVerificaRadicado", Reply().table("result", {"RadicaId:I"}, {}));
    EXPECT_EQ(typeAndLeave(form, "dbRadicaEnt", "E-100"), QString());
    box(form, "dbRadicaEnt")->postEditValue();
    EXPECT_EQ(lastParams("THospital.getVerificaRadicado"), (QStringList{"EntidadId=3", "RadicaEnt=E-100"}));

    // Filed on Saturday 2 March (the server's day): ratified objections by the 15th, new
    // ones by the 22nd.
    int saved = 0;
    for (const auto& c : {std::pair{"R", naive::dateTime(2024, 3, 15)}, std::pair{"N", naive::dateTime(2024, 3, 22)}}) {
        escribir(form, "dbTipoGlosa", QString::fromLatin1(c.first));
        reply("THospital.ActualizarRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(31, "AC")}));
        aceptar(form);
        ASSERT_EQ(calls("THospital.ActualizarRadicadoGlosa").size(), ++saved) << messages.texts().join('\n').toStdString();
        const QVariantMap sent = savedRecord("THospital.ActualizarRadicadoGlosa");
        EXPECT_EQ(sent.value("FechaRad").toLongLong(), naive::dateTime(2024, 3, 2).toSecsSinceEpoch()) << c.first;
        EXPECT_EQ(sent.value("FechaEnt").toLongLong(), naive::dateTime(2024, 3, 2).toSecsSinceEpoch());
        EXPECT_EQ(sent.value("FechLimite").toLongLong(), c.second.toSecsSinceEpoch()) << c.first;
        EXPECT_EQ(sent.value("Estado").toString(), QStringLiteral("AC"));
        EXPECT_EQ(sent.value("EntidadId").toInt(), 3);
        EXPECT_TRUE(lastParams("THospital.ActualizarRadicadoGlosa").contains("Operacion=0"));
    }
    EXPECT_EQ(results("TfrmObjectionFilingsEdit"), (QStringList{"Radicado", "Operacion=0"}));
}

TEST_F(EditorTest, TheInsurersFilingNumberOnlyWarnsAndNeedsTheInsurer)
{
    TfrmBase* form = editor(1);
    ASSERT_TRUE(form);
    reply("THospital.getVerificaRadicado", Reply().table("result", {"RadicaId:I"}, {{12}}));
    EXPECT_EQ(typeAndLeave(form, "dbRadicaEnt", "R-1"), QString());
    EXPECT_EQ(lastParams("THospital.getVerificaRadicado"), (QStringList{"EntidadId=3", "RadicaEnt=R-1"}));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("El Radicado R-1 ya se encuentra Registrado para esta Entidad")))
        << messages.texts().join('\n').toStdString();
    // A reply that names no filing does not warn, whatever the check before left.
    messages.clear();
    reply("THospital.getVerificaRadicado", Reply().value("Total", 0).json());
    EXPECT_EQ(typeAndLeave(form, "dbRadicaEnt", "R-1"), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    box(form, "dbRadicaEnt")->postEditValue();
    reply("THospital.ActualizarRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(7, "AC")}));
    aceptar(form);
    EXPECT_EQ(calls("THospital.ActualizarRadicadoGlosa").size(), 1);
    EXPECT_EQ(savedRecord("THospital.ActualizarRadicadoGlosa").value("RadicaEnt").toString(), QStringLiteral("R-1"));

    TfrmBase* other = editor(1);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    EXPECT_EQ(typeAndLeave(other, "dbCodigoFdo", "XX9"), QStringLiteral("El Número de Entidad especificado no es válido"));
    escribir(other, "dbCodigoFdo", QString());
    const int asked = calls("THospital.getVerificaRadicado").size();
    EXPECT_EQ(typeAndLeave(other, "dbRadicaEnt", "R-2"), QStringLiteral("Especifique la Entidad del Radicado"));
    EXPECT_EQ(calls("THospital.getVerificaRadicado").size(), asked);
}

TEST_F(EditorTest, AVoidNeedsACauseOfTenCharactersAndComesBackAsAChange)
{
    TfrmBase* form = editor(3);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Anular Radicado?"));
    EXPECT_FALSE(fd::find<QWidget>(form, "dbRadicado")->isEnabled());
    EXPECT_TRUE(fd::find<QWidget>(form, "dbCausaAnul")->isEnabled());
    // The cause's caption is active with its box; the other captions are greyed out.
    EXPECT_TRUE(fd::find<QWidget>(form, "lbCausaAnul")->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, "lbRadicado")->isEnabled());
    const struct {
        const char* causa;
        const char* message;
    } cases[] = {{"", "No se ha especificado el motivo de anulación del radicado"},
                 {"123456789", "longitud del motivo de anulación del radicado muy corto"},
                 {"1234567890", ""}};
    for (const auto& c : cases) {
        messages.clear();
        escribir(form, "dbCausaAnul", QString::fromLatin1(c.causa));
        reply("THospital.ActualizarRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(7, "AN")}));
        aceptar(form);
        if (*c.message) {
            EXPECT_TRUE(messages.texts().join('\n').contains(QString::fromUtf8(c.message))) << c.causa;
            EXPECT_EQ(calls("THospital.ActualizarRadicadoGlosa").size(), 0) << c.causa;
        }
    }
    ASSERT_EQ(calls("THospital.ActualizarRadicadoGlosa").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams("THospital.ActualizarRadicadoGlosa").contains("Operacion=3"));
    EXPECT_EQ(savedRecord("THospital.ActualizarRadicadoGlosa").value("CausaAnul").toString(), QStringLiteral("1234567890"));
    EXPECT_EQ(results("TfrmObjectionFilingsEdit"), (QStringList{"Radicado", "Operacion=1"}));
}

TEST_F(EditorTest, AFilingNoLongerOpenIsOnlyShown)
{
    for (const char* estado : {"SU", "CE", "AN"}) {
        TfrmBase* form = editor(1, QString::fromLatin1(estado));
        ASSERT_TRUE(form) << estado;
        EXPECT_FALSE(fd::find<QPushButton>(form, "btAceptar")->isEnabled()) << estado;
        aceptar(form);
        EXPECT_EQ(calls("THospital.ActualizarRadicadoGlosa").size(), 0) << estado;
    }
    TfrmBase* open = editor(1, QStringLiteral("AC"));
    EXPECT_TRUE(fd::find<QPushButton>(open, "btAceptar")->isEnabled());
}

class ClosingTest : public FilingsFixture {
protected:
    TfrmBase* cierre(const QString& estado)
    {
        reply("THospital.getRadicadoCierre", Reply().table("result", kRegistroCols, {registro(7, estado)}));
        return open(QStringLiteral("TfrmObjectionFilingsEstd"), {QStringLiteral("Operacion=0"), QStringLiteral("RadicaId=7")});
    }
};

TEST_F(ClosingTest, AnOpenFilingClosesPartiallyUnlessTheBoxIsCleared)
{
    const struct {
        bool parcial;
        const char* estado;
    } cases[] = {{true, "SU"}, {false, "CE"}};
    for (const auto& c : cases) {
        TfrmBase* form = cierre(QStringLiteral("AC"));
        ASSERT_TRUE(form);
        auto* box = fd::find<CheckBox>(form, "cbParcial");
        EXPECT_FALSE(box->isHidden());
        EXPECT_TRUE(box->Checked());
        box->setChecked(c.parcial);
        escribir(form, "dbRadicaRta", QStringLiteral("RTA-1"));
        escribir(form, "dbFechaRta", naive::dateTime(2024, 3, 20));
        if (!c.parcial) {
            messages.clear();
            aceptar(form);
            EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("No se ha especificado la Empresa de envío de la respuesta")));
            escribir(form, "dbEnviadoPor", QStringLiteral("SERVIENTREGA"));
            messages.clear();
            aceptar(form);
            EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("No se ha especificado número de guía")));
            escribir(form, "dbGuiaNro", QStringLiteral("G-88"));
        }
        reply("THospital.CerrarRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(7, c.estado)}));
        const int before = calls("THospital.CerrarRadicadoGlosa").size();
        aceptar(form);
        ASSERT_EQ(calls("THospital.CerrarRadicadoGlosa").size(), before + 1) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParamNames("THospital.CerrarRadicadoGlosa"), (QStringList{"Registro", "EstadoCur"}));
        EXPECT_EQ(calls("THospital.CerrarRadicadoGlosa").last().param("EstadoCur"), QStringLiteral("AC"));
        EXPECT_EQ(savedRecord("THospital.CerrarRadicadoGlosa").value("Estado").toString(), QString::fromLatin1(c.estado));
        EXPECT_EQ(results("TfrmObjectionFilingsEstd"), (QStringList{"Radicado", "Operacion=1"}));
    }
    EXPECT_EQ(lastParams("THospital.getRadicadoCierre"), QStringList{"RadicaId=7"});
}

TEST_F(ClosingTest, AWaitingFilingNeedsTheSendingAndAClosedOneIsOnlyShown)
{
    TfrmBase* form = cierre(QStringLiteral("SU"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(fd::find<CheckBox>(form, "cbParcial")->isHidden());
    escribir(form, "dbRadicaRta", QStringLiteral("RTA-1"));
    escribir(form, "dbFechaRta", naive::dateTime(2024, 3, 20));
    aceptar(form);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("No se ha especificado la Empresa de envío de la respuesta")));
    EXPECT_EQ(calls("THospital.CerrarRadicadoGlosa").size(), 0);
    escribir(form, "dbEnviadoPor", QStringLiteral("SERVIENTREGA"));
    escribir(form, "dbGuiaNro", QStringLiteral("G-88"));
    reply("THospital.CerrarRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(7, "CE")}));
    aceptar(form);
    ASSERT_EQ(calls("THospital.CerrarRadicadoGlosa").size(), 1);
    EXPECT_EQ(calls("THospital.CerrarRadicadoGlosa").last().param("EstadoCur"), QStringLiteral("SU"));
    EXPECT_EQ(savedRecord("THospital.CerrarRadicadoGlosa").value("Estado").toString(), QStringLiteral("CE"));

    TfrmBase* closed = cierre(QStringLiteral("CE"));
    EXPECT_FALSE(fd::find<QPushButton>(closed, "btAceptar")->isEnabled());
    EXPECT_TRUE(fd::find<CheckBox>(closed, "cbParcial")->isHidden());
}

TEST_F(FilingsFixture, TheFilterSendsItsStateAndShowsTheVoidCauseForVoidedFilings)
{
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "AN")});
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams("THospital.getRadicadosGlosas").size(), 1);
    GridColumn* causa = grid(list)->columnByName("tvDatosCausaAnul");
    ASSERT_TRUE(causa);
    EXPECT_FALSE(causa->Visible());
    const struct {
        int item;
        const char* line;
        bool causa;
    } cases[] = {{4, "ESTADO=AN", true}, {0, "ESTADO=TD", false}, {1, "ESTADO=AC", false}};
    bool first = true;
    for (const auto& c : cases) {
        const auto drive = [&c](TfrmBase& find) {
            fd::find<ImageComboBox>(&find, "edEstado")->setItemIndex(c.item);
            fd::clickButton(&find, "btBuscar");
        };
        // The dialog is made once; later searches show the one the list keeps.
        if (first)
            onModal(QStringLiteral("TfrmObjectionFilingsFind"), drive);
        else
            fd::whenModal([drive](QWidget* modal) {
                ASSERT_TRUE(modal);
                auto* f = modal->findChild<TfrmBase*>();
                ASSERT_TRUE(f);
                drive(*f);
            });
        first = false;
        reply("THospital.getRadicadosGlosas", lista({filaLista(8, "AN")}));
        ASSERT_TRUE(run(list, "acBuscar"));
        EXPECT_TRUE(results("TfrmObjectionFilingsFind").contains(QString::fromLatin1(c.line))) << c.line;
        EXPECT_EQ(causa->Visible(), c.causa) << c.line;
    }
    // The filing dates are today's and yesterday's by default.
    EXPECT_TRUE(results("TfrmObjectionFilingsFind").filter(QStringLiteral("FECHAINI=")).size() == 1);

    // A search whose reply names no list shows none of the filings found before.
    ASSERT_EQ(grid(list)->recordCount(), 1);
    fd::whenModal([](QWidget* modal) {
        ASSERT_TRUE(modal);
        fd::clickButton(modal->findChild<TfrmBase*>(), "btBuscar");
    });
    reply("THospital.getRadicadosGlosas", Reply().value("Total", 0).json());
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(grid(list)->recordCount(), 0);
    EXPECT_FALSE(action(list, "acEditar")->isEnabled());
}

TEST_F(FilingsFixture, TheFilterRefusesAnInactiveInsurer)
{
    TfrmBase* find = open(QStringLiteral("TfrmObjectionFilingsFind"));
    ASSERT_TRUE(find);
    const struct {
        QList<QVariantList> rows;
        const char* message;
    } cases[] = {{{}, "El código de Aseguradora especificado no fue encontrado"},
                 {{{3, "SALUD TOTAL EPS", "IN"}}, "La entidad Aseguradora especificada no se encuentra Activa"},
                 {{{3, "SALUD TOTAL EPS", "AC"}}, ""}};
    for (const auto& c : cases) {
        reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, c.rows));
        EXPECT_EQ(typeAndLeave(find, "edEntidadId", "EPS001"), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(fd::find<QLabel>(find, "lbNombreFdo")->text(), QStringLiteral("SALUD TOTAL EPS"));
}

TEST_F(FilingsFixture, TheActionsFollowTheFocusedFilingsState)
{
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "SU"), filaLista(9, "CE"), filaLista(10, "AN")});
    ASSERT_TRUE(list);
    struct Case {
        int row;
        bool eliminar, adjuntar, cerrar, confirmar, verEnvio;
    };
    const Case cases[] = {{0, true, true, true, false, false},
                          {1, false, true, false, true, false},
                          {2, false, true, false, false, true},
                          {3, false, false, false, false, false}};
    for (const Case& c : cases) {
        focus(list, c.row);
        EXPECT_EQ(action(list, "acEliminar")->isEnabled(), c.eliminar) << c.row;
        EXPECT_EQ(action(list, "acAdjuntar")->isEnabled(), c.adjuntar) << c.row;
        EXPECT_EQ(action(list, "acCerrar")->isVisible(), c.cerrar) << c.row;
        EXPECT_EQ(action(list, "acConfirmar")->isVisible(), c.confirmar) << c.row;
        EXPECT_EQ(action(list, "acVerEnvio")->isVisible(), c.verEnvio) << c.row;
    }
}

TEST_F(FilingsFixture, AVoidReturnedByTheEditorReplacesItsRow)
{
    TfrmBase* list = openList({filaLista(7, "AC"), filaLista(8, "AC")});
    ASSERT_TRUE(list);
    focus(list, 0);
    onModal(QStringLiteral("TfrmObjectionFilingsEdit"), [&](TfrmBase& edit) {
        escribir(&edit, "dbCausaAnul", QStringLiteral("ERROR DE DIGITACION"));
        fd::find<QPushButton>(&edit, "btAceptar")->click();
    });
    reply("THospital.getRadicadoGlosa", Reply().table("result", kRegistroCols, {registro(7, "AC")}).table("FechaSys", {"FechaSys:D"}, {}));
    reply("THospital.ActualizarRadicadoGlosa", Reply().table("result", kListaCols, {filaLista(7, "AN")}));
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(params("TfrmObjectionFilingsEdit"), (QStringList{"Operacion=3", "RadicaId=7"}));
    TClientDataSet* rows = grid(list)->DataSet();
    EXPECT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate(QStringLiteral("RadicaId"), 7));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AN"));
}

} // namespace
} // namespace filings
