#include "health/monthlybillingreport/MonthlyBillingFields.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "health/common/HealthChecks.h"
#include "health/common/ReportLookups.h"
#include "health/monthlybillingreport/dmMonthlyBillingReportUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"

#include <QGroupBox>
#include <QLabel>

namespace MonthlyBillingFields {

namespace {

// The name label of a look-up, for the box and for its check.
ReportField named(ReportField AField, const QString& ALabel)
{
    AField.labelName = ALabel;
    if (AField.check)
        AField.check->labelObject = ALabel;
    return AField;
}

} // namespace

ModuleData* newData(QObject* AOwner)
{
    return new TdmMonthlyBillingReport(AOwner);
}

TdmMonthlyBillingReport& data(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<TdmMonthlyBillingReport*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

ReportDates dates()
{
    return {.fromLabel = QStringLiteral("Fecha Inicial :"),
            .toLabel = QStringLiteral("Fecha Final :"),
            .preset = DatePreset::Today,
            .send = DateSend::Day};
}

SpecList<ReportField> lookups()
{
    CodeCheck contrato = contractCheck(QStringLiteral("edContratoId"), QStringLiteral("dbEntidadId"));
    contrato.labelField = QStringLiteral("Objeto");
    // A contract of another insurer is refused whole: no id is kept for it and no name is
    // shown.
    contrato.after = [ofInsurer = contrato.after](TClientDataSet& AReply, DataEditor& AEditor) {
        try {
            ofInsurer(AReply, AEditor);
        } catch (...) {
            AEditor.setTag(0);
            if (QWidget* w = AEditor.widget())
                if (auto* name = w->window()->findChild<QLabel*>(QStringLiteral("LbObjeto")))
                    name->clear();
            throw;
        }
    };
    return {named(ReportLookups::insurerId(QStringLiteral("dbEntidadId"), QStringLiteral("Entidad :"), InsurerCheckTexts{}),
                  QStringLiteral("lbEntidad")),
            named(ReportLookups::siteId(QStringLiteral("Sede :")), QStringLiteral("lbNombreSede")),
            named({.objectName = QStringLiteral("edContratoId"),
                   .label = QStringLiteral("Contrato :"),
                   .field = QStringLiteral("ContratoId"),
                   .lookup = QStringLiteral("BuscarContrato"),
                   .check = contrato},
                  QStringLiteral("LbObjeto"))};
}

void recheckRefusedCodes(ReportLauncherForm& AForm)
{
    recheckCodeBoxes(AForm.pnForma);
}

} // namespace MonthlyBillingFields
