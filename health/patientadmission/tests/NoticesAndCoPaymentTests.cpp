// Two small dialogs of the admission list, opened from it against the stand-in server:
// the admission's notices ("Novedades Atención": listed, removed, sent back, refused
// without the clinical rights) and its co-payment ("Cuota Moderadora": an amount or a
// percentage, never both, the amount sent exactly as typed, a negative percentage
// refused). Each returns the admission row the server sent, which the list applies.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "shell/program/frmMainUnt.h"
#include "testing/moduletest/DemoProgram.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <QPushButton>

namespace padm {
namespace {

class AdmissionDialogs : public PatientAdmissionFixture {
protected:
    static QVariantMap ingreso(const QVariantMap& more = {})
    {
        QVariantMap r{{"IngresoId", 1521}, {"HistoriaId", 21},   {"NombreBen", "BETO RUIZ"},
                      {"Estado", "AC"},    {"TipoSerId", "U"},   {"TipoSerOt", "U"},
                      {"TipoAtenId", "C"}, {"CamaId", 0},        {"HoraEnt", dateTime(2024, 3, 1, 7)}};
        for (auto it = more.begin(); it != more.end(); ++it)
            r.insert(it.key(), it.value());
        return r;
    }
    // The admission list showing the one admission, focused.
    TfrmBase* openList(const QVariantMap& row)
    {
        reply("THospital.getIngresos", ingresos({row}));
        TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
        EXPECT_NE(list, nullptr) << s(messages.texts().join('\n'));
        return list;
    }
    static QString listField(TfrmBase* list, const char* name)
    {
        TClientDataSet* tb = dataset(list, "tbIngresos");
        return tb && tb->Locate(QStringLiteral("IngresoId"), 1521) ? text(tb, name) : QString();
    }
    // A reply's first result: the admission row as the list has it.
    static QByteArray ingresoRow(const QVariantMap& row)
    {
        return Reply().member("result", formdriver::rowsJson(kIngresosColumns, {row}));
    }
};

// ---------------------------------------------------------------- notices

class AdmissionNotices : public AdmissionDialogs {
protected:
    void stored(const QString& novedades)
    {
        reply("THospital.getNovsIngreso", Reply().table("result", {"Novedades:M"}, {{novedades}}));
    }
    // Double-clicks the list's notice cell; `script` runs in the dialog.
    void openNotices(TfrmBase* list, std::function<void(TfrmBase&)> script)
    {
        onModal(QStringLiteral("TfrmPatientAdmissionNovd"), std::move(script));
        dblClickCell(at<GridView>(list, "tvIngreso"), 0, QStringLiteral("colIndNovedad"));
        fd::processEvents();
    }
    static QStringList shown(TfrmBase& form)
    {
        return moduletest::rowsOf(*dataset(&form, "tbNovedad"), {"TipoNov", "Novedad"});
    }
    static void removeRow(TfrmBase& form, int row)
    {
        auto* grid = at<GridView>(&form, "tvNovedad");
        focusCell(grid, row);
        fd::pressKey(grid, Qt::Key_Delete, Qt::ControlModifier);
    }
};

TEST_F(AdmissionNotices, ListsTheNoticesAndSendsBackTheOnesLeft)
{
    const QString lines = QStringLiteral("ALERGIA=PACIENTE ALERGICO A LA PENICILINA\r\nAYUNO=\r\n"
                                         "CAMA=TRASLADAR A LA CAMA 12\r\nALERGIA=ALERGICO TAMBIEN AL YODO\r\n");
    TfrmBase* list = openList(ingreso({{"Novedades", lines}}));
    ASSERT_NE(list, nullptr);
    stored(lines);
    const QString left =
        QStringLiteral("ALERGIA=PACIENTE ALERGICO A LA PENICILINA\r\nALERGIA=ALERGICO TAMBIEN AL YODO\r\n");
    reply("THospital.ActualizarNovsIngreso", ingresoRow(ingreso({{"Novedades", left}})));
    bool ran = false;
    openNotices(list, [&](TfrmBase& form) {
        ran = true;
        EXPECT_EQ(form.Caption(), QStringLiteral("Novedades Atención"));
        EXPECT_EQ(lastParams("THospital.getNovsIngreso"), QStringList{"IngresoId=1521"});
        // The line without a text is not listed; both notices of one type are.
        EXPECT_EQ(shown(form), (QStringList{"ALERGIA|PACIENTE ALERGICO A LA PENICILINA", "CAMA|TRASLADAR A LA CAMA 12",
                                            "ALERGIA|ALERGICO TAMBIEN AL YODO"}));
        GridColumn* col = at<GridView>(&form, "tvNovedad")->columnByName(QStringLiteral("tvNovedadNovedad"));
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->Caption(), QStringLiteral("Descripción de la Novedad"));
        EXPECT_FALSE(col->Options.Editing);
        EXPECT_TRUE(at<GridView>(&form, "tvNovedad")->wordWrap());
        EXPECT_FALSE(at<GridView>(&form, "tvNovedad")->uniformRowHeights());
        EXPECT_TRUE(at<GridView>(&form, "tvNovedad")->ColumnAutoWidth());
        removeRow(form, 1);
        EXPECT_EQ(shown(form), (QStringList{"ALERGIA|PACIENTE ALERGICO A LA PENICILINA",
                                            "ALERGIA|ALERGICO TAMBIEN AL YODO"}));
        EXPECT_EQ(accept(&form), QString());
    });
    ASSERT_TRUE(ran);
    // Every notice left, both of one type in their order (neither allergy is lost); the
    // empty line is not sent back.
    const QList<StandInRequest> saves = calls("THospital.ActualizarNovsIngreso");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].paramNames(), (QStringList{"IngresoId", "Novedades"}));
    EXPECT_EQ(saves[0].param(QStringLiteral("IngresoId")), QStringLiteral("1521"));
    EXPECT_EQ(saves[0].param(QStringLiteral("Novedades")), left);
    const auto* r = request(QStringLiteral("TfrmPatientAdmissionNovd"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, QStringList{"IngresoId=1521"});
    EXPECT_TRUE(r->finished);
    EXPECT_TRUE(r->results.contains(QStringLiteral("Operacion=1")));
    EXPECT_TRUE(r->resultObjects.contains(QStringLiteral("Ingreso")));
    // The list took the returned row.
    EXPECT_EQ(listField(list, "Novedades"), left);
}

TEST_F(AdmissionNotices, ANoticeStoredWithoutATypeIsShownAndKept)
{
    TfrmBase* list = openList(ingreso({{"Novedades", "PENDIENTE FIRMA DE CONSENTIMIENTO"}}));
    ASSERT_NE(list, nullptr);
    stored(QStringLiteral("PENDIENTE FIRMA DE CONSENTIMIENTO\r\n\r\nCAMA=TRASLADAR\r\nAYUNO=EN AYUNAS"));
    reply("THospital.ActualizarNovsIngreso", ingresoRow(ingreso()));
    openNotices(list, [&](TfrmBase& form) {
        EXPECT_EQ(shown(form), (QStringList{"|PENDIENTE FIRMA DE CONSENTIMIENTO", "CAMA|TRASLADAR", "AYUNO|EN AYUNAS"}));
        removeRow(form, 2);
        EXPECT_EQ(accept(&form), QString());
    });
    EXPECT_EQ(calls("THospital.ActualizarNovsIngreso").last().param(QStringLiteral("Novedades")),
              QStringLiteral("PENDIENTE FIRMA DE CONSENTIMIENTO\r\nCAMA=TRASLADAR\r\n"));
}

TEST_F(AdmissionNotices, AnAdmissionWithoutNoticesSendsAnEmptyText)
{
    TfrmBase* list = openList(ingreso({{"Novedades", "X=Y"}}));
    ASSERT_NE(list, nullptr);
    stored(QString());
    reply("THospital.ActualizarNovsIngreso", ingresoRow(ingreso()));
    openNotices(list, [&](TfrmBase& form) {
        EXPECT_TRUE(shown(form).isEmpty());
        EXPECT_EQ(accept(&form), QString());
    });
    EXPECT_EQ(lastParams("THospital.ActualizarNovsIngreso"), (QStringList{"IngresoId=1521", "Novedades="}));
    EXPECT_TRUE(request(QStringLiteral("TfrmPatientAdmissionNovd"))->finished);
    EXPECT_EQ(listField(list, "Novedades"), QString());
}

TEST_F(AdmissionNotices, OnlyTheClinicalRightsRemoveAndSave)
{
    const struct {
        const char* rights;
        bool mayChange;
    } cases[] = {{"RUN=S,MED=S", true}, {"RUN=S,MES=S", true}, {"RUN=S,MOD=S,UBC=S", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights);
        // The session asks the rights again once its kept ones are a while old.
        clock.advanceSecs(3600);
        permisos(QString::fromLatin1(c.rights));
        TfrmBase* list = openList(ingreso({{"Novedades", "CAMA=TRASLADAR"}}));
        ASSERT_NE(list, nullptr);
        stored(QStringLiteral("CAMA=TRASLADAR\r\nAYUNO=EN AYUNAS"));
        reply("THospital.ActualizarNovsIngreso", ingresoRow(ingreso()));
        openNotices(list, [&](TfrmBase& form) {
            EXPECT_EQ(at<QPushButton>(&form, "btAceptar")->isEnabled(), c.mayChange);
            removeRow(form, 0);
            EXPECT_EQ(shown(form).size(), c.mayChange ? 1 : 2);
        });
        EXPECT_TRUE(calls("THospital.ActualizarNovsIngreso").isEmpty());
        EXPECT_FALSE(request(QStringLiteral("TfrmPatientAdmissionNovd"))->finished);
        list->Close();
        fd::processEvents();
    }
}

TEST_F(AdmissionNotices, AServerRefusalKeepsTheDialogOpenAndReturnsNothing)
{
    TfrmBase* list = openList(ingreso({{"Novedades", "CAMA=TRASLADAR"}}));
    ASSERT_NE(list, nullptr);
    stored(QStringLiteral("CAMA=TRASLADAR\r\nAYUNO=EN AYUNAS"));
    server.on(QStringLiteral("THospital.ActualizarNovsIngreso"), StandInReply::exception(QStringLiteral("ingreso cerrado")));
    openNotices(list, [&](TfrmBase& form) {
        removeRow(form, 1);
        EXPECT_EQ(accept(&form), QStringLiteral("Server Error: ingreso cerrado"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(shown(form), QStringList{"CAMA|TRASLADAR"});
    });
    EXPECT_EQ(calls("THospital.ActualizarNovsIngreso").size(), 1);
    EXPECT_FALSE(request(QStringLiteral("TfrmPatientAdmissionNovd"))->finished);
    EXPECT_EQ(listField(list, "Novedades"), QStringLiteral("CAMA=TRASLADAR"));
}

// ---------------------------------------------------------------- co-payment

inline const QStringList kCuotaColumns = {"IngresoId:I", "NombreBen:S120", "CuotaMod:C", "PorcenMod:C",
                                          "IndCuotaMod:S1", "Estado:S2"};

class AdmissionCoPayment : public AdmissionDialogs {
protected:
    void current(const QVariant& cuota, const QVariant& porcen, const QVariant& ind)
    {
        reply("THospital.GetIngresoAct", Reply().member("result", formdriver::rowsJson(kCuotaColumns, {{
            {"IngresoId", 1521}, {"NombreBen", "BETO RUIZ"}, {"CuotaMod", cuota}, {"PorcenMod", porcen},
            {"IndCuotaMod", ind}, {"Estado", "AC"}}})));
    }
    void openCuota(TfrmBase* list, std::function<void(TfrmBase&)> script)
    {
        onModal(QStringLiteral("TfrmPatientAdmissionCMod"), std::move(script));
        ASSERT_TRUE(run(list, QStringLiteral("acCuotaModeradora")));
        fd::processEvents();
    }
    // Types into an editor as the user does and moves on to the other one.
    static void typeAndMoveOn(TfrmBase& form, const char* editor, const QString& text, const char* next)
    {
        auto* box = at<QWidget>(&form, QString::fromLatin1(editor));
        fd::focus(box);
        fd::pressKey(box, Qt::Key_A, Qt::ControlModifier);
        fd::typeText(box, text);
        fd::focus(at<QWidget>(&form, QString::fromLatin1(next)));
        fd::processEvents();
    }
    static QString sent(const StandInRequest& r, const char* field)
    {
        return moduletest::sentField(r, QString::fromLatin1(field), QStringLiteral("Registro")).toString();
    }
};

TEST_F(AdmissionCoPayment, OpensWithTheEditorTheStoredValueAllows)
{
    const struct {
        const char* cuota;
        const char* porcen;
        bool cuotaOpen, porcenOpen;
    } cases[] = {{"0", "0", true, true}, {"3500", "0", true, false}, {"0", "10", false, true}};
    TfrmBase* list = openList(ingreso());
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cuota + std::string("/") + c.porcen);
        current(c.cuota, c.porcen, "S");
        openCuota(list, [&](TfrmBase& form) {
            EXPECT_EQ(form.Caption(), QStringLiteral("Cuota Moderadora"));
            EXPECT_EQ(at<QWidget>(&form, "dbCuotaMod")->isEnabled(), c.cuotaOpen);
            EXPECT_EQ(at<QWidget>(&form, "dbPorcenMod")->isEnabled(), c.porcenOpen);
            EXPECT_TRUE(at<QWidget>(&form, "dbIndCuotaMod")->isHidden());
        });
        EXPECT_EQ(lastParams("THospital.GetIngresoAct"), QStringList{"IngresoId=1521"});
        EXPECT_FALSE(request(QStringLiteral("TfrmPatientAdmissionCMod"))->finished);
    }
    EXPECT_TRUE(calls("THospital.SetCuotaModeradora").isEmpty());
}

TEST_F(AdmissionCoPayment, AnAmountClosesThePercentageAndIsSentExactly)
{
    TfrmBase* list = openList(ingreso());
    ASSERT_NE(list, nullptr);
    current(0, 0, QVariant());
    reply("THospital.SetCuotaModeradora", ingresoRow(ingreso({{"Estado", "AC"}, {"NombreBen", "BETO RUIZ A."}})));
    openCuota(list, [&](TfrmBase& form) {
        typeAndMoveOn(form, "dbCuotaMod", QStringLiteral("12345678.91"), "dbPorcenMod");
        EXPECT_FALSE(at<QWidget>(&form, "dbPorcenMod")->isEnabled());
        // Back to 0, the percentage opens again.
        typeAndMoveOn(form, "dbCuotaMod", QStringLiteral("0"), "btAceptar");
        EXPECT_TRUE(at<QWidget>(&form, "dbPorcenMod")->isEnabled());
        typeAndMoveOn(form, "dbCuotaMod", QStringLiteral("12345678.91"), "btAceptar");
        EXPECT_FALSE(at<QWidget>(&form, "dbPorcenMod")->isEnabled());
        EXPECT_EQ(at<QLineEdit>(&form, "dbCuotaMod")->text(), QStringLiteral("12,345,678.91"));
        EXPECT_EQ(accept(&form), QString());
    });
    const QList<StandInRequest> saves = calls("THospital.SetCuotaModeradora");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].param(QStringLiteral("Tabla")), QStringLiteral("HC_Ingreso"));
    EXPECT_EQ(sent(saves[0], "CuotaMod"), QStringLiteral("12345678.91"));
    EXPECT_EQ(sent(saves[0], "PorcenMod"), QStringLiteral("0"));
    // An admission without the automatic mark goes with "N".
    EXPECT_EQ(sent(saves[0], "IndCuotaMod"), QStringLiteral("N"));
    const auto* r = request(QStringLiteral("TfrmPatientAdmissionCMod"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, QStringList{"IngresoId=1521"});
    EXPECT_TRUE(r->finished);
    EXPECT_TRUE(r->results.contains(QStringLiteral("Operacion=1")));
    EXPECT_EQ(listField(list, "NombreBen"), QStringLiteral("BETO RUIZ A."));
}

TEST_F(AdmissionCoPayment, ANegativePercentageIsRefusedAndKept)
{
    TfrmBase* list = openList(ingreso());
    ASSERT_NE(list, nullptr);
    current(0, 0, "S");
    reply("THospital.SetCuotaModeradora", ingresoRow(ingreso()));
    openCuota(list, [&](TfrmBase& form) {
        typeAndMoveOn(form, "dbPorcenMod", QStringLiteral("-5"), "dbCuotaMod");
        EXPECT_EQ(messages.texts().last(), QStringLiteral("El valor especificado no es un valor válido para el Porcentaje"));
        EXPECT_EQ(QApplication::focusWidget(), at<QWidget>(&form, "dbPorcenMod"));
        EXPECT_TRUE(at<QLineEdit>(&form, "dbPorcenMod")->text().contains(QStringLiteral("-5")));
        // Accepting with it refuses too, and sends nothing.
        EXPECT_EQ(accept(&form), QStringLiteral("El valor especificado no es un valor válido para el Porcentaje"));
        EXPECT_TRUE(calls("THospital.SetCuotaModeradora").isEmpty());
        // A percentage of 0 is taken, and so is a positive one, which closes the amount.
        typeAndMoveOn(form, "dbPorcenMod", QStringLiteral("0"), "dbCuotaMod");
        EXPECT_TRUE(at<QWidget>(&form, "dbCuotaMod")->isEnabled());
        typeAndMoveOn(form, "dbPorcenMod", QStringLiteral("12.5"), "btAceptar");
        EXPECT_FALSE(at<QWidget>(&form, "dbCuotaMod")->isEnabled());
        EXPECT_EQ(at<QLineEdit>(&form, "dbPorcenMod")->text(), QStringLiteral("12.50 %"));
        EXPECT_EQ(accept(&form), QString());
    });
    const QList<StandInRequest> saves = calls("THospital.SetCuotaModeradora");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(sent(saves[0], "PorcenMod"), QStringLiteral("12.5"));
    EXPECT_EQ(sent(saves[0], "IndCuotaMod"), QStringLiteral("S"));
    EXPECT_TRUE(request(QStringLiteral("TfrmPatientAdmissionCMod"))->finished);
}

TEST_F(AdmissionCoPayment, ANegativeAmountOrAPercentageAboveTheWholeIsRefused)
{
    const struct {
        const char* editor;
        const char* typed;
        const char* next;
        const char* refusal;   // empty: taken
    } cases[] = {
        {"dbCuotaMod", "-3500", "dbPorcenMod", "El valor especificado no es un valor válido para la Cuota Moderadora"},
        {"dbPorcenMod", "100.01", "dbCuotaMod", "El valor especificado no es un valor válido para el Porcentaje"},
        {"dbPorcenMod", "100", "btAceptar", ""},
    };
    TfrmBase* list = openList(ingreso());
    ASSERT_NE(list, nullptr);
    reply("THospital.SetCuotaModeradora", ingresoRow(ingreso()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + " " + c.typed);
        current(0, 0, "S");
        const qsizetype before = calls("THospital.SetCuotaModeradora").size();
        openCuota(list, [&](TfrmBase& form) {
            typeAndMoveOn(form, c.editor, QString::fromLatin1(c.typed), c.next);
            if (*c.refusal) {
                EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QString::fromUtf8(c.refusal));
                EXPECT_EQ(QApplication::focusWidget(), at<QWidget>(&form, c.editor));
                EXPECT_EQ(accept(&form), QString::fromUtf8(c.refusal));
                form.Close(mrCancel);
            } else {
                EXPECT_EQ(accept(&form), QString());
            }
        });
        const QList<StandInRequest> saves = calls("THospital.SetCuotaModeradora");
        ASSERT_EQ(saves.size(), before + (*c.refusal ? 0 : 1));
        if (!*c.refusal)
            EXPECT_EQ(sent(saves.last(), "PorcenMod"), QStringLiteral("100"));
    }
}

TEST_F(AdmissionCoPayment, RefusalsLeaveTheFormOpenWithWhatWasTyped)
{
    TfrmBase* list = openList(ingreso());
    ASSERT_NE(list, nullptr);
    current(0, 0, "N");
    server.on(QStringLiteral("THospital.SetCuotaModeradora"), StandInReply::exception(QStringLiteral("ingreso facturado")));
    openCuota(list, [&](TfrmBase& form) {
        typeAndMoveOn(form, "dbCuotaMod", QStringLiteral("4500"), "btAceptar");
        EXPECT_EQ(accept(&form), QStringLiteral("Server Error: ingreso facturado"));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(FormHelpers::fieldText(dataset(&form, "tbIngreso"), QStringLiteral("CuotaMod")), QStringLiteral("4500"));
    });
    EXPECT_FALSE(request(QStringLiteral("TfrmPatientAdmissionCMod"))->finished);

    // An admission the server does not know opens nothing to edit.
    reply("THospital.GetIngresoAct", Reply().member("result", formdriver::rowsJson(kCuotaColumns, {})));
    ASSERT_TRUE(run(list, QStringLiteral("acCuotaModeradora")));
    fd::processEvents();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se encontró el ingreso Nro 1521."));
}

// The notices and the co-payment the server stored close their dialog even when the list
// cannot take the admission back: the error is shown, and a second "Aceptar" never sends
// them again.
TEST_F(AdmissionCoPayment, StoredNoticesOrCoPaymentCloseTheirDialogEvenWhenTheListCannotTakeThem)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    reply("THospital.getNovsIngreso", Reply().table("result", {"Novedades:M"}, {{QStringLiteral("CAMA=TRASLADAR")}}));
    reply("THospital.ActualizarNovsIngreso", ingresoRow(ingreso({{"Novedades", ""}})));
    current(0, 0, "N");
    reply("THospital.SetCuotaModeradora", ingresoRow(ingreso()));
    const struct {
        const char* cls;
        const char* method;
    } cases[] = {
        {"TfrmPatientAdmissionNovd", "THospital.ActualizarNovsIngreso"},
        {"TfrmPatientAdmissionCMod", "THospital.SetCuotaModeradora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        QPointer<TfrmBase> f = open(QString::fromLatin1(c.cls), {"IngresoId=1521"});
        ASSERT_FALSE(f.isNull()) << s(messages.texts().join('\n'));
        f->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar la lista")); };
        messages.clear();
        accept(f);
        fd::processEvents();
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar la lista"))) << s(messages.texts().join('\n'));
        EXPECT_TRUE(f.isNull() || !f->isVisible());
    }
}

// ---------------------------------------------------------------- the demo

TEST(AdmissionDialogsDemo, TheDeskOpensTheNoticesAndTheCoPayment)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(421, "Registros de Pacientes");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvIngreso"));
    auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
    ASSERT_TRUE(rows && grid && actions);
    auto field = [rows](int id, const char* name) {
        return rows->Locate(QStringLiteral("IngresoId"), id) ? rows->FieldByName(QString::fromLatin1(name))->AsString()
                                                             : QStringLiteral("<none>");
    };
    auto dialog = [](QWidget* modal) { return modal ? modal->findChild<TfrmBase*>() : nullptr; };

    // The closed admission's notices: the one dealt with removed, the rest saved.
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1518));
    fd::processEvents();
    QStringList notices;
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* form = dialog(modal);
        ASSERT_NE(form, nullptr);
        notices = moduletest::rowsOf(*form->findChild<TClientDataSet*>(QStringLiteral("tbNovedad")), {"TipoNov", "Novedad"});
        auto* tv = fd::find<GridView>(form, QStringLiteral("tvNovedad"));
        ASSERT_TRUE(tv->focusRecNo(2));
        fd::pressKey(tv, Qt::Key_Delete, Qt::ControlModifier);
        fd::clickButton(form, QStringLiteral("btAceptar"));
    });
    grid->OnCellDblClick(grid->columnByName(QStringLiteral("colIndNovedad")));
    fd::processEvents();
    EXPECT_EQ(notices, (QStringList{"|Pendiente firma de consentimiento", "LABORATORIO|Glicemia en ayunas por revisar"}));
    EXPECT_EQ(demo.server.requests(QStringLiteral("THospital.ActualizarNovsIngreso")).size(), 1) << demo.shownTexts();
    EXPECT_EQ(field(1518, "Novedades"), QStringLiteral("Pendiente firma de consentimiento\r\n"));

    // The co-payment of an open admission: its amount as stored, changed and saved.
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    fd::processEvents();
    actions->updateNow();
    Currency amount;
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* form = dialog(modal);
        ASSERT_NE(form, nullptr);
        amount = form->findChild<TClientDataSet*>(QStringLiteral("tbIngreso"))->FieldByName(QStringLiteral("CuotaMod"))->AsCurrency();
        EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("dbPorcenMod"))->isEnabled());
        EXPECT_EQ(moduletest::enterValue(form, QStringLiteral("dbCuotaMod"), QStringLiteral("4500")), QString());
        fd::clickButton(form, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acCuotaModeradora")));
    fd::processEvents();
    EXPECT_EQ(amount, Currency::fromInt(4000));
    const QList<StandInRequest> saves = demo.server.requests(QStringLiteral("THospital.SetCuotaModeradora"));
    ASSERT_EQ(saves.size(), 1) << demo.shownTexts();
    EXPECT_EQ(moduletest::sentField(saves[0], QStringLiteral("CuotaMod"), QStringLiteral("Registro")).toString(),
              QStringLiteral("4500"));
    EXPECT_EQ(moduletest::sentField(saves[0], QStringLiteral("IndCuotaMod"), QStringLiteral("Registro")).toString(),
              QStringLiteral("N"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
} // namespace padm
