#include "accounting/common/TaxPeriods.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/periods/AccountingPeriod.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "accounting/common/ReportControls.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>
#include <QStringList>

namespace TaxPeriods {

namespace {

const QString kIndex = QStringLiteral("Periodo");

void refillLast(ImageComboBox& AIni, ImageComboBox& AFin, TClientDataSet& APeriodos)
{
    PeriodCombo::fillFollowing(AFin, APeriodos, PeriodCombo::periodoId(AIni), kMaxPeriods, {.emptyText = {}});
}

} // namespace

void load(TTCPClient& ACn, TClientDataSet& APeriodos, TClientDataSet* ATipos)
{
    APeriodos.Close();
    APeriodos.DeleteIndex(kIndex);
    {
        TTCPClientCall call(ACn, QStringLiteral("getPeriodosContImpto"), QStringLiteral("TContable"));
        call->getDataSet(&APeriodos);
        if (ATipos)
            call->getDataSet(ATipos, nullptr, QStringLiteral("TipoImpto"), false);
    }
    if (!APeriodos.Active())
        return;
    APeriodos.AddIndex(kIndex, QStringLiteral("PeriodoId"), ixDescending);
    APeriodos.SetIndexName(kIndex);
}

void bindRange(QObject& AOwner, ImageComboBox& AIni, ImageComboBox& AFin, TClientDataSet& APeriodos)
{
    PeriodCombo::fill(AIni, APeriodos, {.emptyText = {}});
    refillLast(AIni, AFin, APeriodos);
    QPointer<ImageComboBox> ini(&AIni);
    QPointer<ImageComboBox> fin(&AFin);
    QPointer<TClientDataSet> periodos(&APeriodos);
    QObject::connect(&AIni, &QComboBox::currentIndexChanged, &AOwner, [ini, fin, periodos] {
        if (ini && fin && periodos)
            refillLast(*ini, *fin, *periodos);
    });
}

void setUpPanel(ReportLauncherForm& AForm, TClientDataSet& APeriodos, TClientDataSet& ATipos,
                const std::function<bool(const QString&)>& AKeep)
{
    load(AForm.svrCont(), APeriodos, &ATipos);
    bindRange(AForm, AccountingReports::control<ImageComboBox>(AForm, "cbPeriodoIni"),
              AccountingReports::control<ImageComboBox>(AForm, "cbPeriodoFin"), APeriodos);
    if (auto* taxes = qobject_cast<CheckComboBox*>(AForm.control(QStringLiteral("cbImpuestoId")))) {
        taxes->setMaxVisibleItems(15);
        fillTaxes(*taxes, ATipos, AKeep);
    }
}

void writeRange(ReportLauncherForm& AForm, TClientDataSet& AParams)
{
    writeRange(AccountingReports::control<ImageComboBox>(AForm, "cbPeriodoIni"),
               AccountingReports::control<ImageComboBox>(AForm, "cbPeriodoFin"), AParams);
}

QDate firstDay(int APeriodoId)
{
    // Tax periods run from month 01 to 12; a closing period, should one come, is 31 December.
    return APeriodoId > 0 ? AccountingPeriod::fromId(APeriodoId).firstDay() : QDate();
}

QDate lastDay(int APeriodoId)
{
    return APeriodoId > 0 ? AccountingPeriod::fromId(APeriodoId).lastDay() : QDate();
}

void writeRange(ImageComboBox& AIni, ImageComboBox& AFin, TClientDataSet& AParams)
{
    const QString missing = QStringLiteral("No se ha especificado el Periodo");
    const int ini = PeriodCombo::periodoId(AIni);
    const int fin = PeriodCombo::periodoId(AFin);
    if (ini <= 0)
        RaiseException(&AIni, missing);
    if (fin <= 0)
        RaiseException(&AFin, missing);
    AParams.FieldByName(QStringLiteral("PeriodoIni"))->SetAsInteger(ini);
    AParams.FieldByName(QStringLiteral("PeriodoFin"))->SetAsInteger(fin);
    AParams.FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(naive::dateTime(firstDay(ini)));
    AParams.FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(lastDay(fin)));
}

void fillTaxes(CheckComboBox& AList, TClientDataSet& ATipos, const std::function<bool(const QString&)>& AKeep)
{
    AList.clear();
    if (!ATipos.Active())
        return;
    TField* id = ATipos.FieldByName(QStringLiteral("ImpuestoId"));
    TField* name = ATipos.FieldByName(QStringLiteral("NombreTImp"));
    const int keep = ATipos.RecNo();
    for (ATipos.First(); !ATipos.Eof(); ATipos.Next()) {
        const QString code = id->AsString();
        if (AKeep && !AKeep(code))
            continue;
        AList.addItem(name->AsString(), code);
        AList.setItemShortText(AList.ItemCount() - 1, code);
    }
    if (keep > 0)
        ATipos.SetRecNo(keep);
}

bool isWithholding(const QString& AImpuestoId)
{
    return AImpuestoId.left(3) == QLatin1String("RET") || AImpuestoId == QLatin1String("RENTA");
}

QString tooManyTaxesText()
{
    return QStringLiteral("Ha seleccionado demasiados impuestos para un informe. Seleccione menos impuestos.");
}

QString quotedTaxes(CheckComboBox& AList, const QString& ANone, int AMaxLength)
{
    const QStringList ids = AList.checkedValues();
    if (ids.isEmpty())
        RaiseException(&AList, ANone);
    const QString list = quotedCodes(ids, CodeListShape::Quoted);
    if (AMaxLength > 0 && list.size() > AMaxLength)
        RaiseException(&AList, tooManyTaxesText());
    return list;
}

QString taxNames(const CheckComboBox& AList)
{
    QStringList names;
    for (int i = 0; i < AList.ItemCount(); ++i)
        if (AList.Checked(i))
            names << AList.itemText(i);
    return names.join(QStringLiteral(", "));
}

} // namespace TaxPeriods
