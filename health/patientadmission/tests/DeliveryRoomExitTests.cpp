// The exit from the delivery room: the small dialog the delivery-room order opens
// modally with its own event, starting at the server's date and hour, saving the note
// without checks and handing back the event then the operation; cancelled by its button
// or the Cancel key; a recorded exit shown read-only or modified without a time lock.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/widgets/SmallEditors.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace padm {
namespace delivery_exit_tests {

const QString kSPrt = QStringLiteral("TfrmPatientAdmissionSPrt");

class DeliveryRoomExit : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        paramsSalida({}, dateTime(2024, 3, 1, 9, 47));
        reply("THospital.guardarSalidaSalaParto", novedadGuardada(811, 41));
        reply("THospital.getNovedadDataForm",
              datosForm({{"notasalidaval", "PUERPERIO INMEDIATO SIN COMPLICACIONES"},
                         {"fechasalida", "01/03/2024"}, {"fechasalidahora", "08:15"}}));
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    }
    // The opening call: the admission, the record, a company with a 60 minutes' edit
    // time (which this dialog does not apply) and the server time.
    void paramsSalida(const QList<QVariantMap>& novedad, const QDateTime& fechaSys)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kHubIngresoColumns, {hubIngreso()}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 60}});
        r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
        reply("THospital.getParamsFormSalida", r);
    }
    // The dialog as the delivery-room order opens it: modally, its own event 801 as
    // NovedadIn, a finish callback; fn drives it. The modal result.
    int openFromOrder(std::function<void(TfrmBase&)> fn)
    {
        TfrmBase* hub = openHub();
        EXPECT_NE(hub, nullptr) << s(messages.texts().join('\n'));
        if (!hub)
            return mrNone;
        onModal(kSPrt, std::move(fn));
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadIn=801"), QStringLiteral("Operacion=0")};
        return FormHelpers::showModalForm(*hub, QString::fromLatin1(kLibrary), kSPrt, lines,
                                          [this](StringList& r) {
                                              for (int i = 0; i < r.count(); ++i)
                                                  finished << r[i];
                                          });
    }
    QStringList finished;   // the result lines the order's callback received
};

TEST_F(DeliveryRoomExit, TheOrderRecordsTheExitAtTheServersHour)
{
    bool shown = false;
    const int result = openFromOrder([&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Salida de Sala de Parto"));
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_TRUE(calls("THospital.getNovedadDataForm").isEmpty());
        EXPECT_EQ(at<DateEdit>(&f, "FechaSalida")->Date().date(), QDate(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(&f, "FechaSalidaHora")->Time(), QTime(9, 47));
        EXPECT_TRUE(at<QWidget>(&f, "pnAceptar")->isVisibleTo(&f));
        EXPECT_FALSE(at<QWidget>(&f, "pnMenu")->isVisibleTo(&f));
        EXPECT_EQ(at<TabSheet>(&f, "tsNota")->Caption(), QStringLiteral(" Nota de la Salida de Sala de Parto "));
        // No checks: an empty note is saved as it is, once the hour is corrected.
        at<TimeEdit>(&f, "FechaSalidaHora")->setEditValue(naive::timeOnly(QTime(10, 5)));
        EXPECT_EQ(typeInto(&f, "NotaSalidaVal", QStringLiteral("SALE A HOSPITALIZACION")), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(result, mrOk);
    const StandInRequest r = calls("THospital.guardarSalidaSalaParto").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(r.param(QStringLiteral("IngresoId")), QStringLiteral("1520"));
    EXPECT_EQ(r.param(QStringLiteral("NovedadId")), QStringLiteral("0"));
    EXPECT_EQ(r.param(QStringLiteral("NovedadIn")), QStringLiteral("801"));
    EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(r.param(QStringLiteral("FormId")), QStringLiteral("37"));
    // The date and the hour stay two values.
    const QString datos = r.param(QStringLiteral("DatosForm"));
    for (const char* part : {"notasalidaval", "SALE A HOSPITALIZACION", "fechasalida", "01/03/2024", "fechasalidahora", "10:05"})
        EXPECT_TRUE(datos.contains(QString::fromLatin1(part))) << part << " in " << s(datos);
    EXPECT_EQ(results(kSPrt), (QStringList{"Novedad", "Operacion=0"}));
    EXPECT_EQ(finished, (QStringList{"Novedad", "Operacion=0"}));
}

TEST_F(DeliveryRoomExit, CancellingSavesNothingAndHandsNothingBack)
{
    const struct {
        const char* how;
        bool key;
    } cases[] = {{"the button", false}, {"the Cancel key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        finished.clear();
        const int result = openFromOrder([&](TfrmBase& f) {
            EXPECT_EQ(typeInto(&f, "NotaSalidaVal", QStringLiteral("BORRADOR")), QString());
            if (c.key)
                fd::pressKey(at<QPlainTextEdit>(&f, "NotaSalidaVal"), Qt::Key_Escape);
            else
                fd::clickButton(&f, QStringLiteral("btCerrar"));
            // Closed by the user, not left open for the test to cancel.
            EXPECT_EQ(f.ModalResult(), mrCancel);
        });
        EXPECT_EQ(result, mrCancel);
        EXPECT_TRUE(calls("THospital.guardarSalidaSalaParto").isEmpty());
        EXPECT_EQ(finished, QStringList{});
    }
}

TEST_F(DeliveryRoomExit, ARecordedExitShowsItsNoteReadOnly)
{
    paramsSalida({registro(811, 15, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 9, 47));
    TfrmBase* f = open(kSPrt, {"IngresoId=1520", "NovedadId=811", "Operacion=6"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=811"}));
    EXPECT_EQ(valueOf(f, "NotaSalidaVal"), QStringLiteral("PUERPERIO INMEDIATO SIN COMPLICACIONES"));
    EXPECT_EQ(at<TimeEdit>(f, "FechaSalidaHora")->Time(), QTime(8, 15));
    EXPECT_FALSE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
    EXPECT_FALSE(at<QWidget>(f, "pnMenu")->isVisibleTo(f));
    EXPECT_TRUE(at<QPlainTextEdit>(f, "NotaSalidaVal")->isReadOnly());
    EXPECT_TRUE(at<DateEdit>(f, "FechaSalida")->isReadOnly());
    EXPECT_NE(f->minimumSize(), f->maximumSize());
}

TEST_F(DeliveryRoomExit, ModifyingLoadsTheSavedValuesWithoutAnEditTimeLock)
{
    // Registered at 08:15 with 60 minutes to modify it; the server says 11:00.
    paramsSalida({registro(811, 40, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 11, 0));
    TfrmBase* f = open(kSPrt, {"IngresoId=1520", "NovedadId=811", "Operacion=1"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(valueOf(f, "NotaSalidaVal"), QStringLiteral("PUERPERIO INMEDIATO SIN COMPLICACIONES"));
    EXPECT_EQ(at<TimeEdit>(f, "FechaSalidaHora")->Time(), QTime(8, 15));
    EXPECT_FALSE(at<QPlainTextEdit>(f, "NotaSalidaVal")->isReadOnly());
    EXPECT_EQ(typeInto(f, "NotaSalidaVal", QStringLiteral("PUERPERIO SIN COMPLICACIONES")), QString());
    EXPECT_EQ(accept(f), QString());
    const StandInRequest r = calls("THospital.guardarSalidaSalaParto").last();
    EXPECT_EQ(r.param(QStringLiteral("NovedadId")), QStringLiteral("811"));
    EXPECT_EQ(r.param(QStringLiteral("NovedadIn")), QStringLiteral("0"));
    EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_TRUE(r.param(QStringLiteral("DatosForm")).contains(QStringLiteral("08:15")));
    EXPECT_EQ(results(kSPrt), (QStringList{"Novedad", "Operacion=1"}));
}

TEST_F(DeliveryRoomExit, ARefusedSaveKeepsTheNote)
{
    server.on(QStringLiteral("THospital.guardarSalidaSalaParto"),
              StandInReply::exception(QStringLiteral("La sala de parto ya tiene salida")));
    QPointer<TfrmBase> f = open(kSPrt, {"IngresoId=1520", "NovedadIn=801", "Operacion=0"});
    ASSERT_FALSE(f.isNull()) << s(messages.texts().join('\n'));
    EXPECT_EQ(typeInto(f, "NotaSalidaVal", QStringLiteral("SALE A PISO")), QString());
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: La sala de parto ya tiene salida"));
    fd::processEvents();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(valueOf(f, "NotaSalidaVal"), QStringLiteral("SALE A PISO"));
    EXPECT_EQ(results(kSPrt), QStringList{});
}

} // namespace delivery_exit_tests
} // namespace padm
