// The admission list's search filter: opened from the list with the work place's choices,
// kept between searches, its result lines in their order as the list loads them, and its
// four look-up boxes (found, not found, server error).
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "shell/program/frmMainUnt.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

namespace padm {
namespace {

const QStringList kTipos = {"TipoSerId:S2", "NombreTSer"};

// The form a modal window shows.
TfrmBase* dialogOf(QWidget* AModal)
{
    TfrmBase* f = AModal ? AModal->findChild<TfrmBase*>() : nullptr;
    return f ? f : qobject_cast<TfrmBase*>(AModal);
}

class AdmissionSearch : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("SR01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE PRINCIPAL"));
        workParam(QStringLiteral("CodigoUbc"), QStringLiteral("URG1"));
        workParam(QStringLiteral("NombreUbc"), QStringLiteral("URGENCIAS ADULTOS"));
        reply("THospital.getIngresos", ingresos({}));
        reply("THospital.getTiposServicio",
              Reply().table("result", kTipos, {{"U", "URGENCIAS"}, {"H", "HOSPITALIZACION"}, {"O", "OBSERVACION"}}));
        list = open(QStringLiteral("TfrmPatientAdmissionView"));
        ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    }

    // Runs the list's "Buscar" with fn on the filter; fn accepts it or leaves it to be
    // cancelled. Returns the result lines the filter handed back (none when cancelled).
    QStringList search(const std::function<void(TfrmBase&)>& fn)
    {
        const int before = calls("THospital.getIngresos").size();
        QStringList handed;
        fd::whenModal([&](QWidget* modal) {
            TfrmBase* f = dialogOf(modal);
            ASSERT_TRUE(f);
            dialog = f;
            fn(*f);
            if (f->ModalResult() == mrOk)
                for (int i = 0; i < f->Results().count(); ++i)
                    handed << f->Results()[i];
            else if (f->isVisible())
                f->Close(mrCancel);
        });
        EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
        fd::processEvents();
        EXPECT_EQ(calls("THospital.getIngresos").size(), before + (handed.isEmpty() ? 0 : 1));
        return handed;
    }
    static void accept(TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btBuscar")); }
    // A field of the filter record the list last sent ("" for a null one).
    QString sent(const QString& AField) const
    {
        const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getIngresos").last().param(QStringLiteral("Params")));
        return rows.isEmpty() ? QStringLiteral("<no row>") : rows[0].value(AField).toString();
    }

    TfrmBase* list = nullptr;
    TfrmBase* dialog = nullptr;
};

TEST_F(AdmissionSearch, OpensWithTheWorkPlaceAndHandsBackItsLinesInOrder)
{
    const QStringList lines = search([&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Pacientes"));
        EXPECT_EQ(at<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Pacientes SIN salida"));
        EXPECT_TRUE(at<DateEdit>(&f, "edFechaIni")->isNull());
        EXPECT_EQ(at<DateEdit>(&f, "edFechaFin")->Date(), dateTime(2024, 3, 2));
        EXPECT_EQ(items(&f, "cbTipoSerId"),
                  (QStringList{"Todos los Servicios", "URGENCIAS", "HOSPITALIZACION", "OBSERVACION"}));
        EXPECT_EQ(at<ImageComboBox>(&f, "cbTipoSerId")->currentText(), QStringLiteral("URGENCIAS"));
        EXPECT_EQ(at<LookupComboBox>(&f, "dbSedeId")->text(), QStringLiteral("SR01"));
        EXPECT_EQ(at<LookupComboBox>(&f, "dbSedeId")->Tag(), 3);
        EXPECT_EQ(at<QLabel>(&f, "lbSedeId")->text(), QStringLiteral("SEDE PRINCIPAL"));
        EXPECT_EQ(at<LookupComboBox>(&f, "edUbicacionId")->text(), QStringLiteral("URG1"));
        EXPECT_EQ(at<LookupComboBox>(&f, "edUbicacionId")->Tag(), 7);
        EXPECT_EQ(at<QLabel>(&f, "lbNombreUbc")->text(), QStringLiteral("URGENCIAS ADULTOS"));
        EXPECT_EQ(at<QLabel>(&f, "lbNombreBen")->text(), QString());
        EXPECT_EQ(at<QLabel>(&f, "lbMedicoId")->text(), QString());
        EXPECT_EQ(f.FocusCtl(), at<QWidget>(&f, "edHistoriaId"));
        accept(f);
    });
    EXPECT_EQ(lastParams("THospital.getTiposServicio"), QStringList{"TipoIngId=I"});
    // Boxes never checked hand back what they got on opening: the work place's site and
    // location, no patient and no professional.
    EXPECT_EQ(lines, (QStringList{"TipoSerId=U", "SEDEID=3", "INGRESOID=", "UBICACIONID=7", "FECHAFIN=02/03/2024",
                                  "HISTORIAID=0", "MEDICOID=0", "REGISTROS=", "ESTADO=AC"}));
    EXPECT_EQ(sent("TipoSerId"), QStringLiteral("U"));
    EXPECT_EQ(sent("SedeId"), QStringLiteral("3"));
    EXPECT_EQ(sent("UbicacionId"), QStringLiteral("7"));
    EXPECT_EQ(sent("Estado"), QStringLiteral("AC"));
    EXPECT_EQ(sent("IngresoId"), QString());
    EXPECT_EQ(sent("Triage"), QString());   // the work place's triage filter is not applied again

    // Every box filled: the lines in their fixed order; the filter is the same form, kept
    // with what was chosen.
    const QStringList all = search([&](TfrmBase& f) {
        at<DateEdit>(&f, "edFechaIni")->setDate(dateTime(2024, 2, 1));
        at<DateEdit>(&f, "edFechaIniF")->setDate(dateTime(2024, 2, 10));
        at<DateEdit>(&f, "edFechaFinF")->setDate(dateTime(2024, 2, 20));
        EXPECT_EQ(typeAndLeave(&f, "edIngresoId", "1520"), QString());
        EXPECT_EQ(typeAndLeave(&f, "edRegistros", "50"), QString());
        EXPECT_EQ(typeAndLeave(&f, "edAutorizacion", " AUT-77 "), QString());
        EXPECT_EQ(choose(&f, "cbEstado", QStringLiteral("AN")), QString());
        accept(f);
    });
    EXPECT_EQ(all, (QStringList{"TipoSerId=U", "SEDEID=3", "INGRESOID=1520", "UBICACIONID=7", "FECHAINI=01/02/2024",
                                "FECHAFIN=02/03/2024", "FECHAINIF=10/02/2024", "FECHAFINF=20/02/2024", "HISTORIAID=0",
                                "MEDICOID=0", "REGISTROS=50", "AUTORIZANRO=AUT-77", "ESTADO=AN"}));
    EXPECT_EQ(sent("IngresoId"), QStringLiteral("1520"));
    EXPECT_EQ(sent("Registros"), QStringLiteral("50"));
    EXPECT_EQ(sent("AutorizaNro"), QStringLiteral("AUT-77"));
    EXPECT_EQ(sent("Estado"), QStringLiteral("AN"));
    EXPECT_EQ(calls("THospital.getTiposServicio").size(), 1);

    // Cancelled: nothing reloads, and what was typed is there the next time.
    TfrmBase* kept = dialog;
    search([](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btCancelar")); });
    search([&](TfrmBase& f) {
        EXPECT_EQ(&f, kept);
        EXPECT_EQ(at<QLineEdit>(&f, "edAutorizacion")->text(), QStringLiteral(" AUT-77 "));
        EXPECT_EQ(at<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Registros Anulados"));
    });
}

TEST_F(AdmissionSearch, TheFirstItemsMeanEverything)
{
    // "Todos los Registros" sends no state; "Todos los Servicios" an empty service, which
    // leaves the list's service empty.
    const QStringList lines = search([&](TfrmBase& f) {
        EXPECT_EQ(choose(&f, "cbEstado", QStringLiteral("TD")), QString());
        at<ImageComboBox>(&f, "cbTipoSerId")->setItemIndex(0);
        EXPECT_EQ(at<ImageComboBox>(&f, "cbTipoSerId")->currentText(), QStringLiteral("Todos los Servicios"));
        at<DateEdit>(&f, "edFechaFin")->clear();
        accept(f);
    });
    EXPECT_EQ(lines.first(), QStringLiteral("TipoSerId="));
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("ESTADO="))) << s(lines.join('|'));
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("FECHAFIN="))) << s(lines.join('|'));
    EXPECT_EQ(sent("TipoSerId"), QString());
    EXPECT_EQ(sent("Estado"), QString());
    EXPECT_EQ(sent("FechaFin"), QString());
}

TEST_F(AdmissionSearch, AnotherServiceTakesTheLocationAway)
{
    const QStringList lines = search([&](TfrmBase& f) {
        EXPECT_EQ(choose(&f, "cbTipoSerId", QStringLiteral("H")), QString());
        EXPECT_EQ(at<LookupComboBox>(&f, "edUbicacionId")->text(), QString());
        EXPECT_EQ(at<LookupComboBox>(&f, "edUbicacionId")->Tag(), 0);
        EXPECT_EQ(at<QLabel>(&f, "lbNombreUbc")->text(), QString());
        accept(f);
    });
    EXPECT_TRUE(lines.contains(QStringLiteral("TipoSerId=H")));
    EXPECT_TRUE(lines.contains(QStringLiteral("UBICACIONID=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SEDEID=3")));
}

TEST_F(AdmissionSearch, EachLookUpTakesTheIdOfWhatItFindsAndRefusesWhatItDoesNot)
{
    struct Case {
        const char* box;
        const char* method;
        QStringList columns;
        QVariantList row;
        const char* typed;
        QStringList params;
        const char* label;
        const char* shown;
        const char* line;
        const char* notFound;
    };
    const Case cases[] = {
        {"edHistoriaId", "THospital.getBeneficiXNit", {"HistoriaId:I", "TipoDoc:S5", "NombreBen"}, {40, "CC", "ANA ROJAS"},
         "52123499", {"TipoDoc=", "NumeroNit=52123499"}, "lbNombreBen", "CC - ANA ROJAS", "HISTORIAID=40",
         "El número de Identificación especificado no fue encontrado"},
        {"edMedicoId", "THospital.getPersonalXCodigo", {"UsuarioId:I", "NombreUsr"}, {31, "DRA. LUZ MORA"}, "lmora",
         {"CodigoUsr=LMORA"}, "lbMedicoId", "DRA. LUZ MORA", "MEDICOID=31",
         "El número de Identificación especificado no fue encontrado."},
        {"edUbicacionId", "THospital.getUbicacionXCodigo", {"UbicacionId:I", "NombreUbc"}, {9, "PEDIATRIA"}, "PED1",
         {"CodigoUbc=PED1"}, "lbNombreUbc", "PEDIATRIA", "UBICACIONID=9",
         "El código de ubicación especificado no fue encontrado"},
        {"dbSedeId", "THospital.getSedeXCodigo", {"SedeId:I", "NombreSede"}, {5, "SEDE NORTE"}, "SN01",
         {"CodigoSede=SN01"}, "lbSedeId", "SEDE NORTE", "SEDEID=5", "El código de sede especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QString method = QString::fromLatin1(c.method);
        const QString line = QString::fromLatin1(c.line);
        const QString zero = line.section(QLatin1Char('='), 0, 0) + QStringLiteral("=0");
        // Found: the id and the name.
        reply(method, Reply().table("result", c.columns, {c.row}));
        QStringList lines = search([&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, c.box, c.typed), QString());
            EXPECT_EQ(at<QLabel>(&f, c.label)->text(), QString::fromUtf8(c.shown));
            accept(f);
        });
        EXPECT_EQ(lastParams(method), c.params);
        EXPECT_TRUE(lines.contains(line)) << s(lines.join('|'));
        // Not found: refused with the box's message, the code kept as typed, no id.
        reply(method, Reply().table("result", c.columns, {}));
        search([&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, c.box, QStringLiteral("XX9")), QString::fromUtf8(c.notFound));
            EXPECT_EQ(at<LookupComboBox>(&f, c.box)->Tag(), 0);
            EXPECT_EQ(at<QLineEdit>(&f, c.box)->text(), QStringLiteral("XX9"));
            // Accepted while the refused code is still being typed: the filter stays open
            // with the refusal and the code as typed.
            messages.clear();
            fd::focus(at<QWidget>(&f, c.box));
            fd::typeText(at<QWidget>(&f, c.box), QStringLiteral("8"));
            accept(f);
            EXPECT_TRUE(f.isVisible());
            ASSERT_FALSE(messages.texts().isEmpty());
            EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.notFound));
            EXPECT_EQ(at<QLineEdit>(&f, c.box)->text(), QStringLiteral("XX98"));
        });
        // A server error is the box's refusal with the server's text.
        server.on(method, StandInReply::exception(QStringLiteral("sin conexión")));
        search([&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, c.box, QStringLiteral("XX9")), QStringLiteral("Server Error: sin conexión"));
            EXPECT_EQ(at<LookupComboBox>(&f, c.box)->Tag(), 0);
        });
        // Emptied: nothing is asked and the box searches by nothing.
        const int asked = calls(method).size();
        lines = search([&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, c.box, QString()), QString());
            accept(f);
        });
        EXPECT_EQ(calls(method).size(), asked);
        EXPECT_TRUE(lines.contains(zero)) << s(lines.join('|'));
    }
}

// On the demo replies: the desk's "Buscar" shows the demo work place's choices and its
// lines reload the desk.
TEST(PatientAdmissionSearchDemo, TheDeskSearchesWithTheWorkPlaceChoices)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    TfrmBase* list = main->activeForm();
    ASSERT_NE(list, nullptr) << s(demo.messages.texts().join('\n'));
    QStringList lines;
    QStringList services;
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* f = dialogOf(modal);
        ASSERT_TRUE(f);
        for (int i = 0; i < fd::find<ImageComboBox>(f, QStringLiteral("cbTipoSerId"))->count(); ++i)
            services << fd::find<ImageComboBox>(f, QStringLiteral("cbTipoSerId"))->itemText(i);
        fd::clickButton(f, QStringLiteral("btBuscar"));
        for (int i = 0; i < f->Results().count(); ++i)
            lines << f->Results()[i];
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acBuscar")));
    fd::processEvents();
    EXPECT_EQ(services, (QStringList{"Todos los Servicios", "CONSULTA EXTERNA", "URGENCIAS", "HOSPITALIZACION",
                                     "OBSERVACION"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("ESTADO=AC"))) << s(lines.join('|'));
    EXPECT_FALSE(lines.contains(QStringLiteral("SEDEID=0"))) << s(lines.join('|'));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << s(demo.messages.texts().join('\n'));
    EXPECT_EQ(list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"))->RecordCount(), 6);
}

} // namespace
} // namespace padm
