#pragma once
// What every test of the ClinicalHistoryForms module starts from: the module fixture over
// "CLINICALHISTORYFORMS.BPL", the user 15 signed in, the clock at 1 March 2024, and the
// admission 1520 of ANA PEREZ with the clinical forms' reply helpers (shared with the
// clinical-record forms' tests, which read the same admission and record rows).
//
//   reply("THospital.getParamsFormConsulta", con2Params(ingreso(), {}, dateTime(2024, 3, 1, 9, 0)));
//   TfrmBase* con2 = open(kCon2, {"IngresoId=1520", "Operacion=0"});
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include "platform/rtl/ProgramFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMap>

#include <initializer_list>

namespace chf {

using namespace crf;

inline constexpr const char* kHistoryLibrary = "CLINICALHISTORYFORMS.BPL";
inline const QString kCon2 = QStringLiteral("TfrmClinicalHistoryFormsCon2");

inline const QStringList kHallazgoColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};

// The systems reviewed and the zones examined, all normal.
inline QList<QVariantMap> hallazgos(const QList<std::pair<const char*, const char*>>& rows)
{
    QList<QVariantMap> out;
    for (const auto& [codigo, nombre] : rows)
        out << QVariantMap{{"Codigo", codigo}, {"Nombre", nombre}, {"Indicador", "SI"}, {"Resultado", ""}};
    return out;
}
inline QList<QVariantMap> sistemas() { return hallazgos({{"01", "RESPIRATORIO"}, {"02", "CARDIOVASCULAR"}}); }
inline QList<QVariantMap> zonas() { return hallazgos({{"10", "CABEZA"}, {"11", "ABDOMEN"}}); }

// getParamsFormConsulta of the medical consultation: the consultation's results with the
// systems ("Sistema") and zones ("Zonas") and the causes a traffic accident needs.
inline QByteArray con2Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QDateTime& fechaSys,
                             int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r = empresa(r, tiempoEvl);
    r.member("Sistema", rowsJson(kHallazgoColumns, sistemas()));
    r.member("Zonas", rowsJson(kHallazgoColumns, zonas()));
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
            {{"01", "ACCIDENTE DE TRABAJO"}, {"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"07", "DETECCION TEMPRANA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// Gives every data control of a form a value of its kind: the last item of a list or of an
// option group, a date, a time, a number, "SI" and "NO" in turn for check boxes, a text
// naming the control; `fixed` gives the value of a control by name. Returns what each
// control shows afterwards (computed boxes show their result).
inline QMap<QString, QString> fillEveryDataControl(QWidget* form, const QMap<QString, QVariant>& fixed = {})
{
    int n = 0;
    const QList<QWidget*> controls = TFormUtil::dataControls(form);
    for (QWidget* w : controls) {
        const QString name = w->objectName();
        QVariant v = QStringLiteral("V%1 %2").arg(++n).arg(name);
        if (fixed.contains(name))
            v = fixed.value(name);
        else if (auto* combo = qobject_cast<ImageComboBox*>(w))
            v = combo->Items().Count() ? combo->Items()[combo->Items().Count() - 1].Value : QString();
        else if (auto* group = qobject_cast<TCheckGroup*>(w))
            v = group->Items().isEmpty() ? QString() : group->Items().last().section(QLatin1Char('='), -1);
        else if (qobject_cast<CalcEdit*>(w))
            v = 10 + n;
        else if (qobject_cast<DateEdit*>(w))
            v = QDateTime(QDate(2024, 2, 20), QTime(0, 0));
        else if (qobject_cast<TimeEdit*>(w))
            v = QTime(10, 30);
        else if (qobject_cast<QAbstractButton*>(w))
            v = n % 2 ? "SI" : "NO";
        FormControls::setValue(w, v);
    }
    QMap<QString, QString> shown;
    for (QWidget* w : controls)
        shown.insert(w->objectName(), FormControls::valueText(w));
    return shown;
}

// Every control of `given` shows its value on the form.
inline void expectShown(QWidget* form, const QMap<QString, QString>& given)
{
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        EXPECT_EQ(FormControls::valueText(FormControls::control(form, it.key())), it.value()) << s(it.key());
}

// A report design of one title band holding the chart pictures given (name, x, y, width
// and height in millimetres), written where the program reads its designs.
struct ChartPicture {
    const char* name;
    int x, y, w, h;
};
inline void writeChartDesign(const QString& code, std::initializer_list<ChartPicture> pictures)
{
    QFile f(QDir(ProgramFolder::subFolder(QStringLiteral("Reportes"))).filePath(code + QStringLiteral(".qrep")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QString body;
    for (const ChartPicture& p : pictures)
        body += QStringLiteral("    <picture x=\"%1\" y=\"%2\" w=\"%3\" h=\"%4\" name=\"%5\"/>\n")
                    .arg(p.x).arg(p.y).arg(p.w).arg(p.h).arg(QString::fromLatin1(p.name));
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report name=\"%1\" width=\"216\" height=\"279\">\n"
                           "  <band type=\"ReportTitle\" height=\"240\">\n%2  </band>\n</report>\n")
                .arg(code, body)
                .toUtf8());
}

class ClinicalHistoryFormsFixture : public moduletest::FormDrivingFixture {
protected:
    ClinicalHistoryFormsFixture() : FormDrivingFixture(QString::fromLatin1(kHistoryLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,MES=S,DSG=S"));
    }

    // A last period typed into "FUM" of a prenatal control and what the record then shows:
    // the refusal ("" for none), the weeks and the probable delivery date in its control
    // `fppControl`.
    struct LastPeriodCase {
        QDateTime fum;
        const char* refusal;
        const char* semanas;
        QDate fpp;
    };
    static void expectLastPeriods(QWidget* form, const char* fppControl, std::initializer_list<LastPeriodCase> cases)
    {
        for (const LastPeriodCase& c : cases) {
            SCOPED_TRACE(s(c.fum.toString()));
            EXPECT_EQ(s(typeInto(form, QStringLiteral("FUM"), c.fum)), c.refusal);
            EXPECT_EQ(FormControls::valueText(FormControls::control(form, QStringLiteral("SemanaGestacion"))),
                      QString::fromLatin1(c.semanas));
            const QVariant fpp = DataEditor::of(FormControls::control(form, QString::fromLatin1(fppControl)))->editValue();
            EXPECT_EQ(fpp.isValid() ? fpp.toDateTime().date() : QDate(), c.fpp);
        }
    }

    // The requests sent (from the one numbered `from`), as "Class.method", in order.
    QStringList sent(int from = 0) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (int i = from; i < all.size(); ++i)
            out << all[i].classMethod();
        return out;
    }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

} // namespace chf
