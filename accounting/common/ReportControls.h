#pragma once
// What the accounting report forms built on the report family read of their panels and
// views: the form's data module of its own class, a control of the panel by name, and
// amounts below zero in the session's "Negative" style.
//
//     TdmFinancialReports& dm = AccountingReports::dataModule<TdmFinancialReports>(AForm);
//     const int book = AccountingReports::choice(AForm, "rgInforme").ItemIndex();
//     AccountingReports::negativeCells(AView, {"SaldoAnt", "NuevoSaldo"});
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/rtl/Exceptions.h"

#include <QStringList>

class ImageComboBox;
class RadioGroup;
class ReportResultGridForm;
class TClientDataSet;

namespace AccountingReports {

// The form's data module, which its table makes of that class.
template <class T>
T& dataModule(ReportLauncherForm& AForm)
{
    auto* dm = qobject_cast<T*>(AForm.dmLocal);
    if (!dm)
        throw AppError(QStringLiteral("El informe %1 no tiene su módulo de datos.").arg(AForm.spec().formClass));
    return *dm;
}

// A control of the panel by its name, of the class the table gives it.
template <class T>
T& control(const ReportLauncherForm& AForm, const char* AName)
{
    auto* w = qobject_cast<T*>(AForm.control(QLatin1String(AName)));
    if (!w)
        throw AppError(QStringLiteral("El informe no tiene el control %1.").arg(QLatin1String(AName)));
    return *w;
}

// A drop-down of fixed items (a Choice of the table).
ImageComboBox& choice(const ReportLauncherForm& AForm, const char* AName);

// Radio buttons named AName, one per item (valued by its index, the first chosen), on a row
// of their own of the panel just below the row of the editor AAfter, and next to it in the
// tab order; ACaption, when not empty, titles the group.
//
//     RadioGroup& libro = AccountingReports::addRadioRow(AForm, "rgInforme", {}, {"Libro Mayor y Balance", ...}, "cbSistema");
RadioGroup& addRadioRow(ReportLauncherForm& AForm, const char* AName, const QString& ACaption, const QStringList& AItems,
                        const char* AAfter);

// Writes the run's parameters into its table: a text field takes the value as text, any
// other field the value itself.
//
//     const AccountingReports::ParamWriter set{AParams};
//     set("PeriodoId", period.id());
struct ParamWriter {
    TClientDataSet& params;
    void operator()(const char* AField, const QVariant& AValue) const;
};

// The cells of those columns below 0 in the session's "Negative" style, after the
// view's own styles (its links).
void negativeCells(ReportResultGridForm& AForm, const QStringList& AFields);

} // namespace AccountingReports
