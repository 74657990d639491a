// "Informe SIVIGILA": the attentions of a notifiable event (acute respiratory infection,
// acute diarrhoea, chickenpox, chikungunya) of the previous month by default, by site,
// insurer, contract and professional, shown by diagnosis. Only users who may run the
// program open it.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/preventionreports/PreventionFields.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

namespace {

// The events offered, their values and the code the server knows them by.
const struct {
    const char* value;
    const char* caption;
    const char* informe;
} kEventos[] = {{"1", "Morbilidad por IRA - Código INS 995", "IRA"},
                {"2", "Morbilidad por EDA código INS: 998", "EDA"},
                {"3", "Varicela código INS: 830", "VAR"},
                {"5", "Chikunguña código INS: 910", "CHI"}};

StringPairs eventItems()
{
    StringPairs out;
    for (const auto& e : kEventos)
        out.append({QLatin1String(e.value), QString::fromUtf8(e.caption)});
    return out;
}

// The code of the chosen event ("" while none is chosen).
QString informeOf(ReportLauncherForm& AForm)
{
    const QString value = AForm.editor(QStringLiteral("EventoNotificar"))->editValue().toString();
    for (const auto& e : kEventos)
        if (value == QLatin1String(e.value))
            return QLatin1String(e.informe);
    return {};
}

// The site's name beside its box reads "Ninguno" while the box names no site (none typed,
// an unknown code).
void keepNingunoBesideSite(ReportLauncherForm& AForm)
{
    DataEditor* ed = AForm.editor(QStringLiteral("dbSedeId"));
    QPointer<QLabel> label(AForm.nameLabel(QStringLiteral("dbSedeId")));
    if (!ed || !label)
        return;
    auto check = ed->OnValidate;
    ed->OnValidate = [check, label](QVariant& AValue, QString& AErrorText, bool& AError) {
        if (check)
            check(AValue, AErrorText, AError);
        if (label && label->text().isEmpty())
            label->setText(QStringLiteral("Ninguno"));
    };
}

const ReportSpec kSivigila{
    .formClass = "TfrmPreventionReportsFlSv",
    .caption = "Informe SIVIGILA",
    .title = "Informe SIVIGILA",
    .module = "PREVENTIONREPORTS",
    .runRule = fixedRule(QStringLiteral("PREVENTIONREPORTSSIV"), QStringLiteral("RUN")),
    .dataModule = PreventionFields::newData,
    .dates = {.after = QStringLiteral("EventoNotificar"),
              .preset = DatePreset::PreviousMonth,
              .fromMissing = QStringLiteral("No se ha especificado la fecha inicial"),
              .toMissing = QStringLiteral("No se ha especificado la fecha final")},
    .fields = {PreventionFields::site(QStringLiteral("La Sede especificada no es válida")),
               PreventionFields::insurer(),
               PreventionFields::contract(),
               PreventionFields::professional(QStringLiteral("Profesional")),
               {.objectName = "EventoNotificar", .kind = ReportFieldKind::Choice, .label = "Evento a Notificar :",
                .items = eventItems(), .initial = QVariant()}},
    .query = {.method = "getInformeMorvilidadDetalle"},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmPreventionReportsInfS",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")}, {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Aceptar",
    .focus = "dbSedeId",
    // No event is chosen at first; "Aceptar" shows the rows and is named so.
    .afterCreate =
        [](ReportLauncherForm& AForm) {
            AForm.editor(QStringLiteral("EventoNotificar"))->setEditValue(QVariant());
            AForm.btAceptar->setObjectName(QStringLiteral("btVistaDatos"));
            keepNingunoBesideSite(AForm);
        },
    .fillParams = [](ReportLauncherForm& AForm,
                     TClientDataSet& AParams) { AParams.FieldByName(QStringLiteral("InformeId"))->SetAsString(informeOf(AForm)); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kSivigila);

} // namespace
