// The company's calendar: its holidays, clicked on a month calendar, and its sign-in
// policy (kind of authentication, minimum password length, periodic password change),
// kept as the text lines of one record.
#include "framework/formfoundation/catalog/CompanyRecordDialog.h"
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/NameValueLines.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/HolidayCalendar.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {

const CatalogEditorSpec kCald{
    .formClass = "TfrmGeneralSettingsCald",
    .caption = "Calendario",
    .page = "Seguridad",
    .dataModule = makeGeneralSettingsData,
    .load = {.method = "getCalendarEmpresa", .target = "tbDatos"},
    .sheets = {{.objectName = "tsCalendario", .caption = " Calendario "}},
    .saveMethod = "ActualizarCalendarEmpresa",
    .saveParams = {{.src = SaveParam::Registro}},
    .resultName = "Registro",
};

// A whole number typed with decimals is rounded ("0" format).
QString wholeNumber(double AValue) { return FormatFloat(QStringLiteral("0"), AValue); }

int wholeValue(const QString& AText)
{
    bool ok = false;
    const int v = AText.trimmed().toInt(&ok);
    return ok ? v : 0;
}

class TfrmGeneralSettingsCald : public CompanyRecordDialog {
public:
    explicit TfrmGeneralSettingsCald(QObject* AOwner = nullptr) : CompanyRecordDialog(kCald, AOwner) {}

protected:
    void afterBuild() override
    {
        QWidget* page = tsCaptura();
        auto* grid = static_cast<QGridLayout*>(page->layout());
        const auto row = [&](QWidget* editor, const char* caption, const char* unit = nullptr) {
            const int r = grid->rowCount();
            auto* label = new QLabel(QString::fromUtf8(caption), page);
            label->setObjectName(QStringLiteral("lb") + editor->objectName().mid(2));
            label->setBuddy(editor);
            grid->addWidget(label, r, 0);
            grid->addWidget(editor, r, 1);
            if (unit) {
                auto* after = new QLabel(QString::fromUtf8(unit), page);
                after->setObjectName(QStringLiteral("lb") + editor->objectName().mid(2) + QStringLiteral("Unidad"));
                grid->addWidget(after, r, 2);
            }
        };
        cbAutenticaId = new ImageComboBox(page, QStringLiteral("cbAutenticaId"));
        if (TdmBase* dm = dmData())
            cbAutenticaId->setImages(dm->ilImages);
        cbAutenticaId->Items().Add(QStringLiteral("Autenticación Básica"), QStringLiteral("1"));
        cbAutenticaId->Items().Add(QStringLiteral("Autenticación Segura"), QStringLiteral("2"));
        row(cbAutenticaId, "Autenticación :");
        edLongitud = new CalcEdit(page, QStringLiteral("edLongitud"));
        row(edLongitud, "Longitud Contraseña :", "Longitud mínima de la Contraseña");
        chReqCambio = new QCheckBox(QStringLiteral("Requiere cambio de contraseña periodicamente"), page);
        chReqCambio->setObjectName(QStringLiteral("chReqCambio"));
        grid->addWidget(chReqCambio, grid->rowCount(), 0, 1, 3);
        edDiasCambio = new CalcEdit(page, QStringLiteral("edDiasCambio"));
        row(edDiasCambio, "Cambiar Cada :", "Días");

        TabSheet* calendario = sheet(QStringLiteral("tsCalendario"));
        auto* location = new QLabel(QStringLiteral("Festivo - día no hábil"), calendario);
        location->setObjectName(QStringLiteral("lbFestivo"));
        clFestivos = new HolidayCalendar(calendario, QStringLiteral("clFestivos"));
        clFestivos->dayName = [](const QDate& d) { return DateToStr(QDateTime(d, QTime(0, 0))); };
        auto* cgrid = static_cast<QGridLayout*>(calendario->layout());
        cgrid->addWidget(location, cgrid->rowCount(), 0);
        cgrid->addWidget(clFestivos, cgrid->rowCount(), 0);
        pcCaptura()->setActivePage(tsCaptura());
    }

    QList<TFieldDef> ownFields() const override
    {
        return {TFieldDef(QStringLiteral("Festivos"), ftMemo), TFieldDef(QStringLiteral("Seguridad"), ftMemo)};
    }

    void afterLoad() override
    {
        CompanyRecordDialog::afterLoad();
        MostrarDatosForm();
    }

    // acGuardarExecute: the holidays in their order and the security lines go into the
    // record before it is sent.
    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        rec->Edit();
        const QStringList festivos = FUnreadable + clFestivos->holidayNames();
        rec->FieldByName(QStringLiteral("Festivos"))->SetAsString(festivos.isEmpty() ? QString() : festivos.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        NameValueLines seguridad;
        seguridad.setValues({{QStringLiteral("AutenticaId"), cbAutenticaId->editValue().toString()},
                             {QStringLiteral("Longitud"), wholeNumber(edLongitud->Value())},
                             {QStringLiteral("ReqCambio"), chReqCambio->isChecked() ? QStringLiteral("S") : QStringLiteral("N")},
                             {QStringLiteral("DiasCambio"), wholeNumber(edDiasCambio->Value())}});
        rec->FieldByName(QStringLiteral("Seguridad"))->SetAsString(seguridad.text());
        rec->Post();
    }

private:
    void MostrarDatosForm()
    {
        const NameValueLines seguridad(text(QStringLiteral("Seguridad")));
        if (!FormHelpers::selectValue(cbAutenticaId, seguridad.value(QStringLiteral("AutenticaId"))))
            cbAutenticaId->setItemIndex(-1);
        edLongitud->setValue(wholeValue(seguridad.value(QStringLiteral("Longitud"))));
        chReqCambio->setChecked(seguridad.value(QStringLiteral("ReqCambio")) == QLatin1String("S"));
        edDiasCambio->setValue(wholeValue(seguridad.value(QStringLiteral("DiasCambio"))));

        clFestivos->clearHolidays();
        FUnreadable.clear();
        for (const QString& line : NameValueLines(text(QStringLiteral("Festivos"))).lines()) {
            if (line.trimmed().isEmpty())
                continue;
            QDateTime day;
            // A line another workstation wrote in its own format is kept as it stands.
            if (TryStrToDate(line.trimmed(), day))
                clFestivos->addHoliday(day.date(), line);
            else
                FUnreadable << line;
        }
    }

    ImageComboBox* cbAutenticaId = nullptr;
    CalcEdit* edLongitud = nullptr;
    QCheckBox* chReqCambio = nullptr;
    CalcEdit* edDiasCambio = nullptr;
    HolidayCalendar* clFestivos = nullptr;
    QStringList FUnreadable;   // Festivos lines that are not dates
};

} // namespace

QUORLA_REGISTER_FORM(TfrmGeneralSettingsCald);
