// The agenda definitions: the list of a site from the server's date, the editor's new
// record, its required values and schedule checks, the question of a long period, the
// non-working days and other services written back, the copy for another professional,
// the delete, and a user without the right to change them.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/LookupBinder.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include "platform/rtl/Formats.h"
#include "platform/widgets/HolidayCalendar.h"
#include "platform/widgets/PageControl.h"

namespace agenda {
namespace {

const QStringList kProgCols = {"AgendaId:I",   "PersonalId:I", "CodigoUsr:S20", "NombreUsr:S100", "SedeId:I",
                               "CodigoSede:S10", "NombreSede:S80", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120",
                               "FechaIni:D",   "FechaFin:D",   "Tiempo:C",      "Preparacion:C",  "Pacientes:I",
                               "HoraIni1:D",   "HoraFin1:D",   "HoraIni2:D",    "HoraFin2:D",     "HoraIni3:D",
                               "HoraFin3:D",   "Festivos:M",   "ProductoOt:S100", "AgendaWeb:S1", "AgendaSms:S1"};

QDateTime hora(int h, int m = 0)
{
    return dateTime(1899, 12, 30, h, m);
}

// Dr. Perez's general medicine agenda of March at site 2, mornings and afternoons.
QVariantMap definicion(int id, const QVariantMap& more = {})
{
    QVariantMap r{{"AgendaId", id},
                  {"PersonalId", 17},
                  {"CodigoUsr", "CPEREZ"},
                  {"NombreUsr", "CARLOS PEREZ"},
                  {"SedeId", 2},
                  {"CodigoSede", "S02"},
                  {"NombreSede", "SEDE CENTRO"},
                  {"ProductoId", 5},
                  {"CodigoProd", "890201"},
                  {"NombreProd", "CONSULTA MEDICINA GENERAL"},
                  {"FechaIni", dateTime(2024, 3, 1)},
                  {"FechaFin", dateTime(2024, 3, 15)},
                  {"Tiempo", 20},
                  {"Preparacion", 0},
                  {"Pacientes", 1},
                  {"HoraIni1", hora(8)},
                  {"HoraFin1", hora(12)},
                  {"HoraIni2", hora(14)},
                  {"HoraFin2", hora(18)},
                  {"Festivos", "05/03/2024"},
                  {"ProductoOt", "9"},
                  {"AgendaWeb", "S"},
                  {"AgendaSms", "N"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray programacion(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kProgCols, rows))
        .table("Servicios", {"ProductoId:I", "NombreProd:S120", "CodigoProd:S20"},
               {{5, "CONSULTA MEDICINA GENERAL", "890201"}, {9, "CONTROL MEDICINA GENERAL", "890202"},
                {11, "CONSULTA PRIORITARIA", "890203"}});
}

class DefinitionTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S02"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE CENTRO"));
        reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "FechaSys:D"}, {{1, dateTime(2024, 3, 19)}}));
        reply("THospital.getProgAgendas",
              Reply().member("result", rowsJson(kProgCols, {definicion(101), definicion(102, {{"PersonalId", 23}})})));
        reply("THospital.getProgAgenda", programacion({definicion(101)}));
        reply("THospital.ActualizarProgAgenda", Reply().member("result", rowsJson(kProgCols, {definicion(101)})));
    }
    TfrmBase* editor(const QStringList& lines)
    {
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaEdit"), lines);
        if (f)
            for (LookupBinder* b : f->findChildren<LookupBinder*>())
                b->setActive(false);
        return f;
    }
    // A record field of the editor changed as its editor would.
    static void set(TfrmBase* f, const char* field, const QVariant& value)
    {
        TClientDataSet* rec = dataset(f, "tbRegistro");
        if (rec->State() == dsBrowse)
            rec->Edit();
        rec->FieldByName(QLatin1String(field))->SetValue(value);
        rec->Post();
    }
    QVariantMap sentParams(const QString& method) const
    {
        const QList<StandInRequest> c = calls(method);
        const QList<QVariantMap> rows = c.isEmpty() ? QList<QVariantMap>() : fd::tableRows(c.last().param("Params"));
        return rows.isEmpty() ? QVariantMap() : rows.first();
    }
};

TEST_F(DefinitionTest, TheListAsksForTheSitesDefinitionsFromTheServersDate)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaView"));
    ASSERT_TRUE(list) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Programación Agenda"));
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getDatosEmpresa", "THospital.getProgAgendas"}));
    EXPECT_EQ(programsAsked(), QStringList{"MEDICALAGENDA.BPL"});
    const QVariantMap params = sentParams(QStringLiteral("THospital.getProgAgendas"));
    EXPECT_EQ(params.value("SedeId").toInt(), 2);
    EXPECT_EQ(params.value("FechaIni").toString(), wire(dateTime(2024, 3, 19)));
    EXPECT_EQ(at<GridView>(list, "tvDatos")->recordCount(), 2);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acDuplicar", "acBuscar"})
        EXPECT_TRUE(enabled(list, QLatin1String(a))) << a;
}

TEST_F(DefinitionTest, WithoutTheRightNothingIsCreatedCopiedOrDeletedAndTheEditorOnlyShows)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaView"));
    ASSERT_TRUE(list);
    for (const char* a : {"acNuevo", "acEliminar", "acDuplicar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    EXPECT_TRUE(enabled(list, "acEditar"));
    TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
    ASSERT_TRUE(f);
    EXPECT_FALSE(at<QPushButton>(f, "btAceptar")->isEnabled());
}

TEST_F(DefinitionTest, ANewDefinitionStartsWithTheSessionsSiteAndAsksItsValuesInOrder)
{
    reply("THospital.getProgAgenda", programacion({}));
    TfrmBase* f = editor({"Operacion=0", "AgendaId=101"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getProgAgenda"), QStringList{"AgendaId=101"});
    TClientDataSet* rec = dataset(f, "tbRegistro");
    EXPECT_EQ(text(rec, "SedeId"), QStringLiteral("2"));
    EXPECT_EQ(text(rec, "CodigoSede"), QStringLiteral("S02"));
    EXPECT_EQ(text(rec, "NombreSede"), QStringLiteral("SEDE CENTRO"));
    EXPECT_EQ(rec->FieldByName("Tiempo")->AsCurrency(), Currency::fromInt(20));
    EXPECT_EQ(rec->FieldByName("Preparacion")->AsCurrency(), Currency::fromInt(0));
    EXPECT_EQ(text(rec, "Pacientes"), QStringLiteral("1"));
    EXPECT_EQ(text(rec, "AgendaWeb"), QStringLiteral("N"));
    EXPECT_EQ(text(rec, "AgendaSms"), QStringLiteral("N"));
    EXPECT_EQ(rec->FieldByName("FechaIni")->AsDateTime(), dateTime(2024, 3, 20));
    EXPECT_EQ(rec->FieldByName("FechaFin")->AsDateTime(), dateTime(2024, 3, 20));
    EXPECT_EQ(items(f, "dbProductoId").size(), 3);

    // The site is there: the professional comes first.
    set(f, "CodigoSede", QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado una sede para crear la Agenda"));
    reply("THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {{2, "SEDE CENTRO"}}));
    EXPECT_EQ(typeInto(f, "dbCodigoSede", "S02"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un profesional para quien crear Agenda"));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    EXPECT_EQ(typeInto(f, "dbCodigoUsr", "NADIE"), QStringLiteral("El número de Identificación especificado no fue encontrado."));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{17, "CARLOS PEREZ"}}));
    EXPECT_EQ(typeInto(f, "dbCodigoUsr", "CPEREZ"), QString());
    EXPECT_EQ(text(rec, "PersonalId"), QStringLiteral("17"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Procedimiento para el cual crear agenda"));
    EXPECT_EQ(choose(f, "dbProductoId", "5"), QString());
    set(f, "FechaIni", QVariant());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha Inicial de la Agenda"));
    set(f, "FechaIni", dateTime(2024, 3, 20));
    set(f, "FechaFin", QVariant());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado la fecha final de la Agenda"));
    set(f, "FechaFin", dateTime(2024, 3, 20));
    // The shifts left as they open: the first one is empty.
    EXPECT_EQ(accept(f), QStringLiteral("El valor especificado para la hora final es menor que la hora inicial"));
    EXPECT_EQ(f->focusWidget(), at<QWidget>(f, "dbHoraIni1"));
    EXPECT_TRUE(calls("THospital.ActualizarProgAgenda").isEmpty());
}

TEST_F(DefinitionTest, TheScheduleIsCheckedInOrderBeforeAnythingIsSent)
{
    const QString tiempo = QStringLiteral("No se ha especificado el tiempo de duración de la Atención o el valor especificado no es válido");
    const QString kHora = QStringLiteral("El valor especificado para la hora final es menor que la hora inicial");
    const QString fechas = QStringLiteral("La fecha final especificada es una fecha menor a la fecha inicial");
    const struct {
        const char* what;
        QVariantMap values;
        QString message;
        const char* focused;
    } cases[] = {
        {"no time", {{"Tiempo", 0}}, tiempo, "dbTiempo"},
        {"two hours", {{"Tiempo", 120}}, QString(), nullptr},
        {"more than two hours", {{"Tiempo", 121}}, tiempo, "dbTiempo"},
        {"first shift ending as it starts", {{"HoraFin1", agenda::dateTime(1899, 12, 30, 8, 0)}}, kHora, "dbHoraIni1"},
        {"second shift of no length", {{"HoraIni2", agenda::dateTime(1899, 12, 30, 14, 0)}, {"HoraFin2", agenda::dateTime(1899, 12, 30, 14, 0)}}, QString(), nullptr},
        {"no second shift", {{"HoraIni2", QVariant()}, {"HoraFin2", QVariant()}}, QString(), nullptr},
        {"second shift backwards", {{"HoraFin2", agenda::dateTime(1899, 12, 30, 13, 0)}}, kHora, "dbHoraFin2"},
        {"third shift backwards", {{"HoraIni3", agenda::dateTime(1899, 12, 30, 19, 0)}, {"HoraFin3", agenda::dateTime(1899, 12, 30, 18, 30)}}, kHora, "dbHoraFin3"},
        {"end before start", {{"FechaFin", dateTime(2024, 2, 28)}}, fechas, "dbFechaIni"},
    };
    for (const auto& c : cases) {
        TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
        ASSERT_TRUE(f);
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            set(f, it.key().toLatin1().constData(), it.value());
        const int before = calls("THospital.ActualizarProgAgenda").size();
        EXPECT_EQ(accept(f), c.message) << c.what;
        EXPECT_EQ(calls("THospital.ActualizarProgAgenda").size(), before + (c.message.isEmpty() ? 1 : 0)) << c.what;
        if (c.focused)
            EXPECT_EQ(f->focusWidget(), at<QWidget>(f, QLatin1String(c.focused))) << c.what;
    }
}

// The attention time and the time between appointments are counted in whole minutes: a
// time typed with decimals (or a pause below zero) is refused on Aceptar, its box keeping
// what was typed, instead of going to the server as a minute the boxes show rounded.
TEST_F(DefinitionTest, ATimeTypedWithDecimalsOrAPauseBelowZeroIsRefusedAsTyped)
{
    const QString tiempo = QStringLiteral("No se ha especificado el tiempo de duración de la Atención o el valor especificado no es válido");
    const QString pausa = QStringLiteral("El tiempo entre consultas debe ser un número entero de minutos, cero o mayor");
    const struct {
        const char* box;
        const char* typed;
        QString message;
    } cases[] = {
        {"dbTiempo", "20.5", tiempo},
        {"dbTiempo", "0.4", tiempo},
        {"dbPreparacion", "2.5", pausa},
        {"dbPreparacion", "-5", pausa},
    };
    for (const auto& c : cases) {
        TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
        ASSERT_TRUE(f);
        const QPointer<TfrmBase> shown(f);
        auto* line = at<QLineEdit>(f, QLatin1String(c.box));
        fd::focus(line);
        line->selectAll();
        fd::typeText(line, QLatin1String(c.typed));
        const int before = calls("THospital.ActualizarProgAgenda").size();
        EXPECT_EQ(accept(f), c.message) << c.box << " " << c.typed;
        EXPECT_EQ(calls("THospital.ActualizarProgAgenda").size(), before) << c.typed;
        ASSERT_TRUE(shown) << c.typed;
        EXPECT_EQ(line->text(), QLatin1String(c.typed)) << c.typed;
        EXPECT_EQ(f->focusWidget(), line) << c.typed;
    }
    // Whole minutes, and no pause at all, are saved as typed.
    TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
    ASSERT_TRUE(f);
    for (const auto& [box, typed] : {std::pair{"dbTiempo", "30"}, std::pair{"dbPreparacion", "0"}}) {
        auto* line = at<QLineEdit>(f, QLatin1String(box));
        fd::focus(line);
        line->selectAll();
        fd::typeText(line, QLatin1String(typed));
    }
    EXPECT_EQ(accept(f), QString());
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarProgAgenda"));
    EXPECT_EQ(saved.value("Tiempo").toInt(), 30);
    EXPECT_EQ(saved.value("Preparacion").toInt(), 0);
}

TEST_F(DefinitionTest, APeriodOfMoreThanFifteenDaysIsConfirmedFirst)
{
    TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
    ASSERT_TRUE(f);
    set(f, "FechaFin", dateTime(2024, 3, 16));   // 15 days after the 1st
    EXPECT_EQ(accept(f), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(calls("THospital.ActualizarProgAgenda").size(), 1);

    f = editor({"Operacion=1", "AgendaId=101"});
    set(f, "FechaFin", dateTime(2024, 3, 17));
    const QString pregunta = QStringLiteral("La agenda solicitada corresponde a un periodo de 16 días. "
                                            "Confirma generar la Agenda para el periodo Especificado?");
    messages.answerDialog(mrNo);
    EXPECT_EQ(accept(f), pregunta);
    EXPECT_EQ(messages.texts(), QStringList{pregunta});
    EXPECT_EQ(calls("THospital.ActualizarProgAgenda").size(), 1);
    EXPECT_TRUE(f->isVisible());
    messages.answerDialog(mrYes);
    EXPECT_EQ(accept(f), pregunta);
    EXPECT_EQ(calls("THospital.ActualizarProgAgenda").size(), 2);
}

TEST_F(DefinitionTest, TheNonWorkingDaysOfThePeriodAndTheOtherServicesAreWrittenBackInTheirOwnForm)
{
    // Another desktop's regional settings change nothing of what travels.
    FormatSettings otra = formatSettings();
    const FormatSettings antes = otra;
    otra.shortDateFormat = QStringLiteral("yyyy-mm-dd");
    otra.dateSeparator = QLatin1Char('-');
    setFormatSettings(otra);
    FormHelpers::ScopeExit restore([antes] { setFormatSettings(antes); });

    reply("THospital.getProgAgenda",
          programacion({definicion(101, {{"FechaFin", dateTime(2024, 3, 31)}, {"Festivos", "05/03/2024\r\n05/04/2024"},
                                         {"ProductoOt", "5,9"}})}));
    TfrmBase* f = editor({"Operacion=1", "AgendaId=101"});
    ASSERT_TRUE(f);
    auto* calendario = at<HolidayCalendar>(f, "clFestivos");
    EXPECT_TRUE(calendario->isHoliday(QDate(2024, 3, 5)));
    EXPECT_TRUE(calendario->isHoliday(QDate(2024, 4, 5)));
    auto* otros = at<CheckListBox>(f, "clServicios");
    ASSERT_EQ(otros->count(), 3);
    EXPECT_EQ(otros->checkedCodes(), (QStringList{"5", "9"}));
    EXPECT_EQ(otros->summaryText(), QStringLiteral("890201, 890202"));
    // A click marks a day, another one unmarks it.
    calendario->toggleDay(QDate(2024, 3, 19));
    calendario->toggleDay(QDate(2024, 3, 20));
    calendario->toggleDay(QDate(2024, 3, 20));

    messages.answerDialog(mrYes);   // the month is 30 days
    accept(f);
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarProgAgenda"));
    EXPECT_EQ(saved.value("Festivos").toString(), QStringLiteral("05/03/2024\r\n19/03/2024"));
    EXPECT_EQ(saved.value("ProductoOt").toString(), QStringLiteral("5,9"));
    EXPECT_EQ(lastParamNames(QStringLiteral("THospital.ActualizarProgAgenda")), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaEdit")), (QStringList{"Agenda", "Operacion=1"}));
}

TEST_F(DefinitionTest, ACopyIsANewDefinitionWithoutTheProfessionalThatTheListAppends)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaView"));
    ASSERT_TRUE(list);
    reply("THospital.ActualizarProgAgenda", Reply().member("result", rowsJson(kProgCols, {definicion(150, {{"PersonalId", 31}})})));
    onModal(QStringLiteral("TfrmMedicalAgendaEdit"), [&](TfrmBase& f) {
        for (LookupBinder* b : f.findChildren<LookupBinder*>())
            b->setActive(false);
        EXPECT_EQ(f.Caption(), QStringLiteral("Copiar Agenda como..."));
        TClientDataSet* rec = dataset(&f, "tbRegistro");
        EXPECT_EQ(text(rec, "PersonalId"), QStringLiteral("0"));
        EXPECT_EQ(text(rec, "CodigoUsr"), QString());
        EXPECT_EQ(text(rec, "ProductoId"), QStringLiteral("5"));
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha especificado un profesional para quien crear Agenda"));
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{31, "JORGE RUIZ"}}));
        EXPECT_EQ(typeInto(&f, "dbCodigoUsr", "JRUIZ"), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(list, "acDuplicar"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaEdit")), (QStringList{"Operacion=7", "AgendaId=101"}));
    EXPECT_EQ(lastParams("THospital.ActualizarProgAgenda").last(), QStringLiteral("Operacion=0"));
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarProgAgenda"));
    EXPECT_EQ(saved.value("PersonalId").toInt(), 31);
    EXPECT_EQ(saved.value("HoraIni2").toString(), wire(hora(14)));
    EXPECT_EQ(at<GridView>(list, "tvDatos")->recordCount(), 3);
}

TEST_F(DefinitionTest, ADeleteIsCheckedAsASaveAndTakesTheRowOff)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaView"));
    ASSERT_TRUE(list);
    onModal(QStringLiteral("TfrmMedicalAgendaEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Agenda?"));
        set(&f, "Tiempo", 0);
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha especificado el tiempo de duración de la Atención o el valor especificado no es válido"));
        set(&f, "Tiempo", 20);
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(lastParams("THospital.ActualizarProgAgenda").last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(at<GridView>(list, "tvDatos")->recordCount(), 1);
    EXPECT_EQ(text(dataset(list, "tbAgenda"), "AgendaId"), QStringLiteral("102"));
}

TEST_F(DefinitionTest, TheSearchSendsOnlyWhatWasGivenAndTheListAsksAgain)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaView"));
    ASSERT_TRUE(list);
    onModal(QStringLiteral("TfrmMedicalAgendaFind"), [&](TfrmBase& f) {
        for (LookupBinder* b : f.findChildren<LookupBinder*>())
            b->setActive(false);
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Agenda"));
        EXPECT_EQ(at<LookupComboBox>(&f, "edSedeId")->text(), QStringLiteral("S02"));
        EXPECT_EQ(at<DateEdit>(&f, "edFechaIni")->Date(), dateTime(2024, 3, 19));
        reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{23, "LAURA DIAZ"}}));
        EXPECT_EQ(typeInto(&f, "edPersonalId", "LDIAZ"), QString());
        EXPECT_EQ(at<Label>(&f, "lbNombreUsr")->text(), QStringLiteral("LAURA DIAZ"));
        reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
        EXPECT_EQ(typeInto(&f, "edProductoId", "999"),
                  QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado"));
        at<LookupComboBox>(&f, "edProductoId")->setText(QString());
        at<DateEdit>(&f, "edFechaFin")->clear();
        EXPECT_EQ(accept(&f), QString());
        EXPECT_EQ(f.Results().text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  (QStringList{"SEDEID=2", "FECHAINI=19/03/2024", "PersonalId=23"}));
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    const QVariantMap params = sentParams(QStringLiteral("THospital.getProgAgendas"));
    EXPECT_EQ(params.value("PersonalId").toInt(), 23);
    EXPECT_EQ(params.value("FechaIni").toString(), wire(dateTime(2024, 3, 19)));
    EXPECT_TRUE(params.value("FechaFin").isNull());
    EXPECT_EQ(calls("THospital.getProgAgendas").size(), 2);
}

} // namespace
} // namespace agenda
