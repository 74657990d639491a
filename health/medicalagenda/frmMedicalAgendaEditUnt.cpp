#include "health/medicalagenda/frmMedicalAgendaEditUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/HealthChecks.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/HolidayCalendar.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QRegularExpression>

using FormHelpers::fieldInt;
using FormHelpers::fieldText;

namespace {

// The non-working days travel as "dd/mm/yyyy" whatever the regional settings say (their
// date separator included).
QString diaTexto(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate diaDeTexto(const QString& text)
{
    QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::fromString(text, QStringLiteral("d/M/yyyy"));
}

const QString kHoraFinal = QStringLiteral("El valor especificado para la hora final es menor que la hora inicial");

CodeCheck sedeCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoSede");
    c.method = QStringLiteral("getSedeXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoSede")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El código de sede especificado no fue encontrado")}};
    c.assign = {{QStringLiteral("SedeId"), QStringLiteral("SedeId")}, {QStringLiteral("NombreSede"), QStringLiteral("NombreSede")}};
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmMedicalAgendaEdit",
    .caption = "Agenda",
    .page = " Agenda ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmMedicalAgenda(o); },
    .keys = {{"AgendaId"}},
    .load = {.method = "getProgAgenda", .params = {ctx("AgendaId")}, .sides = {{"Servicios", "tbServicio"}}},
    .fields = {{.objectName = "dbCodigoSede", .field = "CodigoSede", .label = "&Sede :", .kind = EditorKind::Lookup,
                .lookup = "BuscarSede", .nameField = "NombreSede", .upperCase = true},
               {.objectName = "dbCodigoUsr", .field = "CodigoUsr", .label = "&Profesional :", .kind = EditorKind::Lookup,
                .lookup = "BuscarPersonal", .nameField = "NombreUsr", .upperCase = true},
               {.objectName = "dbProductoId", .field = "ProductoId", .label = "Ser&vicio :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbServicio", .descFields = {"NombreProd"}, .valueField = "ProductoId"}},
               {.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date},
               {.objectName = "dbFechaFin", .field = "FechaFin", .label = "Fecha &Final :", .kind = EditorKind::Date,
                .beside = true},
               {.objectName = "dbHoraIni1", .field = "HoraIni1", .label = "Turno &1 :", .kind = EditorKind::Time},
               {.objectName = "dbHoraFin1", .field = "HoraFin1", .label = "a", .kind = EditorKind::Time, .beside = true},
               {.objectName = "dbHoraIni2", .field = "HoraIni2", .label = "Turno &2 :", .kind = EditorKind::Time},
               {.objectName = "dbHoraFin2", .field = "HoraFin2", .label = "a", .kind = EditorKind::Time, .beside = true},
               {.objectName = "dbHoraIni3", .field = "HoraIni3", .label = "Turno &3 :", .kind = EditorKind::Time},
               {.objectName = "dbHoraFin3", .field = "HoraFin3", .label = "a", .kind = EditorKind::Time, .beside = true},
               {.objectName = "dbTiempo", .field = "Tiempo", .label = "&Tiempo de Atención :", .kind = EditorKind::Calc,
                .format = "0", .unit = "Minutos"},
               {.objectName = "dbPreparacion", .field = "Preparacion", .label = "Tiempo entre Consultas :",
                .kind = EditorKind::Calc, .format = "0", .unit = "Minutos"},
               {.objectName = "dbPacientes", .field = "Pacientes", .label = "Pa&cientes :", .kind = EditorKind::Spin,
                .minValue = 0, .maxValue = 999},
               {.objectName = "dbAgendaWeb", .field = "AgendaWeb", .label = "Agenda disponible para página web / whatsapp?",
                .kind = EditorKind::Check},
               {.objectName = "dbAgendaSms", .field = "AgendaSms", .label = "Notificar citas por mensaje de texto SMS?",
                .kind = EditorKind::Check}},
    .sheets = {{.objectName = "tsServicios", .caption = " Otros Servicios "},
               {.objectName = "tsFestivos", .caption = " Días NO hábiles "}},
    .newDefaults = {{"Tiempo", 20}, {"Preparacion", 0}, {"Pacientes", 1},
                    {"AgendaWeb", "N"}, {"AgendaSms", "N"}},
    .copy = CopySpec{.emptied = {"CodigoUsr", "NombreUsr"}},
    .required = {{.objectName = "dbCodigoSede", .message = "No se ha especificado una sede para crear la Agenda"},
                 {.objectName = "dbCodigoUsr", .message = "No se ha especificado un profesional para quien crear Agenda"},
                 {.objectName = "dbProductoId", .message = "No se ha especificado el Procedimiento para el cual crear agenda"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la fecha Inicial de la Agenda"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la fecha final de la Agenda"}},
    .checks = {sedeCheck(),
               professionalCheck(QStringLiteral("dbCodigoUsr"), HealthTexts::IdentificacionNoEncontrada,
                                 QStringLiteral("PersonalId"), QStringLiteral("NombreUsr"))},
    .saveMethod = "ActualizarProgAgenda",
    .resultName = "Agenda",
    .gate = moduleWide(),
};

// Minutes of the day a shift's field holds (0 when empty).
int minutos(TClientDataSet* rec, const char* AField)
{
    TField* f = rec->FindField(QLatin1String(AField));
    if (!f || f->IsNull() || !f->AsDateTime().isValid())
        return 0;
    const QTime t = f->AsDateTime().time();
    return t.hour() * 60 + t.minute();
}

QDate dia(TClientDataSet* rec, const char* AField)
{
    TField* f = rec->FindField(QLatin1String(AField));
    return f && !f->IsNull() && f->AsDateTime().isValid() ? f->AsDateTime().date() : QDate();
}

} // namespace

TfrmMedicalAgendaEdit::TfrmMedicalAgendaEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner)
{
    resize(640, 520);
}

void TfrmMedicalAgendaEdit::afterBuild()
{
    clServicios = new CheckListBox(sheet(QStringLiteral("tsServicios")), QStringLiteral("clServicios"));
    static_cast<QGridLayout*>(sheet(QStringLiteral("tsServicios"))->layout())->addWidget(clServicios, 0, 0, 1, 3);
    clFestivos = new HolidayCalendar(sheet(QStringLiteral("tsFestivos")), QStringLiteral("clFestivos"));
    clFestivos->dayName = diaTexto;
    static_cast<QGridLayout*>(sheet(QStringLiteral("tsFestivos"))->layout())->addWidget(clFestivos, 0, 0, 1, 3);
    if (DataEditor* inicio = editor(QStringLiteral("dbFechaIni")))
        inicio->OnChange = [this] { dbFechaIniPropertiesChange(); };
}

void TfrmMedicalAgendaEdit::onNewRecord(TClientDataSet& rec)
{
    TdmBase* dm = dmData();
    const int sede = dm ? dm->sessionInt(QStringLiteral("SedeId")) : 0;
    rec.FieldByName(QStringLiteral("SedeId"))->SetAsInteger(sede);
    if (sede > 0) {
        rec.FieldByName(QStringLiteral("CodigoSede"))->SetAsString(dm->sessionText(QStringLiteral("CodigoSede")));
        rec.FieldByName(QStringLiteral("NombreSede"))->SetAsString(dm->sessionText(QStringLiteral("NombreSede")));
    }
    const QDateTime hoy = naive::today();
    rec.FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(hoy);
    rec.FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(hoy);
    if (TField* otros = rec.FindField(QStringLiteral("ProductoOt")))
        otros->SetAsString(QString());
}

void TfrmMedicalAgendaEdit::CopiarRegistro()
{
    CatalogEditorForm::CopiarRegistro();
    TClientDataSet* rec = tbRegistro();
    if (!rec->Active() || rec->IsEmpty())
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    rec->FieldByName(QStringLiteral("PersonalId"))->SetAsInteger(0);
    rec->Post();
}

void TfrmMedicalAgendaEdit::afterLoad()
{
    TClientDataSet* rec = tbRegistro();
    for (const char* f : {"AgendaWeb", "AgendaSms"})
        setFieldShown(QLatin1String(f), rec->FindField(QLatin1String(f)) != nullptr);
    CargarServicios();
    CargarFestivos();
    const bool conSede = !fieldText(rec, QStringLiteral("CodigoSede")).isEmpty();
    setFocusCtl(control(conSede ? QStringLiteral("dbCodigoUsr") : QStringLiteral("dbCodigoSede")));
}

void TfrmMedicalAgendaEdit::CargarServicios()
{
    TClientDataSet* rec = tbRegistro();
    TClientDataSet* servicios = dataset(QStringLiteral("tbServicio"));
    clServicios->clear();
    const bool conOtros = rec->FindField(QStringLiteral("ProductoOt")) != nullptr;
    sheet(QStringLiteral("tsServicios"))->setTabVisible(conOtros);
    if (!conOtros || !servicios->Active())
        return;
    const QStringList marcados = fieldText(rec, QStringLiteral("ProductoOt")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    FormHelpers::forEachRow(*servicios, [&] {
        const QString id = fieldText(servicios, QStringLiteral("ProductoId"));
        const int i = clServicios->addItem(fieldText(servicios, QStringLiteral("NombreProd")), id,
                                           marcados.contains(id.trimmed()));
        clServicios->setItemShortText(i, fieldText(servicios, QStringLiteral("CodigoProd")));
        clServicios->setItemTag(i, id.toLongLong());
    });
}

void TfrmMedicalAgendaEdit::CargarFestivos()
{
    clFestivos->clearHolidays();
    for (const QString& line : fieldText(tbRegistro(), QStringLiteral("Festivos")).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                                      Qt::SkipEmptyParts)) {
        const QDate d = diaDeTexto(line.trimmed());
        if (d.isValid())
            clFestivos->addHoliday(d, diaTexto(d));
    }
    const QDate inicio = dia(tbRegistro(), "FechaIni");
    if (inicio.isValid())
        clFestivos->setCurrentPage(inicio.year(), inicio.month());
}

QList<QDate> TfrmMedicalAgendaEdit::festivos() const
{
    QList<QDate> out;
    for (const HolidayCalendar::Holiday& h : clFestivos->holidays())
        out << h.date;
    return out;
}

void TfrmMedicalAgendaEdit::dbFechaIniPropertiesChange()
{
    const QVariant v = editor(QStringLiteral("dbFechaIni"))->editValue();
    const QDate inicio = v.toDateTime().date();
    if (!inicio.isValid())
        return;
    clFestivos->setCurrentPage(inicio.year(), inicio.month());
    TClientDataSet* rec = tbRegistro();
    const QDate fin = dia(rec, "FechaFin");
    if (fin.isValid() && fin >= inicio)
        return;
    if (rec->State() == dsBrowse)
        rec->Edit();
    rec->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(inicio));
}

void TfrmMedicalAgendaEdit::extraChecks()
{
    TClientDataSet* rec = tbRegistro();
    // Both times are whole minutes: one typed with decimals is refused as typed, never sent
    // as a fraction of a minute that the box shows rounded.
    const auto entero = [](const Currency& AMinutos) { return AMinutos.roundTo(0, Currency::Rounding::HalfEven) == AMinutos; };
    const Currency tiempo = FormHelpers::fieldMoney(rec, QStringLiteral("Tiempo"));
    if (tiempo <= Currency::fromInt(0) || tiempo > Currency::fromInt(120) || !entero(tiempo))
        RaiseException(control(QStringLiteral("dbTiempo")),
                       QStringLiteral("No se ha especificado el tiempo de duración de la Atención o el valor especificado no es válido"));
    const Currency pausa = FormHelpers::fieldMoney(rec, QStringLiteral("Preparacion"));
    if (pausa < Currency() || !entero(pausa))
        RaiseException(control(QStringLiteral("dbPreparacion")),
                       QStringLiteral("El tiempo entre consultas debe ser un número entero de minutos, cero o mayor"));
    if (minutos(rec, "HoraIni1") >= minutos(rec, "HoraFin1"))
        RaiseException(control(QStringLiteral("dbHoraIni1")), kHoraFinal);
    if (minutos(rec, "HoraIni2") > minutos(rec, "HoraFin2"))
        RaiseException(control(QStringLiteral("dbHoraFin2")), kHoraFinal);
    if (minutos(rec, "HoraIni3") > minutos(rec, "HoraFin3"))
        RaiseException(control(QStringLiteral("dbHoraFin3")), kHoraFinal);
    const QDate inicio = dia(rec, "FechaIni");
    const QDate fin = dia(rec, "FechaFin");
    if (inicio > fin)
        RaiseException(control(QStringLiteral("dbFechaIni")),
                       QStringLiteral("La fecha final especificada es una fecha menor a la fecha inicial"));
    const qint64 dias = inicio.daysTo(fin);
    if (dias > 15) {
        const QString pregunta = QStringLiteral("La agenda solicitada corresponde a un periodo de ") + QString::number(dias)
                                 + QStringLiteral(" días. ") + QStringLiteral("Confirma generar la Agenda para el periodo Especificado?");
        if (MessageService::instance().messageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
            Abort();
    }
}

void TfrmMedicalAgendaEdit::beforeSave()
{
    TClientDataSet* rec = tbRegistro();
    const QDate inicio = dia(rec, "FechaIni");
    const QDate fin = dia(rec, "FechaFin");
    QStringList dias;
    for (const QDate& d : festivos())
        if (d >= inicio && d <= fin)
            dias << diaTexto(d);
    rec->Edit();
    if (TField* f = rec->FindField(QStringLiteral("Festivos")))
        f->SetAsString(dias.join(QStringLiteral("\r\n")));
    if (TField* otros = rec->FindField(QStringLiteral("ProductoOt"))) {
        QStringList ids;
        for (int i = 0; i < clServicios->count(); ++i)
            if (clServicios->Checked(i))
                ids << clServicios->code(i);
        otros->SetAsString(ids.join(QLatin1Char(',')));
    }
    rec->Post();
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaEdit);
